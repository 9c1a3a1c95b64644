# Sourced by the scripts that start a local topten-server seeded with content/ on a free loopback
# port: start_seeded_server SERVER DATA_DIR [OPTIONS...] starts it in the background and sets
# server_pid and server_url once it prints its listening address ({"listening": "http://…/"},
# its first stdout line); stop_seeded_server stops it. Messages go to stderr, prefixed with
# $script_name.

start_seeded_server() {
  local server=$1 data=$2
  shift 2
  mkdir -p "$data"
  server_out="$(mktemp)"
  "$server" --data "$data" --host 127.0.0.1 --port 0 --seed "$root/content" "$@" >"$server_out" &
  server_pid=$!
  server_url=""
  for _ in $(seq 300); do
    server_url="$(sed -n '1s/.*"listening": *"\([^"]*\)".*/\1/p' "$server_out")"
    [ -n "$server_url" ] && return 0
    if ! kill -0 "$server_pid" 2>/dev/null; then
      echo "$script_name: topten-server stopped before it was listening" >&2
      return 1
    fi
    sleep 0.1
  done
  echo "$script_name: topten-server did not report a listening address in 30 s" >&2
  return 1
}

stop_seeded_server() {
  [ -n "${server_pid:-}" ] || return 0
  kill "$server_pid" 2>/dev/null || true
  wait "$server_pid" 2>/dev/null || true
  rm -f "$server_out"
}
