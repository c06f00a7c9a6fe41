#!/usr/bin/python3
"""A client of the AT-SPI bus that hears every object event of every program, as any
assistive tool may, and writes each one to OUT as a line of JSON: its type, details, the
data it carries, and the role and name of the object it comes from. Of an object that says
it is a password, it also reads the text as each text event arrives, every way a reader can (whole, by
character, word, sentence and line, its runs of attributes and its selection), and writes
what it got under "read". It prints "listening" once its listeners are registered. Needs python3-gi and the
AT-SPI typelib (gir1.2-atspi-2.0).

    buslistener.py OUT
"""

import json
import sys
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

warnings.simplefilter("ignore", DeprecationWarning)


CALL_LIMIT_MS = 60000

BOUNDARIES = (Atspi.TextBoundaryType.CHAR, Atspi.TextBoundaryType.WORD_START, Atspi.TextBoundaryType.WORD_END,
              Atspi.TextBoundaryType.SENTENCE_START, Atspi.TextBoundaryType.SENTENCE_END,
              Atspi.TextBoundaryType.LINE_START, Atspi.TextBoundaryType.LINE_END)


def reads(obj):
    # The calls a reader of this toolkit's programs makes (the bridge answers no other).
    got = []
    count = Atspi.Text.get_character_count(obj)
    got.append(Atspi.Text.get_text(obj, 0, -1))
    for offset in sorted({0, count // 2, max(count - 1, 0), count, count + 1}):
        for boundary in BOUNDARIES:
            for ask in (Atspi.Text.get_text_at_offset, Atspi.Text.get_text_before_offset,
                        Atspi.Text.get_text_after_offset):
                got.append(ask(obj, offset, boundary).content)
        attributes, _, _ = Atspi.Text.get_attribute_run(obj, offset, True)
        got.extend(str(v) for v in attributes.values())
    for index in range(Atspi.Text.get_n_selections(obj)):
        selection = Atspi.Text.get_selection(obj, index)
        got.append(Atspi.Text.get_text(obj, selection.start_offset, selection.end_offset))
    return got


def main():
    out = open(sys.argv[1], "w", encoding="utf-8")

    # An event is only noted as it arrives: reading an object asks the program over the bus,
    # and events arriving meanwhile would be handled inside that read, out of their order.
    # The notes are read and written in order once the bus is quiet.
    waiting = []

    def write_waiting():
        while waiting:
            event, line = waiting.pop(0)
            try:
                source = event.source
                line["role"] = source.get_role_name()
                line["name"] = source.get_name()
                if source.get_role() == Atspi.Role.PASSWORD_TEXT and \
                        line["type"].startswith(("object:text-changed", "focus:")):
                    line["read"] = reads(source)
            except Exception as error:  # an object gone meanwhile
                line["error"] = str(error)
            out.write(json.dumps(line, ensure_ascii=False) + "\n")
            out.flush()
        return False

    def heard(event):
        data = event.any_data
        line = {"type": event.type, "detail1": event.detail1, "detail2": event.detail2,
                "data": data if isinstance(data, (str, int, float, bool)) else type(data).__name__}
        if not waiting:
            GLib.idle_add(write_waiting)
        waiting.append((event, line))

    # Each event is read over the bus from the program, which answers from its own event loop:
    # on a busy machine an answer may take seconds, past the library's own limit of 0.8 s,
    # and an event whose object could not be read would be written without its role.
    Atspi.set_timeout(CALL_LIMIT_MS, CALL_LIMIT_MS)
    listener = Atspi.EventListener.new(heard)
    for kind in ("object:", "focus:", "window:"):
        listener.register(kind)
    print("listening", flush=True)
    Atspi.event_main()


if __name__ == "__main__":
    main()
