#!/usr/bin/python3
"""The login window's first paint beside a bare Qt window's, in one run on one virtual X
screen (Xvfb): the two programs are started in turn, RUNS times each, and each run is
timed from starting the process to its window's first drawing reaching the screen (a
small preloaded library, bench/firstpaint.cpp, stamps the first image put on the screen
on the monotonic clock). Prints the medians and their ratio; the goal is at most 1.5.

    tools/bench-startup.py [--runs N] [--program PATH]

--program measures another build of the program (say, an older one) beside the same bare
window.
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


SHIM = os.path.join(xsession.BUILD, "bench", "firstpaint.so")


def first_paint_ms(screen, command, folder):
    """Milliseconds from starting `command` to its first drawing on the screen."""
    env = dict(screen.env, LD_PRELOAD=SHIM)
    start = time.monotonic()
    process = subprocess.Popen(command, cwd=folder, env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE, text=True)
    try:
        for line in process.stderr:
            if line.startswith("first-put "):
                return (float(line.split()[1]) - start) * 1000.0
        raise RuntimeError(f"{command[0]} ended without painting")
    finally:
        process.kill()
        process.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--program", help="another casalvo executable to measure")
    args = parser.parse_args()

    xsession.build("bench_barewindow", "firstpaint")
    scratch, folder = xsession.program_folder(args.program)
    bare = os.path.join(xsession.BUILD, "bench", "bench_barewindow")
    screen = xsession.Screen("1280x1024")
    try:
        # One start of each first, unmeasured, so both find the libraries in the page cache.
        first_paint_ms(screen, [bare], folder)
        first_paint_ms(screen, ["./casalvo"], folder)
        bare_ms, login_ms = [], []
        for run in range(1, args.runs + 1):
            bare_ms.append(first_paint_ms(screen, [bare], folder))
            login_ms.append(first_paint_ms(screen, ["./casalvo"], folder))
            print(f"run {run}: bare window {bare_ms[-1]:.1f} ms, login window {login_ms[-1]:.1f} ms")
    finally:
        screen.close()
        shutil.rmtree(scratch, ignore_errors=True)
    bare_median = statistics.median(bare_ms)
    login_median = statistics.median(login_ms)
    print(f"median: bare Qt window {bare_median:.1f} ms, login window {login_median:.1f} ms")
    print(f"ratio login / bare: {login_median / bare_median:.2f} (goal: at most 1.5)")


if __name__ == "__main__":
    main()
