#!/bin/bash
# A keyboard-only walk in the window: home -> games -> pack 1 -> level 1 -> an answer -> back home.
# Run it under a display (xvfb-run -a scripts/window-keyboard-walk.sh); it needs xdotool. The
# screenshots (F12) land in the printed data folder.
set -u
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BIN="${TOPTEN_BUILD_DIR:-$root/build/release}/app/topten"
D="$(mktemp -d)"; mkdir -p "$D/data"; cp "$root/content/questions/English.json" "$D/data/CurrentQuestionData.txt"
"$BIN" --data-dir "$D/data" --offline --screen 412x860 --quit-after 40 > "$D/out.log" 2>&1 &
PID=$!
sleep 6
WID=$(xdotool search --sync --onlyvisible --name "Top Ten" | head -1)
k() { xdotool key --window $WID "$@"; sleep 0.7; }
k Tab; k Tab; k Tab; k F12          # the ring on Play
k Return; sleep 1; k Down; k F12    # games: the first pack
k Return; sleep 1; k Down; k F12    # levels: the first level
k Return; sleep 1.5
k Escape                            # the how-to-play pop-up closes
xdotool type --window $WID --delay 150 "vatican city"; sleep 0.5; k F12
k Return; sleep 2; k Tab; k Tab; k F12   # the row opened; Tab reaches the level's controls
k Escape; sleep 1; k Escape; sleep 1; k Escape; sleep 1; k F12   # home again
wait $PID
echo "screenshots in $D/data"
