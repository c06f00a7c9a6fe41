#!/usr/bin/python3
"""The program started as a user starts it, on a screen smaller than its windows: the built
`casalvo` in a fresh program folder, on the screen it is given, with an accessibility bus. It
checks what `main` installs for every window, which the windows' own tests install for
themselves: only this test finds the program's own start-up leaving a part of it out.
- The fitting: after the first-access password, the start window lies within the screen, and
  Tab brings each of its controls into view, the last one ("Esci dal programma", in the bottom
  right corner) included: what does not fit scrolls.
- The wheel: in the residential lease, reached by keys from the start window ("CONTRATTI",
  then its first kind), real notches of the wheel over a province drop-down that has not the
  keyboard scroll the lease's fields, change no drop-down, and leave the keyboard in the
  field that has it.
Run by accessibility_bus.py --screen WxH, which gives the screen, the session and the
accessibility bus. Needs xdotool, xwininfo and the AT-SPI typelib (gir1.2-atspi-2.0).

    program_start.py PROGRAM_DIR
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
# The way to a window with drop-downs, by keys: the start window's tile, then its menu's first
# entry, the residential lease, whose fields scroll on a small screen.
CONTRACTS_TILE = "CONTRATTI"
CONTRACTS_TITLE = " Casalvo 2.0 - Contratti di locazione"
LEASE_HEADING = "CONTRATTO DI LOCAZIONE AD USO ABITATIVO"
LEASE_FIRST_FIELD = "Cognome e nome Locatore:"
# Notches of the wheel down, each over a province drop-down in view.
NOTCHES = 2
# Waits end as soon as what they wait for has happened; only a fault reaches these.
WINDOW_LIMIT = 120
FOCUS_LIMIT = 60
WHEEL_LIMIT = 30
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


def frame_named(program, title, holding=None):
    """The shown window titled `title` on the accessibility bus, once the program has put it
    there; with `holding`, the one that holds a shown object of that name."""

    def find():
        if program.poll() is not None:
            raise Failure(f"the program ended (status {program.returncode})")
        desktop = Atspi.get_desktop(0)
        for a in range(desktop.get_child_count()):
            try:
                app = desktop.get_child_at_index(a)
                for w in range(app.get_child_count()):
                    frame = app.get_child_at_index(w)
                    if frame.get_name() != title or not showing(frame):
                        continue
                    if holding is None or any(o.get_name() == holding and showing(o) for _, o in objects(frame)):
                        return frame
            except GLib.Error:
                continue  # a program leaving the bus meanwhile
        return None

    return wait_for(f"the window \"{title}\" on the accessibility bus", WINDOW_LIMIT, find)


def showing(obj):
    return obj.get_state_set().contains(Atspi.StateType.SHOWING)


def objects(frame):
    """Every object of the window, with its place (the path of child indexes from the window),
    but the lines of the drop-downs' lists, which are not shown."""
    stack = [((), frame)]
    while stack:
        place, obj = stack.pop()
        try:
            yield place, obj
            if obj.get_role() == Atspi.Role.LIST and place and obj.get_parent().get_role() == Atspi.Role.COMBO_BOX:
                continue
            stack.extend((place + (i,), obj.get_child_at_index(i)) for i in range(obj.get_child_count()))
        except GLib.Error:
            continue  # an object gone meanwhile


def extents(obj):
    e = obj.get_extents(Atspi.CoordType.SCREEN)
    return (e.x, e.y, e.width, e.height)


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


def tab(frame):
    """Presses Tab and waits for another control of the window to hold the focus: that one."""
    before = set(focused(frame))
    subprocess.run(["xdotool", "key", "Tab"], check=True)
    now = wait_for("the focus to move on Tab", FOCUS_LIMIT,
                   lambda: {p: o for p, o in focused(frame).items() if p not in before})
    return next(iter(now.values()))


def start_window_fits(start, frame, screen):
    """The start window within the screen, and each control Tab reaches in view, up to the
    last: the faults found. A Tab is done once another control holds the focus."""
    faults = []
    placed = geometry(start)
    width, height = screen[2], screen[3]
    print(f"the start window: {show(placed)} on a {width}x{height} screen")
    if not within(placed, screen):
        faults.append(f"the start window ({show(placed)}) does not lie within the {width}x{height} screen")
    subprocess.run(["xdotool", "windowfocus", "--sync", start], check=False)
    out_of_view = []
    for _ in range(MAX_TABS):
        control = tab(frame)
        try:
            name = control.get_name()
            place = extents(control)
        except GLib.Error:
            continue  # it lost the focus and went meanwhile: the next Tab goes on
        if not in_view(place, placed):
            out_of_view.append(f"\"{name}\" ({show(place)})")
        if name == LAST_CONTROL:
            print(f"\"{LAST_CONTROL}\" has the focus, {show(place)}")
            break
    else:
        faults.append(f"{MAX_TABS} Tabs never reached \"{LAST_CONTROL}\"")
    if out_of_view:
        faults.append(f"out of the start window ({show(placed)}) with the focus: " + ", ".join(out_of_view))
    return faults


