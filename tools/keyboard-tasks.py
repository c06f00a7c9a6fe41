#!/usr/bin/env -S --block-signal=HUP,INT,TERM /usr/bin/python3
"""Does the work of eight tasks with the keyboard alone on the real program, under a virtual
X screen (Xvfb), and says for each the keys pressed and whether it was finished: a receipt
saved, a tenant saved, a letter's document made, a contract exported, a due date saved, an
invoice with an exempt row on its second page saved, an F24 printed, an RLI quadro B filled.
A task not finished makes the run fail (exit status 1).

    tools/keyboard-tasks.py [--program DIR] [--listen] [--task NAME ...] [--shots DIR]
                            [--window-manager]

--program DIR  the folder with casalvo and its companion files (default build/bin); each task
               runs in a fresh copy of it
--listen       runs a screen reader (Debian's orca, speech off, as a process named
               casalvo-orca beside one the user may run) and prints what it says after
               each step; a task it says nothing in makes the run fail (exit status 1),
               and so does a reader that ends at once or says nothing of the first window
               (within a minute), or ends during a task (at its next step), with the
               reader's own words
--task NAME    only these tasks (receipt, tenant, letter, contract, duedate, invoice, f24, rli);
               also receipt-by-f6, a walk along a receipt's toolbar to listen to, and
               tenant-by-tab and duedate-by-tab, the way the Tab order gives without the keys
--shots DIR    a PNG of the screen at the end of each task
--window-manager
               runs a window manager (openbox) on the virtual screen, which gives a window
               the keyboard as it opens and the one below as it closes, as a desktop does

No pointer is used. A window that opens is given the keyboard as a desktop would give it
(which, without a window manager, nothing else does), not counted as a key. Needs Xvfb and
xdotool (bash tools/deps.sh --tests), ImageMagick's import for --shots, dbus-daemon,
at-spi2-core and orca for --listen, and openbox for --window-manager.
"""

# Ctrl+C, SIGTERM and SIGHUP are held back from the first line on (and from this one, when the
# tool is run as `python3 tools/keyboard-tasks.py`): this process only waits for the one that
# does the tasks, and takes them as they come (waiter.py).
import signal

signal.pthread_sigmask(signal.SIG_BLOCK, (signal.SIGHUP, signal.SIGINT, signal.SIGTERM))

import waiter  # noqa: E402

waiter.work_in_child("keyboard-tasks")

import argparse
import os
import re
import secrets
import shutil
import subprocess
import sys
import tempfile
import time

import orcareader
from orcareader import Reader

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PASSWORD = "girasolebianco"
START = " Casalvo 2.0"


def key(*names):
    return [("key", n) for n in names]


def typed(text):
    return [("type", text)]


def window(title):
    return [("window", title)]


def login():
    return window(" Casalvo 2.0 - Accesso") + typed(PASSWORD) + key("Return") + window(START)


def tile(tabs):
    """From the start window, the tile caption `tabs` Tab presses along, pressed with Space."""
    return key(*(["Tab"] * tabs)) + key("space")


def exists_with(name, minimum=1, text=None):
    def check(folder):
        path = os.path.join(folder, name)
        if not os.path.exists(path) or os.path.getsize(path) < minimum:
            return False
        if text is None:
            return True
        with open(path, "rb") as f:
            return text.encode("cp1252") in f.read()
    check.describe = f"{name}" + (f" holding \"{text}\"" if text else "")
    return check


def any_new(pattern):
    def check(folder):
        return any(re.fullmatch(pattern, n) for n in os.listdir(folder))
    check.describe = f"a file {pattern}"
    return check


MESSAGE = "Casalvo 2.0"  # the title of the program's message boxes


def ok():
    """A message box answered: it gets the keyboard as a desktop gives it, Return is its OK."""
    return window(MESSAGE) + key("Return")


def returns(n):
    return key(*(["Return"] * n))


RECEIPTS = " Casalvo 2.0 - Archivio ricevute d'affitto anno 2026"
INVOICES = " Casalvo 2.0 - Archivio fatture d'affitto anno 2026"
TAX_FORMS = " Casalvo 2.0 - Compilazione e stampa Modello F24 ELIDE e Modello RLI"

