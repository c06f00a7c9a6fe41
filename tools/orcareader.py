"""A real screen reader for the tools that listen to the program: Debian's orca, its speech
off, on a virtual screen of its own (Xvfb) with its own session and accessibility buses and a
home of its own for its settings (every XDG folder of the caller's environment is replaced by
one in that home, so that the user's own reader settings are neither read nor written). What
it would say is read from its debug file as it grows, one utterance an item. A reader that
ends at once, or has not begun listening within READY_LIMIT seconds, fails the start with a
RuntimeError quoting what it wrote on its standard output and error (`own_words`); so does
`require_alive` once it has ended later. It runs as casalvo-orca, beside a reader the user may
run (orcaloader.py). Every process the reader's run starts, also those that buses start for
it, ends with `close` (and, however the tool ends, with the tool: see waiter.py).
Needs Xvfb, xdotool, dbus-daemon, at-spi2-core and orca.

For the tools' own tests, CASALVO_READER names a program run in place of orca (a stand-in
that fails as a reader can) and CASALVO_READER_READY_LIMIT sets the wait for it to begin
listening."""

import os
import re
import secrets
import shutil
import signal
import subprocess
import threading
import time

import waiter

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
LOADER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "orcaloader.py")
PROGRAM = os.environ.get("CASALVO_READER") or "orca"
# How long orca may take to begin listening: some 6 s, screen and buses included, on a
# machine loaded by builds. A reader that has not begun by then will not.
READY_LIMIT = float(os.environ.get("CASALVO_READER_READY_LIMIT") or 30)
# What orca logs once it is listening to the accessibility bus.
READY_MARK = b"ORCA: Starting registry"

def window_manager(start, env, scratch):
    """Starts a window manager (Debian's openbox, its settings as installed) on the screen of
    `env` with `start` (a Popen-like function taking `env`), and waits until it manages the
    screen: it gives a window the keyboard when it opens and the one below when it closes, as
    a desktop does. Its log goes into `scratch`."""
    if not shutil.which("openbox"):
        raise RuntimeError("a window manager needs openbox (apt-get install openbox)")
    start(["openbox", "--sm-disable", "--config-file", "/etc/xdg/openbox/rc.xml"],
          env=dict(env, XDG_CACHE_HOME=os.path.join(scratch, "openbox")))
    # Managed once the screen has desktops, which only a window manager gives it.
    end = time.monotonic() + 30
    while time.monotonic() < end:
        if subprocess.run(["xdotool", "get_num_desktops"], env=env, stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL).returncode == 0:
            return
        time.sleep(0.1)
    raise RuntimeError("the window manager (openbox) did not manage the screen within 30 s")


def virtual_screen(start, size):
    """Starts Xvfb with `start` (a Popen-like function) and returns its display name. The
    screen takes the first free number itself and tells it once it takes clients: two runs
    started at once never pick the same one."""
    ready, told = os.pipe()
    try:
        start(["Xvfb", "-displayfd", str(told), "-screen", "0", f"{size}x24", "-nolisten", "tcp"], pass_fds=(told,))
    finally:
        os.close(told)
    with os.fdopen(ready) as said:
        number = said.readline().strip()
    if not number:
        raise RuntimeError("the virtual screen (Xvfb) did not start")
    return f":{number}"


def how_ended(status):
    """An exit status as Popen gives it, in words."""
    if status is not None and status < 0:
        try:
            return f"killed by {signal.Signals(-status).name}"
        except ValueError:
            return f"killed by signal {-status}"
    return f"exit status {status}"


def normal(text):
    return " ".join(text.replace("\u2019", "'").split()).lower()


def missing():
    """Why the reader cannot run here, or None."""
    if PROGRAM == "orca":
        return None if shutil.which("orca") else "orca is missing (apt-get install orca)"
    return None if shutil.which(PROGRAM) else f"the reader CASALVO_READER names, {PROGRAM}, is not there"