def open_the_lease(program, start, frame):
    """The residential lease, opened by keys from the start window: Tab to the contracts' tile,
    Return, and Return on the menu's first entry. Its window and X window."""
    subprocess.run(["xdotool", "windowfocus", "--sync", start], check=False)
    for _ in range(MAX_TABS):
        if tab(frame).get_name() == CONTRACTS_TILE:
            break
    else:
        raise Failure(f"{MAX_TABS} Tabs never reached \"{CONTRACTS_TILE}\"")
    subprocess.run(["xdotool", "key", "Return"], check=True)
    menu = visible_window(CONTRACTS_TITLE, program)
    menu_frame = frame_named(program, CONTRACTS_TITLE)
    subprocess.run(["xdotool", "windowfocus", "--sync", menu], check=False)
    wait_for("the keyboard in the contracts' menu", FOCUS_LIMIT, lambda: focused(menu_frame))
    subprocess.run(["xdotool", "key", "Return"], check=True)
    lease = frame_named(program, CONTRACTS_TITLE, holding=LEASE_HEADING)

    def other_window():
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^" + re.escape(CONTRACTS_TITLE) + "$"],
                               capture_output=True, text=True).stdout.split()
        return next((w for w in found if w != menu), None)

    # The lease is a window of its own, shown as the menu goes.
    window = wait_for("the lease's window", WINDOW_LIMIT, other_window)
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=False)
    return lease


def within_every_box(obj, place, frame):
    """Whether the object lies wholly within every object it is in: seen, where the pointer
    can be over it."""
    box = extents(obj)
    if box[2] <= 0 or box[3] <= 0:
        return False
    for depth in range(len(place)):
        outer = frame
        for index in place[:depth]:
            outer = outer.get_child_at_index(index)
        if not within(box, extents(outer)):
            return False
    return True


def value_of(drop_down):
    """What a drop-down shows: the text of its field."""
    for i in range(drop_down.get_child_count()):
        child = drop_down.get_child_at_index(i)
        if child.get_role() == Atspi.Role.TEXT:
            return child.get_text_iface().get_text(0, -1)
    return drop_down.get_name()


def holds_the_focus(obj):
    """The object or a part of it (a drop-down's field) holds the focus."""
    if obj.get_state_set().contains(Atspi.StateType.FOCUSED):
        return True
    return any(obj.get_child_at_index(i).get_state_set().contains(Atspi.StateType.FOCUSED)
               for i in range(obj.get_child_count()))


def wheel_scrolls_the_lease(program, start, frame):
    """Notches of the wheel down, each over a province drop-down of the lease that is in view and
    has not the keyboard: each scrolls the lease's fields, changes no drop-down, and leaves the
    keyboard where it was. The faults found."""
    lease = open_the_lease(program, start, frame)
    everything = list(objects(lease))
    # In the order they are read: the landlord's first.
    provinces = sorted(((p, o) for p, o in everything
                        if o.get_role() == Atspi.Role.COMBO_BOX and o.get_name().startswith("Provincia")),
                       key=lambda found: found[0])
    field = next((o for _, o in everything if o.get_role() == Atspi.Role.TEXT and o.get_name() == LEASE_FIRST_FIELD), None)
    # The vertical scroll bars, each with the place of its area (a bar's holder is in the area).
    bars = [(p[:-2], o) for p, o in everything
            if o.get_role() == Atspi.Role.SCROLL_BAR and showing(o) and extents(o)[3] > extents(o)[2]]
    if not provinces or field is None:
        raise Failure(f"the lease holds no province drop-down or no \"{LEASE_FIRST_FIELD}\"")
    wait_for(f"the keyboard in \"{LEASE_FIRST_FIELD}\"", FOCUS_LIMIT,
             lambda: field.get_state_set().contains(Atspi.StateType.FOCUSED))
    values = {p: value_of(o) for p, o in provinces}
    faults = []
    for notch in range(1, NOTCHES + 1):
        under = next(((p, o) for p, o in provinces if within_every_box(o, p, lease)), None)
        if under is None:
            raise Failure(f"no province drop-down in view for notch {notch}")
        place, drop_down = under
        name = drop_down.get_name()
        around = [(len(area), bar) for area, bar in bars if place[:len(area)] == area]
        if not around:
            raise Failure(f"no scroll bar around \"{name}\"")
        bar = max(around, key=lambda found: found[0])[1].get_value_iface()
        was, end = bar.get_current_value(), bar.get_maximum_value()
        if was >= end:
            raise Failure(f"the lease's fields are at their end ({was:g}) before notch {notch}")
        x, y, w, h = extents(drop_down)
        subprocess.run(["xdotool", "mousemove", "--sync", str(x + w // 2), str(y + h // 2)], check=True)
        subprocess.run(["xdotool", "click", "5"], check=True)
        try:
            wait_for("the fields to scroll", WHEEL_LIMIT, lambda: bar.get_current_value() != was)
            print(f"notch {notch} over \"{name}\": the fields scrolled from {was:g} to "
                  f"{bar.get_current_value():g} of {end:g}")
        except Failure:
            faults.append(f"notch {notch} over \"{name}\": the fields stood still at {was:g} of {end:g}")
        for p, o in provinces:
            now = value_of(o)
            if now != values[p]:
                faults.append(f"notch {notch}: \"{o.get_name()}\" went from \"{values[p]}\" to \"{now}\"")
                values[p] = now
            if holds_the_focus(o):
                faults.append(f"notch {notch}: \"{o.get_name()}\" took the keyboard")
        if not field.get_state_set().contains(Atspi.StateType.FOCUSED):
            faults.append(f"notch {notch}: \"{LEASE_FIRST_FIELD}\" lost the keyboard")
        if faults:
            break
    return faults


def run(program_dir):
    screen = geometry("-root")
    scratch = tempfile.mkdtemp(prefix="casalvo-start-")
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
        frame = frame_named(program, START_TITLE)
        faults = start_window_fits(start, frame, screen)
        faults += wheel_scrolls_the_lease(program, start, frame)
        for fault in faults:
            print(f"FAIL: {fault}")
        return 1 if faults else 0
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
