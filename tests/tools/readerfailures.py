#!/usr/bin/python3
"""Runs a tool that listens to the program with a screen reader, once for each way a reader
can fail, with a stand-in in its place (standin_reader.py beside this file), and checks that
every run fails (exit status not 0), says in its own line what happened and quotes what the
reader wrote, and leaves no process of its own running (no screen, bus, bus daemon, registry,
reader or program, nor what the reader's helper starts as it ends) and nothing in the
temporary folder (TMPDIR, a fresh one for each run). Then stops the tool each way a user
does: Ctrl+C as it starts its buses and amid the run, SIGTERM and SIGHUP (a terminal closed)
amid the run (also with a window manager, which must be ended too), a second signal while it
ends, a signal while a run that failed by itself ends, and the three at moments from 0 to 3 s
after it started, with the tool's processor core kept busy: it must end within two seconds,
say that it was stopped by the first signal, with the status a shell gives for it, print no
traceback, and leave nothing behind either. While the reader listens, the run's reader must
be named casalvo-orca, none of its processes orca.

    readerfailures.py keyboard-tasks|tabwalk|screenshot --program DIR --host HOST

DIR is the built program's folder, HOST the built casalvo_tabwalkhost. A process counts as
the run's when its environment holds a mark this test gives the tool, which every process the
tool starts inherits, also those a message bus starts for it.
"""

import argparse
import os
import secrets
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from typing import NamedTuple

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
STANDIN = os.path.join(HERE, "standin_reader.py")
# How long a tool gives the reader to begin listening. A stand-in that listens does so within
# a second even on a loaded machine: every case but one gives it far more than that. The
# reader that never listens is given little, for its case to end soon; a stand-in writes
# its log as it starts, well within that.
READY_LIMIT = "300"
DEAF_READY_LIMIT = "10"
# A run stopped by a signal ends its processes and itself within this, its processor core
# busy or not: it kills what has not ended a second after it told it to.
STOP_LIMIT = 2
# A run that neither fails nor stops by itself within this is hung.
CASE_LIMIT = 300

# The words each stand-in writes on its standard error, which the failure must quote.
OWN_WORDS = {
    "exits": "stand-in reader: no screen to read, giving up",
    "deaf": "stand-in reader: started; the accessibility bus never answers",
    "mute": "stand-in reader: listening, with nothing to say",
    "dies": "stand-in reader: listening; about to be killed",
}


class Stop(NamedTuple):
    """A way a user stops a run: the signal, and whether it goes to the whole process group,
    as a terminal sends Ctrl+C (or SIGHUP as it closes), or to the tool alone, as `kill` does.
    It is sent once a process of the run starts whose command line begins with the word
    `after` (None: the program's); `hold` holds that process still while the signal arrives,
    as a loaded machine may hold it (it then ends by itself after the signal, unless the
    signal reached it too). `moment`: sent that many seconds after the tool holds the signals
    back (its first line has run), with the tool's processor core kept busy. `then`: a second
    signal, sent to the whole group once the tool's ending has told the reader to end, which
    the stand-in then takes longer to do than the tool waits: the ending must go on to its end
    all the same, and the tool tell the first signal. `ending`: the signal is sent, with no
    other before it, once the ending of a run that failed by itself (its reader never speaks)
    has told the reader to end. `manager`: the run has a window manager (--window-manager),
    which must be there when the signal is sent and gone with the rest."""
    name: str
    number: int
    group: bool
    after: str | None = None
    hold: bool = False
    then: int | None = None
    moment: float | None = None
    ending: bool = False
    manager: bool = False


