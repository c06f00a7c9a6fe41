#!/usr/bin/env bash
# Starts Casalvo under a virtual X screen (Xvfb), optionally drives it, and saves a PNG of
# the whole screen or of one window.
#
#   tools/screenshot.sh [options] OUTPUT.png
#
#   --size WxH         screen size (default 1280x1024)
#   --login            types the first-access password and presses Return
#   --type TEXT        types TEXT into the focused field
#   --key KEY          presses a key (xdotool names: Return, Tab, Escape, alt+F4 ...)
#   --click TITLE@X,Y  clicks at X,Y inside the window whose title is exactly TITLE
#                      (for example " Casalvo 2.0@40,40")
#   --dclick TITLE@X,Y double-clicks there (a list line)
#   --wait SECONDS     waits (default between steps: 0.7 s)
#   --focus TITLE      gives the keyboard to the window whose title is exactly TITLE (there
#                      is no window manager to do it when a window opens)
#   --window TITLE     saves only the window whose title is exactly TITLE
#   --folder DIR       program folder to run in (default: a fresh copy of build/bin)
#   --listen FILE      runs a screen reader (orca, speech off) while the steps run and
#                      writes to FILE what it would have said, one utterance a line;
#                      each step (each key of typed text) then waits until the reader
#                      has said everything: the reader and the program idle for half a
#                      second, at most 30 s. Runs beside another reader of the user. A
#                      reader that ends, does not begin listening within 30 s or says
#                      nothing at all fails the run (exit status 1), quoting its own words.
#
# Steps run in the order given. Needs Xvfb, xdotool and ImageMagick's import
# (bash tools/deps.sh --tests installs them); --listen also needs dbus-daemon, at-spi2-core
# and orca (apt-get install orca).
set -euo pipefail

# A stop must never be lost, and bash can lose one: a signal that reaches a subshell it has just
# started, before that subshell runs its command, runs the run's own trap there, and the shell
# that waits for it takes its status for a command that handled the signal. So the run is done
# by a second shell started in the background (bash ignores Ctrl+C in those, and so do their
# subshells), and this one only waits for it: a trapped signal ends a wait at once. This one
# says how the run was stopped, once the other has ended everything it started. It also makes
# the run's scratch folder, and removes it at the end: a stop that reaches the other shell
# before its own traps are set ends it at once, which would leave the folder behind.
if [ -z "${CASALVO_SCREENSHOT_STEPS:-}" ]; then
  caught=""
  trap 'caught="Ctrl+C (SIGINT) 130"' INT
  trap 'caught="SIGTERM 143"' TERM
  trap 'caught="SIGHUP 129"' HUP
  # Named here, so that it is removed even when the stop ends mkdir as it makes it (a stop to
  # the whole process group reaches mkdir too).
  scratch=${TMPDIR:-/tmp}/casalvo-screenshot.$$.$SRANDOM
  if ! mkdir -m 700 -- "$scratch" && [ -z "$caught" ]; then
    echo "screenshot.sh: no scratch folder $scratch" >&2
    exit 1
  fi
  status=0
  # A signal that came before the run began is acted on without starting it.
  if [ -z "$caught" ]; then
    CASALVO_SCREENSHOT_STEPS=$scratch "$BASH" "$(realpath -- "${BASH_SOURCE[0]}")" "$@" &
    steps=$!
    wait "$steps" || status=$?
  fi
  if [ -z "$caught" ]; then
    rm -rf "$scratch"
    exit "$status"
  fi
  trap '' INT TERM HUP
  if [ -n "${steps:-}" ]; then
    kill -TERM "$steps" 2>/dev/null || true
    wait "$steps" || true
  fi
  rm -rf "$scratch"
  echo "screenshot.sh: stopped by ${caught% *}" >&2
  exit "${caught##* }"
fi
cd "$(dirname "$0")/.."

size=1280x1024
window=""
folder=""
listen=""
steps=()
out=""
while (($#)); do
  case "$1" in
    --size) size=$2; shift 2 ;;
    --login) steps+=("login"); shift ;;
    --type) steps+=("type:$2"); shift 2 ;;
    --key) steps+=("key:$2"); shift 2 ;;
    --click) steps+=("click:$2"); shift 2 ;;
    --dclick) steps+=("dclick:$2"); shift 2 ;;
    --wait) steps+=("wait:$2"); shift 2 ;;
    --focus) steps+=("focus:$2"); shift 2 ;;
    --listen) listen=$(realpath -m "$2"); shift 2 ;;
    --window) window=$2; shift 2 ;;
    --folder) folder=$2; shift 2 ;;
    -h|--help) sed -n '2,/^[^#]/{/^#/p}' "$0"; exit 0 ;;
    -*) echo "screenshot.sh: unknown option $1" >&2; exit 2 ;;
    *) out=$1; shift ;;
  esac
