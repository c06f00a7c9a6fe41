"""How the tools that run the program on a virtual screen (tabwalk.py, keyboard-tasks.py)
stop: at once, saying so, and leaving nothing behind.

A tool holds Ctrl+C (SIGINT), SIGTERM and SIGHUP back (blocks them) from its first line on
and then calls `work_in_child(name)`. In the process the user started, the call never
returns: that process runs the tool again as a child, which does the work, and waits for the
child or a stop, whichever comes first. It takes the signals as they come (sigtimedwait),
never in a handler that runs between two lines of whatever it is doing, so that none is lost
and none finds it at a moment it cannot act on it. Stopped, it kills the child, ends every
process of the run, removes the run's temporary folder, and says so with the status a shell
gives a program that signal ends (130, 143, 129). However the child ends, what it left is
ended the same way. In the child the call returns, with those signals acted on as usual: a
stop ends it at once, and the waiting process ends what it had started.

Every process of the run carries a mark in its environment, also those that detach or that a
message bus starts for it, so that all of them and only they are ended. The child's
temporary folder (TMPDIR) is a fresh folder of the run, which goes with it.

A signal the tool was started ignoring (a shell's background job ignores Ctrl+C, nohup a
hang-up) is no stop, and stays ignored in the child."""

import os
import secrets
import shutil
import signal
import subprocess
import sys
import tempfile
import time

STOPS = {signal.SIGINT: "Ctrl+C (SIGINT)", signal.SIGTERM: "SIGTERM", signal.SIGHUP: "SIGHUP"}
# The mark every process of a run carries, and that tells the child it is the child.
MARK = "CASALVO_TOOL_RUN"
# How long a process of the run is given to end once told to (SIGTERM): then it is killed.
# Nothing of a run keeps anything (its folders go with it), and a stop must end the tool
# within two seconds on a loaded machine.
GRACE = 1.0


def marked_processes(mark):
    """The processes, zombies aside, whose environment holds `mark` (NAME=VALUE)."""
    entry = mark.encode()
    found = []
    for name in os.listdir("/proc"):
        if not name.isdigit() or int(name) == os.getpid():
            continue
        try:
            with open(f"/proc/{name}/environ", "rb") as f:
                if entry not in f.read().split(b"\0"):
                    continue
            with open(f"/proc/{name}/stat", "rb") as f:
                if f.read().rsplit(b")", 1)[1].split()[0] == b"Z":
                    continue
        except (OSError, IndexError):
            continue
        found.append(int(name))
    return found


def _send(pids, number):
    for pid in pids:
        try:
            os.kill(pid, number)
        except ProcessLookupError:
            pass


def end_processes(first, mark, grace=GRACE):
    """Ends the processes `first` (Popen objects: what talks to the screen and the buses, the
    reader and the program), then every process whose environment holds `mark`: each told to
    end (SIGTERM) when first seen, and killed once `grace` seconds have passed since the
    ending began; `first` are given half of that before the rest is told. A process that
    appears meanwhile (a bus starting a service as its clients leave, a daemon forking
    itself) is ended the same way. The Popen objects are reaped."""
    began = time.monotonic()
    deadline = began + grace
    running = [p for p in first if p.poll() is None]
    _send([p.pid for p in running], signal.SIGTERM)
    while running and time.monotonic() < began + grace / 2:
        time.sleep(0.02)
        running = [p for p in running if p.poll() is None]
    told = set(p.pid for p in running)
    while True:
        left = marked_processes(mark)
        now = time.monotonic()
        # Only a process stuck in the kernel outlives SIGKILL; it is not waited for forever.
        if not left or now > deadline + 5:
            break
        if now >= deadline:
            _send(left, signal.SIGKILL)
        else:
            _send([pid for pid in left if pid not in told], signal.SIGTERM)
            told.update(left)
        time.sleep(0.02)
    for process in first:
        process.poll()


def work_in_child(tool):
    """Returns in the child that does the tool's work; in the process the user started,
    waits for the child and exits with its status, or stops the run on Ctrl+C, SIGTERM or
    SIGHUP (`tool` names it in the line saying so)."""
    if os.environ.get(MARK):
        for number in STOPS:
            if signal.getsignal(number) != signal.SIG_IGN:
                signal.signal(number, signal.SIG_DFL)
        signal.pthread_sigmask(signal.SIG_UNBLOCK, STOPS)
        # Killed by a stop, the child has written all its finished lines.
        sys.stdout.reconfigure(line_buffering=True)
        return
    sys.exit(_wait_for_child(tool))


def _wait_for_child(tool):
    stops = [number for number in STOPS if signal.getsignal(number) != signal.SIG_IGN]
    signal.pthread_sigmask(signal.SIG_BLOCK, STOPS)
    folder = tempfile.mkdtemp(prefix=f"casalvo-{tool}-")
    mark = f"{MARK}={os.getpid()}-{secrets.token_hex(8)}"
    env = dict(os.environ, TMPDIR=folder)
    env[MARK] = mark.split("=", 1)[1]
    main = os.path.realpath(sys.modules["__main__"].__file__)
    # The child's end is told by SIGCHLD, taken as the stops are; one that came before it
    # was blocked is seen by poll().
    child = subprocess.Popen([sys.executable, main, *sys.argv[1:]], env=env)
    signal.pthread_sigmask(signal.SIG_BLOCK, [signal.SIGCHLD])
    stop = None
    while stop is None and child.poll() is None:
        taken = signal.sigtimedwait(stops + [signal.SIGCHLD], 1.0)
        if taken and taken.si_signo in stops:
            stop = taken.si_signo
    # A stop sent to the whole group (Ctrl+C, a terminal closing) reaches the child too,
    # which may end first: the stop is what ended it.
    if stop is None and stops:
        taken = signal.sigtimedwait(stops, 0)
        stop = taken.si_signo if taken else None
    if stop is not None:
        child.kill()
    status = child.wait()
    end_processes([], mark)
    shutil.rmtree(folder, ignore_errors=True)
    # A stop while the run's processes were ended (the child ending by itself) is told too.
    if stop is None and stops:
        taken = signal.sigtimedwait(stops, 0)
        stop = taken.si_signo if taken else None
    if stop is not None:
        print(f"{tool}: stopped by {STOPS[stop]}", file=sys.stderr, flush=True)
        return 128 + stop
    if status < 0:
        try:
            how = signal.Signals(-status).name
        except ValueError:
            how = f"signal {-status}"
        print(f"{tool}: ended by {how}", file=sys.stderr, flush=True)
        return 128 - status
    return status
