#!/usr/bin/env bash
# The cost of one store (an update in place and an append of a property record, flush
# included): the median over 1,000 stores, on this tree and, when a commit is given, on
# that commit's archive code too, built from the same benchmark, so the two compare.
#
#   tools/bench-store.sh [EARLIER_COMMIT]
#
# The stores go to CASALVO_BENCH_DIR (default: a folder under /tmp).
set -euo pipefail
cd "$(dirname "$0")/.."
run() { # SOURCE_TREE BUILD_DIR
  cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCASALVO_BUILD_BENCH=ON -DCASALVO_BUILD_TESTS=OFF >/dev/null
  cmake --build "$2" -j "$(nproc)" --target bench_store >/dev/null
  "$2/bench/bench_store" --benchmark_format=console 2>/dev/null | grep -E '_median|_mean|_stddev'
}
if [ $# -ge 1 ]; then
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  git archive "$1" | tar -x -C "$scratch"
  cp bench/bench_store.cpp "$scratch/bench/"
  grep -q bench_store "$scratch/bench/CMakeLists.txt" || sed -n '/^# One store, flush included/,$p' bench/CMakeLists.txt >>"$scratch/bench/CMakeLists.txt"
  echo "== $1"
  run "$scratch" "$scratch/build-bench"
fi
echo "== this tree"
run . build-bench
