#!/usr/bin/env bash
# Builds the browser build's libraries for WebAssembly from Debian's source packages: zlib,
# libpng, FreeType, HarfBuzz, SDL2, SDL2_ttf and ICU's common library.
# (The header-only JSON libraries need no build: scripts/web.sh takes the installed ones.)
# The versions are those of the desktop's -dev packages, so both builds link the same code. The
# result goes to a cache outside the clone, keyed by those versions and by this recipe, and is
# built once: a warm run only prints the folder. The cold run is the slow step (a few minutes:
# the source download, then ICU and HarfBuzz dominate the compile).
#
#   scripts/web/deps.sh        prints the prefix to build against (lib/, include/, lib/cmake/)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
jobs=${TOPTEN_WEB_JOBS:-8}

# Source package of each library, found through the desktop's package that carries it.
declare -A carrier=(
  [zlib]=zlib1g-dev [libpng1.6]=libpng-dev [freetype]=libfreetype-dev [harfbuzz]=libharfbuzz-dev
  [libsdl2]=libsdl2-dev [libsdl2-ttf]=libsdl2-ttf-dev [icu]=libicu-dev
)
order=(zlib libpng1.6 freetype harfbuzz libsdl2 libsdl2-ttf icu)

declare -A version
for source in "${order[@]}"; do
  version[$source]=$(dpkg-query -W -f='${source:Version}' "${carrier[$source]}" 2>/dev/null) || {
    echo "web deps: ${carrier[$source]} is not installed (scripts/setup.sh installs it)" >&2
    exit 1
  }
done

key=$( {
  for source in "${order[@]}"; do echo "$source=${version[$source]}"; done
  em++ --version | head -n 1
  cat "$0" "$root"/app/web/deps/*
} | sha256sum | cut -c1-16)
cache_root=${XDG_CACHE_HOME:-$HOME/.cache}/topten-web
cache=$cache_root/$key
sources=$cache_root/sources  # downloads, kept across recipe changes
prefix=$cache/prefix
if [ -f "$cache/done" ]; then
  echo "$prefix"
  exit 0
fi

say() { echo "web deps: $*" >&2; }
say "building the WebAssembly libraries once into $cache (slow: several minutes)"
rm -rf "$cache"
mkdir -p "$sources" "$cache/build" "$prefix"

# A private deb-src list beside the sources, so the system's apt set-up stays untouched.
apt_dir=$cache_root/apt
mkdir -p "$apt_dir/parts" "$apt_dir/lists/partial"
for list in /etc/apt/sources.list.d/*.sources; do
  sed 's/^Types:.*/Types: deb-src/' "$list" >"$apt_dir/parts/$(basename "$list")"
done
apt_options=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt_dir/parts"
  -o "Dir::State::Lists=$apt_dir/lists" -o Debug::NoLocking=1)
say "source lists"
apt-get "${apt_options[@]}" update -q >&2
for source in "${order[@]}"; do
  ls "$sources/${source}_"*.dsc >/dev/null 2>&1 && continue
  say "source $source ${version[$source]}"
  # Security updates replace a revision in the archive (and not every pool serves sources):
  # then the newest revision that downloads is taken, and the cache says which.
  candidates=("${version[$source]}" $(apt-cache "${apt_options[@]}" showsrc "$source" |
    sed -n 's/^Version: //p' | sort -urV))
  for candidate in "${candidates[@]}"; do
    (cd "$sources" && apt-get "${apt_options[@]}" source -q --download-only \
      "$source=$candidate" >/dev/null 2>&1) && break
    rm -f "$sources/${source}_"*
  done
  ls "$sources/${source}_"*.dsc >/dev/null || { say "no source of $source downloads"; exit 1; }
done
(cd "$sources" && ls ./*.dsc) >"$cache/versions"
unpacked() { # the folder the source package unpacked into, fresh
  local upstream=${version[$1]#*:}
  upstream=${upstream%-*}
  upstream=${upstream%+dfsg*}
  upstream=${upstream%.dfsg*}
  find "$cache/unpacked" -maxdepth 1 -type d -name "$1-${upstream}*" | head -n 1
}
mkdir -p "$cache/unpacked"
for source in "${order[@]}"; do
  dsc=$(ls "$sources/${source}_"*.dsc | sort -V | tail -n 1)
  (cd "$cache/unpacked" && dpkg-source --no-check -x "$dsc" >/dev/null)
done

export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig:$prefix/share/pkgconfig
cmake_build() { # cmake_build SOURCE_FOLDER NAME [cmake options...]
  local src=$1 name=$2; shift 2
  say "build $name"
  emcmake cmake -S "$src" -B "$cache/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$cache/build/$name.log" 2>&1 ||
    { tail -n 30 "$cache/build/$name.log" >&2; return 1; }
  cmake --build "$cache/build/$name" -j "$jobs" >>"$cache/build/$name.log" 2>&1 &&
    cmake --install "$cache/build/$name" >>"$cache/build/$name.log" 2>&1 ||
    { tail -n 30 "$cache/build/$name.log" >&2; return 1; }
}

say "build zlib"  # its CMake file wants Windows resources that the Debian source leaves out
(cd "$(unpacked zlib)" && emconfigure ./configure --static --prefix="$prefix" &&
  emmake make -j "$jobs" install) >"$cache/build/zlib.log" 2>&1 ||
  { tail -n 30 "$cache/build/zlib.log" >&2; exit 1; }
cmake_build "$(unpacked libpng1.6)" libpng -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
  -DZLIB_ROOT="$prefix"
cmake_build "$(unpacked freetype)" freetype -DFT_REQUIRE_ZLIB=ON -DZLIB_ROOT="$prefix" -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
cmake_build "$(unpacked harfbuzz)" harfbuzz -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF \
  -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF -DHB_BUILD_TESTS=OFF -DHB_BUILD_SUBSET=OFF
cmake_build "$(unpacked libsdl2)" sdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
cmake_build "$(unpacked libsdl2-ttf)" sdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON \
  -DSDL2TTF_SAMPLES=OFF
cmake_build "$root/app/web/deps" icu -DICU_SOURCE="$(unpacked icu)/source"

# The SDL add-ons' CMake builds install no pkg-config files; the renderer finds them that way,
# linked statically, so each names what it needs.
pc_file() { # pc_file NAME VERSION LIBS
  cat >"$prefix/lib/pkgconfig/$1.pc" <<PC
prefix=$prefix
Name: $1
Description: $1 for WebAssembly
Version: $2
Requires: sdl2
Libs: -L\${prefix}/lib $3
Cflags: -I\${prefix}/include/SDL2
PC
}
pc_file SDL2_ttf "${version[libsdl2-ttf]}" "-lSDL2_ttf -lharfbuzz -lfreetype"
touch "$cache/done"
say "done"
echo "$prefix"
