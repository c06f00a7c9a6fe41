"""A virtual X screen (Xvfb) with a session message bus, as a desktop has (Qt asks it
whether a screen reader is listening), and the few ways the benchmarks drive the program on it:
find a window by its exact title, click, type, and close a window as its close box does
(there is no window manager on Xvfb, so the WM_DELETE_WINDOW message is sent directly).
Used by tools/bench-startup.py and tools/bench-memory.py."""

import ctypes
import os
import shutil
import subprocess
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = os.path.join(ROOT, "build-bench")


def build(*targets):
    """The Release build of the benchmarks, with the program and its companion files."""
    subprocess.run(["cmake", "-S", ROOT, "-B", BUILD, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
                    "-DCASALVO_BUILD_BENCH=ON", "-DCASALVO_BUILD_TESTS=OFF"],
                   check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", BUILD, "-j4", "--target", "casalvo", "casalvo_companions", *targets],
                   check=True, stdout=subprocess.DEVNULL)


def program_folder(program=None):
    """A fresh copy of the program folder; returns (scratch, folder)."""
    scratch = tempfile.mkdtemp(prefix="casalvo-bench-")
    folder = os.path.join(scratch, "Casalvo")
    os.makedirs(folder)
    bin_dir = os.path.join(BUILD, "bin")
    shutil.copy(program or os.path.join(bin_dir, "casalvo"), os.path.join(folder, "casalvo"))
    for name in ("unins000.dll", "Guida.pdf", "casalvo_sound.so"):
        shutil.copy(os.path.join(bin_dir, name), folder)
    return scratch, folder


class Screen:
    def __init__(self, size="1920x1080"):
        number = 99
        while os.path.exists(f"/tmp/.X{number}-lock") or os.path.exists(f"/tmp/.X11-unix/X{number}"):
            number += 1
        self.display = f":{number}"
        self.xvfb = subprocess.Popen(["Xvfb", self.display, "-screen", "0", f"{size}x24", "-nolisten", "tcp"],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.env = dict(os.environ, DISPLAY=self.display)
        self.bus = None
        if shutil.which("dbus-daemon"):
            self.bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
            self.env["DBUS_SESSION_BUS_ADDRESS"] = self.bus.stdout.readline().strip()
        for _ in range(200):
            if subprocess.run(["xwininfo", "-root"], env=self.env, capture_output=True).returncode == 0:
                break
            time.sleep(0.05)
        self.x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XInternAtom.restype = ctypes.c_ulong
        self.x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        self.x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
        self.x11.XFlush.argtypes = [ctypes.c_void_p]
        self.x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.dpy = self.x11.XOpenDisplay(self.display.encode())

    def close(self):
        if self.dpy:
            self.x11.XCloseDisplay(self.dpy)
            self.dpy = None
        for process in (self.bus, self.xvfb):
            if process:
                process.terminate()
                process.wait()

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True).stdout.split()

    def visible(self):
        """Ids of the visible windows that have a title."""
        return [w for w in self.xdotool("search", "--onlyvisible", "--name", ".") if w]

    def title(self, window):
        return subprocess.run(["xdotool", "getwindowname", window], env=self.env,
                              capture_output=True, text=True).stdout.rstrip("\n")

    def find(self, title, timeout=30.0):
        pattern = "^" + "".join("\\" + c if c in "\\^$.|?*+()[]{}" else c for c in title) + "$"
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            found = self.xdotool("search", "--onlyvisible", "--name", pattern)
            if found:
                return found[-1]
            time.sleep(0.05)
        raise RuntimeError(f"no visible window titled {title!r}")

    def wait_for_new(self, before, timeout=30.0):
        """A visible window that was not among `before`."""
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            new = [w for w in self.visible() if w not in before]
            if new:
                return new[-1]
            time.sleep(0.05)
        raise RuntimeError("no new window appeared")

    def wait_gone(self, window, timeout=30.0):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            if window not in self.visible():
                return
            time.sleep(0.05)
        raise RuntimeError(f"window {window} stayed visible")

    def click(self, x, y):
        self.xdotool("mousemove", str(x), str(y), "click", "1")

    def type(self, text):
        self.xdotool("type", "--delay", "20", text)

    def key(self, name):
        self.xdotool("key", name)

    def close_window(self, window):
        """What the close box does: the WM_DELETE_WINDOW message of the window protocols."""

        class ClientMessage(ctypes.Structure):
            _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                        ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                        ("message_type", ctypes.c_ulong), ("format", ctypes.c_int), ("l", ctypes.c_long * 5)]

        class Event(ctypes.Union):
            _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

        event = Event()
        event.xclient.type = 33  # ClientMessage
        event.xclient.window = int(window)
        event.xclient.message_type = self.x11.XInternAtom(self.dpy, b"WM_PROTOCOLS", 0)
        event.xclient.format = 32
        event.xclient.l[0] = self.x11.XInternAtom(self.dpy, b"WM_DELETE_WINDOW", 0)
        self.x11.XSendEvent(self.dpy, int(window), 0, 0, ctypes.byref(event))
        self.x11.XFlush(self.dpy)

    def shot(self, path):
        subprocess.run(["import", "-window", "root", path], env=self.env, check=True)
