#!/usr/bin/env bash
# The landlord export window over 10,000 generated landlords (about 32 MB), beside iconv
# over the same archive file in the same run:
#  - the export from opening its window to the written Locatori.xls should take no more
#    than twice iconv's conversion of the archive (Windows-1252 to UTF-8, into a file);
#  - with an accessibility client reading the grid, opening and closing the window should
#    take under a second (bench_exportwindow explains the simulated client).
# With --atspi, the opening and closing run again on a virtual X screen with a private
# D-Bus session and AT-SPI bus, Qt's AT-SPI bridge forced on (needs Xvfb and at-spi2-core).
set -euo pipefail
cd "$(dirname "$0")/.."
atspi=0
[ "${1:-}" = "--atspi" ] && atspi=1
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DCASALVO_BUILD_BENCH=ON -DCASALVO_BUILD_TESTS=OFF >/dev/null
cmake --build build-bench -j3 --target bench_exportwindow >/dev/null
bench=$PWD/build-bench/bench/bench_exportwindow

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
file="$scratch/Locatori.pro"
"$bench" --generate "$file" 10000
echo "Archive: $(stat -c %s "$file") bytes, 10000 landlords"
cat "$file" >/dev/null # both read it from the page cache

# iconv: the best of 20 runs, in microseconds.
best_iconv=""
for _ in $(seq 20); do
  start=$(date +%s%N)
  iconv -f CP1252 -t UTF-8 "$file" >"$scratch/iconv.txt"
  end=$(date +%s%N)
  us=$(((end - start) / 1000))
  if [ -z "$best_iconv" ] || [ "$us" -lt "$best_iconv" ]; then best_iconv=$us; fi
done
printf 'iconv -f CP1252 -t UTF-8: %d.%03d ms (best of 20)\n' $((best_iconv / 1000)) $((best_iconv % 1000))

out=$(CASALVO_BENCH_FILE="$file" "$bench" --benchmark_filter=exportFile --benchmark_repetitions=20 \
  --benchmark_format=csv 2>/dev/null)
best_export=$(echo "$out" | awk -F, '/^"exportFile\/10000\/real_time"/ { t = $3 * 1000; if (best == "" || t < best) best = t } END { printf "%d", best }')
printf 'export, window opened to file written: %d.%03d ms (best of 20)\n' $((best_export / 1000)) $((best_export % 1000))
awk -v e="$best_export" -v i="$best_iconv" 'BEGIN { printf "ratio export / iconv: %.2f (goal: at most 2)\n", e / i }'

report() {
  awk -F, '/^name,/ { for (i = 1; i <= NF; i++) col[$i] = i; next }
    /^"openClose/ { printf "  %-44s open+close %8.1f ms  (open %.1f, close %.1f; the client read for %.1f ms)\n",
      $1, $col["real_time"], $col["\"open_ms\""], $col["\"close_ms\""], $col["\"client_ms\""] }'
}
echo "Opening and closing with an accessibility client (landlords/rows read; goal: under 1000 ms):"
"$bench" --benchmark_filter=openClose --benchmark_format=csv 2>/dev/null | report
if [ "$atspi" = 1 ]; then
  echo "The same under AT-SPI (Xvfb, private bus, Qt's bridge on):"
  xvfb-run -a dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately & launcher=$!
    sleep 1
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$0" --benchmark_filter="openClose/(10000/25|800)" --benchmark_format=csv 2>/dev/null
    kill $launcher' "$bench" 2>/dev/null | report
fi
