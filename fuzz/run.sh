#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a few seconds from its corpus. New inputs
# go to build/fuzz/found/NAME, so the corpus in the repository changes only by hand; a crash
# leaves its input in build/fuzz and fails the run.
# usage: fuzz/run.sh [SECONDS_PER_TARGET]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-4}
cmake -S fuzz -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  > /dev/null
cmake --build build/fuzz -j "$(nproc)"
for target in fuzz_request_head fuzz_query fuzz_node_path fuzz_json_body; do
  mkdir -p "build/fuzz/found/$target"
  echo "== $target"
  "build/fuzz/$target" -max_total_time="$seconds" -rss_limit_mb=1024 -max_len=65536 \
    -artifact_prefix="build/fuzz/$target-" -print_final_stats=1 \
    "build/fuzz/found/$target" "fuzz/corpus/$target" 2>&1 |
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb|==[0-9]+==ERROR|SUMMARY)" || true
  # The pipeline hides the target's status; a crash leaves its input behind.
  if compgen -G "build/fuzz/$target-*" > /dev/null; then
    echo "fuzz: $target failed; the input is in $(compgen -G "build/fuzz/$target-*" | head -1)" >&2
    exit 1
  fi
done
