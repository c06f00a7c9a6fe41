#!/usr/bin/python3
"""The program started as a user starts it, on a screen smaller than its start window: the
built `casalvo` in a fresh program folder, on the screen it is given, with an accessibility
bus. After the first-access password, the start window lies within the screen, and Tab
brings each of its controls into view, the last one ("Esci dal programma", in the bottom
right corner) included: what does not fit scrolls. The windows' own tests build them in a
test program, with the fitting installed by the test: only this one finds the program's own
start-up leaving it out, and the start window cut off by the screen. Run by accessibility_bus.py --screen WxH, which gives the screen, the session and
the accessibility bus. Needs xdotool, xwininfo and the AT-SPI typelib (gir1.2-atspi-2.0).

    start_fits_screen.py PROGRAM_DIR
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

warnings.simplefilter("ignore", DeprecationWarning)

PROGRAM_FILES = ("casalvo", "casalvo_sound.so", "casalvo_pdfinfo.so", "unins000.dll", "Guida.pdf")
PASSWORD = "girasolebianco"
LOGIN_TITLE = " Casalvo 2.0 - Accesso"
START_TITLE = " Casalvo 2.0"
LAST_CONTROL = "Esci dal programma"
# Waits end as soon as what they wait for has happened; only a fault reaches these.
WINDOW_LIMIT = 120
FOCUS_LIMIT = 60
# Far more Tab stops than the start window has: a focus that never reaches its last control
# is a fault, not a long walk.
MAX_TABS = 60


class Failure(Exception):
    pass


def wait_for(what, limit, check, step=0.1):
    deadline = time.monotonic() + limit
    while True:
        got = check()
        if got:
            return got
        if time.monotonic() > deadline:
            raise Failure(f"{what}: not within {limit} s")
        time.sleep(step)


def visible_window(title, program):
    """The X id of the shown window titled exactly `title`, once there."""
    pattern = "^" + re.escape(title) + "$"

    def find():
        if program.poll() is not None:
            raise Failure(f"the program ended (status {program.returncode}) before \"{title}\" was shown")
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", pattern],
                               capture_output=True, text=True).stdout.split()
        return found[-1] if found else None

    return wait_for(f"the window \"{title}\"", WINDOW_LIMIT, find)


def geometry(window):
    """(x, y, width, height) of an X window on the screen, or of the screen ("-root")."""
    info = subprocess.run(["xwininfo", window] if window == "-root" else ["xwininfo", "-id", window], capture_output=True, text=True, check=True).stdout
    value = {key: int(re.search(rf"{key}:\s*(-?\d+)", info).group(1))
             for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")}
    return (value["Absolute upper-left X"], value["Absolute upper-left Y"], value["Width"], value["Height"])


def within(inner, outer):
    x, y, w, h = inner
    ox, oy, ow, oh = outer
    return x >= ox and y >= oy and x + w <= ox + ow and y + h <= oy + oh


def in_view(control, window):
    """Whether a control is seen in the window: whole, or, where it is wider or taller than the
    window, from its beginning (its start within the window, as a reader begins it)."""
    for start, length, window_start, window_length in ((control[0], control[2], window[0], window[2]),
                                                       (control[1], control[3], window[1], window[3])):
        if start < window_start or start >= window_start + window_length:
            return False
        if length <= window_length and start + length > window_start + window_length:
            return False
    return True


def show(rect):
    x, y, w, h = rect
    return f"{w}x{h} at {x},{y}"


def start_frame(program):
    """The start window's object on the accessibility bus, once the program has put it there."""

    def find():
        if program.poll() is not None:
            raise Failure(f"the program ended (status {program.returncode})")
        desktop = Atspi.get_desktop(0)
        for a in range(desktop.get_child_count()):
            try:
                app = desktop.get_child_at_index(a)
                for w in range(app.get_child_count()):
                    frame = app.get_child_at_index(w)
                    if frame.get_name() == START_TITLE:
                        return frame
            except GLib.Error:
                continue  # a program leaving the bus meanwhile
        return None

    return wait_for("the start window on the accessibility bus", WINDOW_LIMIT, find)


def focused(frame):
    """The objects of the window that hold the focus: {place in the window: object}. A place is
    the path of child indexes from the window, which tells two controls of one name apart."""
    found = {}
    stack = [((), frame)]
    while stack:
        place, obj = stack.pop()
        try:
            if obj.get_state_set().contains(Atspi.StateType.FOCUSED):
                found[place] = obj
            stack.extend((place + (i,), obj.get_child_at_index(i)) for i in range(obj.get_child_count()))
        except GLib.Error:
            continue  # an object gone meanwhile
    return found


def run(program_dir):
    screen = geometry("-root")
    width, height = screen[2], screen[3]
    scratch = tempfile.mkdtemp(prefix="casalvo-startfits-")
    program = None
    try:
        folder = os.path.join(scratch, "Casalvo")
        os.makedirs(folder)
        for name in PROGRAM_FILES:
            shutil.copy2(os.path.join(program_dir, name), folder)
        home = os.path.join(scratch, "home")
        os.makedirs(home)
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_CACHE_HOME=os.path.join(home, ".cache"), XDG_DATA_HOME=os.path.join(home, ".local/share"))
        if Atspi.init() not in (0, 1):
            raise Failure("no accessibility bus (run by accessibility_bus.py)")
        program = subprocess.Popen([os.path.join(folder, "casalvo")], cwd=folder, env=env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

        login = visible_window(LOGIN_TITLE, program)
        subprocess.run(["xdotool", "windowfocus", "--sync", login], check=False)
        subprocess.run(["xdotool", "type", "--delay", "20", PASSWORD], check=True)
        subprocess.run(["xdotool", "key", "Return"], check=True)
        start = visible_window(START_TITLE, program)
        placed = geometry(start)
        print(f"the start window: {show(placed)} on a {width}x{height} screen")
        if not within(placed, screen):
            raise Failure(f"the start window ({show(placed)}) does not lie within the {width}x{height} screen")

        # The keyboard in the start window; each Tab moves the focus to the next control, which
        # must come into view, up to the last. A Tab is done once another control holds the focus.
        frame = start_frame(program)
        subprocess.run(["xdotool", "windowfocus", "--sync", start], check=False)
        out_of_view = []
        for _ in range(MAX_TABS):
            before = set(focused(frame))
            subprocess.run(["xdotool", "key", "Tab"], check=True)
            now = wait_for("the focus to move on Tab", FOCUS_LIMIT,
                           lambda: {p: o for p, o in focused(frame).items() if p not in before})
            control = next(iter(now.values()))
            try:
                name = control.get_name()
                extents = control.get_extents(Atspi.CoordType.SCREEN)
            except GLib.Error:
                continue  # it lost the focus and went meanwhile: the next Tab goes on
            place = (extents.x, extents.y, extents.width, extents.height)
            if not in_view(place, placed):
                out_of_view.append(f"\"{name}\" ({show(place)})")
            if name == LAST_CONTROL:
                print(f"\"{LAST_CONTROL}\" has the focus, {show(place)}")
                break
        else:
            raise Failure(f"{MAX_TABS} Tabs never reached \"{LAST_CONTROL}\"")
        if out_of_view:
            raise Failure(f"out of the start window ({show(placed)}) with the focus: " + ", ".join(out_of_view))
        return 0
    except Failure as failure:
        print(f"FAIL: {failure}")
        return 1
    finally:
        if program is not None and program.poll() is None:
            program.terminate()
            try:
                program.wait(timeout=30)
            except subprocess.TimeoutExpired:
                program.kill()
                program.wait()
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(run(sys.argv[1]))
