#!/usr/bin/python3
"""The program's peak memory (VmHWM, the most resident memory it ever held) on a virtual X
screen (Xvfb, 1920x1080 unless --size says otherwise), driven with xdotool as a user would,
through a long day: log in, open and close the window of every tile of the start window,
search 10,000 properties for a word every one of them holds, open and close the export of
10,000 landlords (the short tour ends here); then open every contract and export its
document, open every letter, preview it and export it, and open every editor (receipts,
notices and invoices through their year windows, the F24 and RLI models, the scheduler's
year), each time coming back to the start window. The goals: the start window, three
seconds after the password, at most 80 MiB peak; the whole day at most 120 MiB peak, and
at most 80 MiB resident back at the start window at its end.

Then the searches: 20 property searches from the scheduler's year page (its picture
"Importa i dati dall'archivio degli immobili", Cerca listing all 10,000 properties, the
search window's close box), and 20 from a property card (its "Trova"), each series with
the resident memory before its first search and after its last; the scheduler stays for
the whole run, the card until it closes. Goal: each series ends within 5 MiB of where it
started.

    tools/bench-memory.py [--size WxH] [--program PATH] [--shots DIR] [--atspi]
                          [--searches N] [--searches-only]

--program measures another build of the program (say, an older one); --shots saves a
picture of the screen at each step, to see that the steps did what they say; --atspi
connects an accessibility client first (tools/atspiclient.py on the AT-SPI bus, Qt's
bridge forced on; needs at-spi2-core); --searches sets the searches of each series (0: no
series); --searches-only skips the long day.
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
END_GOAL = 80 * 2**20
SEARCHES_GOAL = 5 * 2**20
SEARCH_BUTTON = (112, 22)  # the card's toolbar
EXPORT_BUTTON = (622, 22)
SEARCH_GO = (790, 536)  # "Cerca" of the property search, from the search window's corner
DOCUMENT_EXPORT = (195, 29)  # "Esporta" of the contract and letter windows' toolbars
LETTER_PREVIEW = (274, 29)  # "Anteprima" of the letter windows' toolbar
CONTRACT_WRITE = (296, 260)  # "Esporta e stampa" of the contracts' export window
LETTER_WRITE = (251, 301)  # and of the letters'
CONTRACTS, LETTERS = 14, 17  # the entries of the two menus, top to bottom
MENU_PICTURES = 57  # the column of the link menus' row pictures, from the window's left
SCHEDULER_IMPORT = (183, 90)  # "Importa dati" of the scheduler's toolbar, from the window's top right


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


def mib(n):
    return f"{n / 2**20:.1f} MiB"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--size", default="1920x1080", help="the screen's size (default 1920x1080)")
    parser.add_argument("--program", help="another casalvo executable to measure")
    parser.add_argument("--shots", help="folder for a picture of each step")
    parser.add_argument("--atspi", action="store_true", help="with an accessibility client connected")
    parser.add_argument("--searches", type=int, default=20, help="searches in each series (default 20)")
    parser.add_argument("--searches-only", action="store_true", help="the searches without the long day")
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
    app = None
    step = [0]

    def shot(name):
        if args.shots:
            os.makedirs(args.shots, exist_ok=True)
            step[0] += 1
            screen.shot(os.path.join(args.shots, f"{step[0]:02d}-{name}.png"))

    def settle():
        time.sleep(0.5)

    def opened(action, timeout=30.0):
        """The window that `action` brings on the screen."""
        before = screen.visible()
        action()
        window = screen.wait_for_new(before, timeout)
        settle()
        return window

    def geometry(window):
        return {key: int(value) for key, value in
                (item.split("=") for item in screen.xdotool("getwindowgeometry", "--shell", window) if "=" in item)}

    def click_in(window, x, y):
        place = geometry(window)
        screen.click(place["X"] + x, place["Y"] + y)

    def keys(*names):
        for name in names:
            screen.key(name)
            time.sleep(0.1)

    def back_to_start(window):
        screen.close_window(window)
        screen.wait_gone(window)
        screen.find(START)
        settle()

    def from_menu(tile, entry, entries):
        """The window of a link menu's entry, chosen by a click on its row picture."""
        menu = opened(lambda: screen.click(*tile_centres[tile]))
        rows = menu_rows(menu)
        if len(rows) != entries:
            raise RuntimeError(f"{len(rows)} rows found in the menu, {entries} expected")
        return opened(lambda: click_in(menu, MENU_PICTURES, rows[entry]))

    def menu_rows(menu):
        """The middles of a link menu's row pictures, top to bottom: the column through
        them holds their blue strokes (a few pixels apart within a picture) and no other
        blue."""
        height = screen.shown()[int(menu)][1]
        data = screen.pixels(int(menu), MENU_PICTURES, 0, 1, height)
        runs = []
        for y in range(height):
            b, g, r = data[y * 4], data[y * 4 + 1], data[y * 4 + 2]
            if b > 120 and b - r > 60:
                if runs and y - runs[-1][1] <= 8:
                    runs[-1][1] = y
                else:
                    runs.append([y, y])
        return [(top + bottom) // 2 for top, bottom in runs]

    def export_document(window, write):
        """The export window's "Esporta e stampa" (at `write` in it), the confirmation
        (Return: "Sì") and the offer to open the file (Escape: "No")."""
        dialog = opened(lambda: click_in(window, *DOCUMENT_EXPORT))
        opened(lambda: click_in(dialog, *write))
        opened(lambda: keys("Return"))
        keys("Escape")
        screen.wait_gone(dialog)
        settle()

    def report(what):
        now = memory(app.pid)
        print(f"{what}: {mb(now['VmRSS'])} resident, peak so far {mb(now['VmHWM'])}")

    def long_day():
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
        shot("tour")
        now = memory(app.pid)
        print(f"end of the short tour: {mb(now['VmRSS'])} resident, peak so far {mb(now['VmHWM'])}")

        # Every contract, opened from the menu and exported, then back to the start window.
        for entry in range(CONTRACTS):
            window = from_menu(3, entry, CONTRACTS)
            export_document(window, CONTRACT_WRITE)
            if entry == 0:
                shot("contract")
            back_to_start(window)
        report(f"after the {CONTRACTS} contracts")

        # Every letter: opened, previewed and exported.
        for entry in range(LETTERS):
            window = from_menu(4, entry, LETTERS)
            preview = opened(lambda: click_in(window, *LETTER_PREVIEW))
            if entry == 0:
                shot("letter-preview")
            screen.close_window(preview)
            screen.wait_gone(preview)
            export_document(window, LETTER_WRITE)
            back_to_start(window)
        report(f"after the {LETTERS} letters")

        # Every editor: the notices', receipts' and invoices' through their year windows (the
        # year edit has the focus, Return moves it to "Apri"), the F24 and RLI models through
        # their menu, and the scheduler's record page (its year opened the same way).
        for tile in (6, 7, 8):
            opened(lambda: screen.click(*tile_centres[tile]))
            editor = opened(lambda: keys("Return", "space"))
            shot(f"editor{tile + 1}")
            back_to_start(editor)
        scheduler = opened(lambda: screen.click(*tile_centres[9]))
        keys("Return", "space")
        settle()
        shot("scheduler")
        back_to_start(scheduler)
        for tabs in (0, 1):
            opened(lambda: screen.click(*tile_centres[5]))
            editor = opened(lambda: keys(*["Tab"] * tabs, "space"))
            shot(f"taxform{tabs + 1}")
            back_to_start(editor)
        report("after the editors")

        shot("end")
        written = sorted(name for name in os.listdir(folder) if name.endswith(".rtf"))
        print(f"documents written: {len(written)} (expected {CONTRACTS + LETTERS})")
        final = memory(app.pid)
        print(f"back at the start window: {mb(final['VmRSS'])} resident (goal: at most {mb(END_GOAL)})")
        print(f"peak: {mb(final['VmHWM'])} (goal: at most {mb(TOUR_GOAL)})")

    def search_series(what, name, page, press):
        """`--searches` property searches, each opened by `press` from `page`: Cerca with no
        criterion lists every property, and the close box closes the window."""
        settle()
        before = memory(app.pid)["VmRSS"]
        for number in range(args.searches):
            search = opened(press)
            click_in(search, *SEARCH_GO)
            time.sleep(1)
            if number == 0:
                shot(f"{name}-search")
            screen.close_window(search)
            screen.wait_gone(search)
            settle()
        shot(f"{name}-searched")
        after = memory(app.pid)["VmRSS"]
        print(f"{args.searches} property searches from {what}: {mib(before)} resident before the first, "
              f"{mib(after)} after the last ({(after - before) / 2**20:+.1f} MiB; goal: at most "
              f"{mib(SEARCHES_GOAL)} more)")

    def searches():
        # The scheduler's year page (the year edit has the focus, Return moves it to "Apri");
        # the scheduler itself stays for the whole run.
        scheduler = opened(lambda: screen.click(*tile_centres[9]))
        keys("Return", "space")
        settle()
        shot("scheduler-year")
        search_series("the scheduler's year page", "scheduler", scheduler,
                      lambda: click_in(scheduler, geometry(scheduler)["WIDTH"] - SCHEDULER_IMPORT[0],
                                       SCHEDULER_IMPORT[1]))
        back_to_start(scheduler)
        report("the scheduler closed")

        card = opened(lambda: screen.click(*tile_centres[0]))
        search_series("a property card", "card", card, lambda: click_in(card, *SEARCH_BUTTON))
        back_to_start(card)
        report("the card closed")

    try:
        events_read = screen.accessibility() if args.atspi else None
        app = subprocess.Popen(["./casalvo"], cwd=folder, env=screen.env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
        login = screen.find(LOGIN)
        settle()
        print(f"login window shown: {mb(memory(app.pid)['VmRSS'])} resident")
        screen.xdotool("windowfocus", "--sync", login)
        screen.type("girasolebianco")
        screen.key("Return")
        screen.find(START)
        time.sleep(3)
        shot("start")
        now = memory(app.pid)
        print(f"start window, three seconds after the password: {mb(now['VmRSS'])} resident, "
              f"peak {mb(now['VmHWM'])} (goal: at most {mb(START_GOAL)})")
        if not args.searches_only:
            long_day()
        if args.searches > 0:
            searches()
        if events_read:
            print(f"accessibility client: {events_read()} events read")
    except BaseException:
        shot("failed")
        raise
    finally:
        if app:
            app.kill()
            app.wait()
        screen.close()
        shutil.rmtree(scratch, ignore_errors=True)

if __name__ == "__main__":
    main()
