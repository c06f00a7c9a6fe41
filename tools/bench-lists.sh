#!/usr/bin/env bash
# The scheduler's and the invoices' lists, searches and exports and the scheduler's opening
# over 1,000, 10,000 and 100,000 generated records, each beside `grep -c` (searches, lists,
# the opening) or iconv (exports) over the same archive file in the same run, so that the
# times can be seen to grow with the file and no faster. Goals at 100,000 records: every
# search and list at most 1.5 times grep, every export at most twice iconv, the opening
# at most 300 ms.
# Then the list windows themselves (bench_listwindows: the scheduler's search and list of
# payments to make, the invoice search and unpaid list, the property search over generated
# properties), from the button that fills the list to the list drawn, and their closing.
# Goals at 100,000 records: every window's list drawn in at most 1.0 times grep -c, its
# closing in at most 20 ms; with an accessibility client, 10,000 properties listed in
# under a second.
#
#   tools/bench-lists.sh [--atspi] [EARLIER_COMMIT]
#
# With a commit, the same benchmarks are built on that commit's code too (through the calls
# its windows made then) and its times are printed first. With --atspi, the accessible
# listing runs again on a virtual X screen with a private D-Bus session and AT-SPI bus,
# Qt's AT-SPI bridge forced on (needs Xvfb and at-spi2-core).
set -euo pipefail
cd "$(dirname "$0")/.."
atspi=0
if [ "${1:-}" = "--atspi" ]; then
  atspi=1
  shift