# Each task: its steps from the login window, and what finished work leaves in the program's
# folder (or, for a printout, in the home folder the print dialog writes its file to). After
# the password the start window has the focus on its first tile; Tab goes along the tiles.
TASKS = {
    # The year window opens 2026 with Return, Return; Ctrl+N proposes the number and the date
    # and puts the focus on the first field; Return runs along the fields.
    "receipt": (login() + tile(7) + window(" Casalvo 2.0 - Emissione Ricevute d'Affitto") + returns(2) +
                window(RECEIPTS) + key("ctrl+n") + returns(5) + typed("Rossi") + returns(3) +
                typed("Bianchi") + returns(5) + typed("Canone di marzo") + returns(1) + typed("650") +
                key("ctrl+s") + ok(),
                exists_with("2026.ric", text="Bianchi")),
    # A new card puts the focus on its required field.
    "tenant": (login() + tile(2) + window(" Casalvo 2.0 - Anagrafica Conduttori") + key("ctrl+n") +
               typed("Bianchi") + key("ctrl+s") + ok(),
               exists_with("Conduttori.pro", text="Bianchi")),
    # The letter menu has the focus on its first letter; the export window's default button
    # writes the document.
    "letter": (login() + tile(4) + window(" Casalvo 2.0 - Corrispondenza del Locatore") + key("space") +
               window(" Casalvo 2.0 - Corrispondenza del Locatore") + typed("Mario Rossi") +
               key("ctrl+shift+e") + window(" Esporta e stampa lettera del Locatore") + key("Return") + ok(),
               exists_with("Lettera_adesione_a_cedolare_secca.rtf", text="Mario Rossi")),
    # The contract's export window starts on "Annulla": Tab, then Space on "Esporta e stampa".
    "contract": (login() + tile(3) + window(" Casalvo 2.0 - Contratti di locazione") + key("space") +
                 window(" Casalvo 2.0 - Contratti di locazione") + typed("Mario Rossi") +
                 key("ctrl+shift+e") + window(" Esporta e stampa contratto di locazione") + key("Tab", "space") +
                 ok(),
                 exists_with("Contratto_locazione_uso_abitativo.rtf", text="Mario Rossi")),
    # Return takes the year 2026 to "Apri", Space opens the record page with the focus on the
    # day; the day and the month are chosen with the arrow keys (they take no typing); Return
    # runs along the fields (the hour and minutes start at 00).
    "duedate": (login() + tile(9) + window(" Casalvo 2.0 - Scadenzario pagamenti") + returns(1) + key("space") +
                key("Down", "Down", "Down") + returns(1) + key("Down", "Down", "Down") + returns(3) +
                typed("10") + returns(1) +
                typed("Bianchi Mario") + returns(3) + typed("Appartamento di via Roma 1") + returns(6) +
                typed("Rossi Luigi") + returns(1) + typed("Canone di marzo") + key("ctrl+s") + ok(),
                exists_with("2026.sca", text="Bianchi Mario")),
    # Ctrl+N puts the focus on the client; Alt+PgDown turns to rows 6 to 10 with the focus on
    # row 6, whose Return runs along it to its exempt box.
    "invoice": (login() + tile(8) + window(" Casalvo 2.0 - Emissione Fatture d'Affitto") + returns(2) +
                window(INVOICES) + key("ctrl+n") + typed("Bianchi Mario") + key("alt+Next") + typed("2") +
                returns(1) + typed("A1") + returns(1) + typed("Spese condominiali") + returns(1) +
                typed("100") + returns(2) + key("space") + key("ctrl+s") + ok(),
                exists_with("2026.fat", text="Spese condominiali")),
    # The tax forms' menu has the focus on the F24; Ctrl+P asks to print, and the desktop's print
    # dialog prints (to a file, on a screen without printers).
    "f24": (login() + tile(5) + window(TAX_FORMS) + key("space") +
            window(" Casalvo 2.0 - Compilazione e stampa Modello F24 ELIDE") + typed("Banca Intesa") +
            key("ctrl+p") + window("Stampa Modello F24 ELIDE") + key("Return") + window("Stampa") +
            key("Return"),
            exists_with("../home/Modello F24 ELIDE.pdf")),
    # The taxpayer's code, F4 in the date for today's, Alt+B for quadro B with the focus on its
    # first field (the landlord's number), Return to the landlord's surname.
    "rli": (login() + tile(5) + window(TAX_FORMS) + key("Tab", "space") +
            window(" Casalvo 2.0 - Compilazione e stampa Modello RLI") + typed("RSSMRA80A01H501U") +
            returns(2) + key("F4") + key("alt+b") + typed("1") + returns(2) + typed("Rossi") +
            key("ctrl+s") + ok(),
            exists_with("RLI.pro", text="Rossi")),
}

