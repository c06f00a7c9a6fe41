#!/usr/bin/env bash
# Runs the libFuzzer targets (built with clang, ASan and UBSan) from the seeds in
# tests/fuzz/corpus, and prints each target's executions, time and crashes.
#
#   tools/fuzz.sh [SECONDS_PER_TARGET] [PARALLEL] [TARGET...]   (default: 5 s, 2 at a time, all)
#
# CI runs it for a few seconds per target. New inputs go to a scratch corpus (never into
# the repository); a crash or broken property leaves its input under build-fuzz/artifacts.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-5}
parallel=${2:-2}
shift $(( $# < 2 ? $# : 2 ))
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DCASALVO_FUZZ=ON -DCASALVO_BUILD_TESTS=OFF >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target casalvo_fuzzers >/dev/null
targets=("$@")
if ((${#targets[@]} == 0)); then
  targets=()
  for t in build-fuzz/fuzz/fuzz_*; do targets+=("$(basename "$t")"); done
fi

out=build-fuzz/runs
mkdir -p "$out" build-fuzz/artifacts
run() {
  local t=$1 work="$out/$1"
  rm -rf "$work" && mkdir -p "$work/corpus"
  local rc=0
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "build-fuzz/fuzz/$t" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
    -artifact_prefix="build-fuzz/artifacts/$t-" "$work/corpus" "tests/fuzz/corpus/$t" >"$work/log" 2>&1 || rc=$?
  echo "$rc" >"$work/rc"
}
running=0
for t in "${targets[@]}"; do
  run "$t" &
  running=$((running + 1))
  if ((running >= parallel)); then wait -n || true; running=$((running - 1)); fi
done
wait || true

failed=0
total_execs=0
total_time=0
printf '%-16s %12s %8s %8s\n' target execs seconds crashes
for t in "${targets[@]}"; do
  log="$out/$t/log"
  execs=$(awk '/stat::number_of_executed_units/ {print $2}' "$log" | tail -1)
  secs=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log" | tail -1)
  rc=$(cat "$out/$t/rc")
  crashes=$(( rc == 0 ? 0 : 1 ))
  printf '%-16s %12s %8s %8s\n' "$t" "${execs:-?}" "${secs:-?}" "$crashes"
  total_execs=$((total_execs + ${execs:-0}))
  total_time=$((total_time + ${secs:-0}))
  if ((rc != 0)); then
    failed=1
    grep -E 'property failed|runtime error|ERROR:|SUMMARY' "$log" | head -5 >&2 || true
  fi
done
printf '%-16s %12s %8s\n' total "$total_execs" "$total_time"
exit "$failed"
