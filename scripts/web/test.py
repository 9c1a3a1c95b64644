"""The browser build end to end in headless Chromium, against a seeded local topten-server.

    test.py --site build/web/app/web --server build/release/server/topten-server
            --content content [--screenshots DIR]

On a phone-sized page (412 x 915, touch) the game loads its questions and the player's level; the
test closes the help with a tap (which also starts the sound), types the first answer on the
physical keyboard and taps submit, sees its row open, waits until the data folder is saved to the
browser's storage, reloads, and finds the row still open.
It reports the download size and the time to an interactive scene, and saves screenshots at the
phone size and at a desktop size. Exit status 0 when every step held.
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
GAMEPLAY_SCREEN = 3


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


def gzipped_size(site, names):
    return sum(len(gzip.compress(open(os.path.join(site, name), "rb").read(), 9)) for name in names)


def state(browser):
    answer = browser.evaluate("Module.toptenReady && Module.toptenQuery('state')")
    return answer if answer and "screen" in answer else None


def view(browser, name):
    answer = browser.evaluate(f"Module.toptenQuery({json.dumps('view ' + name)})")
    return answer if answer and "rect" in answer else None


def view_centre(browser, name):
    found = view(browser, name)
    if not found:
        raise Failure(f"no view {name}")
    x, y, width, height = found["rect"]
    return x + width / 2, y + height / 2


def check(condition, what):
    if not condition:
        raise Failure(what)
    print(f"web test: {what}: ok")


def wait_for_level(browser, timeout=60):
    """Waits until the level is set up: question data and the player's record are loaded."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        current = state(browser)
        if current and current["questionsLoaded"] and current["screen"] == GAMEPLAY_SCREEN \
                and current["currentAnswers"]:
            return current
        time.sleep(0.1)
    raise Failure("the level did not open")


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


def play(browser, page):
    started = time.monotonic()
    browser.open(page)
    if not browser.wait_for("typeof Module === 'object' && Module.toptenReady", timeout=60):
        raise Failure("the game did not start")
    ready_ms = browser.evaluate("Module.toptenReadyAt")
    level = wait_for_level(browser)
    print(f"web test: interactive after {ready_ms:.0f} ms (page time), level open after "
          f"{time.monotonic() - started:.1f} s")

    help_close = view(browser, "closeBtn")
    check(help_close and help_close["shown"], "the level opens with its help")
    browser.tap(*view_centre(browser, "closeBtn"))
    deadline = time.monotonic() + 5
    while time.monotonic() < deadline and view(browser, "closeBtn")["shown"]:
        time.sleep(0.1)
    check(not view(browser, "closeBtn")["shown"], "a touch on its close button closed it")
    sound = browser.wait_for("Module.SDL2 && Module.SDL2.audioContext &&"
                             " Module.SDL2.audioContext.state === 'running'", timeout=5)
    check(sound, "sound started with that first touch")

    answer = level["currentAnswers"][0]
    browser.type_text(answer)
    time.sleep(0.2)
    typed = state(browser)["input"]
    check(typed.replace(" ", "").lower() == answer.replace(" ", "").lower(),
          f"typed {answer!r} shows as {typed!r}")
    browser.tap(*view_centre(browser, "submitBtn"))
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline and not state(browser)["revealed"][0]:
        time.sleep(0.1)
    check(state(browser)["revealed"][0], "the answer's row opened")
    wait_until_saved(browser)
    return answer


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
        server, server_url = start([options.server, "--data", data, "--port", "0", "--seed",
                                    options.content, "--allow-origin", origin])
        page = f"{site_url}index.html?database={server_url}&identity={server_url.rstrip('/')}"
        with cdp.Browser(*PHONE) as browser:
            browser.viewport(*PHONE, mobile=True)
            try:
                play(browser, page)
                if options.screenshots:
                    os.makedirs(options.screenshots, exist_ok=True)
                    browser.screenshot(os.path.join(options.screenshots, "phone-412x915.png"))
                browser.reload()
                if not browser.wait_for("typeof Module === 'object' && Module.toptenReady", 60):
                    raise Failure("the game did not start again")
                after = wait_for_level(browser)
                check(after["revealed"][0], "after a reload the row is still open")
                if options.screenshots:
                    browser.viewport(*DESKTOP)
                    time.sleep(1)
                    browser.screenshot(os.path.join(options.screenshots, "desktop-1280x800.png"))
            except Failure:
                print("web test: the page's console:\n  " + "\n  ".join(browser.console[-30:]))
                raise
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
