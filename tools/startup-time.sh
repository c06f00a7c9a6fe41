#!/usr/bin/env bash
# Prints how long Casalvo takes to show its login window: from starting the program to
# the window being mapped on a virtual X screen (Xvfb). Runs it several times.
#
#   tools/startup-time.sh [RUNS]        (default 5)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}

if [ ! -x build/bin/casalvo ] || [ ! -f build/bin/unins000.dll ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build --target casalvo casalvo_companions >/dev/null
fi

scratch=$(mktemp -d)
folder=$scratch/Casalvo
mkdir -p "$folder"
cp build/bin/casalvo build/bin/casalvo_sound.so build/bin/casalvo_pdfinfo.so build/bin/unins000.dll build/bin/Guida.pdf "$folder"/

display=99
while [ -e "/tmp/.X${display}-lock" ] || [ -e "/tmp/.X11-unix/X${display}" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
xvfb=$!
app=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
export DISPLAY=":$display"
for _ in $(seq 100); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.05; done

times=()
for run in $(seq "$runs"); do
  start=$(date +%s%N)
  (cd "$folder" && exec ./casalvo) >/dev/null 2>&1 &
  app=$!
  shown=""
  for _ in $(seq 3000); do
    if xwininfo -name " Casalvo 2.0 - Accesso" 2>/dev/null | grep -q "Map State: IsViewable"; then
      shown=$(date +%s%N)
      break
    fi
    sleep 0.002
  done
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  app=""
  if [ -z "$shown" ]; then
    echo "run $run: the login window did not appear" >&2
    exit 1
  fi
  ms=$(( (shown - start) / 1000000 ))
  times+=("$ms")
  echo "run $run: login window shown after $ms ms"
done
median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
echo "median: $median ms"
