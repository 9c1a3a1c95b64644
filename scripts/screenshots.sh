#!/usr/bin/env bash
# Makes the pictures of the game that the README and the guides show: a fixed tour of the game
# (splash, home, game selection, level list, gameplay with the keyboard, the power-3 choice, level
# complete, settings, the language list, the store's advertisement and countdown) driven headless
# against a seeded topten-server, at a phone and a tablet size, written to docs/screenshots/.
# usage: screenshots.sh [--content DIR] [--out DIR] [--size NAME=WxH[@DENSITY] ...]
# TOPTEN_BUILD_DIR chooses the build folder (default build/release, built when missing).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TOPTEN_BUILD_DIR:-$root/build/release}"
content="$root/content"
out="$root/docs/screenshots"
sizes=()
while [ $# -gt 0 ]; do
  case "$1" in
    --content) content=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --size) sizes+=(--size "$2"); shift 2 ;;
    *) echo "usage: screenshots.sh [--content DIR] [--out DIR] [--size NAME=WxH[@DENSITY] ...]" >&2; exit 2 ;;
  esac
done

if [ ! -x "$build/app/topten" ] || [ ! -x "$build/server/topten-server" ]; then
  "$root/scripts/setup.sh"
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2
  cmake --build "$build" --target topten topten-server >&2
fi

exec python3 "$root/scripts/screenshot_tour.py" --game "$build/app/topten" \
  --server "$build/server/topten-server" --content "$content" --out "$out" "${sizes[@]}"
