"""The browser build end to end in headless Chromium, against a seeded local topten-server.

    test.py --site build/web/app/web --server build/release/server/topten-server
            --content content [--screenshots DIR]

On a phone-sized page (412 x 915, touch) the test walks the menus by touch: play on the home screen
(which also starts the sound), a swipe to the next game and back, the first pack, the first level;
it closes the level's help, holds a key to see its preview, types the first answer on the
on-screen keyboard, taps submit and sees the answer's row open; it waits until the data folder is
saved to the browser's storage, reloads, walks back to the level and finds the row still open. It
reports the download size and the time to the first frame and to the home screen, and saves
screenshots of each screen at the phone size and of the level at a desktop size. Last, on the
shipped content's one game, the game list shows one page and one dot and a swipe turns nothing.
Exit status 0 when every step held.
"""
import argparse
import gzip
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402

PHONE = (412, 915)
DESKTOP = (1280, 800)
HOME_SCREEN, GAMES_SCREEN, LEVELS_SCREEN, GAMEPLAY_SCREEN = 0, 1, 2, 3


class Failure(Exception):
    pass


def start(command):
    """Starts a program whose first stdout line is {"listening": URL}; returns (process, URL)."""
    process = subprocess.Popen(command, stdout=subprocess.PIPE, text=True)
    line = process.stdout.readline()
    try:
        return process, json.loads(line)["listening"]
    except (ValueError, KeyError):
        process.kill()
        raise Failure(f"{command[0]} did not start: {line!r}")


def stop(process):
    process.terminate()
    try:
        process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        process.kill()


def write_content(shipped, folder):
    """The shipped content with English's game twice over, so the game list has a page to swipe
    to."""
    shutil.copytree(shipped, folder)
    english = os.path.join(folder, "questions", "English.json")
    with open(english) as text:
        document = json.load(text)
    document["GamePacks"] = document["GamePacks"] * 2
    with open(english, "w") as text:
        json.dump(document, text)


def gzipped_size(site, names):
    return sum(len(gzip.compress(open(os.path.join(site, name), "rb").read(), 9)) for name in names)


def state(browser):
    answer = browser.evaluate("Module.toptenReady && Module.toptenQuery('state')")
    return answer if answer and "screen" in answer else None


def view(browser, name):
    answer = browser.evaluate(f"Module.toptenQuery({json.dumps('view ' + name)})")
    return answer if answer and "rect" in answer else None


def check(condition, what):
    if not condition:
        raise Failure(what)
    print(f"web test: {what}: ok")


def wait_until(condition, what, timeout=30):
    """Polls `condition` until it holds; a Failure naming `what` after `timeout` seconds."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    raise Failure(what)


def settled_view(browser, name, still_for=0.6):
    """The view once shown and still for `still_for` seconds (buttons rise into place after a
    pause, pages slide)."""
    def still():
        seen = [view(browser, name)]
        for _ in range(4):
            time.sleep(still_for / 4)
            seen.append(view(browser, name))
        if all(v and v["shown"] and v["rect"] == seen[0]["rect"] for v in seen):
            return seen[-1]
        return None
    return wait_until(still, f"{name} did not come to rest")


def centre(found):
    x, y, width, height = found["rect"]
    return x + width / 2, y + height / 2


def tap_view(browser, name):
    browser.tap(*centre(settled_view(browser, name)))


def shown_keyboard(browser):
    """The path of the on-screen keyboard on show."""
    for index in range(16):
        found = view(browser, f"keyboardList[{index}]")
        if found is None:
            break
        if found["shown"]:
            return f"keyboardList[{index}]"
    raise Failure("no on-screen keyboard is shown")


def type_on_screen(browser, text):
    """Taps the on-screen keys of `text` (English: a key per capital letter, key_space)."""
    keyboard = shown_keyboard(browser)
    for character in text:
        name = "key_space" if character == " " else "key_" + character.upper()
        key = view(browser, f"{keyboard}/{name}")
        if not key or not key["shown"]:
            raise Failure(f"no shown key {name}")
        browser.tap(*centre(key))
        time.sleep(0.05)


def on_screen(browser, number, what):
    return wait_until(lambda: (state(browser) or {}).get("screen") == number and state(browser),
                      what, timeout=60)


def wait_until_saved(browser, timeout=30):
    """Waits until a save to the browser's storage started after now has finished."""
    before = browser.evaluate("Module.toptenStorage.saves")
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        storage = browser.evaluate("Module.toptenStorage")
        if storage["saves"] > before and not storage["saving"]:
            return
        time.sleep(0.1)
    raise Failure("the data folder was not saved")


