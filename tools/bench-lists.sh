#!/usr/bin/env bash
# The scheduler's and the invoices' lists, searches and exports and the scheduler's opening
# over 1,000, 10,000 and 100,000 generated records, each beside `grep -c` (searches, lists,
# the opening) or iconv (exports) over the same archive file in the same run, so that the
# times can be seen to grow with the file and no faster. Goals at 100,000 records: every
# search and list at most 1.5 times grep, every export at most twice iconv, the opening
# at most 300 ms.
#
#   tools/bench-lists.sh [EARLIER_COMMIT]
#
# With a commit, the same benchmark is built on that commit's code too (through the calls
# its windows made then) and its times are printed first.
set -euo pipefail
cd "$(dirname "$0")/.."
# ccache, when there, makes the second build of a tree quick.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
build() { # SOURCE_TREE BUILD_DIR [EXTRA_CXX_FLAGS]
  cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=Release ${launcher[@]+"${launcher[@]}"} -DCASALVO_BUILD_BENCH=ON -DCASALVO_BUILD_TESTS=OFF \
    -DCMAKE_CXX_FLAGS="${3:-}" >/dev/null
  cmake --build "$2" -j3 --target bench_lists >/dev/null
}
build . build-bench
bench=$PWD/build-bench/bench/bench_lists

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
earlier=""
if [ $# -ge 1 ]; then
  mkdir "$scratch/tree"
  git archive "$1" | tar -x -C "$scratch/tree"
  cp bench/bench_lists.cpp bench/names.h "$scratch/tree/bench/"
  grep -q bench_lists "$scratch/tree/bench/CMakeLists.txt" ||
    sed -n '/^# The scheduler.s and the invoices. lists/,$p' bench/CMakeLists.txt >>"$scratch/tree/bench/CMakeLists.txt"
  build "$scratch/tree" "$scratch/tree/build-bench" -DCASALVO_BENCH_EARLIER
  earlier=$scratch/tree/build-bench/bench/bench_lists
fi

data="$scratch/data"
mkdir "$data"
for n in 1000 10000 100000; do
  "$bench" --generate scheduler "$data/Scadenze_$n.sca" "$n"
  "$bench" --generate invoices "$data/Fatture_$n.fat" "$n"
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

declare -A grep_us iconv_us
for n in 1000 10000 100000; do
  for f in "$data/Scadenze_$n.sca" "$data/Fatture_$n.fat"; do
    cat "$f" >/dev/null # everything read from the page cache
    grep_us[$f]=$(best_of 10 count_in "$f")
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

[ -n "$earlier" ] && report "$earlier" "$1"
report "$bench" "this tree"
echo "(ratio: to iconv for the exports, to grep -c for the rest)"
