#!/usr/bin/env bash
# Builds the game for the browser (WebAssembly) and serves it on this machine, with a seeded local
# topten-server that answers the page's cross-origin requests.
#
#   scripts/web.sh [--port N] [--build-only]
#
# The page is http://127.0.0.1:8765/ (--port picks another; the server allows that origin). The
# build is build/web/app/web (index.html, index.js, index.wasm, index.data). The libraries it
# links are built from Debian's source packages once into ${XDG_CACHE_HOME:-~/.cache}/topten-web
# (scripts/web/deps.sh): that first run is the slow step, several minutes; later runs reuse it.
# TOPTEN_WARNINGS_AS_ERRORS=ON makes compile warnings fatal, as the test command does.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
port=8765
build_only=no
while [ $# -gt 0 ]; do
  case "$1" in
    --port) port=$2; shift 2 ;;
    --build-only) build_only=yes; shift ;;
    *) echo "usage: scripts/web.sh [--port N] [--build-only]" >&2; exit 2 ;;
  esac
done

bash "$root/scripts/setup.sh"
# Emscripten's tools run on node; Debian keeps their JavaScript modules here.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
prefix="$("$root/scripts/web/deps.sh")"
build="$root/build/web"
# The header-only libraries as the desktop has them installed, in a folder of their own: the
# system's include folder must not reach the WebAssembly compiler.
# Copied with their times, so an unchanged header rebuilds nothing.
headers="$root/build/web-headers"
rm -rf "$headers"
mkdir -p "$headers/include" "$headers/share/cmake/RapidJSON"
cp -a /usr/include/nlohmann /usr/include/rapidjson "$headers/include/"
cp -a /usr/share/cmake/nlohmann_json "$headers/share/cmake/"
cp -a /usr/share/cmake/RapidJSON/RapidJSONConfigVersion.cmake "$headers/share/cmake/RapidJSON/"
# Debian's RapidJSON package names /usr/include itself; this one names the copy.
echo 'set(RAPIDJSON_INCLUDE_DIRS "${CMAKE_CURRENT_LIST_DIR}/../../../include")' \
  >"$headers/share/cmake/RapidJSON/RapidJSONConfig.cmake"
# A rebuilt library cache has another folder: what the last configure found there is stale.
if [ "$(cat "$build/.deps-prefix" 2>/dev/null)" != "$prefix" ]; then
  rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
fi
mkdir -p "$build"
echo "$prefix" >"$build/.deps-prefix"
# The game's own code is optimised across its files as it is linked (-flto): the code is most of
# the first download, and this takes ~17 KB off it.
PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" emcmake cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_FIND_ROOT_PATH="$prefix;$headers" \
  -DCMAKE_PREFIX_PATH="$prefix;$headers" \
  -DICU_ROOT="$prefix" -DCMAKE_CXX_FLAGS="-fexceptions -flto" -DCMAKE_EXE_LINKER_FLAGS="-fexceptions -flto" \
  -DTOPTEN_WARNINGS_AS_ERRORS="${TOPTEN_WARNINGS_AS_ERRORS:-OFF}" \
  >"$build.configure.log" 2>&1 || { cat "$build.configure.log" >&2; exit 1; }
PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" cmake --build "$build" -j "${TOPTEN_WEB_JOBS:-8}"

site="$build/app/web"
sizes() { # what a browser downloads before the first frame, as served (brotli), and the music after
  local total=0
  for file in index.html index.js index.wasm index.data; do
    local raw packed
    raw=$(stat -c %s "$site/$file")
    packed=$(stat -c %s "$site/$file.br")
    total=$((total + packed))
    printf 'web: %-10s %8d bytes, %8d brotli\n' "$file" "$raw" "$packed"
  done
  printf 'web: first load %d bytes on the wire; then the sounds, %d bytes\n' "$total" \
    "$(cat "$site"/sounds/*.ogg | wc -c)"
}
sizes
[ "$build_only" = yes ] && exit 0

release="$root/build/release"
cmake -S "$root" -B "$release" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$release" --target topten-server
origin="http://127.0.0.1:$port"
data="${XDG_DATA_HOME:-$HOME/.local/share}/topten/web-server"
script_name=web
source "$root/scripts/seeded-server.sh"
/usr/bin/python3 "$root/scripts/web/serve.py" "$site" --port "$port" >/dev/null &
site_pid=$!
stop() {
  kill "$site_pid" 2>/dev/null || true
  wait "$site_pid" 2>/dev/null || true
  stop_seeded_server
}
trap stop EXIT
start_seeded_server "$release/server/topten-server" "$data" --allow-origin "$origin" || exit 1
url=$server_url
echo "web: open $origin/?database=${url}&identity=${url%/}  (Ctrl-C stops)"
wait "$site_pid"
