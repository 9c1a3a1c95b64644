#!/usr/bin/env python3
"""The screenshot tour: drives `topten --headless` against a seeded topten-server through a fixed
walk of the game and saves a picture of each stop, at each screen size asked for.

usage: screenshot_tour.py --game TOPTEN --server TOPTEN_SERVER --content DIR --out DIR
                          [--size NAME=WxH[@DENSITY] ...]

Each stop is a protocol command sequence; a command the game refuses stops the tour with the
game's answer, so a renamed view or a changed flow shows up as a failure, not as a missing picture.

TOPTEN_TOUR_LARGE_TEXT=1 in the environment chooses the settings' larger text, as a player would,
before the first picture of home.
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile

# A fixed day, so the home screen offers the daily reward and the store's countdown reads the same.
CLOCK = "2026-06-01T10:00:00"


class Game:
    def __init__(self, binary, url, data_dir, size, log, density=1.0):
        width, height = size
        self.process = subprocess.Popen(
            [binary, "--headless", "--data-dir", data_dir, "--database", url,
             "--identity", url.rstrip("/"), "--screen", f"{width}x{height}",
             "--density", str(density), "--clock", CLOCK, "--seed", "7"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log, text=True,
            env=dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy"))

    def send(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        answer = self.process.stdout.readline()
        if not answer:
            raise RuntimeError(f"the game ended at: {line}")
        reply = json.loads(answer)
        if not reply.get("ok"):
            raise RuntimeError(f"{line}: {reply.get('error')}")
        return reply

    def state(self):
        return self.send("state")["state"]

    def answer(self, text):
        self.send(f"type {text}")
        self.send("tap submitBtn")
        self.send("wait 0.6")

    def close(self):
        self.send("quit")
        self.process.wait(timeout=30)


def start_server(binary, content, data_dir):
    server = subprocess.Popen(
        [binary, "--data", data_dir, "--port", "0", "--seed", content],
        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    line = server.stdout.readline()
    if not line:
        raise RuntimeError("topten-server did not start")
    return server, json.loads(line)["listening"]


def choose_large_text(game):
    """The settings' text size set to large, then back home."""
    game.send("tap settingBtn")
    game.send("wait 1")
    game.send("tap textSizeBtn")
    game.send("back")
    game.send("wait 1")


def tour(game, shot):
    """The walk, one picture per stop."""
    game.send("wait 0.5")
    shot("01-splash")
    game.send("settle")
    game.send("wait 3")
    if os.environ.get("TOPTEN_TOUR_LARGE_TEXT") == "1":
        choose_large_text(game)
    shot("02-home")

    game.send("tap playBtn")
    game.send("wait 1")
    shot("03-games")

    # The first level, played to the end.
    game.send("tap packGroups[0]/packBtn[0]")
    game.send("wait 1")
    game.send("tap levelRows[0]")
    game.send("wait 1")
    game.send("tap closeBtn")  # the how-to-play pop-up of a first game
    while not (state := game.state())["levelCompleteOn"]:
        # Random letters may open rows of their own: the next row still closed.
        row = state["revealed"].index(False)
        game.answer(state["currentAnswers"][row])
    game.send("wait 2")
    shot("07-level-complete")

    # The next level, part played, with an answer being typed.
    game.send("tap LevelCompleteScreen/nextBtn")
    game.send("wait 1")
    answers = game.state()["currentAnswers"]
    for text in answers[:3]:
        game.answer(text)
    game.send("wait 2")
    game.send(f"type {answers[5][:3]}")
    shot("04-gameplay")
    game.send("tap power3Btn")
    game.send("wait 0.5")
    shot("05-power3")
    game.send("tap power3CancelBtn")

    game.send("back")
    game.send("wait 1")
    shot("06-levels")

    game.send("back")  # to the game selection
    game.send("back")  # to home, where the settings are
    game.send("wait 2")
    game.send("tap settingBtn")
    game.send("wait 1")
    shot("08-settings")
    game.send("tap languageBtn")
    game.send("wait 0.5")
    shot("09-languages")
    game.send("tap closeLanguagePopUpBtn")
    game.send("back")
    game.send("wait 1")

    # The store's rewarded offer: the stand-in advertisement, then the offer's cool-down.
    game.send("tap shopBtn")
    game.send("wait 2")  # the advertisement has loaded
    game.send("tap timerBtn")
    game.send("frames 1")
    shot("10-advertisement")
    game.send("ads watch")
    game.send("wait 3")
    shot("11-store")
    game.send("back")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    parser.add_argument("--server", required=True)
    parser.add_argument("--content", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--size", action="append", default=[],
                        help="NAME=WxH[@DENSITY] (screen pixels per dp, default 1), e.g. "
                             "phone=1080x2340@2.625 (default: phone and tablet)")
    options = parser.parse_args()
    sizes = options.size or ["phone=1080x2340", "tablet=2048x1536"]
    os.makedirs(options.out, exist_ok=True)

    with tempfile.TemporaryDirectory(prefix="topten-tour-") as work:
        server, url = start_server(options.server, options.content, os.path.join(work, "server"))
        try:
            for entry in sizes:
                name, shape = entry.split("=")
                size, _, density = shape.partition("@")
                width, height = (int(n) for n in size.split("x"))
                log_path = os.path.join(work, f"{name}.log")
                with open(log_path, "w") as log:
                    game = Game(options.game, url, os.path.join(work, name), (width, height), log,
                                float(density or 1))
                    try:
                        tour(game, lambda stop: game.send(
                            "screenshot " + os.path.join(options.out, f"{name}-{stop}.png")))
                        game.close()
                    except Exception as failure:
                        game.process.kill()
                        sys.stderr.write(f"screenshots: {name}: {failure}\n")
                        sys.stderr.write(open(log_path).read()[-4000:])
                        return 1
                print(f"screenshots: {name} ({width}x{height}) done")
        finally:
            server.terminate()
            server.wait(timeout=30)
    return 0


if __name__ == "__main__":
    sys.exit(main())