# The session bus is started in the first seconds, before the reader; the program once the
# reader listens.
STOPS = [
    Stop("Ctrl+C as it starts its buses", signal.SIGINT, True, "dbus-daemon"),
    # Sent to the tool alone, as `kill -INT` does, while a command it waits for is held still
    # as a loaded machine may hold it: nothing else is told of the stop but the tool.
    Stop("SIGINT to the tool alone as it starts its buses, on a slow machine", signal.SIGINT, False, "dbus-daemon",
         hold=True),
    Stop("Ctrl+C amid the run", signal.SIGINT, True),
    Stop("SIGTERM amid the run", signal.SIGTERM, False),
    # A terminal that closes hangs its programs up. To the tool alone: the screen, the buses
    # and the reader, which would end by themselves on a hang-up, must be ended by the tool.
    Stop("SIGHUP amid the run", signal.SIGHUP, False),
    # An impatient user: Ctrl+C, and while the run ends, SIGTERM to all of it.
    Stop("Ctrl+C, then SIGTERM to the whole run while it ends", signal.SIGINT, True, then=signal.SIGTERM),
    # A user who stops a run that is ending anyway.
    Stop("SIGTERM while a run that failed ends", signal.SIGTERM, False, ending=True),
    Stop("SIGTERM amid a run with a window manager", signal.SIGTERM, False, manager=True),
]
STOP_WORDS = {signal.SIGINT: "Ctrl+C (SIGINT)", signal.SIGTERM: "SIGTERM", signal.SIGHUP: "SIGHUP"}
TOOLS = ("keyboard-tasks", "tabwalk", "screenshot")


# From the tool's first line on, densest as it starts (its interpreter loading what it needs,
# its first processes, a second shell or interpreter that does the run), up to the reader's
# start: each signal at every third moment.
MOMENTS = (0, 0.02, 0.05, 0.1, 0.15, 0.2, 0.3, 0.4, 0.5, 0.65, 0.8, 1, 1.25, 1.5, 1.75, 2, 2.25, 2.5, 2.75, 3)
SENT = ((signal.SIGINT, True, "Ctrl+C"), (signal.SIGTERM, False, "SIGTERM"), (signal.SIGHUP, False, "SIGHUP"))


def early_stops():
    """Each signal, sent as a user sends it, at moments after the tool started."""
    return [Stop(f"{SENT[i % 3][2]} {moment:g} s after it started, its core busy", SENT[i % 3][0], SENT[i % 3][1],
                 moment=moment)
            for i, moment in enumerate(MOMENTS)]


def cases(tool, program, host, scratch):
    """The tool's name in its messages, its command with a reader that listens, the words of
    its program's command line (the program runs once the reader listens), the stops of its
    own (Stop) and its failure cases: (name, stand-in way or None, the tool's command, the
    words its failure must hold, words that must not appear in its output)."""
    if tool == "keyboard-tasks":
        tool = os.path.join(ROOT, "tools", "keyboard-tasks.py")
        empty = os.path.join(scratch, "no-program")
        os.makedirs(empty)
        listen = [tool, "--program", program, "--listen", "--task", "tenant"]
        return "keyboard-tasks", listen + ["tenant"], "./casalvo", [], [
            ("the program does not start", None, [tool, "--program", empty, "--task", "tenant"],
             ["keyboard-tasks: the program does not start from"], []),
            ("the reader ends at once", "exits", listen,
             ["keyboard-tasks: the screen reader (orca) ended before it began listening, exit status 3"], []),
            ("the reader never begins listening", "deaf", listen,
             [f"keyboard-tasks: the screen reader (orca) runs but had not begun listening after {DEAF_READY_LIMIT} s"],
             []),
            ("the reader never speaks", "mute", listen,
             ["keyboard-tasks: the screen reader said nothing after the window \" Casalvo 2.0 - Accesso\" was given "
              "the keyboard"], []),
            # Two tasks: the run ends in the first, and counts no task finished.
            ("the reader dies during the first task", "dies", listen + ["tenant"],
             ["keyboard-tasks: the screen reader (orca) ended during the task, killed by SIGKILL"],
             ["tasks finished", "## tenant"]),
        ]
    if tool == "tabwalk":
        command = [os.path.join(ROOT, "tools", "tabwalk.py"), "--program", host, "frmImmobili"]
        return "tabwalk", command, host, [], [
            ("the reader ends at once", "exits", command,
             ["tabwalk: the screen reader (orca) ended before it began listening, exit status 3"], []),
            ("the reader never begins listening", "deaf", command,
             [f"tabwalk: the screen reader (orca) runs but had not begun listening after {DEAF_READY_LIMIT} s"], []),
            ("the reader never speaks", "mute", command,
             ["tabwalk: the screen reader said nothing after a window shown and the Tab key"], []),
            ("the reader dies during the walk", "dies", command,
             ["tabwalk: the screen reader (orca) ended during the walk, killed by SIGKILL"], ["Tab walk:"]),
        ]
    if tool == "screenshot":
        folder = os.path.join(scratch, "Casalvo")
        shutil.copytree(program, folder)
        # The reader that dies does so during the wait, between two steps.
        command = [os.path.join(ROOT, "tools", "screenshot.sh"), "--folder", folder, "--key", "Tab",
                   "--wait", "5", "--key", "Tab", "--listen", os.path.join(scratch, "said.txt"),
                   os.path.join(scratch, "shot.png")]
        return "screenshot.sh", command, "./casalvo", [
            # The scratch folder is made by a command, which Ctrl+C reaches too: held still
            # meanwhile, as a loaded machine may hold it, it must neither end the run without
            # its line nor leave the folder behind.
            Stop("Ctrl+C as it makes its scratch folder, on a slow machine", signal.SIGINT, True, "mkdir",
                 hold=True),
        ], [
            ("the reader ends at once", "exits", command,
             ["screenshot.sh: the screen reader (orca) ended before it began listening, exit status 3"], []),
            ("the reader never begins listening", "deaf", command,
             [f"screenshot.sh: the screen reader (orca) runs but had not begun listening after {DEAF_READY_LIMIT} s"],
             []),
            ("the reader never speaks", "mute", command,
             ["screenshot.sh: the screen reader (orca) said nothing during the run"], []),
            ("the reader dies during the run", "dies", command,
             ["screenshot.sh: the screen reader (orca) ended during the run, killed by SIGKILL"], []),
        ]
    sys.exit(f"readerfailures: no tool {tool}")