class Reader:
    """Orca on its own session and accessibility buses, on a virtual screen, with a home
    of its own for its settings; what it would say is read from its debug file."""

    def __init__(self, scratch, size, manager=False):
        self.scratch = scratch
        self.processes = []
        # How many of `processes` are the screen and the buses, started before the reader.
        self.infrastructure = 0
        # Every process of the run carries this mark in its environment, also those that
        # detach or that a bus starts (the accessibility bus's daemon, its registry, what the
        # reader spawns): `close` ends them all, and only them.
        self.mark = f"CASALVO_READER_RUN={os.getpid()}-{secrets.token_hex(8)}"
        try:
            self.begin(size, manager)
        except BaseException:
            self.close()
            raise

    def begin(self, size, manager):
        scratch = self.scratch
        home, runtime = os.path.join(scratch, "home"), os.path.join(scratch, "run")
        os.makedirs(home)
        os.makedirs(runtime, mode=0o700)
        # orca reads and writes its settings in $XDG_DATA_HOME/orca: left as the caller's, it
        # would change the user's own reader.
        self.env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=runtime, LANG="C.UTF-8",
                        LC_ALL="C.UTF-8", QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                        XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                        XDG_CONFIG_HOME=os.path.join(home, ".config"),
                        XDG_CACHE_HOME=os.path.join(home, ".cache"),
                        XDG_STATE_HOME=os.path.join(home, ".local", "state"))
        self.env.pop("QT_ACCESSIBILITY", None)
        name, value = self.mark.split("=", 1)
        self.env[name] = value
        self.env["DISPLAY"] = virtual_screen(self.start, size)
        if manager:
            window_manager(self.start, self.env, scratch)
        bus = self.start(["dbus-daemon", "--session", "--nofork", "--print-address=1"], stdout=subprocess.PIPE)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().decode().strip()
        self.start([LAUNCHER, "--launch-immediately"])
        self.infrastructure = len(self.processes)
        time.sleep(1)
        # What it would say is in its log, which a thread reads as it grows.
        self.log = os.path.join(scratch, "orca.log")
        self.said, self.activity, self.taken = [], time.monotonic(), 0
        self.lock = threading.Lock()
        self.output = os.path.join(scratch, "orca.out")
        with open(self.output, "wb") as out:
            self.orca = self.start(["/usr/bin/python3", LOADER, shutil.which(PROGRAM), "--disable=speech",
                                    f"--debug-file={self.log}"], stdout=out, stderr=subprocess.STDOUT)
        if not self.wait_ready():
            if self.alive():
                raise RuntimeError(f"the screen reader (orca) runs but had not begun listening after "
                                   f"{READY_LIMIT:g} s (no \"{READY_MARK.decode()}\" in its log {self.log})"
                                   + self.own_words())
            raise RuntimeError(f"the screen reader (orca) ended before it began listening, "
                               f"{how_ended(self.orca.returncode)}" + self.own_words())
        threading.Thread(target=self.keep, daemon=True).start()
        self.settle()
        self.take()
        self.ready = self.taken

    def wait_ready(self, limit=READY_LIMIT):
        """Whether the reader began listening within `limit` seconds; False as soon as it ends."""
        end = time.monotonic() + limit
        while time.monotonic() < end:
            if not self.alive():
                return False
            try:
                with open(self.log, "rb") as log:
                    if READY_MARK in log.read():
                        return True
            except FileNotFoundError:
                pass
            time.sleep(0.1)
        return False

    def alive(self):
        return self.orca.poll() is None

    def own_words(self):
        """What the reader wrote on its standard output and error, for a message saying why it
        failed: its last lines, indented."""
        try:
            with open(self.output, "rb") as f:
                lines = f.read().decode("utf-8", "replace").strip().splitlines()
        except OSError:
            lines = []
        if not lines:
            return "; it wrote nothing on its standard output and error"
        return "; it said:\n" + "\n".join("  " + line for line in lines[-20:])

    def require_alive(self, during):
        """Fails, with the reader's own words, once it has ended: what it said until then is
        not all it would have said."""
        if not self.alive():
            raise RuntimeError(f"the screen reader (orca) ended {during}, {how_ended(self.orca.returncode)}"
                               + self.own_words())

    def require_speech(self, after, during):
        """Fails, with the reader's own words, when it has said nothing since it was ready,
        after `after` (the first things a listening reader speaks of): it is not listening to
        the program, and waiting longer hears nothing more. Ended, it fails as having ended
        `during`."""
        self.require_alive(during)
        if not self.spoke():
            raise RuntimeError(f"the screen reader said nothing after {after}: it is not listening to the "
                               f"program (its bus, or its settings)" + self.own_words())

    def spoke(self):
        """Whether the reader has said anything since it was ready."""
        with self.lock:
            return len(self.said) > self.ready

    def keep(self):
        with open(self.log, "rb") as log:
            pending = b""
            while True:
                data = log.read(65536)
                if not data:
                    time.sleep(0.02)
                    continue
                pending += data
                lines = pending.split(b"\n")
                pending = lines.pop()
                with self.lock:
                    self.activity = time.monotonic()
                    for raw in lines:
                        m = re.search(r"SPEECH OUTPUT: (.*)", raw.decode("utf-8", "replace"))
                        if not m:
                            continue
                        text = re.sub(r" *\{'established'.*$", "", m.group(1)).strip()
                        if len(text) >= 2 and text[0] == text[-1] and text[0] in "'\"":
                            text = text[1:-1]
                        if text.strip():
                            self.said.append(text)

    def start(self, command, stdout=subprocess.DEVNULL, stdin=None, stderr=subprocess.DEVNULL, env=None, **more):
        """Starts a process of the run, with the run's environment or `env` (which must keep
        the run's mark)."""
        process = subprocess.Popen(command, env=self.env if env is None else env, stdout=stdout, stdin=stdin,
                                   stderr=stderr, **more)
        self.processes.append(process)
        return process

    def settle(self, quiet=0.3, limit=10.0):
        """Waits until the reader has logged nothing for `quiet` seconds."""
        end = time.monotonic() + limit
        while time.monotonic() < end:
            with self.lock:
                idle = time.monotonic() - self.activity
            if idle >= quiet:
                return
            time.sleep(0.03)

    def wait_said(self, words, limit=3.0):
        """Waits until the reader has said `words` (the key it echoes) since the last take."""
        end = time.monotonic() + limit
        while time.monotonic() < end:
            with self.lock:
                if any(normal(s) == words for s in self.said[self.taken:]):
                    return True
            time.sleep(0.02)
        return False

    def take(self):
        """What the reader said since the last call, one utterance an item."""
        with self.lock:
            said = self.said[self.taken:]
            self.taken = len(self.said)
        return said

    def key(self, name):
        subprocess.run(["xdotool", "key", name], env=self.env)

    def focus(self, window_id):
        """Gives the window the keyboard. Without a window manager, xdotool may wait for ever
        for the window to become active: it is given 5 s each time, and the walk then finds
        out whether the keys reach the window (a loaded machine may take longer)."""
        for how in ("windowactivate", "windowfocus"):
            try:
                subprocess.run(["xdotool", how, "--sync", window_id], env=self.env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, timeout=5)
            except subprocess.TimeoutExpired:
                pass

    def close(self, first=()):
        """Ends the run: the reader, what was started after it and `first` (the caller's
        program) first, while the screen and the buses they talk to are there, then whatever
        else carries the run's mark."""
        waiter.end_processes([*first, *self.processes[self.infrastructure:]], self.mark)
        for process in self.processes:
            process.poll()
