"""Runs a screen reader's program file (orca's own, /usr/bin/orca) as a process named
casalvo-orca, for the tools that listen to the program (screenshot.sh, tabwalk.py,
keyboard-tasks.py):

    /usr/bin/python3 tools/orcaloader.py PROGRAM [ARGUMENT...]

orca refuses to start while a process of the same user is named "orca", a reader the user
starts later would refuse because of this one, and `orca --replace` would kill it. With its
own screen, buses and home, this one shares nothing with the user's: it takes another name
and skips that check, so that the two run side by side (`pgrep -x orca` finds the user's
only). Its log (--debug-file) is read while it runs, so it writes it a line at a time.

A stand-in reader (the tools' tests) is loaded the same way, without orca's modules."""

import importlib.machinery
import importlib.util
import os
import sys

NAME = "casalvo-orca"


def log_messages():
    """With its speech off, orca drops what a script speaks as a message (an editable
    drop-down's new choice, a state it says) before it reaches the log: logged as it would
    have been said."""
    import orca.debug as debug
    import orca.scripts.default as default
    import orca.settings_manager as settings_manager

    manager = settings_manager.getManager()
    speak, present = default.Script.speakMessage, default.Script.presentMessage

    def speak_message(self, string, voice=None, interrupt=True, resetStyles=True, force=False):  # noqa: N803
        if manager.getSetting("enableSpeech"):
            return speak(self, string, voice, interrupt, resetStyles, force)
        if string and (force or not manager.getSetting("onlySpeakDisplayedText")):
            debug.println(debug.LEVEL_INFO, "SPEECH OUTPUT: '%s'" % string, True)
        return None

    def present_message(self, full, brief=None, voice=None, resetStyles=True, force=False):  # noqa: N803
        if not manager.getSetting("enableSpeech"):
            detailed = brief is None or manager.getSetting("messagesAreDetailed")
            speak_message(self, full if detailed else brief, voice, True, resetStyles, force)
        return present(self, full, brief, voice, resetStyles, force)

    default.Script.speakMessage = speak_message
    default.Script.presentMessage = present_message


def main():
    path = sys.argv.pop(1)
    loader = importlib.machinery.SourceFileLoader("orca_program", path)
    program = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
    loader.exec_module(program)
    set_name = program.setProcessName
    program.setProcessName = lambda name: set_name(NAME)
    program.otherOrcas = lambda: []
    program.open = lambda file, mode="r": open(file, mode, buffering=1)
    sys.argv[0] = path
    if os.path.basename(path) == "orca":
        try:
            log_messages()
        except ImportError:
            pass
    return program.main()


if __name__ == "__main__":
    sys.exit(main())
