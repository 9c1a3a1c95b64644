#!/usr/bin/env bash
# Source checks that need no build: the layering the compiler cannot see (the engine layer knows
# nothing of the game; the core reaches no window, sound or network library) and the formatting of
# every C++ file with the repository's .clang-format. Prints what is off and exits with 1.
set -euo pipefail
cd "$(dirname "$0")/.."

status=0

game_folders='data|gameplay|backend|screens|localisation|rewards|audio|scene'
if found=$(grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]($game_folders)/" src/platform); then
    echo "layering: src/platform includes a game header (the engine layer knows nothing of the game):"
    echo "$found"
    status=1
fi
if found=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](SDL[^/]*\.h|SDL2/|curl/)' src); then
    echo "layering: src/ includes SDL or libcurl (only the front-ends in app/ may):"
    echo "$found"
    status=1
fi

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
if ! command -v clang-format >/dev/null; then
    echo "format: clang-format is missing (scripts/setup.sh installs it)"
    exit 1
fi
mapfile -t unformatted < <(clang-format --dry-run "${sources[@]}" 2>&1 |
    sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' | sort -u)
if [ ${#unformatted[@]} -gt 0 ]; then
    echo "format: these files differ from .clang-format (fix with clang-format -i FILE):"
    printf '  %s\n' "${unformatted[@]}"
    status=1
fi

exit $status