# The best a keyboard could do before the toolbars had keys, where a toolbar was in the Tab
# order (the registry cards and the scheduler): Space on "Nuovo", where a card opens, and
# Shift+Tab back along the toolbar to "Salva".
TASKS["tenant-by-tab"] = (login() + tile(2) + window(" Casalvo 2.0 - Anagrafica Conduttori") + key("space") +
                          typed("Bianchi") + key(*(["shift+Tab"] * 14)) + key("space") + ok(),
                          TASKS["tenant"][1])
# Not a task of work but a walk to listen to: a receipt's toolbar and pictures by F6, along
# them by the arrows, and back to the field by Esc.
TASKS["receipt-by-f6"] = (login() + tile(7) + window(" Casalvo 2.0 - Emissione Ricevute d'Affitto") +
                          returns(2) + window(RECEIPTS) + key("ctrl+n") + key("F6", "Right", "Right", "Left") +
                          key("F6", "Right", "F6", "shift+F6", "Escape", "F4"),
                          exists_with("2026.ric", 0))
# The scheduler's record page has its buttons after its fields: Tab from the reason, past the
# last four fields, to "Salva".
TASKS["duedate-by-tab"] = (TASKS["duedate"][0][:-len(key("ctrl+s") + ok())] + key(*(["Tab"] * 8)) +
                           key("space") + ok(), TASKS["duedate"][1])


class Screen:
    def __init__(self, listen, manager):
        self.scratch = tempfile.mkdtemp(prefix="casalvo-keys-")
        self.started = []
        self.reader = None
        # The reader brings its own screen and buses; without it, a bare screen.
        try:
            self.reader = Reader(self.scratch, "1280x1024", manager) if listen else None
        except BaseException:
            shutil.rmtree(self.scratch, ignore_errors=True)
            raise
        if self.reader:
            self.env = self.reader.env
            self.home = self.env["HOME"]
            return
        # Every process of a bare screen's run carries a mark of its own, as the reader's do:
        # `close` ends them all, also one that detached.
        self.mark = f"CASALVO_KEYS_RUN={os.getpid()}-{secrets.token_hex(8)}"
        self.env = dict(os.environ)
        self.env.update([self.mark.split("=", 1)])
        try:
            self.env["DISPLAY"] = orcareader.virtual_screen(self.start_screen, "1280x1024")
            if manager:
                orcareader.window_manager(self.start_screen, self.env, self.scratch)
        except BaseException:
            self.close()
            raise
        # A home of its own: the print dialog's file goes there.
        self.home = os.path.join(self.scratch, "home")
        os.makedirs(self.home)
        self.env["HOME"] = self.home

    def start_screen(self, command, env=None, **more):
        self.started.append(subprocess.Popen(command, env=self.env if env is None else env,
                                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, **more))
        return self.started[-1]

    def heard(self):
        """What the reader said since the last call, once it has finished saying it."""
        if not self.reader:
            return []
        self.reader.require_alive("during the task")
        self.reader.settle(quiet=0.5, limit=30)
        return [f"'{s}'" for s in self.reader.take()]

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *args], env=self.env, stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, text=True).stdout.strip()

    # A window shows within a second or two; the limit is for a machine so loaded that it
    # shows many seconds late.
    def find(self, title, timeout=60):
        # Titles are matched whole; the program starts some with a blank.
        pattern = "^ ?" + re.sub(r"([][\\/$*.^])", r"\\\1", title.lstrip()) + "$"
        end = time.time() + timeout
        while time.time() < end:
            ids = self.xdotool("search", "--onlyvisible", "--name", pattern).split()
            if ids:
                return ids[-1]
            time.sleep(0.1)
        return None

    def close(self, program=None):
        """Ends the program, then the reader and the screen."""
        first = [program] if program else []
        if self.reader:
            self.reader.close(first)
        else:
            waiter.end_processes(first, self.mark)
            for process in self.started:
                process.poll()
        shutil.rmtree(self.scratch, ignore_errors=True)


