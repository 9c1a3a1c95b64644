#!/usr/bin/env bash
# The capacity run: topten-server with its default settings, pinned to two cores, seeded with the
# full-size content, under players.py's simulated players (on the other cores) until a request's
# 99th percentile passes 100 ms or an error appears.
# usage: [SERVER_CORES=0,1] [CLIENT_CORES=2-N] capacity.sh SERVER_BINARY CONTENT_GENERATOR
#        [players.py options]
set -euo pipefail
server=$1
generate=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
pid=
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
cores=$(nproc)
server_cores=${SERVER_CORES:-0,1}
client_cores=${CLIENT_CORES:-2-$((cores - 1))}
"$generate" "$work/content"
mkfifo "$work/out"
ulimit -n "$(ulimit -Hn)" 2>/dev/null || true
taskset -c "$server_cores" "$server" --data "$work/data" --port 0 --seed "$work/content" \
  > "$work/out" 2> "$work/log" &
pid=$!
exec 3< "$work/out"
read -r listening <&3
url=$(jq -r .listening <<< "$listening")
echo "== topten-server with default settings on cores $server_cores, players on $client_cores"
taskset -c "$client_cores" python3 "$here/players.py" "$url" --server-pid "$pid" "$@"
echo "== server CPU time (user, system, in clock ticks): $(awk '{print $14, $15}' /proc/$pid/stat)"
echo "== server peak memory: $(grep VmHWM /proc/$pid/status | awk '{print $2, $3}')"
grep -v "said once a minute" "$work/log" | tail -5 || true
