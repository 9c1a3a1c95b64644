"""The browser build as a screen reader and a keyboard meet it, in headless Chromium against a
seeded local topten-server.

    a11y_test.py --site build/web/app/web --server build/release/server/topten-server
                 --content content [--screenshots DIR]

On a phone-sized page it reads the accessibility tree on the home screen (named buttons:
"Settings", "Store", "Play"), then walks by keyboard alone: Tab until "Play" has the focus, Enter;
Tab to the first pack, Enter; Tab to the first level, Enter. In the level the tree holds the
question as a heading and the hint buttons by name; Escape puts the help away, the first answer
is typed on the computer's keyboard and Enter submits it; the polite live region then says the
row opened. Escape three times leads home. Last, the page is opened again with the browser's
text size set larger (a root font size of 20 px): the game starts with its larger text, and
"Play" is drawn larger than on the first visit. Exit status 0 when every step held.
"""
import importlib.util
import json
import os
import sys
import tempfile
import time

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)
import cdp  # noqa: E402

# The walk's helpers (start, state, on_screen, ...) are the browser test's own.
spec = importlib.util.spec_from_file_location("web_test", os.path.join(here, "test.py"))
web = importlib.util.module_from_spec(spec)
spec.loader.exec_module(web)

PHONE = (412, 915)
LIVE_REGION = "document.querySelector('#toptenSemantics [aria-live]').textContent"
FOCUSED = "document.activeElement && document.activeElement.getAttribute('aria-label')"
KEYS = {"Tab": 9, "Enter": 13, "Escape": 27}
LARGER_ROOT_FONT = 20  # CSS pixels; browsers start at 16
# Pixels of a PNG near white: the ink of a white label.
WHITE_PIXELS = """(async (png) => {
  const image = await createImageBitmap(await (await fetch("data:image/png;base64," + png)).blob());
  const context = new OffscreenCanvas(image.width, image.height).getContext("2d");
  context.drawImage(image, 0, 0);
  const data = context.getImageData(0, 0, image.width, image.height).data;
  let white = 0;
  for (let i = 0; i < data.length; i += 4) if (Math.min(data[i], data[i + 1], data[i + 2]) > 200) white++;
  return white;
})(%s)"""


def accessibility_tree(browser):
    """(role, name) of every node of the page's accessibility tree that has a name."""
    browser.send("Accessibility.enable")
    nodes = browser.send("Accessibility.getFullAXTree")["nodes"]
    found = []
    for node in nodes:
        role = node.get("role", {}).get("value", "")
        name = node.get("name", {}).get("value", "")
        if name and not node.get("ignored"):
            found.append((role, name))
    return found


def key(browser, name):
    code = KEYS[name]
    for kind in ("rawKeyDown", "keyUp"):
        browser.send("Input.dispatchKeyEvent", type=kind, key=name, code=name,
                     windowsVirtualKeyCode=code, nativeVirtualKeyCode=code)
    time.sleep(0.15)


def type_text(browser, text):
    for character in text:
        upper = character.upper()
        code = ord(upper) if upper.isalpha() else 32
        name = "Space" if character == " " else "Key" + upper
        browser.send("Input.dispatchKeyEvent", type="keyDown", key=character, code=name,
                     text=character, windowsVirtualKeyCode=code)
        browser.send("Input.dispatchKeyEvent", type="keyUp", key=character, code=name,
                     windowsVirtualKeyCode=code)
        time.sleep(0.08)


def tab_to(browser, wanted, what):
    """Tabs until the focused element's name passes `wanted`; a Failure after 60 steps."""
    for _ in range(60):
        key(browser, "Tab")
        name = browser.evaluate(FOCUSED)
        if name and wanted(name):
            return name
    raise web.Failure(what)


def play_ink(browser):
    """The white pixels of the home screen's Play button once it has come to rest."""
    web.wait_until(lambda: not web.view(browser, "SplashScreen")["shown"], "the splash stayed")
    x, y, width, height = web.settled_view(browser, "playBtn")["rect"]
    return browser.evaluate(WHITE_PIXELS % json.dumps(browser.capture(x, y, width, height)))


