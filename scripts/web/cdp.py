"""Headless Chromium driven over its DevTools protocol: start, open a page, evaluate, input, capture.

Chromium listens on a loopback port it picks itself (written to DevToolsActivePort in its fresh
profile folder); one page target is driven over one WebSocket. Console lines are collected.
"""
import base64
import json
import os
import shutil
import subprocess
import tempfile
import time
import urllib.request

import websocket

CHROMIUM_FLAGS = [
    "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--remote-debugging-address=127.0.0.1", "--remote-debugging-port=0",
]


def find_chromium():
    return shutil.which("chromium") or shutil.which("chromium-browser")


class Browser:
    def __init__(self, width, height, timeout=60):
        self.profile = tempfile.mkdtemp(prefix="topten-chromium-")
        flags = CHROMIUM_FLAGS + [f"--user-data-dir={self.profile}", f"--window-size={width},{height}"]
        if os.geteuid() == 0:
            flags.append("--no-sandbox")  # Chromium refuses to sandbox as root
        self.process = subprocess.Popen([find_chromium(), *flags, "about:blank"],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.socket = None
        try:
            self.connect(timeout)
        except Exception:
            self.close()
            raise
        self.viewport(width, height)

    def connect(self, timeout):
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        deadline = time.monotonic() + timeout
        while not (os.path.exists(port_file) and open(port_file).read().strip()):
            if time.monotonic() > deadline or self.process.poll() is not None:
                raise RuntimeError("Chromium did not open its DevTools port")
            time.sleep(0.05)
        port = int(open(port_file).read().split()[0])
        targets = json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list"))
        page = next(t for t in targets if t["type"] == "page")
        self.socket = websocket.create_connection(page["webSocketDebuggerUrl"], timeout=timeout,
                                                  suppress_origin=True)
        self.next_id = 0
        self.console = []
        self.send("Runtime.enable")
        self.send("Page.enable")

    def close(self):
        try:
            if self.socket:
                self.socket.close()
        finally:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
            shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def send(self, method, **params):
        self.next_id += 1
        ask = self.next_id
        self.socket.send(json.dumps({"id": ask, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("method") == "Runtime.consoleAPICalled":
                args = message["params"]["args"]
                self.console.append(" ".join(str(a.get("value", a.get("description", ""))) for a in args))
            elif message.get("method") == "Runtime.exceptionThrown":
                details = message["params"]["exceptionDetails"]
                self.console.append("exception: " + details.get("exception", {}).get("description", details["text"]))
            if message.get("id") == ask:
                if "error" in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message.get("result", {})

    def viewport(self, width, height, mobile=False, scale=1):
        self.send("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=scale, mobile=mobile)
        if mobile:
            self.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)

    def open(self, url):
        self.send("Page.navigate", url=url)

    def reload(self):
        self.send("Page.reload", ignoreCache=False)

    def evaluate(self, expression):
        """The expression's value; None when it threw or the page navigated away meanwhile."""
        try:
            result = self.send("Runtime.evaluate", expression=expression, returnByValue=True,
                               awaitPromise=True)
        except RuntimeError as error:
            if "navigated or closed" in str(error):
                return None
            raise
        if "exceptionDetails" in result:
            return None
        return result["result"].get("value")

    def wait_for(self, expression, timeout=60, step=0.1):
        """Polls until the expression is truthy; returns its value, or None after `timeout`."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            value = self.evaluate(expression)
            if value:
                return value
            time.sleep(step)
        return None

    def press(self, x, y):
        """A finger put down at (x, y) and held there."""
        self.send("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y, "id": 0}])

    def release(self):
        self.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def tap(self, x, y):
        self.press(x, y)
        self.release()

    def mouse_move(self, x, y):
        """A mouse moved to (x, y) with no button held: it rests there."""
        self.send("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y, button="none")

    def swipe(self, x1, y1, x2, y2, steps=12, seconds=0.25):
        """A finger put down at (x1, y1), drawn to (x2, y2) over `seconds`, and lifted."""
        self.send("Input.dispatchTouchEvent", type="touchStart",
                  touchPoints=[{"x": x1, "y": y1, "id": 0}])
        for step in range(1, steps + 1):
            time.sleep(seconds / steps)
            x = x1 + (x2 - x1) * step / steps
            y = y1 + (y2 - y1) * step / steps
            self.send("Input.dispatchTouchEvent", type="touchMove",
                      touchPoints=[{"x": x, "y": y, "id": 0}])
        self.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def screenshot(self, path):
        data = self.send("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as out:
            out.write(base64.b64decode(data))

    def capture(self, x, y, width, height):
        """A PNG of the page's rectangle (CSS pixels) at the device's pixels, base64."""
        clip = {"x": x, "y": y, "width": width, "height": height, "scale": 1}
        return self.send("Page.captureScreenshot", format="png", clip=clip)["data"]

    def before_each_load(self, source):
        """Runs `source` in every document loaded from now on, before its own scripts; an id."""
        return self.send("Page.addScriptToEvaluateOnNewDocument", source=source)["identifier"]

    def forget_before_load(self, identifier):
        self.send("Page.removeScriptToEvaluateOnNewDocument", identifier=identifier)

    def offline(self, offline):
        self.send("Network.enable")
        self.send("Network.emulateNetworkConditions", offline=offline, latency=0,
                  downloadThroughput=-1, uploadThroughput=-1)
