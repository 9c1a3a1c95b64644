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

Around that walk it checks the page as a phone uses it:
- the first load: the bytes on the wire before the game's first frame (Resource Timing) stay at
  or below 1.0 MB, measured beside a bare Emscripten SDL2 page in the same run;
- the browser's back: history.back() on the game list leads home, and on home keeps the page;
- the manifest parses and names a 512-pixel icon that is one;
- offline: after the visit, the page reloads with the network emulated offline (the service
  worker's copy) and plays from the game's own cache;
- density: at 390 x 844 and scale 3 the canvas's backing store is its CSS size times 3, and a key
  letter's crop has at least twice the sharp edge pixels of the scale-1 crop scaled up;
- landscape at 915 x 412 (scale 2.625): the backing store again, keys at least 36 dp tall, and
  answer rows that overlap neither each other nor the controls;
- with IndexedDB refused and the server unreachable: the notice that progress will not be kept,
  and the game's message that it cannot reach its server when play is pressed;
- hover at the desktop size: a mouse resting on a key shows its hover face and the pointer
  cursor, and a tap leaves neither behind;
- zoom at the desktop size: the browser zoomed to 200 % (half the CSS size at twice the pixel
  ratio, the same screen pixels) keeps the backing store at the screen's pixels, and the game
  lays out again at density 2: the top bar is 48 dp tall.
"""
import argparse
import glob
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
DENSE_PHONE = (390, 844)
ZOOM = 2  # the desktop page at 200 %
LANDSCAPE_BAR_DP = 48
LANDSCAPE = (915, 412, 2.625)
FIRST_LOAD_LIMIT = 1_000_000  # bytes on the wire before the first frame
SMALLEST_LANDSCAPE_KEY = 36  # CSS pixels, i.e. dp
# The sum of what the page's own requests (and the document) transferred, headers included,
# that had arrived by page time `ready`.
WIRE_BYTES = """((ready) => [performance.getEntriesByType("navigation")[0],
    ...performance.getEntriesByType("resource")]
  .filter((entry) => entry && entry.responseEnd <= ready)
  .reduce((sum, entry) => sum + (entry.transferSize || 0), 0))(%s)"""
# Pixels of a PNG (scaled up `upscale` times, smoothly, as a browser scales a canvas) whose
# brightness jumps by more than a threshold to the next pixel right or below: sharp edges.
EDGE_PIXELS = """(async (png, upscale) => {
  const image = await createImageBitmap(await (await fetch("data:image/png;base64," + png)).blob());
  const width = image.width * upscale, height = image.height * upscale;
  const context = new OffscreenCanvas(width, height).getContext("2d");
  context.imageSmoothingEnabled = true;
  context.drawImage(image, 0, 0, width, height);
  const data = context.getImageData(0, 0, width, height).data;
  const grey = (x, y) => { const i = 4 * (y * width + x); return 0.3 * data[i] + 0.59 * data[i + 1] + 0.11 * data[i + 2]; };
  let edges = 0;
  for (let y = 0; y + 1 < height; y++) {
    for (let x = 0; x + 1 < width; x++) {
      const step = Math.abs(grey(x + 1, y) - grey(x, y)) + Math.abs(grey(x, y + 1) - grey(x, y));
      if (step > 96) edges++;
    }
  }
  return edges;
})(%s, %d)"""
# The mean colour of a PNG, [r, g, b] 0-255.
MEAN_COLOUR = """(async (png) => {
  const image = await createImageBitmap(await (await fetch("data:image/png;base64," + png)).blob());
  const context = new OffscreenCanvas(image.width, image.height).getContext("2d");
  context.drawImage(image, 0, 0);
  const data = context.getImageData(0, 0, image.width, image.height).data;
  const sum = [0, 0, 0];
  for (let i = 0; i < data.length; i += 4) for (let c = 0; c < 3; c++) sum[c] += data[i + c];
  return sum.map((value) => value / (data.length / 4));
})(%s)"""
CANVAS_CURSOR = "getComputedStyle(Module.canvas).cursor"
# Makes every IndexedDB open throw, as some private modes do.
REFUSE_STORAGE = """IDBFactory.prototype.open = function () {
  throw new DOMException("refused for the test", "InvalidStateError");
};"""
# As Mobile Safari: an input element takes the focus only within a tap's own (touchend) handler,
# not from the game's frame after it.
FOCUS_ONLY_WITHIN_A_TAP = """(() => {
  const focus = HTMLInputElement.prototype.focus;
  HTMLInputElement.prototype.focus = function (...args) {
    const event = window.event;
    if (event && event.isTrusted && event.type === "touchend") focus.apply(this, args);
  };
})();"""
# Listens after the page's own touchend handler (registered with its input element) and records
# the focus as the tap's handlers return: the element, its type and its rect.
FOCUS_PROBE = """!!Module.toptenTextInput && (() => {
  window.toptenProbe = [];
  addEventListener("touchend", () => {
    const element = document.activeElement, r = element.getBoundingClientRect();
    window.toptenProbe.push({id: element.id, type: element.type || "",
                             rect: [r.x, r.y, r.width, r.height]});
  }, true);
  return true;
})()"""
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


def packed_size(site, names):
    return sum(os.path.getsize(os.path.join(site, name + ".br")) for name in names)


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


def browser_back_leads_home(browser):
    """history.back() on the game list shows home; on home it keeps the page."""
    loaded_at = browser.evaluate("Module.toptenReadyAt")
    browser.evaluate("history.back()")
    check(on_screen(browser, HOME_SCREEN, "the browser's back did not lead home"),
          "the browser's back on the game list leads home")
    browser.evaluate("history.back()")
    time.sleep(1)
    same_page = browser.evaluate("Module.toptenReadyAt") == loaded_at
    check(same_page and state(browser)["screen"] == HOME_SCREEN,
          "the browser's back on home keeps the page")
    settled_view(browser, "playBtn")


def first_load_bytes(browser, ready_expression):
    return browser.evaluate(WIRE_BYTES % ready_expression)


def check_manifest(browser):
    manifest = browser.evaluate("fetch('manifest.webmanifest').then((r) => r.json())")
    icon = next((i for i in (manifest or {}).get("icons", []) if i.get("sizes") == "512x512"),
                None)
    check(manifest and manifest.get("display") == "standalone" and icon,
          "the manifest parses and names a 512 px icon")
    width = browser.evaluate(f"fetch({json.dumps(icon['src'])}).then((r) => r.blob())"
                             ".then(createImageBitmap).then((b) => [b.width, b.height])")
    check(width == [512, 512], "its 512 px icon is 512 pixels square")


def start_page(browser, page, what):
    browser.open(page)
    if not browser.wait_for("typeof Module === 'object' && Module.toptenReady", timeout=60):
        raise Failure(what)


def backing_store_follows(browser, width, height, scale):
    def matches():
        size = browser.evaluate("[Module.canvas.width, Module.canvas.height]")
        return size and abs(size[0] - width * scale) <= 1 and abs(size[1] - height * scale) <= 1
    check(wait_until(matches, f"the canvas is not {width}x{height} at scale {scale}", 10),
          f"at {width}x{height} scale {scale} the backing store is the CSS size times {scale}")


def close_help(browser):
    found = view(browser, "closeBtn")
    if found and found["shown"]:
        tap_view(browser, "closeBtn")
        wait_until(lambda: not view(browser, "closeBtn")["shown"], "the help stayed open", 5)


def key_edges(browser, upscale):
    """Sharp edge pixels of the Q key's letter, captured at the device's pixels."""
    x, y, width, height = settled_view(browser, f"{shown_keyboard(browser)}/key_Q")["rect"]
    png = browser.capture(x + width * 0.2, y + height * 0.15, width * 0.6, height * 0.7)
    return browser.evaluate(EDGE_PIXELS % (json.dumps(png), upscale))


def check_density(browser, page, shoot):
    """At 390 x 844: the backing store at scales 1 and 3, and the key letter's sharpness."""
    width, height = DENSE_PHONE
    browser.viewport(width, height, mobile=True, scale=1)
    start_page(browser, page + "&start-level=0,0,0", "the game did not start at 390x844")
    on_screen(browser, GAMEPLAY_SCREEN, "no level at 390x844")
    close_help(browser)
    backing_store_follows(browser, width, height, 1)
    blurred = key_edges(browser, 3)
    browser.viewport(width, height, mobile=True, scale=3)  # as a zoom: no reload
    backing_store_follows(browser, width, height, 3)
    time.sleep(0.5)
    sharp = key_edges(browser, 1)
    shoot("phone-390x844x3-level")
    check(sharp >= 2 * blurred,
          f"a key letter at scale 3 has {sharp} sharp edge pixels, the scale-1 one scaled up "
          f"{blurred}")


def overlap(a, b):
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    return ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah


def check_landscape(browser, shoot):
    """The phone turned: backing store, key heights and rows that keep apart."""
    width, height, scale = LANDSCAPE
    browser.viewport(width, height, mobile=True, scale=scale)
    backing_store_follows(browser, width, height, scale)
    keyboard = shown_keyboard(browser)
    keys = [settled_view(browser, f"{keyboard}/key_{name}")["rect"] for name in ("Q", "clear")]
    check(all(key[3] >= SMALLEST_LANDSCAPE_KEY for key in keys),
          f"landscape keys are {min(key[3] for key in keys):.0f} dp tall (at least "
          f"{SMALLEST_LANDSCAPE_KEY})")
    rows = [view(browser, f"answersList[{i}]")["rect"] for i in range(10)]
    controls = [view(browser, name)["rect"] for name in (keyboard, "inputPanel", "power1Btn")]
    apart = all(not overlap(rows[i], rows[j]) for i in range(10) for j in range(i + 1, 10))
    clear = all(not overlap(row, control) for row in rows for control in controls)
    check(apart and clear, "landscape rows overlap neither each other nor the controls")
    shoot("landscape-915x412-level")


def covers(box, field):
    """Whether the rect `box` covers at least 90% of the rect `field`."""
    inside = [max(0, min(field[0] + field[2], box[0] + box[2]) - max(field[0], box[0])),
              max(0, min(field[1] + field[3], box[1] + box[3]) - max(field[1], box[1]))]
    return inside[0] * inside[1] > 0.9 * field[2] * field[3]


def tap_probed(browser, x, y):
    """Taps (x, y); what the page's focus was as the tap's touchend handlers returned."""
    browser.evaluate("window.toptenProbe.length = 0")
    browser.tap(x, y)
    return wait_until(lambda: browser.evaluate("window.toptenProbe[0]"), "the tap reached no probe",
                      5)


def check_text_field(browser, page, shoot):
    """Save progress's fields bring up a real input element of the page over them (a password
    input for the password), and what is typed into it, Backspace too, reaches the field. As on
    an iPhone, the element takes the focus only within a tap's own handler: a tap on a field
    focuses it there (a probe listening after the page's handler sees it focused), a tap beside
    the fields or where a closed form's field was does not."""
    gesture_only = browser.before_each_load(FOCUS_ONLY_WITHIN_A_TAP)
    try:
        start_page(browser, page, "the page did not start for the text fields")
    finally:
        browser.forget_before_load(gesture_only)
    on_screen(browser, HOME_SCREEN, "no home screen for the text fields")
    time.sleep(4)  # the splash screen goes
    check(browser.evaluate(FOCUS_PROBE), "a probe listens to touchend after the page's handler")
    tap_view(browser, "settingBtn")
    tap_view(browser, "saveProgressBtn")
    focused = "document.activeElement && document.activeElement.id"
    input_gone = lambda: browser.evaluate(
        "document.getElementById('toptenTextInput').style.display") == "none"
    wait_until(lambda: not input_gone(), "the save form's input element did not come", 10)
    time.sleep(0.5)
    check(browser.evaluate(focused) != "toptenTextInput",
          "the focus the form gives its e-mail field a frame after the tap is refused, as by an "
          "iPhone")
    field = settled_view(browser, "accountEmailField")["rect"]
    password = view(browser, "accountPasswordField")["rect"]
    beside = tap_probed(browser, *centre(settled_view(browser, "accountPopUpTitleText")))
    check(beside["id"] != "toptenTextInput", "a tap beside the fields leaves the focus alone")
    for name, rect, kind in (("password", password, "password"), ("e-mail", field, "text")):
        seen = tap_probed(browser, *centre({"rect": rect}))
        check(seen["id"] == "toptenTextInput" and seen["type"] == kind and
              covers(seen["rect"], rect),
              f"within a tap on the {name} field the focus is the page's {kind} input "
              f"{seen['rect']} over it {rect}")
    box = browser.evaluate("(() => { const r = document.activeElement.getBoundingClientRect();"
                           " return [r.x, r.y, r.width, r.height]; })()")
    check(browser.evaluate(focused) == "toptenTextInput" and covers(box, field),
          f"once the game took the tap, the input element {box} stays over the e-mail field")
    browser.send("Input.insertText", text="ab@c.de")
    shown = lambda: (view(browser, "accountEmailFieldText") or {}).get("text")
    wait_until(lambda: shown() == "ab@c.de|", "typed text did not reach the field", 10)
    for kind in ("keyDown", "keyUp"):
        browser.send("Input.dispatchKeyEvent", type=kind, key="Backspace", code="Backspace",
                     windowsVirtualKeyCode=8)
    wait_until(lambda: shown() == "ab@c.d|", "Backspace did not reach the field", 10)
    check(True, "typed text and Backspace reach the e-mail field")
    tap_view(browser, "accountPasswordField")
    wait_until(lambda: browser.evaluate("document.activeElement.type") == "password",
               "the password's input element is not a password input", 10)
    browser.send("Input.insertText", text="secret")
    wait_until(lambda: (view(browser, "accountPasswordFieldText") or {}).get("text") ==
               "•" * 6 + "|", "the password does not show as dots", 10)
    check(shown() == "ab@c.d", "the password field takes text through a password input and "
          "shows dots, the e-mail field keeps its text")
    shoot("account-form")
    form_closed = lambda: (not (view(browser, "AccountPopUp") or {}).get("shown", True) and
                           (state(browser) or {}).get("settingOn"))
    for kind in ("keyDown", "keyUp"):
        browser.send("Input.dispatchKeyEvent", type=kind, key="Escape", code="Escape",
                     windowsVirtualKeyCode=27)
    wait_until(form_closed, "Escape in the input element did not close the form alone", 10)
    wait_until(input_gone, "the input element stayed after Escape closed the form", 10)
    check(True, "Escape in the input element closes the form, the settings stay")
    time.sleep(0.5)
    # The settings' music row lies there: tapped twice, the music is as it was.
    muted = state(browser)["music"]["muted"]
    for _ in range(2):
        after = tap_probed(browser, *centre({"rect": field}))
        check(after["id"] != "toptenTextInput" and input_gone(),
              "with the form closed, a tap where its e-mail field was focuses nothing")
        time.sleep(0.3)
    wait_until(lambda: state(browser)["music"]["muted"] == muted, "the music did not come back", 5)
    tap_view(browser, "restoreProgressBtn")
    tap_view(browser, "accountEmailField")
    wait_until(lambda: browser.evaluate(focused) == "toptenTextInput",
               "the restore form's input element did not take the focus", 10)
    browser.evaluate("history.back()")
    wait_until(form_closed, "the browser's back did not close the restore form alone", 10)
    wait_until(input_gone, "the input element stayed after the browser's back", 10)
    check(browser.evaluate(focused) != "toptenTextInput",
          "the browser's back closes the restore form and releases the focus, the settings stay")
    tap_view(browser, "saveProgressBtn")
    wait_until(lambda: not input_gone(), "the save form's input element did not come", 10)
    tap_view(browser, "accountCancelBtn")
    wait_until(input_gone, "the input element stayed after the pop-up closed", 10)
    check(True, "the input element goes with the pop-up")


def check_hover(browser, page, shoot):
    """At the desktop size a mouse resting on a letter key shows its hover face and the pointer
    cursor, both gone once it moves off; a tap on the key leaves neither behind."""
    browser.viewport(*DESKTOP)
    start_page(browser, page + "&start-level=0,0,0", "no game for the hover")
    on_screen(browser, GAMEPLAY_SCREEN, "no level for the hover")
    close_help(browser)
    key = settled_view(browser, f"{shown_keyboard(browser)}/key_Q")
    x, y, width, height = key["rect"]
    # A patch of the key's face clear of its letter, near its lower left corner.
    spot = (x + width * 0.12, y + height * 0.75)
    def face():
        png = browser.capture(spot[0] - 2, spot[1] - 2, 4, 4)
        return browser.evaluate(MEAN_COLOUR % json.dumps(png))
    def apart(a, b):
        return sum(abs(p - q) for p, q in zip(a, b))
    away = (x + width * 0.5, y - height * 3)  # above the keyboard's controls
    browser.mouse_move(*away)
    time.sleep(0.5)
    plain = face()
    browser.mouse_move(*spot)
    hovered = wait_until(lambda: apart(face(), plain) > 24 and face(), "no hover face", 5)
    shoot("desktop-1280x800-key-hovered")
    # The cursor shown is the canvas's: the screen reader's layer over it takes no pointer.
    cursor = browser.evaluate(f"document.elementFromPoint({spot[0]}, {spot[1]}) === Module.canvas"
                              f" && {CANVAS_CURSOR}")
    check(cursor == "pointer",
          f"a resting mouse turns the key from {plain} to {hovered} with the {cursor} cursor")
    browser.mouse_move(*away)
    wait_until(lambda: apart(face(), plain) <= 6, "the hover face stayed", 5)
    check(browser.evaluate(CANVAS_CURSOR) != "pointer",
          "moved off, the key's face and the cursor are as before")
    browser.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
    before = state(browser)["input"]
    browser.tap(*centre(key))
    wait_until(lambda: state(browser)["input"] != before, "the tap typed nothing", 5)
    time.sleep(0.5)
    check(apart(face(), plain) <= 6 and browser.evaluate(CANVAS_CURSOR) != "pointer",
          "a tap on the key leaves no hover face or pointer behind")


def check_zoom(browser, page, shoot):
    """The desktop page zoomed: the same screen pixels, a smaller CSS size, a denser layout."""
    width, height = DESKTOP
    browser.viewport(width, height)
    start_page(browser, page + "&start-level=0,0,0", "no game for the zoom")
    on_screen(browser, GAMEPLAY_SCREEN, "no level for the zoom")
    close_help(browser)
    time.sleep(1.5)  # the revealed letters' pop at the start
    browser.viewport(width // ZOOM, height // ZOOM, scale=ZOOM)  # as Ctrl and + do: no reload
    backing_store_follows(browser, width // ZOOM, height // ZOOM, ZOOM)
    wait_until(lambda: state(browser)["density"] == ZOOM, f"the density is not {ZOOM}", 10)
    bar = settled_view(browser, "TopBar/bar")["rect"]
    shoot(f"desktop-{width}x{height}-zoom-{ZOOM * 100}")
    check(bar[3] >= LANDSCAPE_BAR_DP - 0.5,
          f"zoomed to {ZOOM * 100} % the game lays out at density {ZOOM}: its top bar is "
          f"{bar[3]:.1f} dp tall")


def check_refused_storage_and_no_server(browser, site_url, shoot):
    """IndexedDB refused, the server unreachable: the page and the game say so."""
    dead = "http://127.0.0.1:9/"
    refusing = browser.before_each_load(REFUSE_STORAGE)
    try:
        browser.viewport(*PHONE, mobile=True)
        start_page(browser, f"{site_url}index.html?database={dead}&identity={dead.rstrip('/')}",
                   "the game did not start without storage")
        check(browser.wait_for("getComputedStyle(document.getElementById('notice')).display"
                               " !== 'none' && document.getElementById('notice').textContent",
                               timeout=10),
              "with IndexedDB refused the page says progress will not be kept")
        on_screen(browser, HOME_SCREEN, "no home screen without a server")
        wait_until(lambda: not view(browser, "SplashScreen")["shown"], "the splash stayed")
        def says_unreachable():
            tap_view(browser, "playBtn")
            time.sleep(0.5)
            text = (view(browser, "messageText") or {}).get("text", "")
            return "Server unreachable" in text and text
        message = wait_until(says_unreachable, "no word of the unreachable server", 20)
        shoot("phone-412x915-no-server")
        check(state(browser)["screen"] == HOME_SCREEN,
              f"play without a server stays home and says {message!r}")
    finally:
        browser.forget_before_load(refusing)


def reload_to_first_level(browser, how):
    """Reloads the page and walks by touch to the first level; its state. `how` names the
    reload in failures."""
    browser.reload()
    if not browser.wait_for("typeof Module === 'object' && Module.toptenReady", 60):
        raise Failure(f"the game did not start again {how}")
    on_screen(browser, HOME_SCREEN, f"no home screen {how}")
    wait_until(lambda: not view(browser, "SplashScreen")["shown"], "the splash stayed")
    tap_view(browser, "playBtn")
    on_screen(browser, GAMES_SCREEN, f"no game list {how}")
    tap_view(browser, "page[0]/card/packGroups[0]/packBtn[0]")
    on_screen(browser, LEVELS_SCREEN, f"no level list {how}")
    tap_view(browser, "levelRows[0]")
    return on_screen(browser, GAMEPLAY_SCREEN, f"no level {how}")


def check_offline_reload(browser):
    """After a visit the service worker has the page: it reloads and plays offline."""
    check(browser.wait_for("navigator.serviceWorker.controller !== null && "
                           "navigator.serviceWorker.ready.then(() => true)", timeout=60),
          "the service worker keeps the page")
    browser.offline(True)
    try:
        level = reload_to_first_level(browser, "offline")
        check(level["currentAnswers"], "offline, the page reloads and plays from its cache")
    finally:
        browser.offline(False)


def play(browser, page, shoot):
    """Home, games, pack, level; one answer typed and submitted; the answer's text. `shoot(name)`
    saves a screenshot."""
    started = time.monotonic()
    browser.open(page)
    if not browser.wait_for("typeof Module === 'object' && Module.toptenReady", timeout=60):
        raise Failure("the game did not start")
    ready_ms = browser.evaluate("Module.toptenReadyAt")
    wire = first_load_bytes(browser, "Module.toptenReadyAt")
    check(wire <= FIRST_LOAD_LIMIT,
          f"{wire} bytes on the wire before the first frame (at most {FIRST_LOAD_LIMIT})")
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
    browser_back_leads_home(browser)
    tap_view(browser, "playBtn")
    on_screen(browser, GAMES_SCREEN, "no game list after going back")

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


def second_tab(browser, page):
    """Another copy of the page while the game runs (a frame of the same origin shares the tab
    lock like a second tab) shows the notice and never loads or saves the data folder."""
    browser.evaluate("(() => { const frame = document.createElement('iframe');"
                     " frame.id = 'second-tab'; frame.src = " + json.dumps(page) + ";"
                     " document.body.appendChild(frame); })()")
    other = "document.getElementById('second-tab').contentWindow"
    check(browser.wait_for(f"!!({other}.Module && {other}.Module.toptenOtherTab)", 60),
          "a second tab finds the game open in the first")
    notice = browser.evaluate(f"{other}.document.getElementById('status').textContent") or ""
    check("already open in another tab" in notice, "the second tab says so")
    check(browser.evaluate(f"{other}.Module.toptenStorage === undefined && "
                           f"!{other}.Module.toptenReady"),
          "the second tab neither loads nor saves the data folder")
    browser.evaluate("document.getElementById('second-tab').remove()")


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


def parse_options():
    """The browser tests' options: the built site, the server binary, its content, and where
    the pictures go."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--server", required=True)
    parser.add_argument("--content", required=True)
    parser.add_argument("--screenshots")
    return parser.parse_args()


def main():
    options = parse_options()

    before = packed_size(options.site, ("index.html", "index.js", "index.wasm", "index.data"))
    sounds = sum(os.path.getsize(path)
                 for path in glob.glob(os.path.join(options.site, "sounds", "*.ogg")))
    print(f"web test: download {before} bytes (brotli) before play, {sounds} more for the sounds")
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
                # The yardstick first, in the same browser: a bare SDL2 page.
                browser.open(site_url + "bare/index.html")
                bare_ready = browser.wait_for("typeof Module === 'object' && Module.bareReadyAt")
                if not bare_ready:
                    raise Failure("the bare SDL2 page did not draw")
                bare_bytes = first_load_bytes(browser, "Module.bareReadyAt")
                play(browser, page, lambda name: shoot(f"phone-412x915-{name}"))
                game_ready = browser.evaluate("Module.toptenReadyAt")
                game_bytes = first_load_bytes(browser, "Module.toptenReadyAt")
                print(f"web test: first frame: the game {game_bytes} bytes after {game_ready:.0f} ms,"
                      f" a bare SDL2 page {bare_bytes} bytes after {bare_ready:.0f} ms "
                      f"({game_bytes / max(1, bare_bytes):.1f}x the bytes, "
                      f"{game_ready / max(1, bare_ready):.1f}x the time; loopback)")
                check_manifest(browser)
                check_text_field(browser, page, lambda name: shoot(f"phone-412x915-{name}"))
                after = reload_to_first_level(browser, "after the reload")
                check(after["revealed"][0], "after a reload the row is still open")
                second_tab(browser, page)
                check_offline_reload(browser)
                check_density(browser, page, shoot)
                check_landscape(browser, shoot)
                check_refused_storage_and_no_server(browser, site_url, shoot)
                check_hover(browser, page, shoot)
                check_zoom(browser, page, shoot)
                if options.screenshots:
                    browser.viewport(*DESKTOP)
                    start_page(browser, page + "&start-level=0,0,0", "no game at the desktop size")
                    on_screen(browser, GAMEPLAY_SCREEN, "no level at the desktop size")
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