def larger_browser_text(browser, page, normal_ink, shoot):
    """The browser's text size set larger: the game starts with its larger text."""
    browser.send("Page.setFontSizes", fontSizes={"standard": LARGER_ROOT_FONT})
    web.start_page(browser, page, "the game did not start with the larger text size")
    web.on_screen(browser, web.HOME_SCREEN, "no home screen with the larger text size")
    ink = play_ink(browser)
    shoot("a11y-4-home-browser-text-larger")
    web.check(ink >= 1.3 * normal_ink,
              f"with a {LARGER_ROOT_FONT} px root font Play has {ink} white pixels, "
              f"{normal_ink} at 16 px")


def main():
    options = web.parse_options()
    data = tempfile.mkdtemp(prefix="topten-a11y-test-")
    site, site_url = web.start([sys.executable, os.path.join(here, "serve.py"), options.site])
    server = None
    try:
        origin = site_url.rstrip("/")
        server, server_url = web.start([options.server, "--data", os.path.join(data, "server"),
                                        "--port", "0", "--seed", options.content,
                                        "--allow-origin", origin])
        page = f"{site_url}index.html?database={server_url}&identity={server_url.rstrip('/')}"
        with cdp.Browser(*PHONE) as browser:
            browser.viewport(*PHONE, mobile=True)

            def shoot(name):
                if options.screenshots:
                    os.makedirs(options.screenshots, exist_ok=True)
                    browser.screenshot(os.path.join(options.screenshots, name + ".png"))
            try:
                web.start_page(browser, page, "the game did not start")
                web.on_screen(browser, web.HOME_SCREEN, "no home screen")
                normal_ink = play_ink(browser)
                tree = accessibility_tree(browser)
                for name in ("Settings", "Store", "Play"):
                    web.check(("button", name) in tree, f"home: a button named {name!r}")

                tab_to(browser, lambda n: n == "Play", "Tab never reached Play")
                shoot("a11y-1-home-focus")
                key(browser, "Enter")
                web.on_screen(browser, web.GAMES_SCREEN, "Enter on Play did not open the games")
                time.sleep(1)
                tab_to(browser, lambda n: n == "1", "Tab never reached the first pack")
                key(browser, "Enter")
                web.on_screen(browser, web.LEVELS_SCREEN, "Enter did not open the pack")
                time.sleep(1)
                tab_to(browser, lambda n: n.startswith("1, "), "Tab never reached level 1")
                shoot("a11y-2-levels-focus")
                key(browser, "Enter")
                level = web.on_screen(browser, web.GAMEPLAY_SCREEN, "Enter did not open level 1")
                web.check(True, "a keyboard-only walk from home into a level")
                time.sleep(1.5)
                key(browser, "Escape")  # the help the first level shows by itself
                time.sleep(0.5)

                tree = accessibility_tree(browser)
                question = level["currentQuestion"]
                web.check(any(role == "heading" and name.lower() == question.lower()
                              for role, name in tree), "level: the question is the heading")
                web.check(any(role == "button" and name.startswith("Hint: open 3 letters")
                              for role, name in tree), "level: the first hint is named")
                answer = level["currentAnswers"][0]
                type_text(browser, answer.lower())
                key(browser, "Enter")
                said = web.wait_until(
                    lambda: "row 1 opened" in (browser.evaluate(LIVE_REGION) or "") and
                    browser.evaluate(LIVE_REGION), "the live region did not speak", 10)
                web.check(True, f"after the answer the live region says {said!r}")
                shoot("a11y-3-level-answered")
                for _ in range(3):
                    key(browser, "Escape")
                    time.sleep(0.8)
                web.on_screen(browser, web.HOME_SCREEN, "Escape did not lead home")
                web.check(True, "Escape leads back home")
                larger_browser_text(browser, page, normal_ink, shoot)
            except web.Failure:
                print("a11y test: the page's console:\n  " + "\n  ".join(browser.console[-30:]))
                raise
    except web.Failure as failure:
        print(f"a11y test: FAILED: {failure}")
        return 1
    finally:
        web.stop(site)
        if server:
            web.stop(server)
    return 0


if __name__ == "__main__":
    sys.exit(main())
