#!/usr/bin/env -S --block-signal=HUP,INT,TERM /usr/bin/python3
"""Walks every window of the program with the Tab key while a real screen reader (Debian's
orca, speech off) listens, and writes what it said at each stop. The windows come from the
program's catalog, built as the program builds them, one at a time, by the host
casalvo_tabwalkhost (tests/support/tabwalkhost.cpp), which also presses every button once so
that sections, quadri and secondary windows are walked too.

    tools/tabwalk.py [--build DIR | --program HOST] [--json FILE] [--report FILE]
                     [--window-manager] [WINDOW...]

The host is built in DIR (build/ by default); a folder configured without the tests, as
tools/run.sh leaves build/, is configured with them first, as tools/test.sh does.

WINDOW: catalog names (frmCedolare, frmImmobili, ...) to walk only those. Counted for every
stop, and summed per kind of window:
  silent   the reader says nothing but the key ("tab") or only a role ("filler");
  captions it says captions that belong to other fields, or a caption twice;
  choices  a drop-down's choice said twice.
The report lists every such stop with the reader's own words. A name that is no window of
the catalog, and a walk where the reader said nothing at any stop, end the walk with an error
(exit status 1); so, within a minute, does a reader that ends at once, does not begin
listening, or says nothing of the first window, and, at the next key, one that ends during
the walk, the error quoting the reader's own words.
The reader runs as a process named casalvo-orca, beside one the user may run.
--window-manager runs a window manager (openbox) on the virtual screen, as on a desktop.
Needs Xvfb, xdotool, dbus-daemon, at-spi2-core and orca (and openbox).
"""

# Ctrl+C, SIGTERM and SIGHUP are held back from the first line on (and from this one, when the
# tool is run as `python3 tools/tabwalk.py`): this process only waits for the one that walks,
# and takes them as they come (waiter.py).
import signal

signal.pthread_sigmask(signal.SIG_BLOCK, (signal.SIGHUP, signal.SIGINT, signal.SIGTERM))

import waiter  # noqa: E402

waiter.work_in_child("tabwalk")

import argparse
import json
import os
import queue
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time

import orcareader
from orcareader import Reader, normal

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# What orca adds to a name: the roles and states it says, in English (LANG=C).
ROLE_WORDS = [
    "editable combo box", "combo box", "push button", "toggle button", "check box", "radio button",
    "spin button", "page tab list", "page tab", "scroll pane", "layered pane", "tool bar", "list item",
    "table cell", "column header", "row header", "menu item", "menu bar", "split pane", "status bar",
    "filler", "panel", "text", "label", "list", "table", "tree", "frame", "dialog", "image", "icon",
    "link", "calendar", "separator", "menu", "slider", "unknown", "password text", "entry",
    "not checked", "checked", "partially checked", "not selected", "selected", "read only",
    "unavailable", "expanded", "collapsed", "pressed", "not pressed", "blank", "leaving", "grayed",
]
ROLE_PATTERN = re.compile(r"\b(" + "|".join(re.escape(w) for w in ROLE_WORDS) + r")\b")


def kind_of(walk):
    """The kind of window a walk belongs to, for the counts."""
    cls, label = walk["class"], walk["label"]
    if walk["dialog"]:
        return "dialogs and secondary windows"
    kinds = {
        "LetterWindow": "letters", "ContractWindow": "contracts", "YearWindow": "year windows",
        "RliEditor": "RLI", "F24Editor": "F24", "TfrmScadenzario": "scheduler",
        "InvoiceEditor": "editors", "DocumentEditor": "editors",
    }
    if cls in kinds:
        return kinds[cls]
    if label.startswith(("frmLocatori", "frmConduttori", "frmImmobili")):
        return "registry cards"
    if "Menu" in cls or label.startswith(("frmMenu", "frmCorrispondenza", "frmContratti")):
        return "menus"
    if label.startswith(("frmRicevute", "frmAvvisi", "frmFatture")):
        return "editors"
    return "other windows"