done
[ -n "$out" ] || { echo "usage: tools/screenshot.sh [options] OUTPUT.png" >&2; exit 2; }
out=$(realpath -m "$out")
mkdir -p "$(dirname "$out")"

# Every process this run starts carries this mark in its environment, also the ones that
# detach or are started by a message bus (the accessibility bus's daemon, its registry), so
# that all of them and only they are stopped at the end, whatever way the run ends.
mark="CASALVO_SCREENSHOT_RUN=$$-${EPOCHREALTIME/[.,]/}-$RANDOM"
export "${mark?}"
scratch=$CASALVO_SCREENSHOT_STEPS
app=""
reader=""

# Whether a process is there and not a zombie waiting to be reaped.
alive() {
  local stat
  { read -r stat <"/proc/$1/stat"; } 2>/dev/null || return 1
  stat=${stat##*) }
  [ "${stat:0:1}" != Z ]
}

# The processes of this run still there; builtins only, so that the search itself is not one.
run_processes() {
  local environ pid entries IFS=$'\n'
  for environ in /proc/[0-9]*/environ; do
    pid=${environ#/proc/}
    pid=${pid%/environ}
    [ "$pid" = "$$" ] && continue
    { mapfile -t -d '' entries <"$environ"; } 2>/dev/null || continue
    [[ $'\n'"${entries[*]}"$'\n' == *$'\n'"$mark"$'\n'* ]] && alive "$pid" && echo "$pid"
  done
}

# Sends TERM to the given processes and waits up to SECONDS for them to end; KILL after that.
stop() {
  local seconds=$1 pid left
  shift
  (($#)) || return 0
  kill -TERM "$@" 2>/dev/null
  for _ in $(seq $((seconds * 10))); do
    left=0
    for pid in "$@"; do alive "$pid" && left=1; done
    ((left)) || return 0
    sleep 0.1
  done
  kill -KILL "$@" 2>/dev/null
}

# Stops every process of the run, also those that appear meanwhile: a bus starts a service
# (the accessibility bus's launcher, a settings service) for a client as it ends, and a
# daemon that forks itself may be between its two halves. A process stuck in the kernel is
# not waited for forever.
stop_run() {
  local rest round
  for round in 1 2 3 4 5 6 7 8 9 10; do
    mapfile -t rest < <(run_processes)
    ((${#rest[@]})) || return 0
    stop 3 "${rest[@]}"
  done
}

ready_mark="ORCA: Starting registry"

# What the reader wrote on its standard output and error, its last lines indented, for a
# message saying why it failed.
reader_words() {
  if [ -s "$scratch/orca.out" ]; then
    echo "; it said:"
    tail -n 20 "$scratch/orca.out" | sed 's/^/  /'
  else
    echo "; it wrote nothing on its standard output and error"
  fi
}

# How the reader ended, once the shell that waits for it has written its status.
reader_status() {
  local status=""
  for _ in $(seq 50); do
    [ -s "$scratch/reader.status" ] && break
    sleep 0.02
  done
  { read -r status <"$scratch/reader.status"; } 2>/dev/null || true
  if [ -z "$status" ]; then
    echo "its exit status unknown"
  elif ((status > 128)); then
    echo "killed by SIG$(kill -l "$((status - 128))")"
  else
    echo "exit status $status"
  fi
}

# Fails the run: the reader has ended (`$1` says when), with its exit status and words.
reader_failed() {
  echo "screenshot.sh: the screen reader (orca) $1, $(reader_status)$(reader_words)" >&2
  exit 1
}

cleanup() {
  set +e
  # A second signal must not cut the ending short, leaving what it had not stopped yet.
  trap '' INT TERM HUP
  {
    # The program and the reader first, while the screen and the buses they talk to are there.
    stop 3 $app $reader
    stop_run
    wait
  } 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT
# Ctrl+C reaches the waiting shell, which ends this one with TERM.
trap 'exit 143' TERM
trap 'exit 129' HUP

# Built in the background, so that a stop does not wait for the build to end; the build's
# processes carry the run's mark and are stopped with the rest.
if [ -z "$folder" ] && { [ ! -x build/bin/casalvo ] || [ ! -f build/bin/unins000.dll ]; }; then
  {
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build --target casalvo casalvo_companions >/dev/null
  } &
  wait $!
fi

if [ -z "$folder" ]; then
  folder=$scratch/Casalvo
  mkdir -p "$folder"
  cp build/bin/casalvo build/bin/casalvo_sound.so build/bin/casalvo_pdfinfo.so build/bin/unins000.dll build/bin/Guida.pdf "$folder"/
fi

# The screen takes the first free display number itself and writes it once it accepts
# clients: two runs at once cannot pick the same one.
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
xvfb=$!
display=""
for _ in $(seq 300); do
  display=$(cat "$scratch/display")
  [[ $display == *[0-9] ]] && break
  alive "$xvfb" || break
  sleep 0.1
done
[[ $display == *[0-9] ]] || { echo "screenshot.sh: the virtual screen did not start:" >&2; cat "$scratch/xvfb.log" >&2; exit 1; }
export DISPLAY=":$display"

# Windows are found by their exact title.
find_window() {
  local title=$1 id deadline=$((SECONDS + 30))
  while ((SECONDS < deadline)); do
    id=$(xdotool search --onlyvisible --name "^$(printf '%s' "$title" | sed 's/[]\/$*.^[]/\\&/g')\$" 2>/dev/null | tail -1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  echo "screenshot.sh: no visible window titled '$title'" >&2
  return 1
}

# Under the reader, each step waits until the reader has said all the step makes it say: its
# log keeps its size and no process of the run takes processor time, runs or waits for the
# disk, for a quiet half second (at most 30 s). The program may work for a while before it
# tells the reader anything, the longer the more loaded the machine: a fixed pause was either
# too short there or wasted everywhere else.
settle() {
  local watched pid task line fields cpu busy size last_size="" last_cpu=0 since start now
  mapfile -t watched < <(run_processes)
  start=${EPOCHREALTIME/[.,]/}
  since=$start
  while :; do
    alive "$reader" || reader_failed "ended during the run"
    cpu=0
    busy=0
    for pid in "${watched[@]}"; do
      { read -r line <"/proc/$pid/stat"; } 2>/dev/null || continue
      read -r -a fields <<<"${line##*) }"
      cpu=$((cpu + fields[11] + fields[12]))
      for task in /proc/"$pid"/task/*/stat; do
        { read -r line <"$task"; } 2>/dev/null || continue
        line=${line##*) }
        [[ $line == [RD]* ]] && busy=1
      done
    done
    size=$(stat -c %s "$scratch/orca.log")
    now=${EPOCHREALTIME/[.,]/}
    # A tick of processor time now and then is a caret blinking.
    if ((busy)) || [ "$size" != "$last_size" ] || ((cpu < last_cpu || cpu > last_cpu + 1)); then
      last_size=$size
      last_cpu=$cpu
      since=$now
    elif ((now - since >= 500000)); then
      return 0
    fi
    if ((now - start >= 30000000)); then
      echo "screenshot.sh: the screen reader was still busy after 30 s; going on" >&2
      return 0
    fi
    sleep 0.05
  done
}

# Under the reader, one key at a time, each once the reader is done with the one before: it
# says a typed character only while its key is the last one pressed.
type_text() {
  local delay=$1 text=$2 i
  if [ -z "$listen" ]; then
    xdotool type --delay "$delay" -- "$text"
    return
  fi
  for ((i = 0; i < ${#text}; i++)); do
    xdotool type -- "${text:i:1}"
    settle
  done
}

# After a step: the reader done, or a moment for the program to draw.
pause() {
  if [ -n "$listen" ]; then settle; else sleep 0.7; fi
}

if [ -n "$listen" ]; then
  # CASALVO_READER (a stand-in reader) and CASALVO_READER_READY_LIMIT are for the tools' tests.
  if [ -n "${CASALVO_READER:-}" ]; then
    orca=$CASALVO_READER
  else
    orca=$(command -v orca) || { echo "screenshot.sh: --listen needs orca (apt-get install orca)" >&2; exit 1; }
  fi
  ready_limit=${CASALVO_READER_READY_LIMIT:-30}
  ready_limit=${ready_limit%.*}
  # The reader on its own screen, session and accessibility buses, with a home and settings
  # folders of its own, and the program's bridge to it forced on: nothing it reads or writes
  # is shared with a reader the user may have running.
  export HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/run QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache \
    XDG_STATE_HOME=$HOME/.local/state
  mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
  dbus-daemon --session --fork --print-address=1 --print-pid=1 >"$scratch/bus"
  DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p "$scratch/bus")
  export DBUS_SESSION_BUS_ADDRESS
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  deadline=$((SECONDS + 30))
  until [[ $(dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null) == *true ]]; do
    ((SECONDS < deadline)) || { echo "screenshot.sh: the accessibility bus did not start" >&2; exit 1; }
    sleep 0.1
  done
  # Orca refuses to start while a process of the same user is named "orca", and one started
  # later would refuse because of this one; with nothing shared, this one takes another name
  # and skips the check, so that it runs beside the user's own reader. Its log is read while
  # it runs, so it writes it a line at a time.
  cat >"$scratch/reader.py" <<'EOF'
import importlib.machinery
import importlib.util
import os
import sys

path = sys.argv.pop(1)
loader = importlib.machinery.SourceFileLoader("orca_program", path)
program = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
loader.exec_module(program)
set_name = program.setProcessName
program.setProcessName = lambda name: set_name("casalvo-orca")
program.otherOrcas = lambda: []
program.open = lambda file, mode="r": open(file, mode, buffering=1)
sys.argv[0] = path
# With its speech off, orca drops what a script speaks as a message (an editable drop-down's
# new choice, a state it says) before it reaches the log: logged as it would have been said,
# as the other tools have it. Only for orca itself: a stand-in reader (the tools' tests) is
# started without its modules.
if os.path.basename(path) == "orca":
    sys.path.insert(0, os.environ["CASALVO_TOOLS"])
    import orcareader

    try:
        exec("import orca.debug as debug\n" + orcareader.SPEAKS_MESSAGES, {})
    except ImportError:
        pass
sys.exit(program.main())
EOF
  # A shell of its own waits for it and keeps its exit status, to be told if it ends; the
  # run's own shell would also announce a reader killed by a signal amid the run's output.
  (
    CASALVO_TOOLS=$PWD/tools /usr/bin/python3 "$scratch/reader.py" "$orca" --disable=speech --debug-file="$scratch/orca.log" \
      >"$scratch/orca.out" 2>&1 &
    echo $! >"$scratch/reader.pid"
    status=0
    wait $! || status=$?
    echo "$status" >"$scratch/reader.status"
  ) 2>/dev/null &
  until [ -s "$scratch/reader.pid" ]; do sleep 0.01; done
  read -r reader <"$scratch/reader.pid"
  # Ready once it listens to the bus (a few seconds, loaded or not: 30 is plenty); a
  # reader that ends before then says why.
  deadline=$((SECONDS + ready_limit))
  while ((SECONDS < deadline)); do
    grep -q "$ready_mark" "$scratch/orca.log" 2>/dev/null && break
    alive "$reader" || reader_failed "ended before it began listening"
    sleep 0.1
  done
  grep -q "$ready_mark" "$scratch/orca.log" 2>/dev/null || {
    echo "screenshot.sh: the screen reader (orca) runs but had not begun listening after $ready_limit s" \
      "(no \"$ready_mark\" in its log)$(reader_words)" >&2
    exit 1
  }
fi

(cd "$folder" && exec ./casalvo) >"$scratch/casalvo.log" 2>&1 &
app=$!
find_window " Casalvo 2.0 - Accesso" >/dev/null
pause

for step in "${steps[@]}"; do
  case "$step" in
    login)
      id=$(find_window " Casalvo 2.0 - Accesso")
      xdotool windowfocus --sync "$id" 2>/dev/null || true
      [ -z "$listen" ] || settle
      type_text 20 "girasolebianco"
      xdotool key Return
      find_window " Casalvo 2.0" >/dev/null ;;
    type:*) type_text 20 "${step#type:}" ;;
    key:*) xdotool key "${step#key:}" ;;
    click:*)
      def=${step#click:}
      title=${def%@*}
      xy=${def##*@}
      id=$(find_window "$title")
      xdotool mousemove --window "$id" "${xy%,*}" "${xy#*,}" click 1 ;;
    dclick:*)
      def=${step#dclick:}
      title=${def%@*}
      xy=${def##*@}
      id=$(find_window "$title")
      xdotool mousemove --window "$id" "${xy%,*}" "${xy#*,}" click --repeat 2 --delay 80 1 ;;
    focus:*)
      id=$(find_window "${step#focus:}")
      xdotool windowfocus --sync "$id" 2>/dev/null || true ;;
    # Waited for by the shell's own wait, which a signal ends at once (a foreground sleep
    # would hold the stop until its end).
    wait:*) sleep "${step#wait:}" & wait $!; continue ;;
  esac
  pause
done
pause
if [ -n "$listen" ]; then
  alive "$reader" || reader_failed "ended during the run"
  sed -n "s/^.*SPEECH OUTPUT: \(.*\)/\1/p" "$scratch/orca.log" | sed "s/ *{'established'.*//" >"$listen"
  [ -s "$listen" ] || {
    echo "screenshot.sh: the screen reader (orca) said nothing during the run: it is not listening to the" \
      "program (its bus, or its settings)$(reader_words)" >&2
    exit 1
  }
fi

if [ -n "$window" ]; then
  id=$(find_window "$window")
  import -window "$id" "$out"
else
  import -window root "$out"
fi
echo "$out"