def marked(mark):
    """The processes, zombies aside, whose environment holds `mark`, with their command lines."""
    entry = mark.encode()
    found = {}
    for name in os.listdir("/proc"):
        if not name.isdigit():
            continue
        try:
            with open(f"/proc/{name}/environ", "rb") as f:
                if entry not in f.read().split(b"\0"):
                    continue
            with open(f"/proc/{name}/stat", "rb") as f:
                if f.read().rsplit(b")", 1)[1].split()[0] == b"Z":
                    continue
            with open(f"/proc/{name}/cmdline", "rb") as f:
                found[int(name)] = " ".join(f.read().replace(b"\0", b" ").decode("utf-8", "replace").split())
        except (OSError, IndexError):
            continue
    return found


def descendants(pid, first):
    """The processes below process `pid` whose command line begins with the word `first`."""
    found = []
    waiting = [pid]
    while waiting:
        parent = waiting.pop()
        try:
            with open(f"/proc/{parent}/task/{parent}/children") as f:
                below = [int(child) for child in f.read().split()]
        except OSError:
            continue
        waiting += below
        for child in below:
            try:
                with open(f"/proc/{child}/cmdline", "rb") as f:
                    if f.read().split(b"\0")[0].decode("utf-8", "replace").rsplit("/", 1)[-1] == first:
                        found.append(child)
            except OSError:
                continue
    return found


def end(pids, number=signal.SIGKILL):
    for pid in pids:
        try:
            os.kill(pid, number)
        except ProcessLookupError:
            pass


def holds_stops(pid):
    """Whether the process holds Ctrl+C, SIGTERM and SIGHUP back (blocks them)."""
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("SigBlk:"):
                    held = int(line.split()[1], 16)
                    return all(held & 1 << (number - 1) for number in STOP_WORDS)
    except OSError:
        pass
    return False


def reader_names(pids, manager):
    """Faults in the names of the run's processes while its reader listens: the reader runs as
    casalvo-orca, so that a user's own reader (orca) neither counts it nor refuses to start;
    `manager`: the window manager (openbox) runs."""
    names = set()
    for pid in pids:
        try:
            with open(f"/proc/{pid}/comm") as f:
                names.add(f.read().strip())
        except OSError:
            continue
    faults = [] if not manager or "openbox" in names else ["no window manager (openbox) among the run's processes"]
    if "orca" in names:
        faults.append("a process of the run is named orca")
    if "casalvo-orca" not in names:
        faults.append("no process of the run is named casalvo-orca while the reader listens")
    return faults