class Host:
    def __init__(self, reader, program, names):
        # The host's program folder is a temporary folder that it removes only as it returns
        # from its main: ended by the walk's close, as it is at every ending, it would leave the
        # folder behind. Made in the run's scratch folder, it goes with that.
        temporary = os.path.join(reader.scratch, "tmp")
        os.makedirs(temporary)
        try:
            self.process = reader.start([program, *names], stdout=subprocess.PIPE, stdin=subprocess.PIPE,
                                        env=dict(reader.env, TMPDIR=temporary))
        except OSError as error:
            raise RuntimeError(f"the host does not start: {error}") from None
        self.lines = queue.Queue()
        threading.Thread(target=self.read, daemon=True).start()

    def read(self):
        for raw in self.process.stdout:
            self.lines.put(raw.decode("utf-8", "replace").rstrip("\n").split("\t"))
        self.lines.put(None)

    def next(self, timeout=None):
        try:
            return self.lines.get(timeout=timeout)
        except queue.Empty:
            return []

    def send(self, line):
        self.process.stdin.write(line.encode() + b"\n")
        self.process.stdin.flush()

    def done(self):
        self.send("DONE")

    def answer(self, kind, timeout=10.0):
        """The host's next line of that kind, the focus lines before it set aside."""
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            line = self.next(timeout=max(0.01, end - time.monotonic()))
            if line is None:
                raise RuntimeError("the host ended during a walk")
            if line and line[0] == kind:
                return line[1:]
        return None


def count_masked(text, phrases):
    """How many times each phrase occurs in `text`, longest first, each occurrence counted
    once (a caption inside a longer caption is not counted again)."""
    counts = {}
    for phrase in sorted(set(phrases), key=len, reverse=True):
        pattern = re.compile(r"(?<!\w)" + re.escape(phrase) + r"(?!\w)")
        counts[phrase] = len(pattern.findall(text))
        text = pattern.sub(" \x00 ", text)
    return counts


def is_key_echo(utterance):
    return bool(re.fullmatch(r"((left|right) )?(shift )?tab|(left |right )?shift", normal(utterance)))


def spoken_words(said, title):
    return [s for s in said if not is_key_echo(s) and not (title and normal(s).startswith(normal(title)))]


def says_nothing(said, title):
    return not re.search(r"\w", ROLE_PATTERN.sub(" ", normal(" ".join(spoken_words(said, title)))))


def judge(stop, captions, title):
    """The faults of one stop, from what the reader said there: the key's echo aside, and the
    window's title, which the reader says again whenever the window is activated anew."""
    said = spoken_words(stop["said"], title)
    stop["words"] = said
    text = normal(" ".join(said))
    faults = []
    if says_nothing(said, title):
        faults.append("silent")
    # Captions: said more often than the stop's own name, groups, choice and description (the
    # key that acts for it, "F4: Importa documento del Conduttore.") hold them.
    own = normal(" ".join([stop["name"], *stop["groups"], stop["choice"], stop.get("description", "")]))
    wanted = [normal(c) for c in captions if len(normal(c)) >= 3 and re.search(r"[a-z]", normal(c))]
    heard, allowed = count_masked(text, wanted), count_masked(own, wanted)
    extra = [c for c in heard if heard[c] > allowed.get(c, 0)]
    if extra:
        faults.append("captions")
        stop["extra captions"] = extra
    choice = normal(stop["choice"])
    named = normal(" ".join([stop["name"], *stop["groups"]]))
    if choice and text.count(choice) > 1 + named.count(choice):
        faults.append("choices")
    stop["faults"] = faults


def tab(reader, host, walk, keys="Tab"):
    """Presses the key; returns the stop the focus went to (None if it stayed) and what the
    reader said. A window that has lost the keyboard gets it back, and the key is pressed
    again, twice at most."""
    reader.require_alive("during the walk")
    for attempt in range(4):
        reader.key(keys)
        moved = None
        end = time.monotonic() + 3.0 + 2.0 * attempt
        while time.monotonic() < end:
            line = host.next(timeout=max(0.01, end - time.monotonic()))
            if line is None:
                raise RuntimeError("the host ended during a walk")
            if line and line[0] == "FOCUS":
                moved = focus_of(line)
                end = time.monotonic() + 0.15  # a focus handed on at once
        reader.wait_said("tab")
        reader.settle(limit=30)
        said = reader.take()
        if moved is not None:
            return moved, said
        # The keys no longer reach the window: the host makes it active again.
        host.send("ACTIVATE")
        reader.focus(walk["id"])
        reader.settle(quiet=1.0, limit=120)
        reader.take()
        walk.setdefault("reactivated", []).append(host.answer("ACTIVE"))
    return None, []


