#!/usr/bin/python3
"""Runs a test program on a screen with an accessibility bus, as on a desktop where a
screen reader listens: a virtual X screen (Xvfb), a session message bus and the AT-SPI
bus on it, and Qt's bridge to that bus forced on. The toolkit tells a program's
accessibility events only while such a bridge is active, which the offscreen platform of
the other tests never is. The screen is 1280x1024 unless --screen gives its size. Needs
Xvfb, dbus-daemon, at-spi2-core and python3-gi.

    accessibility_bus.py [--screen WxH] PROGRAM [ARGS...]
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
# How long the buses may take to come up on a busy machine; they take a fraction of a second.
START_LIMIT = 60


def accessibility_bus_up(session, launcher):
    """Whether the launcher names the accessibility bus on the session bus and that bus takes
    connections, waiting up to START_LIMIT seconds: a program started before would find no
    bus, or ask the session bus to start a launcher of its own."""
    flags = Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION
    bus = Gio.DBusConnection.new_for_address_sync(session, flags, None, None)
    deadline = time.monotonic() + START_LIMIT
    try:
        while time.monotonic() < deadline and launcher.poll() is None:
            try:
                reply = bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                      GLib.VariantType("(s)"), Gio.DBusCallFlags.NO_AUTO_START, 10000, None)
                Gio.DBusConnection.new_for_address_sync(reply.unpack()[0], flags, None, None).close_sync(None)
                return True
            except GLib.Error:
                time.sleep(0.1)
    finally:
        bus.close_sync(None)
    return False


def main():
    for need in ("Xvfb", "dbus-daemon"):
        if not shutil.which(need):
            sys.exit(f"accessibility_bus: {need} is missing (bash tools/deps.sh --tests)")
    if not os.path.exists(LAUNCHER):
        sys.exit("accessibility_bus: at-spi2-core is missing (bash tools/deps.sh --tests)")
    command, size = sys.argv[1:], "1280x1024"
    if command[:1] == ["--screen"]:
        size, command = command[1], command[2:]
    runtime = tempfile.mkdtemp(prefix="casalvo-a11y-")
    os.chmod(runtime, 0o700)
    env = dict(os.environ, XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    started = []
    try:
        # The screen picks a free number itself and says it once it takes connections: two
        # runs started at once never share a screen, nor so the accessibility bus it names.
        ready, told = os.pipe()
        started.append(subprocess.Popen(["Xvfb", "-displayfd", str(told), "-screen", "0", f"{size}x24",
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
        launcher = subprocess.Popen([LAUNCHER, "--launch-immediately"], env=env,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        started.append(launcher)
        if not accessibility_bus_up(env["DBUS_SESSION_BUS_ADDRESS"], launcher):
            sys.exit("accessibility_bus: the accessibility bus did not start")
        return subprocess.run(command, env=env).returncode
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
