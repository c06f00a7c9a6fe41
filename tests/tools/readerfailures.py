#!/usr/bin/python3
"""Runs a tool that listens to the program with a screen reader, once for each way a reader
can fail, with a stand-in in its place (standin_reader.py beside this file), and checks that
every run fails (exit status not 0), says in its own line what happened and quotes what the
reader wrote, and leaves no process of its own running: no screen, bus, bus daemon, registry,
reader or program.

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

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
STANDIN = os.path.join(HERE, "standin_reader.py")
READY_LIMIT = "3"

# The words each stand-in writes on its standard error, which the failure must quote.
OWN_WORDS = {
    "exits": "stand-in reader: no screen to read, giving up",
    "deaf": "stand-in reader: started; the accessibility bus never answers",
    "mute": "stand-in reader: listening, with nothing to say",
    "dies": "stand-in reader: listening; about to be killed",
}


def cases(tool, program, host, scratch):
    """(name, stand-in way or None, the tool's command, the words its failure must hold, words
    that must not appear in its output)."""
    if tool == "keyboard-tasks":
        tool = os.path.join(ROOT, "tools", "keyboard-tasks.py")
        empty = os.path.join(scratch, "no-program")
        os.makedirs(empty)
        listen = [tool, "--program", program, "--listen", "--task", "tenant"]
        return [
            ("the program does not start", None, [tool, "--program", empty, "--task", "tenant"],
             ["keyboard-tasks: the program does not start from"], []),
            ("the reader ends at once", "exits", listen,
             ["keyboard-tasks: the screen reader (orca) ended before it began listening, exit status 3"], []),
            ("the reader never begins listening", "deaf", listen,
             [f"keyboard-tasks: the screen reader (orca) runs but had not begun listening after {READY_LIMIT} s"],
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
        return [
            ("the reader ends at once", "exits", command,
             ["tabwalk: the screen reader (orca) ended before it began listening, exit status 3"], []),
            ("the reader never begins listening", "deaf", command,
             [f"tabwalk: the screen reader (orca) runs but had not begun listening after {READY_LIMIT} s"], []),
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
        return [
            ("the reader ends at once", "exits", command,
             ["screenshot.sh: the screen reader (orca) ended before it began listening, exit status 3"], []),
            ("the reader never begins listening", "deaf", command,
             [f"screenshot.sh: the screen reader (orca) runs but had not begun listening after {READY_LIMIT} s"],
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
                found[int(name)] = f.read().replace(b"\0", b" ").decode("utf-8", "replace").strip()
        except (OSError, IndexError):
            continue
    return found


def end(pids):
    for pid in pids:
        try:
            os.kill(pid, signal.SIGKILL)
        except ProcessLookupError:
            pass


def run_case(name, way, command, wanted, unwanted):
    """The case's faults, none when it passed."""
    mark = f"CASALVO_TOOLTEST_RUN={secrets.token_hex(8)}"
    env = dict(os.environ, CASALVO_READER=STANDIN, CASALVO_READER_READY_LIMIT=READY_LIMIT,
               CASALVO_STANDIN=way or "")
    # The tools give the program the platform of a screen; ctest's offscreen one has none.
    env.pop("QT_QPA_PLATFORM", None)
    env[mark.split("=")[0]] = mark.split("=")[1]
    began = time.monotonic()
    # A session of its own, so that a run that hangs is ended whole.
    process = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                               start_new_session=True)
    faults = []
    try:
        out, err = process.communicate(timeout=180)
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        out, err = process.communicate()
        faults.append("the tool did not end within 180 s")
    left = marked(mark)
    seconds = time.monotonic() - began
    if process.returncode == 0:
        faults.append("exit status 0")
    text = out + err
    for words in wanted + ([OWN_WORDS[way]] if way else []):
        if words not in text:
            faults.append(f"no \"{words}\" in what it wrote")
    for words in unwanted:
        if words in text:
            faults.append(f"\"{words}\" in what it wrote")
    if left:
        faults.append("left running: " + "; ".join(f"{pid} {cmd}" for pid, cmd in sorted(left.items())))
        end(left)
    print(f"{'ok' if not faults else 'FAIL'}: {name} ({seconds:.0f} s, exit status {process.returncode})")
    if faults:
        for fault in faults:
            print(f"   {fault}")
        print("   what the tool wrote:")
        print("\n".join("   | " + line for line in text.splitlines()[-30:]))
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("tool")
    parser.add_argument("--program", required=True)
    parser.add_argument("--host", required=True)
    args = parser.parse_args()
    scratch = tempfile.mkdtemp(prefix="casalvo-readerfailures-")
    try:
        failed = []
        for name, way, command, wanted, unwanted in cases(args.tool, args.program, args.host, scratch):
            if run_case(name, way, command, wanted, unwanted):
                failed.append(name)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    if failed:
        sys.exit(f"{args.tool}: {len(failed)} failure(s): {', '.join(failed)}")


if __name__ == "__main__":
    main()
