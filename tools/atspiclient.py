#!/usr/bin/python3
"""An accessibility client on the AT-SPI bus, listening as a screen reader listens: it asks
for every object, focus and window event of every program, and for each event reads the
name of the object it names (a call back into that program, as a screen reader's speech
makes). Started by xsession.Screen.accessibility(), which starts the bus first; it says
"listening" on its standard output once its listeners are registered, and keeps the count
of the events it read in COUNT_FILE. Needs at-spi2-core (libatspi).

    tools/atspiclient.py COUNT_FILE
"""

import ctypes
import os
import sys


class _Event(ctypes.Structure):
    # The head of AtspiEvent: its type, the object it names, and two details.
    _fields_ = [("type", ctypes.c_char_p), ("source", ctypes.c_void_p), ("detail1", ctypes.c_int),
                ("detail2", ctypes.c_int)]


def main():
    count_file = sys.argv[1]
    atspi = ctypes.CDLL("libatspi.so.0")
    gobject = ctypes.CDLL("libgobject-2.0.so.0")
    glib = ctypes.CDLL("libglib-2.0.so.0")
    atspi.atspi_event_listener_new_simple.restype = ctypes.c_void_p
    atspi.atspi_event_listener_new_simple.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
    atspi.atspi_event_listener_register.restype = ctypes.c_int
    atspi.atspi_event_listener_register.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_void_p]
    atspi.atspi_accessible_get_name.restype = ctypes.c_void_p
    atspi.atspi_accessible_get_name.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
    atspi.atspi_event_get_type.restype = ctypes.c_size_t
    gobject.g_boxed_free.argtypes = [ctypes.c_size_t, ctypes.c_void_p]
    glib.g_free.argtypes = [ctypes.c_void_p]

    if atspi.atspi_init() not in (0, 1):  # 1: already initialised
        sys.exit("atspiclient: no accessibility bus")
    event_type = atspi.atspi_event_get_type()
    read = [0]

    # Each event is the listener's own copy, freed once read.
    @ctypes.CFUNCTYPE(None, ctypes.c_void_p)
    def on_event(pointer):
        event = ctypes.cast(pointer, ctypes.POINTER(_Event)).contents
        if event.source:
            name = atspi.atspi_accessible_get_name(event.source, None)
            if name:
                glib.g_free(name)
        gobject.g_boxed_free(event_type, pointer)
        read[0] += 1
        with open(count_file + ".new", "w") as out:
            out.write(str(read[0]))
        os.replace(count_file + ".new", count_file)

    listener = atspi.atspi_event_listener_new_simple(ctypes.cast(on_event, ctypes.c_void_p), None)
    for kind in (b"object:", b"focus:", b"window:"):
        if not atspi.atspi_event_listener_register(listener, kind, None):
            sys.exit(f"atspiclient: could not listen to {kind.decode()} events")
    print("listening", flush=True)
    atspi.atspi_event_main()


if __name__ == "__main__":
    main()
