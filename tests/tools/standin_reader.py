#!/usr/bin/python3
"""A stand-in for orca that fails the way a real reader can, for the tests of the tools that
listen to the program. CASALVO_STANDIN chooses the way:

  exits  ends at once, before it listens;
  deaf   runs, but never begins listening (never logs that it started its registry);
  mute   begins listening, but never says anything;
  dies   begins listening, says something every second, and is killed after
         CASALVO_STANDIN_LIFE seconds (default 4).
With CASALVO_STANDIN_ENDING=FILE it ends slowly: Ctrl+C does not end it, and told to end it
writes FILE (the tool's ending is under way) and takes two seconds to end, longer than the
tools give a process of theirs.
All but the first connect to the accessibility bus, as a reader does (which starts the bus's
registry), and start a helper in a session of their own, as a reader starts its speech
server: a tool that ends only the reader leaves both running. Told to end (SIGTERM), the
helper starts one more process as it goes: a tool that looks for what is left only once
leaves that one running.

Its log is the --debug-file given. Like orca, it names its process "orca" as it starts, unless
its loader gives it another name. Run as a program, or loaded as a module whose
main() is called (as tools/orcaloader.py loads orca's own program file): it has the names that
loader replaces."""

import ctypes
import os
import signal
import subprocess
import sys
import time

READY_MARK = "ORCA: Starting registry"


def setProcessName(name):  # noqa: N802 - the name the loader replaces
    ctypes.CDLL(None).prctl(15, name.encode(), 0, 0, 0)  # PR_SET_NAME


def otherOrcas():  # noqa: N802
    return []


# The reader's helper (as its speech server). Told to end, it starts one more process as it
# goes, as a bus starts a service for a client that says goodbye: an ending that looked for
# the run's processes only once, before it ended them, leaves that one running.
HELPER = """
import signal, subprocess, sys, time


def told_to_end(number, frame):
    subprocess.Popen([sys.executable, "-c", "import time; time.sleep(600)"], start_new_session=True,
                     stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    sys.exit(0)


signal.signal(signal.SIGTERM, told_to_end)
time.sleep(600)
"""


def say(words):
    print(f"stand-in reader: {words}", file=sys.stderr, flush=True)


def log_path():
    for arg in sys.argv[1:]:
        if arg.startswith("--debug-file="):
            return arg.split("=", 1)[1]
    return None


def connect():
    """Asks the accessibility bus for its desktop, as a reader does when it starts, and starts
    a helper of its own that outlives it."""
    try:
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi
        Atspi.get_desktop(0).get_child_count()
    except Exception as error:  # noqa: BLE001 - a reader without a bus is still a reader
        say(f"no accessibility bus: {error}")
    subprocess.Popen([sys.executable, "-c", HELPER], start_new_session=True,
                     stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def end_slowly(told):
    """Ctrl+C does not end the reader; told to end (SIGTERM), it writes the file `told` and
    takes two seconds more to end, a second SIGTERM meanwhile or not: the tools kill it
    before."""
    ending = []

    def told_to_end(number, frame):
        if ending:
            return
        ending.append(number)
        with open(told, "w"):
            pass
        time.sleep(2)
        os._exit(0)

    signal.signal(signal.SIGINT, signal.SIG_IGN)
    signal.signal(signal.SIGTERM, told_to_end)


def main():
    setProcessName("orca")
    way = os.environ.get("CASALVO_STANDIN", "")
    if os.environ.get("CASALVO_STANDIN_ENDING"):
        end_slowly(os.environ["CASALVO_STANDIN_ENDING"])
    if way == "exits":
        say("no screen to read, giving up")
        return 3
    path = log_path()
    if path is None:
        say("no log file given")
        return 2
    # Opened as orca opens its debug file (the loader replaces this open), each line flushed.
    log = open(path, "w")

    def write(line):
        log.write(line + "\n")
        log.flush()

    write("INFO: stand-in reader starting")
    if way == "deaf":
        # Said before it connects, which takes seconds on a loaded machine: the tool's short
        # wait for a reader that never listens must find these words there.
        say("started; the accessibility bus never answers")
        connect()
        while True:
            time.sleep(1)
    connect()
    write(READY_MARK)
    if way == "mute":
        say("listening, with nothing to say")
        while True:
            time.sleep(1)
    if way == "dies":
        say("listening; about to be killed")
        end = time.monotonic() + float(os.environ.get("CASALVO_STANDIN_LIFE", "4"))
        count = 0
        while time.monotonic() < end:
            time.sleep(1)
            count += 1
            write(f"SPEECH OUTPUT: 'tick {count}'")
        os.kill(os.getpid(), signal.SIGKILL)
    say(f"unknown way {way!r}")
    return 2


if __name__ == "__main__":
    sys.exit(main())
