#!/usr/bin/env bash
# The cost of one store (an update in place and an append of a property record, flush
# included): the median over 1,000 stores, beside the raw floor (one pwrite and one
# fdatasync of the same bytes) measured in the same run, and the ratio of the two. On this
# tree and, when a commit is given, on that commit's archive code too, built from the same
# benchmark, so the two compare.
#
#   tools/bench-store.sh [EARLIER_COMMIT]
#
# The stores go to CASALVO_BENCH_DIR (default: a folder under /tmp); CASALVO_JOBS caps the
# build's parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
run() { # SOURCE_TREE BUILD_DIR
  cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCASALVO_BUILD_BENCH=ON -DCASALVO_BUILD_TESTS=OFF >/dev/null
  cmake --build "$2" -j "${CASALVO_JOBS:-$(nproc)}" --target bench_store >/dev/null
  "$2/bench/bench_store" --benchmark_format=console --benchmark_enable_random_interleaving=true 2>/dev/null |
    grep -E '_median|_mean|_stddev' | tee "$2/bench-store.txt"
  awk '/_median/ { split($1, name, "/"); t[name[1]] = $2 }
       END { printf "update: %.2fx raw   append: %.2fx raw\n",
                    t["BM_StoreUpdateInPlace"] / t["BM_RawUpdateInPlace"], t["BM_StoreAppend"] / t["BM_RawAppend"] }' \
    "$2/bench-store.txt"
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
