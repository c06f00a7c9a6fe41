#!/usr/bin/env -S --block-signal=HUP,INT,TERM bash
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
#   --focus TITLE      gives the keyboard to the window whose title is exactly TITLE
#                      (without a window manager, nothing does when a window opens)
#   --window TITLE     saves only the window whose title is exactly TITLE
#   --folder DIR       program folder to run in (default: a fresh copy of build/bin)
#   --window-manager   runs a window manager (openbox) on the virtual screen, which gives a
#                      window the keyboard as it opens and the one below as it closes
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
# and orca (apt-get install orca); --window-manager openbox (apt-get install openbox).
set -euo pipefail

# How a stop is never lost, and acted on at once: the first line holds Ctrl+C, SIGTERM and
# SIGHUP back (blocks them) from the start on, and this shell only waits for a second one,
# started in the background, that does the run with those signals acted on as usual. bash
# cannot unblock a signal at will: it lets a held-back one through to its trap while it
# waits in `read -t`, and this shell waits that way, 50 ms at a time, and otherwise finds
# it pending in its own /proc status. Then it kills the other one (which has nothing of its
# own to end: it dies at once, in the middle of whatever it does) and ends every process of
# the run, which carry a mark in their environment, also those that detach or that a
# message bus starts for them. However the run ends, stopped or not, they are ended the same
# way, and the run's scratch folder goes with them. Run as `bash tools/screenshot.sh`,
# nothing holds the signals back before the traps below are set. A signal the tool was
# started ignoring (a shell's background job ignores Ctrl+C, nohup a hang-up) is no stop,
# and stays ignored in the run.
if [ -z "${CASALVO_SCREENSHOT_STEPS:-}" ]; then
  caught=""
  trap 'caught=${caught:-"Ctrl+C (SIGINT) 130"}' INT
  trap 'caught=${caught:-"SIGTERM 143"}' TERM
  trap 'caught=${caught:-"SIGHUP 129"}' HUP
fi

