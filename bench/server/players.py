#!/usr/bin/env python3
"""Capacity of topten-server: simulated players over loopback, ramped until a request's 99th
percentile passes a bound or an error appears.

Each player signs up once, downloads its language's document and the language list, then plays:
every PLAY seconds it uploads its record, and every second round it rates the level it finished
(reads the counters with their ETag, writes them one vote higher with if-match, and reads again
and retries on 412). Every request goes on a connection of its own that the server closes, so no
player holds an idle connection. Player i connects from 127.1.(i / 256).(i % 256), so the caps per
address do not stand in for capacity.

usage: players.py URL [--rate PLAYERS-PER-SECOND] [--max-players N] [--play SECONDS]
                      [--window SECONDS] [--bound-ms MS] [--patience WINDOWS]
                      [--server-pid PID] [--processes N]
Prints one line per window: players, requests per second, p50 and p99 per kind of request, the
players' own event loops' lag (p50/p99: how late a 10 ms sleep wakes, so that a run shows whether
the players kept up), errors, the server's memory; then the last window within the bound.
"""
import argparse
import asyncio
import json
import multiprocessing
import os
import random
import sys
import time
import urllib.parse

API_KEY = "AIzaSyTopTenQuizLocalStandInKey00000000"
SIGN_UP_BODY = '{"returnSecureToken":true }'
LANGUAGES = ("English", "Danish", "French", "German", "Russian", "Spanish", "Swedish", "Turkey",
             "Polish", "Portuguese", "Italian", "Dutch")
KINDS = ("signUp", "document", "languages", "recordPut", "ratingGet", "ratingPut")


class Player:
    def __init__(self, host, port, source, index, stats, play):
        self.host, self.port, self.source = host, port, source
        self.index, self.stats, self.play = index, stats, play
        self.token = ""

    async def request(self, kind, method, target, body=b"", headers=()):
        started = time.monotonic()
        try:
            reader, writer = await asyncio.open_connection(
                self.host, self.port, local_addr=(self.source, 0))
            head = [f"{method} {target} HTTP/1.1", f"Host: {self.host}", "Connection: close",
                    f"Content-Length: {len(body)}", *headers, "", ""]
            writer.write("\r\n".join(head).encode() + body)
            status_line = await reader.readline()
            fields = {}
            while True:
                line = await reader.readline()
                if line in (b"\r\n", b""):
                    break
                name, _, value = line.decode().partition(":")
                fields[name.strip().lower()] = value.strip()
            length = int(fields.get("content-length", "0"))
            data = await reader.readexactly(length)
            writer.close()
            status = int(status_line.split()[1])
        except (OSError, asyncio.IncompleteReadError, IndexError, ValueError) as error:
            self.stats.error(kind, repr(error))
            return None, None, None
        self.stats.add(kind, time.monotonic() - started)
        if status not in (200, 204, 412):
            self.stats.error(kind, f"status {status}: {data[:80]!r}")
        return status, fields, data

    def at(self, path):
        return f"/{path}.json?auth={urllib.parse.quote(self.token)}"

    async def run(self, language, levels):
        status, _, data = await self.request(
            "signUp", "POST", f"/v1/accounts:signUp?key={API_KEY}", SIGN_UP_BODY.encode())
        if status != 200:
            return
        identity = json.loads(data)
        self.token = identity["idToken"]
        await self.request("document", "GET", self.at(f"GameQuestionsData/{language}LanguageData"))
        await self.request("languages", "GET", self.at("LanguageManager"))
        # A record as the game uploads it: coins and, per language, where the player stands, and its
        # owner.
        record = {"coins": 0, "currentLanguageIndex": 0, "emailId": "guest@example.com",
                  "userLanguageUnlockDatas": [
                      {"currentGamePackIndex": 0, "currentLevelIndex": i % 10,
                       "currentPackIndex": 0, "languageName": name,
                       "UnlockedLettersIndexList": [4, 0, 11]}
                      for i, name in enumerate(LANGUAGES)],
                  "ownerUid": identity["localId"]}
        rounds = 0
        # Players start their rounds spread over a round, as they would.
        await asyncio.sleep(random.uniform(0, self.play))
        while True:
            rounds += 1
            record["coins"] += 10
            record["userLanguageUnlockDatas"][0]["currentLevelIndex"] = rounds % 10
            await self.request("recordPut", "PUT", self.at(f"UserData/Android_player{self.index}"),
                               json.dumps(record).encode())
            if rounds % 2 == 0:
                await self.rate(random.choice(levels), random.random() < 0.8)
            await asyncio.sleep(self.play)

    async def rate(self, level, positive):
        path = self.at(f"{level}/Ratings")
        for _ in range(5):
            status, fields, data = await self.request(
                "ratingGet", "GET", path, headers=("X-Firebase-ETag: true",))
            if status != 200:
                return
            counters = json.loads(data)
            counters["positiveRating" if positive else "negativeRating"] += 1
            status, _, _ = await self.request(
                "ratingPut", "PUT", path, json.dumps(counters).encode(),
                (f"if-match: {fields.get('etag', '')}",))
            if status != 412:
                return