def walk_window(reader, host, walk, limit):
    """Tabs through the window until the focus comes back to a stop met already."""
    reader.focus(walk["id"])
    # What made the window (a press of the last one's buttons) may have flooded the reader
    # with events, which it drops until it has caught up: it is let catch up first.
    reader.settle(quiet=0.6, limit=180)
    walk["on showing"] = reader.take()
    stops, order, current = {}, [], walk.pop("initial", None)
    if current:
        stops[current["id"]] = current
        order.append(current["id"])
    for _ in range(limit):
        moved, said = tab(reader, host, walk)
        # A reader that heard nothing of the window and its first stop hears nothing of the
        # rest: the walk would go on for hours to end in "silent" everywhere.
        reader.require_speech("a window shown and the Tab key", "during the walk")
        if moved is None:
            # A window of one stop keeps the focus where it is: nowhere else to go. Its stop
            # is judged by what was said as the window was shown.
            if len(order) == 1 and current is not None:
                current.setdefault("said", walk["on showing"])
            else:
                walk["stuck"] = True
            break
        if says_nothing(said, walk["title"]):
            # Heard once more, reached again from the stop before it, so that words the
            # reader dropped (busy with a flood of events) are not taken for silence.
            back, _ = tab(reader, host, walk, "shift+Tab")
            again, said_again = tab(reader, host, walk)
            if back is not None and again is not None and again["id"] == moved["id"]:
                said = said_again
                moved["heard again"] = True
        moved["said"] = said
        if moved["id"] in stops:
            if stops[moved["id"]].get("said") is None:
                stops[moved["id"]]["said"] = said
            break
        stops[moved["id"]] = moved
        order.append(moved["id"])
    walk["stops"] = [stops[i] for i in order if stops[i].get("said") is not None]
    for stop in walk["stops"]:
        judge(stop, walk["captions"], walk["title"])


def focus_of(line):
    fields = (line + [""] * 9)[:9]
    return {"id": fields[1], "object": fields[2], "class": fields[3], "role": fields[4], "name": fields[5],
            "groups": [g for g in fields[6].split(" > ") if g], "choice": fields[7], "description": fields[8]}


def report(walks, seconds):
    out = []
    kinds = {}
    for walk in walks:
        k = kinds.setdefault(kind_of(walk), {"windows": set(), "walks": 0, "stops": 0, "silent": 0,
                                             "captions": 0, "choices": 0})
        k["windows"].add(walk["label"].split(" after ")[0])
        k["walks"] += 1
        k["stops"] += len(walk["stops"])
        for stop in walk["stops"]:
            for fault in stop["faults"]:
                k[fault] += 1
    total = {f: sum(k[f] for k in kinds.values()) for f in ("walks", "stops", "silent", "captions", "choices")}
    out.append(f"Tab walk: {total['walks']} windows and states, {total['stops']} stops, "
               f"{seconds / 60:.1f} minutes")
    out.append("")
    out.append(f"{'kind':32} {'windows':>7} {'states':>6} {'stops':>6} {'silent':>6} {'captions':>8} {'choices':>7}")
    for name in sorted(kinds):
        k = kinds[name]
        out.append(f"{name:32} {len(k['windows']):7} {k['walks']:6} {k['stops']:6} {k['silent']:6} "
                   f"{k['captions']:8} {k['choices']:7}")
    out.append(f"{'all':32} {sum(len(k['windows']) for k in kinds.values()):7} {total['walks']:6} "
               f"{total['stops']:6} {total['silent']:6} {total['captions']:8} {total['choices']:7}")
    for walk in walks:
        faulty = [s for s in walk["stops"] if s["faults"]]
        if not faulty and not walk.get("stuck"):
            continue
        out.append("")
        out.append(f"{walk['label']} ({walk['class']}){' - the Tab key stopped moving' if walk.get('stuck') else ''}")
        for stop in faulty:
            out.append(f"  {'/'.join(stop['faults'])}: {stop['object'] or stop['class']} ({stop['role']}): "
                       + " | ".join(stop["words"] or ["(nothing)"]))
    return "\n".join(out) + "\n"


def tests_on(build):
    """Whether the build folder is configured with the tests (and so the host)."""
    try:
        with open(os.path.join(build, "CMakeCache.txt"), encoding="utf-8", errors="replace") as f:
            return any(re.fullmatch(r"CASALVO_BUILD_TESTS:BOOL=(ON|1|TRUE|YES)\s*", line, re.I) for line in f)
    except OSError:
        return False