def play(browser, page, shoot):
    """Home, games, pack, level; one answer typed and submitted; the answer's text. `shoot(name)`
    saves a screenshot."""
    started = time.monotonic()
    browser.open(page)
    if not browser.wait_for("typeof Module === 'object' && Module.toptenReady", timeout=60):
        raise Failure("the game did not start")
    ready_ms = browser.evaluate("Module.toptenReadyAt")
    on_screen(browser, HOME_SCREEN, "the home screen did not open")
    wait_until(lambda: not (view(browser, "SplashScreen") or {"shown": False})["shown"],
               "the splash stayed", 30)
    settled_view(browser, "playBtn")
    shoot("home")
    print(f"web test: first frame after {ready_ms:.0f} ms (page time), home screen ready after "
          f"{time.monotonic() - started:.1f} s")

    tap_view(browser, "playBtn")
    check(on_screen(browser, GAMES_SCREEN, "no game list"), "a touch on play opened the games")
    settled_view(browser, "page[0]/card/packGroups[0]/packBtn[0]")
    shoot("games")
    check(browser.wait_for("Module.SDL2 && Module.SDL2.audioContext &&"
                           " Module.SDL2.audioContext.state === 'running'", timeout=5),
          "sound started with that first touch")
    # A third of the width, as a thumb flicks a page on.
    width, height = browser.evaluate("[innerWidth, innerHeight]")
    browser.swipe(width * 0.65, height * 0.5, width * 0.3, height * 0.5)
    check(wait_until(lambda: state(browser)["GameIndex"] == 1, "no swipe", 5),
          "a swipe turned to the next game")
    browser.swipe(width * 0.3, height * 0.5, width * 0.65, height * 0.5)
    check(wait_until(lambda: state(browser)["GameIndex"] == 0, "no swipe back", 5),
          "a swipe back turned to the first game")

    tap_view(browser, "page[0]/card/packGroups[0]/packBtn[0]")
    check(on_screen(browser, LEVELS_SCREEN, "no level list"), "a touch on the pack opened its levels")
    settled_view(browser, "levelRows[0]")
    shoot("levels")
    tap_view(browser, "levelRows[0]")
    level = on_screen(browser, GAMEPLAY_SCREEN, "no level")
    check(level["currentAnswers"], "a touch on the first level opened it")

    tap_view(browser, "closeBtn")  # the how-to-play help of a first game
    wait_until(lambda: not view(browser, "closeBtn")["shown"], "the help stayed open", 5)
    answer = level["currentAnswers"][0]
    # Holding a key shows its preview above the finger until it lets go.
    keyboard = shown_keyboard(browser)
    first_key = f"{keyboard}/key_{answer[0].upper()}"
    browser.press(*centre(settled_view(browser, first_key)))
    check(wait_until(lambda: view(browser, first_key + "/keyPopObj")["shown"], "no preview", 5),
          "holding a key shows its preview")
    browser.release()
    wait_until(lambda: not view(browser, first_key + "/keyPopObj")["shown"], "the preview stayed",
               5)
    tap_view(browser, f"{keyboard}/key_clear")
    wait_until(lambda: state(browser)["input"] == "", "the clear key left text", 5)
    type_on_screen(browser, answer)
    def letters(text):
        return text.replace(" ", "").lower()
    deadline = time.monotonic() + 5
    while time.monotonic() < deadline and letters(state(browser)["input"]) != letters(answer):
        time.sleep(0.1)
    typed = state(browser)["input"]
    check(letters(typed) == letters(answer), f"typed {answer!r} shows as {typed!r}")
    tap_view(browser, "submitBtn")
    check(wait_until(lambda: state(browser)["revealed"][0], "the row stayed closed", 10),
          "the answer's row opened")
    wait_until_saved(browser)
    shoot("level")
    return answer