class Stats:
    def __init__(self):
        self.reset()

    def reset(self):
        self.latencies = {kind: [] for kind in KINDS}
        self.errors = []
        self.lag = []

    def add(self, kind, seconds):
        self.latencies[kind].append(seconds)

    def error(self, kind, what):
        self.errors.append(f"{kind}: {what}")


def worker(url, share, start_index, rate, play, window, levels, language, out, stop):
    parsed = urllib.parse.urlsplit(url)
    stats = Stats()

    async def lag():
        while True:
            t = time.monotonic()
            await asyncio.sleep(0.01)
            stats.lag.append(time.monotonic() - t - 0.01)

    async def main():
        asyncio.create_task(lag())
        players = []
        started = time.monotonic()
        next_report = started + window
        while not stop.is_set():
            due = int((time.monotonic() - started) * rate)
            while len(players) < min(due, share):
                index = start_index + len(players)
                source = f"127.1.{index // 256 % 256}.{index % 256}"
                player = Player(parsed.hostname, parsed.port, source, index, stats, play)
                players.append(asyncio.create_task(player.run(language, levels)))
            await asyncio.sleep(0.05)
            if time.monotonic() >= next_report:
                next_report += window
                out.put((len(players), stats.latencies, stats.errors[:5], len(stats.errors), stats.lag))
                stats.reset()
        for task in players:
            task.cancel()

    asyncio.run(main())


def percentile(values, fraction):
    if not values:
        return 0.0
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(fraction * len(ordered)))]


def memory_mib(pid):
    try:
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1]) / 1024
    except OSError:
        pass
    return 0.0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("url")
    parser.add_argument("--rate", type=float, default=100, help="new players per second")
    parser.add_argument("--max-players", type=int, default=40000)
    parser.add_argument("--play", type=float, default=30, help="seconds of play between uploads")
    parser.add_argument("--window", type=float, default=10)
    parser.add_argument("--bound-ms", type=float, default=100)
    parser.add_argument("--patience", type=int, default=1,
                        help="windows in a row beyond the bound that end the run")
    parser.add_argument("--server-pid", type=int, default=0)
    parser.add_argument("--processes", type=int, default=4)
    parser.add_argument("--language", default="English")
    parser.add_argument("--levels", default="6x20x10", help="games x packs x levels")
    args = parser.parse_args()
    games, packs, per_pack = (int(n) for n in args.levels.split("x"))
    levels = [f"GameQuestionsData/{args.language}LanguageData/GamePacks/{g}/Packs/{p}/Levels/{l}"
              for g in range(games) for p in range(packs) for l in range(per_pack)]

    out = multiprocessing.Queue()
    stop = multiprocessing.Event()
    share = args.max_players // args.processes
    workers = [multiprocessing.Process(
        target=worker, args=(args.url, share, i * share, args.rate / args.processes, args.play,
                             args.window, levels, args.language, out, stop))
        for i in range(args.processes)]
    for process in workers:
        process.start()
    print("players  req/s  " + "  ".join(f"{kind} p50/p99 ms" for kind in KINDS) +
          "  errors  RSS MiB", flush=True)
    last_good = None
    peak_memory = 0.0
    beyond = 0
    try:
        while True:
            reports = [out.get() for _ in workers]
            players = sum(report[0] for report in reports)
            latencies = {kind: sum((report[1][kind] for report in reports), []) for kind in KINDS}
            errors = sum(report[3] for report in reports)
            samples = sum((report[2] for report in reports), [])
            requests = sum(len(values) for values in latencies.values())
            lag = sum((report[4] for report in reports), [])
            memory = memory_mib(args.server_pid) if args.server_pid else 0.0
            peak_memory = max(peak_memory, memory)
            worst = max(percentile(values, 0.99) for values in latencies.values()) * 1000
            cells = "  ".join(
                f"{percentile(latencies[kind], 0.5) * 1000:.1f}/"
                f"{percentile(latencies[kind], 0.99) * 1000:.1f}" for kind in KINDS)
            cells += f"  lag {percentile(lag, 0.5) * 1000:.1f}/{percentile(lag, 0.99) * 1000:.1f}"
            print(f"{players:7d}  {requests / args.window:5.0f}  {cells}  {errors}  {memory:.0f}",
                  flush=True)
            if samples:
                print("  errors such as: " + "; ".join(samples), flush=True)
            if errors:
                break
            if worst > args.bound_ms:
                beyond += 1
                if beyond >= args.patience:
                    break
                continue
            beyond = 0
            last_good = (players, requests / args.window, worst, memory)
            if players >= args.max_players:
                break
    finally:
        stop.set()
        for process in workers:
            process.join(timeout=10)
            if process.is_alive():
                process.terminate()
    if last_good:
        players, rate, worst, memory = last_good
        print(f"== held {players} players ({rate:.0f} requests/s) with every p99 within "
              f"{args.bound_ms:.0f} ms (worst {worst:.1f} ms) at {memory:.0f} MiB RSS "
              f"(peak {peak_memory:.0f} MiB)")
    else:
        print("== the first window already passed the bound")


if __name__ == "__main__":
    sys.exit(main())