def build_host(build):
    """Builds the host in the build folder. tools/run.sh configures its folder without the
    tests, the host among them: such a folder (or none yet) is configured with them first,
    as tools/test.sh configures it, the rest of its settings kept."""
    if not tests_on(build):
        print(f"tabwalk: configuring {build} with the tests, which bring the host", file=sys.stderr, flush=True)
        configure = ["cmake", "-S", ROOT, "-B", build, "-DCASALVO_BUILD_TESTS=ON"]
        if not os.path.exists(os.path.join(build, "CMakeCache.txt")):
            configure += ["-G", "Ninja", "-DCMAKE_BUILD_TYPE=RelWithDebInfo"]
        step = subprocess.run(configure, capture_output=True, text=True)
        if step.returncode != 0:
            sys.exit(f"{step.stdout}{step.stderr}tabwalk: {build} does not configure with the tests; "
                     "run bash tools/test.sh first, or give --program HOST")
    step = subprocess.run(["cmake", "--build", build, "--target", "casalvo_tabwalkhost"], capture_output=True,
                          text=True)
    if step.returncode != 0:
        sys.exit(f"{step.stdout}{step.stderr}tabwalk: the host casalvo_tabwalkhost does not build in {build}; "
                 "run bash tools/test.sh first, or give --program HOST")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--program", help="a host built already (another tree's), instead of building it")
    parser.add_argument("--json", help="every stop, with what was said, as JSON")
    parser.add_argument("--report", help="the counts and the faulty stops (default: standard output)")
    parser.add_argument("--size", default="1920x1080")
    parser.add_argument("--limit", type=int, default=400, help="most stops walked in one window")
    parser.add_argument("--keep-log", help="a copy of the reader's own log")
    parser.add_argument("--window-manager", action="store_true",
                        help="a window manager (openbox) on the virtual screen, as on a desktop")
    parser.add_argument("names", nargs="*")
    args = parser.parse_args()
    for need in ("Xvfb", "xdotool", "dbus-daemon"):
        if not shutil.which(need):
            sys.exit(f"tabwalk: {need} is missing")
    if orcareader.missing():
        sys.exit(f"tabwalk: {orcareader.missing()}")
    program = args.program or os.path.join(args.build, "tests", "casalvo_tabwalkhost")
    if not args.program:
        build_host(args.build)
    scratch = tempfile.mkdtemp(prefix="casalvo-tabwalk-")
    reader = None
    began = time.monotonic()
    walks, unknown, catalog = [], [], ""
    try:
        reader = Reader(scratch, args.size, args.window_manager)
        began = time.monotonic()
        host = Host(reader, program, args.names)
        walk = None
        while True:
            line = host.next()
            if line is None or line[0] == "END":
                break
            if line[0] == "UNKNOWN":
                unknown.append(line[1])
                catalog = line[2] if len(line) > 2 else ""
            elif line[0] == "WALK":
                walk = {"label": line[1], "class": line[2], "id": line[3], "dialog": line[4] == "dialog",
                        "title": line[5] if len(line) > 5 else "", "captions": []}
            elif line[0] == "CAPTION" and walk:
                walk["captions"].append(line[1])
            elif line[0] == "FOCUS" and walk and "stops" not in walk:
                walk["initial"] = focus_of(line)
            elif line[0] == "READY" and walk:
                # The first focus is told right after READY.
                extra = host.next(timeout=0.3)
                if extra and extra[0] == "FOCUS":
                    walk["initial"] = focus_of(extra)
                walk_window(reader, host, walk, args.limit)
                walks.append(walk)
                print(f"{walk['label']}: {len(walk['stops'])} stops", file=sys.stderr, flush=True)
                host.done()
        # Ended after the last stop, it may not have said all it would have there.
        reader.require_alive("during the walk")
    except RuntimeError as error:
        sys.exit(f"tabwalk: {error}")
    finally:
        if reader:
            reader.close()
            if args.keep_log and os.path.exists(reader.log):
                shutil.copy(reader.log, args.keep_log)
        shutil.rmtree(scratch, ignore_errors=True)
    if unknown:
        sys.exit(f"tabwalk: {', '.join(unknown)}: no such window in the program's catalog, nothing walked; "
                 "a window that a button opens (help, a search, a numbering dialog...) is walked from the "
                 f"window whose button opens it. The catalog's windows: {catalog}")
    if not walks:
        sys.exit("tabwalk: no window was walked (the host ended before showing one)")
    seconds = time.monotonic() - began
    text = report(walks, seconds)
    if args.json:
        with open(args.json, "w") as f:
            json.dump({"seconds": seconds, "walks": walks}, f, ensure_ascii=False, indent=1)
    if args.report:
        with open(args.report, "w") as f:
            f.write(text)
    else:
        sys.stdout.write(text)
    # Every stop silent is no finding about the program: the reader heard nothing of it.
    stops = [stop for walk in walks for stop in walk["stops"]]
    if stops and all("silent" in stop["faults"] for stop in stops):
        sys.exit(f"tabwalk: the screen reader said nothing at any of the {len(stops)} stops: it is not "
                 "listening to the program (its bus, or its settings), and the counts above mean nothing")


if __name__ == "__main__":
    main()
