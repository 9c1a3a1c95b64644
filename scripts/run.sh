#!/usr/bin/env bash
# Runs the game: installs what is missing, builds build/release, and, unless another service is
# configured (--database or --identity given, or TOPTEN_DATABASE set), starts a local
# topten-server seeded with content/ on a free loopback port, points the game at it and stops it
# when the game exits. Arguments are passed on to the game.
# TOPTEN_BUILD_DIR chooses another build folder.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TOPTEN_BUILD_DIR:-$root/build/release}"

# Everything before the game goes to stderr: with --headless, stdout is the protocol.
{
  "$root/scripts/setup.sh"
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build "$build"
} >&2

game="$build/app/topten"
if [ ! -x "$game" ]; then
  echo "run: the game program $game has not been built" >&2
  exit 1
fi

configured=no
for arg in "$@"; do
  case "$arg" in
    --database|--database=*|--identity|--identity=*) configured=yes ;;
  esac
done
if [ "$configured" = yes ]; then
  exec "$game" "$@"
fi
if [ -n "${TOPTEN_DATABASE:-}" ]; then
  exec "$game" --database "$TOPTEN_DATABASE" ${TOPTEN_IDENTITY:+--identity "$TOPTEN_IDENTITY"} "$@"
fi

server="$build/server/topten-server"
if [ ! -x "$server" ]; then
  echo "run: $server has not been built" >&2
  exit 1
fi
data="${XDG_DATA_HOME:-$HOME/.local/share}/topten/server"
script_name=run
source "$root/scripts/seeded-server.sh"
trap stop_seeded_server EXIT
start_seeded_server "$server" "$data" || exit 1
url=$server_url
echo "run: topten-server listens on $url (data in $data)" >&2

status=0
"$game" --database "$url" --identity "${url%/}" "$@" || status=$?
exit "$status"
