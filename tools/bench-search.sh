#!/usr/bin/env bash
# The property search over 10,000 generated properties (about 66 MB), beside `grep -c` over
# the same file in the same run. The search should take no more than three times grep's time.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DCASALVO_BUILD_BENCH=ON -DCASALVO_BUILD_TESTS=OFF >/dev/null
cmake --build build-bench -j3 --target bench_propertysearch >/dev/null
bench=build-bench/bench/bench_propertysearch

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
file="$scratch/Immobili.pro"
"$bench" --generate "$file" 10000
echo "Archive: $(stat -c %s "$file") bytes, 10000 properties"
cat "$file" >/dev/null # both read it from the page cache

# grep: the best of 20 runs, in milliseconds.
best_grep=""
for _ in $(seq 20); do
  start=$(date +%s%N)
  hits=$(LC_ALL=C grep -c Bianchi "$file" || true)
  end=$(date +%s%N)
  ms=$(( (end - start) / 1000 ))
  if [ -z "$best_grep" ] || [ "$ms" -lt "$best_grep" ]; then best_grep=$ms; fi
done
printf 'grep -c Bianchi: %d.%03d ms (best of 20; %s lines)\n' $((best_grep / 1000)) $((best_grep % 1000)) "$hits"

out=$(CASALVO_BENCH_FILE="$file" "$bench" --benchmark_filter=BM_TenantSurname --benchmark_repetitions=20 \
  --benchmark_report_aggregates_only=false --benchmark_format=csv 2>/dev/null)
best_search=$(echo "$out" | awk -F, '/^"BM_TenantSurname"/ { t = $3 * 1000; if (best == "" || t < best) best = t } END { printf "%d", best }')
printf 'property search, tenant surname "Bianchi": %d.%03d ms (best of 20)\n' $((best_search / 1000)) $((best_search % 1000))
awk -v s="$best_search" -v g="$best_grep" 'BEGIN { printf "ratio search / grep: %.2f (goal: at most 3)\n", s / g }'