def one_game_one_dot(options, site_url, data):
    """The shipped content as it is, one game: one page and one dot, and a swipe turns nothing."""
    server, server_url = start([options.server, "--data", os.path.join(data, "one-game-server"),
                                "--port", "0", "--seed", options.content,
                                "--allow-origin", site_url.rstrip("/")])
    try:
        with cdp.Browser(*PHONE) as browser:
            browser.viewport(*PHONE, mobile=True)
            browser.open(f"{site_url}index.html?database={server_url}"
                         f"&identity={server_url.rstrip('/')}")
            if not browser.wait_for("typeof Module === 'object' && Module.toptenReady", 60):
                raise Failure("the one-game page did not start")
            on_screen(browser, HOME_SCREEN, "no home screen with one game")
            wait_until(lambda: not view(browser, "SplashScreen")["shown"], "the splash stayed")
            tap_view(browser, "playBtn")
            on_screen(browser, GAMES_SCREEN, "no game list with one game")
            resting = settled_view(browser, "page[0]")["rect"]
            shown = [bool(view(browser, f"{name}[{i}]")["shown"]) for name in ("dot", "page")
                     for i in range(6)]
            check(shown == ([True] + [False] * 5) * 2, "one game shows one page and one dot")
            width, height = browser.evaluate("[innerWidth, innerHeight]")
            browser.swipe(width * 0.65, height * 0.5, width * 0.3, height * 0.5)
            time.sleep(1)
            check(state(browser)["GameIndex"] == 0 and
                  settled_view(browser, "page[0]")["rect"] == resting,
                  "a swipe over the one game's page turns nothing")
    finally:
        stop(server)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--server", required=True)
    parser.add_argument("--content", required=True)
    parser.add_argument("--screenshots")
    options = parser.parse_args()

    before = gzipped_size(options.site, ("index.html", "index.js", "index.wasm", "index.data"))
    music = gzipped_size(options.site, ("music.js", "music.data"))
    print(f"web test: download {before} bytes gzipped before play, {music} more for the music")
    data = tempfile.mkdtemp(prefix="topten-web-test-")
    site, site_url = start([sys.executable, os.path.join(os.path.dirname(__file__), "serve.py"),
                            options.site])
    server = None
    try:
        origin = site_url.rstrip("/")
        content = os.path.join(data, "content")
        write_content(options.content, content)
        server, server_url = start([options.server, "--data", os.path.join(data, "server"),
                                    "--port", "0", "--seed", content, "--allow-origin", origin])
        page = f"{site_url}index.html?database={server_url}&identity={server_url.rstrip('/')}"
        def shoot(name):
            if options.screenshots:
                os.makedirs(options.screenshots, exist_ok=True)
                browser.screenshot(os.path.join(options.screenshots, name + ".png"))

        with cdp.Browser(*PHONE) as browser:
            browser.viewport(*PHONE, mobile=True)
            try:
                play(browser, page, lambda name: shoot(f"phone-412x915-{name}"))
                browser.reload()
                if not browser.wait_for("typeof Module === 'object' && Module.toptenReady", 60):
                    raise Failure("the game did not start again")
                on_screen(browser, HOME_SCREEN, "no home screen after the reload")
                wait_until(lambda: not view(browser, "SplashScreen")["shown"], "the splash stayed")
                tap_view(browser, "playBtn")
                on_screen(browser, GAMES_SCREEN, "no game list after the reload")
                tap_view(browser, "page[0]/card/packGroups[0]/packBtn[0]")
                on_screen(browser, LEVELS_SCREEN, "no level list after the reload")
                tap_view(browser, "levelRows[0]")
                after = on_screen(browser, GAMEPLAY_SCREEN, "no level after the reload")
                check(after["revealed"][0], "after a reload the row is still open")
                if options.screenshots:
                    browser.viewport(*DESKTOP)
                    time.sleep(1)
                    shoot("desktop-1280x800-level")
            except Failure:
                print("web test: the page's console:\n  " + "\n  ".join(browser.console[-30:]))
                raise
        one_game_one_dot(options, site_url, data)
    except Failure as failure:
        print(f"web test: FAILED: {failure}")
        return 1
    finally:
        if server:
            stop(server)
        stop(site)
        shutil.rmtree(data, ignore_errors=True)
    print("web test: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