def run(name, program, listen, shots, manager):
    """Does the task; returns whether it was finished and, listening, whether the reader said
    anything at all."""
    steps, check = TASKS[name]
    screen = Screen(listen, manager)
    app = None
    pressed, report, stuck = [], [], None
    pause = 1.2 if listen else 0.5
    # Whatever stops the task, the program fails to start among them, the screen and the
    # reader are closed: a reader left running makes every later run wait for it.
    try:
        folder = os.path.join(screen.scratch, "Casalvo")
        os.makedirs(folder)
        for f in ("casalvo", "casalvo_sound.so", "casalvo_pdfinfo.so", "unins000.dll", "Guida.pdf"):
            if os.path.exists(os.path.join(program, f)):
                shutil.copy(os.path.join(program, f), folder)
        try:
            app = subprocess.Popen(["./casalvo"], cwd=folder, env=screen.env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        except OSError as error:
            raise RuntimeError(f"the program does not start from {program}: {error}") from None
        time.sleep(1)
        for kind, arg in steps:
            if kind == "window":
                wid = screen.find(arg)
                if not wid:
                    stuck = f"no window \"{arg}\""
                    break
                screen.xdotool("windowfocus", "--sync", wid)
                time.sleep(pause)
                report.append((f"[window \"{arg}\" has the keyboard]", screen.heard()))
                if listen and len(report) == 1:
                    # A reader that said nothing of the first window says nothing of the rest.
                    screen.reader.require_speech(f"the window \"{arg}\" was given the keyboard", "during the task")
                continue
            if kind == "wait":
                time.sleep(float(arg))
                continue
            if kind == "key":
                screen.xdotool("key", arg)
                pressed.append(arg)
            elif kind == "type":
                screen.xdotool("type", "--delay", "60" if listen else "20", arg)
                pressed.append(f"\"{arg}\"")
            time.sleep(pause)
            report.append((pressed[-1], screen.heard()))
        time.sleep(pause)
        if listen:
            # Ended after the last step, it still did not hear the task to its end.
            screen.reader.require_alive("during the task")
        if shots:
            os.makedirs(shots, exist_ok=True)
            subprocess.run(["import", "-window", "root", os.path.join(shots, name + ".png")], env=screen.env)
        done = stuck is None and check(folder)
    finally:
        screen.close(app)
    keys = sum(1 if not k.startswith('"') else len(k) - 2 for k in pressed)
    print(f"## {name}: {'finished' if done else 'NOT finished'} ({check.describe})"
          + (f"; stopped: {stuck}" if stuck else ""))
    print(f"   {len(pressed)} steps, {keys} keys: {' '.join(pressed)}")
    if listen:
        for step, said in report:
            print(f"   {step}")
            for line in said:
                print(f"      > {line}")
    heard = any(said for _, said in report)
    if listen and not heard:
        print(f"keyboard-tasks: the screen reader said nothing during {name}: it is not listening to the "
              "program (its bus, or its settings)", file=sys.stderr, flush=True)
    return done, heard


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", default=os.path.join(ROOT, "build", "bin"))
    parser.add_argument("--listen", action="store_true")
    parser.add_argument("--task", nargs="*", default=[t for t in TASKS if "-by-" not in t])
    parser.add_argument("--shots")
    parser.add_argument("--window-manager", action="store_true")
    args = parser.parse_args()
    for need in ("Xvfb", "xdotool"):
        if not shutil.which(need):
            sys.exit(f"keyboard-tasks: {need} is missing (bash tools/deps.sh --tests)")
    if args.listen and orcareader.missing():
        sys.exit(f"keyboard-tasks: --listen needs a screen reader: {orcareader.missing()}")
    try:
        results = [run(t, os.path.abspath(args.program), args.listen, args.shots, args.window_manager)
                   for t in args.task]
    except RuntimeError as error:
        sys.exit(f"keyboard-tasks: {error}")
    print(f"{sum(done for done, _ in results)} of {len(results)} tasks finished")
    failures = []
    unfinished = [t for t, (done, _) in zip(args.task, results) if not done]
    if unfinished:
        failures.append(f"not finished: {', '.join(unfinished)}")
    if args.listen and not all(heard for _, heard in results):
        failures.append("the screen reader was silent in "
                        f"{sum(not heard for _, heard in results)} of {len(results)} tasks")
    if failures:
        sys.exit("\n".join(f"keyboard-tasks: {f}" for f in failures))


if __name__ == "__main__":
    main()
