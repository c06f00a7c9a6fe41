"""A virtual X screen (Xvfb) with a session message bus, as a desktop has (Qt asks it
whether a screen reader is listening), and the few ways the benchmarks drive the program on it:
find a window by its exact title, click, type, and close a window as its close box does
(there is no window manager on Xvfb, so the WM_DELETE_WINDOW message is sent directly);
and, on demand, an accessibility client connected. Used by tools/bench-startup.py and
tools/bench-memory.py."""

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
    for name in ("unins000.dll", "Guida.pdf", "casalvo_sound.so", "casalvo_pdfinfo.so"):
        shutil.copy(os.path.join(bin_dir, name), folder)
    return scratch, folder


class _WindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", ctypes.c_ulong), ("class_", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
                ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
                ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


class _Image(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


# A failed request (a window gone between two calls) must not end the benchmark: Xlib's
# default handler exits the process.
_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda display, event: 0)


class Screen:
    def __init__(self, size="1920x1080"):
        number = 99
        while os.path.exists(f"/tmp/.X{number}-lock") or os.path.exists(f"/tmp/.X11-unix/X{number}"):
            number += 1
        self.display = f":{number}"
        # A black root (-br): a window not painted yet shows one colour, not the root's weave.
        self.xvfb = subprocess.Popen(["Xvfb", self.display, "-br", "-screen", "0", f"{size}x24", "-nolisten", "tcp"],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.env = dict(os.environ, DISPLAY=self.display)
        self.bus = None
        self.helpers = []  # the accessibility bus and client, when started
        self.files = []  # and the file the client counts its events in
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
        self.x11.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                        ctypes.POINTER(ctypes.c_ulong),
                                        ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                        ctypes.POINTER(ctypes.c_uint)]
        self.x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                                  ctypes.POINTER(_WindowAttributes)]
        self.x11.XGetImage.restype = ctypes.POINTER(_Image)
        self.x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                       ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x11.XDestroyImage.argtypes = [ctypes.POINTER(_Image)]
        self.x11.XFree.argtypes = [ctypes.c_void_p]
        self.x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x11.XKeysymToKeycode.restype = ctypes.c_ubyte
        self.x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x11.XSetErrorHandler(_ERROR_HANDLER)
        self.xtst = ctypes.cdll.LoadLibrary("libXtst.so.6")
        self.xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.dpy = self.x11.XOpenDisplay(self.display.encode())

    def accessibility(self):
        """An accessibility client connected, for the programs started with self.env from now
        on: the AT-SPI bus on this screen's session bus, Qt's AT-SPI bridge forced on (as
        tools/bench-lists.sh --atspi does), and tools/atspiclient.py listening to every
        event. Returns a function giving the number of events the client has read so far.
        Needs at-spi2-core."""
        launcher = "/usr/libexec/at-spi-bus-launcher"
        if not self.bus or not os.path.exists(launcher):
            raise RuntimeError("an accessibility client needs dbus-daemon and at-spi2-core")
        self.helpers.append(subprocess.Popen([launcher, "--launch-immediately"], env=self.env,
                                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        time.sleep(1)
        count = tempfile.NamedTemporaryFile(prefix="casalvo-atspi-", delete=False)
        count.close()
        client = subprocess.Popen(["/usr/bin/python3", os.path.join(ROOT, "tools", "atspiclient.py"), count.name],
                                  env=self.env, stdout=subprocess.PIPE, text=True)
        self.helpers.append(client)
        if client.stdout.readline().strip() != "listening":
            raise RuntimeError("the accessibility client did not start")
        self.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"

        def events_read():
            with open(count.name) as f:
                text = f.read().strip()
            return int(text) if text else 0

        self.files.append(count.name)
        return events_read

    def close(self):
        if self.dpy:
            self.x11.XCloseDisplay(self.dpy)
            self.dpy = None
        for helper in reversed(self.helpers):
            helper.terminate()
            helper.wait()
        for name in self.files:
            for leftover in (name, name + ".new"):
                if os.path.exists(leftover):
                    os.unlink(leftover)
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

    def shown(self):
        """The top-level windows now on the screen (mapped and viewable), as {id: (width, height)},
        asked of the X server directly: fast enough to poll every millisecond."""
        root_out, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        root = self.x11.XDefaultRootWindow(self.dpy)
        if not self.x11.XQueryTree(self.dpy, root, ctypes.byref(root_out), ctypes.byref(parent),
                                   ctypes.byref(children), ctypes.byref(count)):
            return {}
        ids = [children[i] for i in range(count.value)]
        if children:
            self.x11.XFree(children)
        found = {}
        for window in ids:
            attributes = _WindowAttributes()
            if self.x11.XGetWindowAttributes(self.dpy, window, ctypes.byref(attributes)) and \
                    attributes.map_state == 2:  # IsViewable
                found[window] = (attributes.width, attributes.height)
        return found

    def pixels(self, window, x, y, width, height):
        """The window's pixels in that rectangle as bytes (four per pixel), or None."""
        image = self.x11.XGetImage(self.dpy, window, x, y, width, height, 0xFFFFFFFF, 2)  # ZPixmap
        if not image:
            return None
        try:
            data = ctypes.string_at(image.contents.data, image.contents.bytes_per_line * image.contents.height)
            if image.contents.bits_per_pixel != 32:
                return None
            stride, row = image.contents.bytes_per_line, width * 4
            return b"".join(data[i * stride:i * stride + row] for i in range(height)) if stride != row else data
        finally:
            self.x11.XDestroyImage(image)

    def press_return(self):
        """Return, pressed and released through the XTest extension; returns at once."""
        code = self.x11.XKeysymToKeycode(self.dpy, 0xFF0D)
        self.xtst.XTestFakeKeyEvent(self.dpy, code, 1, 0)
        self.xtst.XTestFakeKeyEvent(self.dpy, code, 0, 0)
        self.x11.XFlush(self.dpy)

    def shot(self, path):
        subprocess.run(["import", "-window", "root", path], env=self.env, check=True)
