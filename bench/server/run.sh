#!/usr/bin/env bash
# Load benchmarks of topten-server on loopback with wrk (16 connections): a level's Ratings GET,
# a player record PUT and a full-size language document GET; then the server's peak memory.
# usage: run.sh SERVER_BINARY CONTENT_GENERATOR [SECONDS]
set -euo pipefail
server=$1
generate=$2
seconds=${3:-10}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
pid=
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

"$generate" "$work/content"
mkfifo "$work/out"
"$server" --data "$work/data" --port 0 --seed "$work/content" > "$work/out" 2> "$work/log" &
pid=$!
exec 3< "$work/out"
read -r listening <&3
url=$(jq -r .listening <<< "$listening")
key=AIzaSyTopTenQuizLocalStandInKey00000000
token=$(curl -sf -X POST "${url}v1/accounts:signUp?key=$key" -d '{"returnSecureToken":true }' |
  jq -r .idToken)

document="${url}GameQuestionsData/EnglishLanguageData/.json?auth=$token"
ratings="${url}GameQuestionsData/EnglishLanguageData/GamePacks/3/Packs/7/Levels/4/Ratings.json?auth=$token"
record="${url}UserData/Android_bench-player.json?auth=$token"
curl -sf -X PUT "$record" -d '{"coins":0}' > /dev/null

echo "== full-size language document: $(curl -sf "$document" | wc -c) bytes"
echo "single GETs, one after another (seconds, total time per request):"
for _ in 1 2 3 4 5; do curl -sf -o /dev/null -w "  %{time_total}\n" "$document"; done

run() {
  echo "== $1"
  shift
  wrk -t4 -c16 -d"${seconds}s" --latency "$@" | grep -E "Latency|50%|90%|99%|Requests/sec|Non-2xx|Socket errors"
}
run "Ratings GET, 16 connections" "$ratings"
run "player record PUT, 16 connections" -s "$here/put.lua" "$record"
run "full-size language document GET, 16 connections" "$document"

echo "== server peak memory: $(grep VmHWM "/proc/$pid/status" | awk '{print $2, $3}')"
