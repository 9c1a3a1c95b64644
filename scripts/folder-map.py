#!/usr/bin/env python3
"""Prints the arrows between the game's folders under src/: for each folder, the other folders
whose headers it includes and how many include lines do so. docs/architecture.md draws them."""
import collections
import os
import re
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
INCLUDE = re.compile(r'\s*#\s*include\s*"([a-z]+)/')


def arrows():
    folders = sorted(d for d in os.listdir(ROOT) if os.path.isdir(os.path.join(ROOT, d)))
    counts = collections.Counter()
    for folder in folders:
        for base, _, files in os.walk(os.path.join(ROOT, folder)):
            for name in files:
                if not name.endswith((".h", ".cpp")):
                    continue
                with open(os.path.join(base, name), encoding="utf-8") as source:
                    for line in source:
                        match = INCLUDE.match(line)
                        if match and match.group(1) != folder and match.group(1) in folders:
                            counts[(folder, match.group(1))] += 1
    return counts


def main():
    counts = arrows()
    for (source, target), lines in sorted(counts.items()):
        print(f"{source} -> {target}: {lines}")
    print(f"{len(counts)} arrows", file=sys.stderr)


if __name__ == "__main__":
    main()
