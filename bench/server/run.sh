#!/usr/bin/env bash
# Load benchmarks of topten-server on loopback with wrk (16 connections), side by side with nginx
# serving the same JSON as static files: a level's Ratings GET, a player record PUT and a
# full-size language document GET; then the server's peak memory, also after 16 simultaneous
# cache misses of the document and the admin's upload of a million leaves and its read back.
# Beside json-server too when it is installed (the player PUT, the small GET and the document).
# Then small kept reads while the admin uploads.
# usage: run.sh SERVER_BINARY CONTENT_GENERATOR [SECONDS]
set -euo pipefail
server=$1
generate=$2
seconds=${3:-10}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
pid=
nginx_pid=
cleanup() {
  for p in $pid $nginx_pid ${json_pid:-}; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

"$generate" "$work/content"
mkfifo "$work/out"
# One identity reads and writes from all 16 connections of one address, so its rates are lifted.
"$server" --data "$work/data" --port 0 --seed "$work/content" --writes-per-second 1000000 \
  --reads-per-second 1000000 --requests-per-second-per-client 1000000 \
  > "$work/out" 2> "$work/log" &
pid=$!
exec 3< "$work/out"
read -r listening <&3
url=$(jq -r .listening <<< "$listening")
key=AIzaSyTopTenQuizLocalStandInKey00000000
identity=$(curl -sf -X POST "${url}v1/accounts:signUp?key=$key" -d '{"returnSecureToken":true }')
token=$(jq -r .idToken <<< "$identity")
# The record names its owner, as the game's uploads do; put.lua reads it from here.
export OWNER_UID=$(jq -r .localId <<< "$identity")

document="${url}GameQuestionsData/EnglishLanguageData/.json?auth=$token"
ratings="${url}GameQuestionsData/EnglishLanguageData/GamePacks/3/Packs/7/Levels/4/Ratings.json?auth=$token"
record="${url}UserData/Android_bench-player.json?auth=$token"
curl -sf -X PUT "$record" -d "{\"coins\":0,\"ownerUid\":\"$OWNER_UID\"}" > /dev/null

# nginx serves the very bytes the server answers with.
mkdir -p "$work/www" "$work/nginx"
curl -sf "$document" > "$work/www/document.json"
curl -sf "$ratings" > "$work/www/ratings.json"
chmod -R a+rX "$work"
if command -v nginx > /dev/null; then
  nginx_port=$((20000 + RANDOM % 20000))
  cat > "$work/nginx/nginx.conf" <<CONF
daemon off;
worker_processes auto;
pid $work/nginx/nginx.pid;
error_log $work/nginx/error.log;
events { worker_connections 1024; }
http {
  access_log off;
  sendfile on;
  tcp_nodelay on;
  keepalive_requests 1000000;
  client_body_temp_path $work/nginx/body;
  proxy_temp_path $work/nginx/proxy;
  fastcgi_temp_path $work/nginx/fastcgi;
  uwsgi_temp_path $work/nginx/uwsgi;
  scgi_temp_path $work/nginx/scgi;
  default_type application/json;
  server { listen 127.0.0.1:$nginx_port; root $work/www; }
}
CONF
  nginx -c "$work/nginx/nginx.conf" -e "$work/nginx/error.log" 2> /dev/null &
  nginx_pid=$!
  for _ in $(seq 50); do curl -sf -o /dev/null "http://127.0.0.1:$nginx_port/ratings.json" && break; sleep 0.1; done
else
  echo "(nginx is not installed: no side-by-side figures)"
fi

echo "== full-size language document: $(wc -c < "$work/www/document.json") bytes"
echo "single GETs, one after another (seconds, total time per request):"
for _ in 1 2 3 4 5; do curl -sf -o /dev/null -w "  %{time_total}\n" "$document"; done

# Runs wrk and prints its summary; the requests per second are left in $work/rate.
rate() {
  wrk -t4 -c16 -d"${seconds}s" --latency "$@" > "$work/wrk.txt"
  grep -E "Latency|50%|99%|Requests/sec|Non-2xx|Socket errors" "$work/wrk.txt"
  awk '/Requests\/sec/ {print $2}' "$work/wrk.txt" > "$work/rate"
}
compare() {
  local name=$1 ours=$2 file=$3
  echo "== $name, 16 connections: topten-server"
  rate "$ours"
  local server_rate; server_rate=$(cat "$work/rate")
  if [ -n "$nginx_pid" ]; then
    echo "== $name, 16 connections: nginx serving the same bytes as a file"
    rate "http://127.0.0.1:$nginx_port/$file"
    local nginx_rate; nginx_rate=$(cat "$work/rate")
    echo "== $name: $server_rate/s against nginx's $nginx_rate/s =" \
      "$(awk -v a="$server_rate" -v b="$nginx_rate" 'BEGIN {printf "%.2f", a / b}')x"
  fi
}
# json-server, when installed, serves the same bytes from its JSON file: the counters and the
# document as singular resources, and a record that PUT replaces.
json_pid=
if command -v json-server > /dev/null; then
  json_port=$((20000 + RANDOM % 20000))
  jq -n --slurpfile r "$work/www/ratings.json" --slurpfile d "$work/www/document.json" \
    '{ratings: $r[0], document: $d[0], record: {coins: 0}}' > "$work/json-server.json"
  json-server --port "$json_port" --quiet "$work/json-server.json" > /dev/null 2>&1 &
  json_pid=$!
  for _ in $(seq 100); do curl -sf -o /dev/null "http://127.0.0.1:$json_port/ratings" && break; sleep 0.1; done
else
  echo "(json-server is not installed: no figures beside it)"
fi
beside_json_server() {
  local name=$1 ours=$2; shift 2
  [ -n "$json_pid" ] || return 0
  echo "== $name, 16 connections: json-server"
  rate "$@"
  echo "== $name: $(cat "$work/ours") against json-server's $(cat "$work/rate")/s =" \
    "$(awk -v a="$(cat "$work/ours")" -v b="$(cat "$work/rate")" 'BEGIN {printf "%.2f", a / b}')x"
}

compare "Ratings GET" "$ratings" ratings.json
cp "$work/rate" "$work/ours" 2>/dev/null || true
beside_json_server "Ratings GET" "$ratings" "http://127.0.0.1:${json_port:-0}/ratings"
echo "== player record PUT, 16 connections"
rate -s "$here/put.lua" "$record"
cp "$work/rate" "$work/ours"
beside_json_server "player record PUT" "$record" -s "$here/put.lua" "http://127.0.0.1:${json_port:-0}/record"
compare "full-size language document GET" "$document" document.json
cp "$work/rate" "$work/ours"
beside_json_server "full-size language document GET" "$document" "http://127.0.0.1:${json_port:-0}/document"

peak() { grep VmHWM "/proc/$pid/status" | awk '{print $2, $3}'; }
echo "== server peak memory: $(peak)"

# The loads that used to cost the most memory: 16 simultaneous reads of the document just after a
# write has dropped its kept reply, then the admin's upload of a million small leaves.
admin=$(cat "$work/data/admin-secret")
for round in 1 2 3; do
  curl -sf -o /dev/null -X PUT -d "$round" \
    "${url}GameQuestionsData/EnglishLanguageData/BenchRound.json?auth=$admin"
  readers=()
  for _ in $(seq 16); do curl -sf -o /dev/null "$document" & readers+=($!); done
  wait "${readers[@]}"
done
echo "== server peak memory after 16 simultaneous cache misses of the document, 3 times: $(peak)"
python3 -c 'import sys
leaves, size, i = [], 2, 0
while size + len(f"\"k{i}\":{i},") <= 16 << 20:
    leaves.append(f"\"k{i}\":{i}"); size += len(leaves[-1]) + 1; i += 1
sys.stdout.write("{" + ",".join(leaves) + "}")' > "$work/leaves.json"
echo "== admin upload of $(wc -c < "$work/leaves.json") bytes, a million leaves (seconds):"
curl -sf -o /dev/null -w "  %{time_total}\n" -X PUT --data-binary @"$work/leaves.json" \
  "${url}Content/Leaves.json?auth=$admin"
echo "== server peak memory after the upload: $(peak)"
# Small kept reads while the admin uploads the million leaves again and again: the database's
# threads take the uploads, the event loops go on answering.
admin_uploads() {
  local until=$((SECONDS + seconds))
  while [ $SECONDS -lt $until ]; do
    curl -sf -o /dev/null -X PUT --data-binary @"$work/leaves.json" \
      "${url}Content/Leaves.json?auth=$admin&print=silent"
  done
}
admin_uploads & uploads_pid=$!
echo "== Ratings GET, 16 connections, while the admin uploads 16 MB after 16 MB"
rate "$ratings"
wait "$uploads_pid"
echo "== admin read of the million leaves back (seconds):"
curl -sf -o /dev/null -w "  %{time_total}\n" "${url}Content/Leaves.json?auth=$admin"
echo "== server peak memory after reading them back: $(peak)"
