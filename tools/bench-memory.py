#!/usr/bin/python3
"""The program's peak memory (VmHWM, the most resident memory it ever held) on a virtual X
screen (Xvfb, 1920x1080 unless --size says otherwise), driven with xdotool as a user would:
log in, open and close the window of every tile of the start window, search 10,000
properties for a word every one of them holds, and open and close the export of 10,000
landlords. The goals: the start window, three seconds after the password, at most 80 MiB
peak; the whole tour at most 120 MiB peak.

    tools/bench-memory.py [--size WxH] [--program PATH] [--shots DIR]

--program measures another build of the program (say, an older one); --shots saves a
picture of the screen at each step, to see that the steps did what they say.
"""

import argparse
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import xsession  # noqa: E402

START = " Casalvo 2.0"
LOGIN = " Casalvo 2.0 - Accesso"
START_GOAL = 80 * 2**20
TOUR_GOAL = 120 * 2**20
SEARCH_BUTTON = (112, 22)  # the card's toolbar
EXPORT_BUTTON = (622, 22)
SEARCH_GO = (790, 536)  # "Cerca" of the property search, from the search window's corner


def tiles(width, height):
    """The middle of the start window's ten tiles, row by row: the window fills the screen
    and its 995x692 panel is centred on it."""
    left, top = (width - 995) // 2, (height - 692) // 2
    return [(left + 102 + column * 197, top + row) for row in (208, 422) for column in range(5)]


def memory(pid):
    values = {}
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            key, _, value = line.partition(":")
            if key in ("VmHWM", "VmRSS"):
                values[key] = int(value.split()[0]) * 1024
    return values


def mb(n):
    return f"{n / 1e6:.1f} MB ({n / 2**20:.1f} MiB)"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--size", default="1920x1080", help="the screen's size (default 1920x1080)")
    parser.add_argument("--program", help="another casalvo executable to measure")
    parser.add_argument("--shots", help="folder for a picture of each step")
    args = parser.parse_args()

    xsession.build("bench_propertysearch", "make_landlords")
    scratch, folder = xsession.program_folder(args.program)
    subprocess.run([os.path.join(xsession.BUILD, "bench", "bench_propertysearch"), "--generate",
                    os.path.join(folder, "Immobili.pro"), "10000"], check=True)
    subprocess.run([os.path.join(xsession.BUILD, "bench", "make_landlords"),
                    os.path.join(folder, "Locatori.pro"), "10000"], check=True)
    width, height = (int(n) for n in args.size.split("x"))
    tile_centres = tiles(width, height)
    screen = xsession.Screen(args.size)
    app = subprocess.Popen(["./casalvo"], cwd=folder, env=screen.env, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
    step = [0]

    def shot(name):
        if args.shots:
            os.makedirs(args.shots, exist_ok=True)
            step[0] += 1
            screen.shot(os.path.join(args.shots, f"{step[0]:02d}-{name}.png"))

    def settle():
        time.sleep(0.5)

    try:
        login = screen.find(LOGIN)
        settle()
        print(f"login window shown: {mb(memory(app.pid)['VmRSS'])} resident")
        screen.xdotool("windowfocus", "--sync", login)
        screen.type("girasolebianco")
        screen.key("Return")
        start = screen.find(START)
        time.sleep(3)
        shot("start")
        now = memory(app.pid)
        print(f"start window, three seconds after the password: {mb(now['VmRSS'])} resident, "
              f"peak {mb(now['VmHWM'])} (goal: at most {mb(START_GOAL)})")

        for number, (x, y) in enumerate(tile_centres, 1):
            before = screen.visible()
            screen.click(x, y)
            window = screen.wait_for_new(before)
            settle()
            shot(f"tile{number}")
            print(f"tile {number}: {screen.title(window)!r}")
            screen.close_window(window)
            screen.find(START)
            settle()

        # The property search over 10,000 properties, every one of them a hit.
        before = screen.visible()
        screen.click(*tile_centres[0])
        card = screen.wait_for_new(before)
        settle()
        before = screen.visible()
        screen.click(*SEARCH_BUTTON)
        search = screen.wait_for_new(before)
        settle()
        screen.type("cantina")
        corner = screen.xdotool("getwindowgeometry", "--shell", search)
        place = dict(item.split("=") for item in corner if "=" in item)
        screen.click(int(place["X"]) + SEARCH_GO[0], int(place["Y"]) + SEARCH_GO[1])
        time.sleep(3)
        shot("search")
        screen.close_window(search)
        screen.wait_gone(search)
        screen.close_window(card)
        screen.find(START)
        settle()
        now = memory(app.pid)
        print(f"after the search: {mb(now['VmRSS'])} resident, peak so far {mb(now['VmHWM'])}")

        # The export of 10,000 landlords.
        before = screen.visible()
        screen.click(*tile_centres[1])
        card = screen.wait_for_new(before)
        settle()
        before = screen.visible()
        screen.click(*EXPORT_BUTTON)
        export = screen.wait_for_new(before, timeout=120)
        time.sleep(3)
        shot("export")
        print(f"export window {screen.title(export)!r}: {mb(memory(app.pid)['VmRSS'])} resident")
        screen.close_window(export)
        screen.wait_gone(export, timeout=120)
        screen.close_window(card)
        screen.find(START)
        settle()
        shot("end")
        final = memory(app.pid)
        print(f"at the end: {mb(final['VmRSS'])} resident")
        print(f"peak: {mb(final['VmHWM'])} (goal: at most {mb(TOUR_GOAL)})")
    finally:
        app.kill()
        app.wait()
        screen.close()
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
