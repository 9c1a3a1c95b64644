#!/usr/bin/env bash
# The desktop window beside a bare SDL2 program on the same display (Xvfb with Mesa's llvmpipe
# unless DISPLAY is set): a changed 1080 x 1920 frame, the frame rate while the level's opening
# animations run, peak memory, time to main and what the dynamic loader does before it, closing
# time, and CPU over 20 idle seconds.
# usage: run.sh TOPTEN BENCH_DESKTOP_FRAME BENCH_BARE_WINDOW QUESTIONS_JSON
set -euo pipefail
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1200x2000x24" "$0" "$@"
fi
topten=$1
frame=$2
bare=$3
questions=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
mkdir -p "$work/data"
cp "$questions" "$work/data/CurrentQuestionData.txt"
game=("$topten" --data-dir "$work/data" --offline --database http://127.0.0.1:1/
      --identity http://127.0.0.1:1 --start-level 0,0,0)

"$frame"

# Milliseconds from the stderr line holding MARKER to the exit of the command: the median of 7
# runs, with the fastest and slowest.
close_time() {
  local marker=$1
  shift
  python3 - "$marker" "$@" <<'PY'
import subprocess, sys, time
runs = []
for _ in range(7):
    p = subprocess.Popen(sys.argv[2:], stderr=subprocess.PIPE, stdout=subprocess.DEVNULL)
    seen = None
    for line in p.stderr:
        if seen is None and sys.argv[1].encode() in line:
            seen = time.perf_counter()
    p.wait()
    if seen:
        runs.append((time.perf_counter() - seen) * 1000)
runs.sort()
print("%.1f (%.1f-%.1f)" % (runs[len(runs) // 2], runs[0], runs[-1]) if runs else "-")
PY
}

# "N libraries, loader M cycles, R relocations": what the dynamic loader maps and spends before
# main, the median loader time of 15 runs of a command that ends at once (LD_DEBUG=statistics).
linking() {
  local libraries
  libraries=$(ldd "$1" | grep -c "=>")
  python3 - "$libraries" "$@" <<'PY'
import os, re, subprocess, sys
cycles, relocations = [], "?"
for _ in range(15):
    err = subprocess.run(sys.argv[2:], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                         env=dict(os.environ, LD_DEBUG="statistics")).stderr.decode()
    cycles.append(int(re.search(r"total startup time in dynamic loader: (\d+)", err).group(1)))
    relocations = re.search(r"final number of relocations: (\d+)", err).group(1)
print("%s libraries, loader %.1f M cycles, %s relocations" %
      (sys.argv[1], sorted(cycles)[len(cycles) // 2] / 1e6, relocations))
PY
}

# The median of 15 runs of a command that ends at once, in milliseconds.
start_time() {
  python3 - "$@" <<'PY'
import subprocess, sys, time
runs = []
for _ in range(15):
    start = time.perf_counter()
    subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    runs.append(time.perf_counter() - start)
print("%.1f" % (sorted(runs)[len(runs) // 2] * 1000))
PY
}

for size in 540x960 1080x1920; do
  w=${size%x*}
  h=${size#*x}
  bare_rss=$(/usr/bin/time -f %M "$bare" "$w" "$h" 3 2>&1 >/dev/null | tail -1)
  drawing_rss=$(/usr/bin/time -f %M "$bare" "$w" "$h" 3 --draw 2>&1 >/dev/null | tail -1)
  game_rss=$(/usr/bin/time -f %M "${game[@]}" --screen "$size" --quit-after 3 2>&1 >/dev/null |
    tail -1)
  echo "peak RSS at $size: game $((game_rss / 1024)) MiB;" \
    "bare SDL2 window $((bare_rss / 1024)) MiB ($(python3 -c "print('%.2f' % ($game_rss / $bare_rss))")x)," \
    "drawing a rectangle and a picture $((drawing_rss / 1024)) MiB ($(python3 -c "print('%.2f' % ($game_rss / $drawing_rss))")x)"
done

presented=$("${game[@]}" --screen 1080x1920 --quit-after 2 2>&1 | grep "frames presented")
echo "opening animations at 1080x1920: $presented"

echo "time to main and back (a bad option): game $(start_time "$topten" --bogus) ms," \
  "bare SDL2 program $(start_time "$bare") ms"
echo "linking: game $(linking "$topten" --bogus); bare SDL2 program $(linking "$bare")"
echo "closing: game $(close_time "frames presented" "${game[@]}" --screen 540x960 --quit-after 2) ms," \
  "bare SDL2 window $(close_time closing "$bare" 540 960 2) ms"

cpu=$(/usr/bin/time -f "%U %S" "${game[@]}" --screen 540x960 --quit-after 22 2>&1 >/dev/null | tail -1)
echo "CPU over 22 s (2 s of opening, then idle): user+system $(python3 -c "u,s='$cpu'.split(); print('%.2f' % (float(u)+float(s)))") s"