fi
# ccache, when there, makes the second build of a tree quick.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
build() { # SOURCE_TREE BUILD_DIR [EXTRA_CXX_FLAGS]
  cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=Release ${launcher[@]+"${launcher[@]}"} -DCASALVO_BUILD_BENCH=ON -DCASALVO_BUILD_TESTS=OFF \
    -DCMAKE_CXX_FLAGS="${3:-}" >/dev/null
  cmake --build "$2" -j3 --target bench_lists bench_listwindows bench_propertysearch >"$2/bench-build.log" ||
    { tail -n 30 "$2/bench-build.log" >&2; echo "Building the benchmarks in $1 failed." >&2; exit 1; }
}
build . build-bench
bench=$PWD/build-bench/bench/bench_lists
windows=$PWD/build-bench/bench/bench_listwindows

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
earlier=""
if [ $# -ge 1 ]; then
  mkdir "$scratch/tree"
  git archive "$1" | tar -x -C "$scratch/tree"
  cp bench/bench_lists.cpp bench/bench_listwindows.cpp bench/accessibilityclient.h bench/names.h "$scratch/tree/bench/"
  # Before the list logic moved under src/common it lived in src/ui/list/core.
  [ -d "$scratch/tree/src/common/lists" ] ||
    sed -i 's#"common/lists/#"ui/list/core/#' "$scratch/tree/bench/bench_lists.cpp" "$scratch/tree/bench/bench_listwindows.cpp"
  grep -q bench_lists "$scratch/tree/bench/CMakeLists.txt" ||
    sed -n '/^# The scheduler.s and the invoices. lists/,/^$/p' bench/CMakeLists.txt >>"$scratch/tree/bench/CMakeLists.txt"
  grep -q bench_listwindows "$scratch/tree/bench/CMakeLists.txt" ||
    sed -n '/^# The list windows themselves/,/^$/p' bench/CMakeLists.txt >>"$scratch/tree/bench/CMakeLists.txt"
  # A tree from before the lists' lines were kept in ListLines is timed through the calls its
  # windows made then.
  earlier_flags=""
  grep -qs "class ListLines" "$scratch/tree/src/common/lists/listlines.h" "$scratch/tree/src/ui/list/core/listlines.h" ||
    earlier_flags=-DCASALVO_BENCH_EARLIER
  build "$scratch/tree" "$scratch/tree/build-bench" "$earlier_flags"
  earlier=$scratch/tree/build-bench/bench/bench_lists
  earlier_windows=$scratch/tree/build-bench/bench/bench_listwindows
fi

data="$scratch/data"
mkdir "$data"
for n in 1000 10000 100000; do
  "$bench" --generate scheduler "$data/Scadenze_$n.sca" "$n"
  "$bench" --generate invoices "$data/Fatture_$n.fat" "$n"
  "$PWD/build-bench/bench/bench_propertysearch" --generate "$data/Immobili_$n.pro" "$n"
done

# The best of RUNS runs of a command, in microseconds.
best_of() { # RUNS COMMAND...
  local runs=$1 best="" start end us
  shift
  for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    "$@" >/dev/null || true
    end=$(date +%s%N)
    us=$(((end - start) / 1000))
    if [ -z "$best" ] || [ "$us" -lt "$best" ]; then best=$us; fi
  done
  echo "$best"
}
to_file() { iconv -f CP1252 -t UTF-8 "$1" >"$scratch/iconv.txt"; }
# Into a file, not /dev/null: GNU grep stops at the first match when its output is
# /dev/null, which would time a process start rather than a count over the file.
count_in() { LC_ALL=C grep -c Bianchi "$1" >"$scratch/grep.txt"; }

# The median of RUNS runs of a command, in microseconds.
median_of() { # RUNS COMMAND...
  local runs=$1 start end
  shift
  for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    "$@" >/dev/null || true
    end=$(date +%s%N)
    echo $(((end - start) / 1000))
  done | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

declare -A grep_us iconv_us grep_median
for n in 1000 10000 100000; do
  for f in "$data/Scadenze_$n.sca" "$data/Fatture_$n.fat" "$data/Immobili_$n.pro"; do
    cat "$f" >/dev/null # everything read from the page cache
    grep_us[$f]=$(best_of 10 count_in "$f")
    grep_median[$f]=$(median_of 11 count_in "$f")
    iconv_us[$f]=$(best_of 5 to_file "$f")
  done
done

# The best of 5 repetitions of each benchmark, in microseconds, as "name/size us" lines.
# One run per step: the CSV output refuses a run whose counters differ from the first's.
times_of() { # BENCH
  local step
  for step in $("$1" --benchmark_list_tests | sed 's|/.*||' | sort -u); do
    CASALVO_BENCH_DIR="$data" "$1" --benchmark_filter="^$step/" --benchmark_repetitions=5 \
      --benchmark_format=csv 2>/dev/null
  done |
    awk -F, '/^"BM_/ && !/_mean|_median|_stddev|_cv/ { gsub(/"/, "", $1); sub(/\/real_time/, "", $1);
      t = $3 * 1000; if (!($1 in best) || t < best[$1]) best[$1] = t }
      END { for (k in best) printf "%s %d\n", k, best[k] }'
}

report() { # BENCH TITLE
  echo "== $2"
  printf '%-26s %8s %12s %12s %12s %7s\n' step records "ms" "grep -c ms" "iconv ms" ratio
  times_of "$1" | sort -t/ -k1,1 -k2n | while read -r name us; do
    step=${name%/*}
    n=${name#*/}
    case $step in
      BM_Scheduler*) file="$data/Scadenze_$n.sca" ;;
      *) file="$data/Fatture_$n.fat" ;;
    esac
    g=${grep_us[$file]}
    i=${iconv_us[$file]}
    case $step in
      *Export) base=$i ;;
      *) base=$g ;;
    esac
    awk -v s="${step#BM_}" -v n="$n" -v t="$us" -v g="$g" -v i="$i" -v b="$base" \
      'BEGIN { printf "%-26s %8d %12.2f %12.2f %12.2f %6.2fx\n", s, n, t / 1000, g / 1000, i / 1000, t / b }'
  done
}

