#!/usr/bin/env bash
# Draws the page's icons with the game's own renderer (topten-icon): app/web/icons/icon-192.png
# and icon-512.png for the manifest, favicon.ico (a 48-pixel PNG inside an ICO header). Run it
# after a change to the icon's look and commit the pictures.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${TOPTEN_BUILD_DIR:-$root/build/release}"
cmake --build "$build" --target topten-icon >&2
out="$root/app/web/icons"
mkdir -p "$out"
for side in 192 512; do
  "$build/app/icon/topten-icon" "$side" "$out/icon-$side.png"
done
favicon=$(mktemp --suffix=.png)
trap 'rm -f "$favicon"' EXIT
"$build/app/icon/topten-icon" 48 "$favicon"
/usr/bin/python3 - "$favicon" "$out/favicon.ico" <<'PY'
import struct, sys
png = open(sys.argv[1], "rb").read()
# One image: 48 x 48, 32 bits per pixel, its PNG right after the 22-byte header.
header = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", 48, 48, 0, 0, 1, 32, len(png), 22)
open(sys.argv[2], "wb").write(header + png)
PY