# Whether a process is there and not a zombie waiting to be reaped.
alive() {
  local stat
  { read -r stat <"/proc/$1/stat"; } 2>/dev/null || return 1
  stat=${stat##*) }
  [ "${stat:0:1}" != Z ]
}

# Whether a process is one of this run's, still there.
of_run() {
  local entries IFS=$'\n'
  { mapfile -t -d '' entries <"/proc/$1/environ"; } 2>/dev/null || return 1
  [[ $'\n'"${entries[*]}"$'\n' == *$'\n'"$mark"$'\n'* ]] && alive "$1"
}

# The processes of this run still there, into the array `found`; builtins only, so that the
# search itself is not one.
run_processes() {
  local environ pid
  found=()
  for environ in /proc/[0-9]*/environ; do
    pid=${environ#/proc/}
    pid=${pid%/environ}
    [ "$pid" = "$$" ] || ! of_run "$pid" || found+=("$pid")
  done
}

if [ -z "${CASALVO_SCREENSHOT_STEPS:-}" ]; then
  # Signals numbered 1 (HUP), 2 (INT) and 15 (TERM), as bits of a /proc status mask.
  ignored=0
  while read -r key value; do
    [ "$key" != SigIgn: ] || ignored=$((16#$value))
  done </proc/$$/status
  # Looks for a stop held back since the last look; the first one found is the run's.
  look() {
    local key value bits=0
    [ -z "$caught" ] || return 0
    while read -r key value; do
      case $key in SigPnd: | ShdPnd:) bits=$((bits | 16#$value)) ;; esac
    done </proc/$$/status
    bits=$((bits & ~ignored))
    if ((bits & 1 << 1)); then
      caught="Ctrl+C (SIGINT) 130"
    elif ((bits & 1 << 14)); then
      caught="SIGTERM 143"
    elif ((bits & 1)); then
      caught="SIGHUP 129"
    fi
  }
  # A pipe that nobody writes to: reading it waits (builtins only) until its time is up.
  exec {tick}<> <(:)
  nap() { read -r -t "$1" -u "$tick" _ || true; }
  # Ends every process of the run: each told to end (SIGTERM) when first seen, the program
  # and the reader before the others are looked for (while the screen and the buses they
  # talk to are there), and killed a second after the ending began; one that appears
  # meanwhile (a bus starting a service as its clients leave, a daemon forking itself) is
  # ended the same way. Only a process stuck in the kernel outlives SIGKILL; it is not
  # waited for forever.
  end_run() {
    local began pid file rest left now
    began=${EPOCHREALTIME/[.,]/}
    for file in app reader; do
      { read -r pid <"$scratch/$file.pid"; } 2>/dev/null && of_run "$pid" && kill -TERM "$pid" 2>/dev/null || true
    done
    while run_processes; ((${#found[@]})); do
      now=${EPOCHREALTIME/[.,]/}
      ((now - began < 6000000)) || return 0
      ((now - began >= 1000000)) || kill -TERM "${found[@]}" 2>/dev/null || true
      # Waited for by the cheap look at each one; the search for new ones looks at them all.
      left=("${found[@]}")
      while :; do
        rest=("${left[@]}")
        left=()
        for pid in "${rest[@]}"; do alive "$pid" && left+=("$pid"); done
        ((${#left[@]})) || break
        now=${EPOCHREALTIME/[.,]/}
        ((now - began < 6000000)) || return 0
        ((now - began < 1000000)) || kill -KILL "${left[@]}" 2>/dev/null || true
        nap 0.02
      done
    done
  }
  mark="CASALVO_SCREENSHOT_RUN=$$-${EPOCHREALTIME/[.,]/}-$SRANDOM"
  export "${mark?}"
  scratch=${TMPDIR:-/tmp}/casalvo-screenshot.$$.$SRANDOM
  status=0
  # Named before it is made, so that it is removed even when a stop, run as `bash
  # tools/screenshot.sh`, ends mkdir as it makes it (a stop to the whole group reaches it).
  if ! mkdir -m 700 -- "$scratch" && [ -z "$caught" ]; then
    echo "screenshot.sh: no scratch folder $scratch" >&2
    exit 1
  fi
  look
  # A signal that came before the run began is acted on without starting it.
  if [ -z "$caught" ]; then
    acted=()
    for number in 1 2 15; do
      ((ignored & 1 << (number - 1))) || acted+=("--default-signal=$number")
    done
    CASALVO_SCREENSHOT_STEPS=$scratch env "${acted[@]}" "$BASH" "$(realpath -- "${BASH_SOURCE[0]}")" "$@" &
    steps=$!
    while [ -z "$caught" ] && alive "$steps"; do
      nap 0.05
      look
    done
    # A stop sent to the whole group (Ctrl+C, a terminal closing) reaches the run too, which
    # may end first: the stop is what ended it.
    look
    [ -z "$caught" ] || kill -KILL "$steps" 2>/dev/null || true
    { wait "$steps" || status=$?; } 2>/dev/null
  fi
  end_run
  # A stop while the run's processes were ended (the run ending by itself) is told too.
  look
  # Run as `bash tools/screenshot.sh`, a stop to the whole group would end rm too.
  trap '' INT TERM HUP
  rm -rf "$scratch"
  if [ -n "$caught" ]; then
    echo "screenshot.sh: stopped by ${caught% *}" >&2
    exit "${caught##* }"
  fi
  exit "$status"
fi
cd "$(dirname "$0")/.."

size=1280x1024
window=""
folder=""
manager=""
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
    --window-manager) manager=1; shift ;;
    -h|--help) sed -n '2,/^[^#]/{/^#/p}' "$0"; exit 0 ;;
    -*) echo "screenshot.sh: unknown option $1" >&2; exit 2 ;;
    *) out=$1; shift ;;
  esac
done
[ -n "$out" ] || { echo "usage: tools/screenshot.sh [options] OUTPUT.png" >&2; exit 2; }
out=$(realpath -m "$out")
mkdir -p "$(dirname "$out")"

# The mark every process of the run carries (see above).
mark="CASALVO_SCREENSHOT_RUN=$CASALVO_SCREENSHOT_RUN"
scratch=$CASALVO_SCREENSHOT_STEPS
app=""
reader=""
# What the run's processes leave in the temporary folder (the program's toolkit makes one for
# its runtime files when it has none) goes with the scratch folder.
export TMPDIR=$scratch/tmp
mkdir "$TMPDIR"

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

if [ -z "$folder" ] && { [ ! -x build/bin/casalvo ] || [ ! -f build/bin/unins000.dll ]; }; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build --target casalvo casalvo_companions >/dev/null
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

# The window manager, its log in the scratch folder, is ready once it manages the screen:
# then the screen has desktops, which only a window manager gives it.
if [ -n "$manager" ]; then
  command -v openbox >/dev/null || { echo "screenshot.sh: --window-manager needs openbox (apt-get install openbox)" >&2; exit 1; }
  XDG_CACHE_HOME=$scratch/openbox openbox --sm-disable --config-file /etc/xdg/openbox/rc.xml >/dev/null 2>&1 &
  deadline=$((SECONDS + 30))
  until xdotool get_num_desktops >/dev/null 2>&1; do
    ((SECONDS < deadline)) || { echo "screenshot.sh: the window manager (openbox) did not manage the screen within 30 s" >&2; exit 1; }
    sleep 0.1
  done
fi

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
  run_processes
  watched=("${found[@]}")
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
  # The reader runs as casalvo-orca, beside one the user may run, its log written a line at a
  # time (tools/orcaloader.py). A shell of its own waits for it and keeps its exit status, to
  # be told if it ends; the run's own shell would also announce a reader killed by a signal
  # amid the run's output.
  (
    /usr/bin/python3 tools/orcaloader.py "$orca" --disable=speech --debug-file="$scratch/orca.log" \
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
echo "$app" >"$scratch/app.pid"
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
    wait:*) sleep "${step#wait:}"; continue ;;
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