def run_case(name, way, command, wanted, unwanted, stop=None, program=None, core=None):
    """The case's faults, none when it passed. `stop` (a Stop) stops the run with its signal;
    `program` is the first word of the program's command line, which a stop with no `after`
    waits for; `core` the processor core a stop at a moment runs the tool on, which the caller
    keeps busy. A stopped run must end with the status a shell gives a program that signal
    ends (128 + its number). No run may end in a traceback."""
    mark = f"CASALVO_TOOLTEST_RUN={secrets.token_hex(8)}"
    env = dict(os.environ, CASALVO_READER=STANDIN, CASALVO_STANDIN=way or "",
               CASALVO_READER_READY_LIMIT=DEAF_READY_LIMIT if way == "deaf" else READY_LIMIT)
    # The tools give the program the platform of a screen; ctest's offscreen one has none.
    env.pop("QT_QPA_PLATFORM", None)
    # A temporary folder of the run's own, which the run must leave as empty as it found it.
    temporary = tempfile.mkdtemp(prefix="casalvo-tmp-")
    env["TMPDIR"] = temporary
    env[mark.split("=")[0]] = mark.split("=")[1]
    if stop:
        # A reader that listens and speaks until the run is stopped.
        env["CASALVO_STANDIN_LIFE"] = str(2 * CASE_LIMIT)
    told = None
    if stop and (stop.then or stop.ending):
        # Where the stand-in tells that it has been told to end.
        told = os.path.join(tempfile.mkdtemp(prefix="casalvo-told-"), "told")
        env["CASALVO_STANDIN_ENDING"] = told
    if stop and stop.moment is not None:
        command = ["taskset", "-c", str(core), *command]
    if stop and stop.manager:
        command = [command[0], "--window-manager", *command[1:]]
    began = time.monotonic()
    # A session of its own, so that a run that hangs is ended whole.
    process = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                               start_new_session=True)
    faults = []
    stopped_at = None
    if stop and stop.moment is not None:
        # From the moment the tool holds the signals back: its first line does, within a
        # millisecond of an idle core. One that has not within a second never will.
        started = None
        while process.poll() is None and time.monotonic() - began < CASE_LIMIT:
            try:
                if started is None and not os.readlink(f"/proc/{process.pid}/exe").endswith("/taskset"):
                    started = time.monotonic()
            except OSError:
                pass
            if holds_stops(process.pid) or started and time.monotonic() - started > 1:
                if not holds_stops(process.pid):
                    faults.append("it did not hold Ctrl+C, SIGTERM and SIGHUP back within 1 s of its start")
                time.sleep(stop.moment)
                (os.killpg if stop.group else os.kill)(process.pid, stop.number)
                stopped_at = time.monotonic()
                break
            time.sleep(0.0005)
    elif stop and stop.ending:
        while process.poll() is None and not os.path.exists(told) and time.monotonic() - began < CASE_LIMIT:
            time.sleep(0.01)
        if os.path.exists(told):
            (os.killpg if stop.group else os.kill)(process.pid, stop.number)
            stopped_at = time.monotonic()
        else:
            faults.append("the reader was not told to end before the tool ended")
        shutil.rmtree(os.path.dirname(told), ignore_errors=True)
    elif stop:
        first = stop.after or program
        while process.poll() is None and time.monotonic() - began < CASE_LIMIT:
            # A process to hold is caught as the tool starts it, among its descendants, before
            # it has done anything: the tool is then surely waiting for it.
            found = descendants(process.pid, first) if stop.hold else [
                pid for pid, cmd in marked(mark).items() if cmd.split()[:1] == [first]]
            if found:
                if not stop.after:
                    # The program starts once the reader listens.
                    faults += reader_names(marked(mark), stop.manager)
                if stop.hold:
                    # Held long enough for the tool to be surely waiting for it.
                    end(found, signal.SIGSTOP)
                    time.sleep(0.5)
                (os.killpg if stop.group else os.kill)(process.pid, stop.number)
                stopped_at = time.monotonic()
                if stop.hold:
                    time.sleep(0.5)
                    end(found, signal.SIGCONT)
                break
            time.sleep(0.001 if stop.hold else 0.05)
        if stopped_at is None:
            faults.append(f"no process {first} started before the run ended")
        elif told:
            while process.poll() is None and not os.path.exists(told) and time.monotonic() - stopped_at < STOP_LIMIT:
                time.sleep(0.01)
            if os.path.exists(told):
                os.killpg(process.pid, stop.then)
            else:
                faults.append("the reader was not told to end before the tool ended")
            shutil.rmtree(os.path.dirname(told), ignore_errors=True)
    limit = STOP_LIMIT if stopped_at else CASE_LIMIT - (time.monotonic() - began)
    try:
        out, err = process.communicate(timeout=max(limit, 1))
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        out, err = process.communicate()
        faults.append(f"the tool did not end within {STOP_LIMIT if stopped_at else CASE_LIMIT} s"
                      + (" of the signal" if stopped_at else ""))
    left = marked(mark)
    seconds = time.monotonic() - (stopped_at or began)
    if process.returncode == 0:
        faults.append("exit status 0")
    elif stopped_at and process.returncode != 128 + stop.number:
        faults.append(f"exit status {process.returncode}, not {128 + stop.number}")
    text = out + err
    for words in wanted + ([OWN_WORDS[way]] if way and not stop else []):
        if words not in text:
            faults.append(f"no \"{words}\" in what it wrote")
    for words in unwanted + ["Traceback"]:
        if words in text:
            faults.append(f"\"{words}\" in what it wrote")
    if left:
        faults.append("left running: " + "; ".join(f"{pid} {cmd}" for pid, cmd in sorted(left.items())))
        end(left)
    if os.listdir(temporary):
        faults.append("left in the temporary folder: " + ", ".join(sorted(os.listdir(temporary))))
    shutil.rmtree(temporary, ignore_errors=True)
    took = f"stopped in {seconds:.1f} s" if stopped_at else f"{seconds:.0f} s"
    print(f"{'ok' if not faults else 'FAIL'}: {name} ({took}, exit status {process.returncode})", flush=True)
    if faults:
        for fault in faults:
            print(f"   {fault}")
        print("   what the tool wrote:")
        print("\n".join("   | " + line for line in text.splitlines()[-30:]), flush=True)
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("tool")
    parser.add_argument("--program", required=True)
    parser.add_argument("--host", required=True)
    args = parser.parse_args()
    # The tools are stopped by these signals: started from a shell's background job or under
    # nohup, this test would hand on a Ctrl+C or a hang-up ignored.
    for number in STOP_WORDS:
        signal.signal(number, signal.SIG_DFL)
    scratch = tempfile.mkdtemp(prefix="casalvo-readerfailures-")
    try:
        failed = []
        said, listening, program, own_stops, failures = cases(args.tool, args.program, args.host, scratch)
        for name, way, command, wanted, unwanted in failures:
            if run_case(name, way, command, wanted, unwanted):
                failed.append(name)
        for stop in STOPS + own_stops:
            if run_case(stop.name, "mute" if stop.ending else "dies", listening,
                        [f"{said}: stopped by {STOP_WORDS[stop.number]}"], [], stop, program):
                failed.append(stop.name)
        # The stops at a moment, with the tool on a processor core that a busy loop keeps
        # busy, as a loaded machine does: each tool's test a core of its own, where there are
        # enough, for they run at the same time.
        cores = sorted(os.sched_getaffinity(0))
        core = cores[-1 - TOOLS.index(args.tool) % len(cores)]
        busy = subprocess.Popen(["taskset", "-c", str(core), "/bin/sh", "-c", "while :; do :; done"])
        try:
            for stop in early_stops():
                if run_case(stop.name, "dies", listening, [f"{said}: stopped by {STOP_WORDS[stop.number]}"], [],
                            stop, program, core):
                    failed.append(stop.name)
        finally:
            busy.kill()
            busy.wait()
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    if failed:
        sys.exit(f"{args.tool}: {len(failed)} failure(s): {', '.join(failed)}")


if __name__ == "__main__":
    main()
