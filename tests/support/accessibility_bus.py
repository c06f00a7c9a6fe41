#!/usr/bin/python3
"""Runs a test program on a screen with an accessibility bus, as on a desktop where a
screen reader listens: a virtual X screen (Xvfb), a session message bus and the AT-SPI
bus on it, and Qt's bridge to that bus forced on. The toolkit tells a program's
accessibility events only while such a bridge is active, which the offscreen platform of
the other tests never is. Needs Xvfb, dbus-daemon and at-spi2-core.

    accessibility_bus.py PROGRAM [ARGS...]
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def main():
    for need in ("Xvfb", "dbus-daemon"):
        if not shutil.which(need):
            sys.exit(f"accessibility_bus: {need} is missing (bash tools/deps.sh --tests)")
    if not os.path.exists(LAUNCHER):
        sys.exit("accessibility_bus: at-spi2-core is missing (bash tools/deps.sh --tests)")
    runtime = tempfile.mkdtemp(prefix="casalvo-a11y-")
    os.chmod(runtime, 0o700)
    env = dict(os.environ, XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    started = []
    try:
        # The screen picks a free number itself and says it once it takes connections: two
        # runs started at once never share a screen, nor so the accessibility bus it names.
        ready, told = os.pipe()
        started.append(subprocess.Popen(["Xvfb", "-displayfd", str(told), "-screen", "0", "1280x1024x24",
                                         "-nolisten", "tcp"], pass_fds=(told,),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        os.close(told)
        with os.fdopen(ready) as said:
            number = said.readline().strip()
        if not number:
            sys.exit("accessibility_bus: the virtual screen did not start")
        env["DISPLAY"] = f":{number}"
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        started.append(bus)
        env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
        started.append(subprocess.Popen([LAUNCHER, "--launch-immediately"], env=env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        time.sleep(0.5)
        return subprocess.run(sys.argv[1:], env=env).returncode
    finally:
        for process in reversed(started):
            process.terminate()
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
        shutil.rmtree(runtime, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
