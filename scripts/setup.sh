#!/usr/bin/env bash
# Installs every Debian package the project builds, tests and runs with. Safe to run again.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git ca-certificates clang-format
  nlohmann-json3-dev rapidjson-dev libicu-dev libcurl4-openssl-dev
  libcpp-httplib-dev libsqlite3-dev libssl-dev libboost-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libpng-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-dev
  fonts-noto-core fonts-comfortaa
  wrk xvfb xdotool openbox x11-utils nginx-light python3
  emscripten chromium python3-websocket
  python3-fonttools python3-brotli vorbis-tools
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "setup: these packages are missing and installing them needs root: ${missing[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