# The list windows: the median of 5 repetitions of the opening (from the button to the list
# drawn) and of the closing, each repetition the mean of its runs, as
# "name/size open_us close_us client_us listed" lines.
window_times() { # BENCH FILTER
  # A benchmark that ends badly still reports the steps it finished (and says so).
  { CASALVO_BENCH_DIR="$data" "$1" --benchmark_filter="$2" --benchmark_repetitions=5 --benchmark_format=csv 2>/dev/null ||
    echo "(ended with status $?)" >&2; } |
    awk -F, '/^name,/ { for (i = 1; i <= NF; i++) col[$i] = i; next }
      /^"BM_/ && !/_mean|_median|_stddev|_cv/ { n = $1; gsub(/"/, "", n); sub(/\/manual_time/, "", n);
        k[n]++; o[n, k[n]] = $col["\"open_ms\""] * 1000; c[n, k[n]] = $col["\"close_ms\""] * 1000;
        r[n, k[n]] = ("\"client_ms\"" in col) ? $col["\"client_ms\""] * 1000 : 0; l[n] = $col["\"listed\""] }
      function median(a, name, m,   i, j, t, v) { for (i = 1; i <= m; i++) v[i] = a[name, i];
        for (i = 1; i <= m; i++) for (j = i + 1; j <= m; j++) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
        return v[int((m + 1) / 2)] }
      END { for (n in k) printf "%s %d %d %d %d\n", n, median(o, n, k[n]), median(c, n, k[n]), median(r, n, k[n]), l[n] }'
}

window_report() { # BENCH TITLE
  echo "== $2: list windows (median of 5)"
  printf '%-26s %8s %10s %11s %12s %7s\n' window records "shown ms" "closed ms" "grep -c ms" ratio
  # The accessible step in a process of its own, so that accessibility is on for it alone.
  { window_times "$1" Window; window_times "$1" Accessible; } | sort -t/ -k1,1 -k2n | while read -r name open close client listed; do
    step=${name%/*}
    n=${name#*/}
    case $step in
      BM_Scheduler*) file="$data/Scadenze_$n.sca" ;;
      BM_Invoice*) file="$data/Fatture_$n.fat" ;;
      *) file="$data/Immobili_$n.pro" ;;
    esac
    g=${grep_median[$file]}
    awk -v s="${step#BM_}" -v n="$n" -v o="$open" -v c="$close" -v g="$g" -v r="$client" -v l="$listed" \
      'BEGIN { printf "%-26s %8d %10.2f %11.2f %12.2f %6.2fx", s, n, o / 1000, c / 1000, g / 1000, o / g;
        if (r > 0) printf "  (client read %.2f ms)", r / 1000; printf "  %d listed\n", l }'
  done
}

[ -n "$earlier" ] && report "$earlier" "$1"
report "$bench" "this tree"
echo "(ratio: to iconv for the exports, to grep -c for the rest)"
[ -n "$earlier" ] && window_report "$earlier_windows" "$1"
window_report "$windows" "this tree"
echo "(ratio: the list shown to grep -c's median over the same archive; the accessible step with a"
echo " simulated client reading every event and then the list's first 25 lines)"
if [ "$atspi" = 1 ]; then
  atspi_run() { # BENCH TITLE
    echo "== $2: the same under AT-SPI (Xvfb, private bus, Qt's bridge on)"
    xvfb-run -a dbus-run-session -- bash -c '
      /usr/libexec/at-spi-bus-launcher --launch-immediately & launcher=$!
      sleep 1
      CASALVO_BENCH_DIR="$1" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$0" \
        --benchmark_filter=Accessible --benchmark_format=csv 2>/dev/null
      kill $launcher' "$1" "$data" 2>/dev/null |
      awk -F, '/^name,/ { for (i = 1; i <= NF; i++) col[$i] = i; next }
        /^"BM_/ { printf "  %-40s shown %8.1f ms, closed %6.1f ms (client read %.1f ms)\n", $1,
          $col["\"open_ms\""], $col["\"close_ms\""], $col["\"client_ms\""] }'
  }
  [ -n "$earlier" ] && atspi_run "$earlier_windows" "$1"
  atspi_run "$windows" "this tree"
fi
