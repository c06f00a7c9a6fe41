#!/usr/bin/python3
"""How soon the program's windows show their content, on one virtual X screen (Xvfb):

  - launch -> login window shown, beside a plain Qt window with the same kind of content
    (bench/bare_window.cpp: a label, an edit and two buttons); goal: at most 1.25 times;
  - password -> start window shown: from Return on the login window until the start
    window shows its tiles, beside the same run's launch -> login shown; goal: at most 2
    times. (A window's mapping reaches the X server with its first image, so the time
    from mapping to content cannot be told apart from outside.)

The two programs are started in turn, RUNS times each, so every figure has its pair. A
window counts as shown when its pixels, read back from the X server every millisecond or
so, show its content: more than one colour for the login and the plain window (a window
mapped but not painted yet is one colour), the tiles' many colours across their row for
the start window. The first image a program puts on the screen can come well before
that, so it is not what is timed. Prints the medians and their ratios, and how many shared
objects the program has mapped when its login window shows.

    tools/bench-startup.py [--runs N] [--program PATH] [--vs PATH]

--program measures another build of the program (say, an older one) beside the same plain
window; --vs measures one more build in the same runs, each run starting it right after
the program, so the two are paired.
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import xsession  # noqa: E402

PASSWORD = "girasolebianco"
# The start window's panel, centred in the window, and the middle of its first row of tiles.
PANEL = (995, 692)
TILE_ROW = 132 + 78
# Across that row the plain background and the panel give a handful of colours; the tiles'
# pictures give far more.
TILE_COLOURS = 40


def distinct(data):
    return len(set(memoryview(data).cast("I")))


def one_colour(data):
    return data == data[:4] * (len(data) // 4)


def wait_shown(screen, before, start, content, timeout=30.0):
    """Milliseconds from `start` until a window not among `before` shows its content
    (`content(window, width, height)` is true); returns (ms, window)."""
    end = start + timeout
    while time.monotonic() < end:
        for window, (width, height) in screen.shown().items():
            if window not in before and content(window, width, height):
                return (time.monotonic() - start) * 1000.0, window
        time.sleep(0.0005)
    raise RuntimeError("no window showed its content")


def has_content(screen):
    def content(window, width, height):
        data = screen.pixels(window, 0, 0, width, height)
        return data is not None and not one_colour(data)
    return content


def shows_tiles(screen):
    def content(window, width, height):
        y = max(0, (height - PANEL[1]) // 2) + TILE_ROW
        if y >= height:
            return False
        data = screen.pixels(window, 0, y, width, 1)
        return data is not None and distinct(data) >= TILE_COLOURS
    return content


def launch(screen, command, folder):
    before = set(screen.shown())
    start = time.monotonic()
    process = subprocess.Popen(command, cwd=folder, env=screen.env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        ms, window = wait_shown(screen, before, start, has_content(screen))
    except BaseException:
        process.kill()
        process.wait()
        raise
    return process, ms, window


def bare_run(screen, bare, folder):
    process, ms, _ = launch(screen, [bare], folder)
    process.kill()
    process.wait()
    return ms


def shared_objects(pid):
    """How many shared objects (files named *.so or *.so.N) the process has mapped."""
    with open(f"/proc/{pid}/maps", encoding="utf-8", errors="replace") as maps:
        paths = {line.split(None, 5)[5].strip() for line in maps if len(line.split(None, 5)) == 6}
    return sum(1 for p in paths if p.endswith(".so") or ".so." in os.path.basename(p))


def program_run(screen, program, folder):
    """(launch -> login shown, Return -> start window shown, in milliseconds; shared objects
    mapped when the login shows)."""
    process, login_ms, login = launch(screen, [program], folder)
    try:
        objects = shared_objects(process.pid)
        screen.xdotool("windowfocus", "--sync", str(login))
        screen.type(PASSWORD)
        time.sleep(0.3)  # the last key handled, as a user pauses before Return
        before = set(screen.shown())
        start = time.monotonic()
        screen.press_return()
        start_ms, _ = wait_shown(screen, before, start, shows_tiles(screen))
    finally:
        process.kill()
        process.wait()
    return login_ms, start_ms, objects


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--program", help="another casalvo executable to measure")
    parser.add_argument("--vs", help="one more casalvo executable, measured in the same runs")
    args = parser.parse_args()

    xsession.build("bench_barewindow")
    programs = {"program": xsession.program_folder(args.program)}
    if args.vs:
        programs["--vs"] = xsession.program_folder(args.vs)
    folder = programs["program"][1]
    bare = os.path.join(xsession.BUILD, "bench", "bench_barewindow")
    screen = xsession.Screen("1280x1024")
    try:
        # One start of each first, unmeasured, so all find the libraries in the page cache.
        bare_run(screen, bare, folder)
        for _, where in programs.values():
            program_run(screen, "./casalvo", where)
        bare_ms = []
        figures = {name: ([], [], []) for name in programs}
        for run in range(1, args.runs + 1):
            bare_ms.append(bare_run(screen, bare, folder))
            line = f"run {run}: plain window {bare_ms[-1]:.1f} ms"
            for name, (_, where) in programs.items():
                for column, value in zip(figures[name], program_run(screen, "./casalvo", where)):
                    column.append(value)
                login, start, objects = (column[-1] for column in figures[name])
                line += (f"; {name}: login window {login:.1f} ms, start window {start:.1f} ms after Return, "
                         f"{objects} shared objects")
            print(line)
    finally:
        screen.close()
        for scratch, _ in programs.values():
            shutil.rmtree(scratch, ignore_errors=True)
    bare_median = statistics.median(bare_ms)
    print(f"median: plain Qt window {bare_median:.1f} ms")
    for name, (login_ms, start_ms, objects) in figures.items():
        login_median = statistics.median(login_ms)
        start_median = statistics.median(start_ms)
        print(f"{name}: median login window {login_median:.1f} ms, start window {start_median:.1f} ms after "
              f"Return, {statistics.median(objects):.0f} shared objects mapped at the login window")
        print(f"{name}: ratio login / plain: {login_median / bare_median:.2f} (goal: at most 1.25)")
        print(f"{name}: ratio start / login: {start_median / login_median:.2f} (goal: at most 2)")


if __name__ == "__main__":
    main()
