#!/usr/bin/python3
"""The build's template check, over a copy of the sources' templates with one mistake made in
each case, and the lists of files the program's build compiles in: a fault the program would
meet reading a document (a character Windows-1252 cannot hold in a clause, a shared wording
that does not exist, one the program was built without, a template gone) fails the check
with one Italian line naming the file from the top of the sources and its line, however many
documents share the file, and a shared wording gone with one line for each template that
includes it; an include naming what no file compiled in can be called, and a shared wording
compiled in that no document includes any more, are refused the same way; the letters' window
text, which is no Windows-1252 document, holds any character; the untouched templates pass in
silence.

    templates_refused.py CHECKER SOURCE_DIR LIST...
"""

import os
import shutil
import subprocess
import sys
import tempfile

FOLDERS = ("src/contracts/templates", "src/correspondence/templates")
LETTERS = "src/correspondence/templates"
LETTER = f"{LETTERS}/cedolare.txt"
RENT = "src/contracts/templates/shared/rent.txt"


def refused(char, code, escape):
    return (f'il carattere "{char}" (U+{code}) non è un carattere Windows-1252: va scritto in altro modo, '
            f"o come {escape} dove il documento lo richiede")


def change(path, starts, old, new):
    """Replaces `old` with `new` in the first line beginning with `starts`; returns its number."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    for number, line in enumerate(lines, 1):
        if line.startswith(starts) and old in line:
            lines[number - 1] = line.replace(old, new, 1)
            with open(path, "w", encoding="utf-8") as f:
                f.write("\n".join(lines))
            return number
    sys.exit(f"{path}: no line beginning {starts!r} holds {old!r}")


def line_of(path, text):
    with open(path, encoding="utf-8") as f:
        return f.read().split("\n").index(text) + 1


def letter_clause(tree):
    line = change(os.path.join(tree, LETTER), "\\par La informo", "La ", "La Ł ")
    return [f"{LETTER}, riga {line}: " + refused("Ł", "0141", "\\u321?")]


def shared_clause(tree):
    line = change(os.path.join(tree, RENT), "Il canone", "canone", "canone ☃")
    return [f"{RENT}, riga {line}: " + refused("☃", "2603", "\\u9731?")]


def window_text(tree):
    change(os.path.join(tree, LETTER), "in data", "in data", "in data Ł")


def missing_include(tree):
    line = change(os.path.join(tree, LETTER), "#include title-rule", "rule", "rul")
    return [f"{LETTER}, riga {line}: testo condiviso mancante: title-rul"]


def unlisted_include(tree):
    # Beside the others in the folder, but not among the files the program was built with.
    with open(os.path.join(tree, LETTERS, "shared/nota-prova.txt"), "w", encoding="utf-8") as f:
        f.write("\\par Nota di prova.\n")
    line = change(os.path.join(tree, LETTERS, "visita.txt"), "#include title-rule", "title-rule",
                  "title-rule\n#include nota-prova") + 1
    return [f"{LETTERS}/visita.txt, riga {line}: testo condiviso mancante: nota-prova"]


def shared_gone(tree):
    os.remove(os.path.join(tree, LETTERS, "shared/screen-release-notice.txt"))
    include = "#include screen-release-notice"
    return [f"{LETTERS}/{letter}, riga {line_of(os.path.join(tree, LETTERS, letter), include)}: "
            "testo condiviso mancante: screen-release-notice"
            for letter in ("abitativo.txt", "nonabitativo.txt")]


def include_misnamed(tree):
    # A blank in the name: no file of that name is compiled in, whatever the folder holds.
    line = change(os.path.join(tree, LETTER), "#include title-rule", "title-rule", "title rule")
    return [f"{LETTER}, riga {line}: nome di testo condiviso non valido: \"title rule\" (solo lettere senza "
            "accenti, cifre e '-')"]


def shared_unused(tree):
    # The one place that included it, gone: the file is compiled in and read by nothing.
    change(os.path.join(tree, "src/contracts/templates/nonresidential.txt"), "\\par", " ⟦#option-public-contact⟧",
           "")
    return ["src/contracts/templates/shared/option-public-contact.txt: nessun documento include questo testo "
            "condiviso: includerlo dove serve (#include option-public-contact, o ⟦#option-public-contact⟧ dentro "
            "una riga) o toglierlo dalla cartella"]


def missing_template(tree):
    os.remove(os.path.join(tree, "src/contracts/templates/garage.txt"))
    return ["src/contracts/templates/garage.txt: modello mancante"]


# (what, the mistake made in the copied tree, returning the faults expected or None when the
# check passes)
CASES = [
    ("the templates as they are", lambda tree: None),
    ("a letter's clause with a character Windows-1252 lacks", letter_clause),
    ("a clause every lease shares, named once", shared_clause),
    ("the letter's window text holds any character", window_text),
    ("a shared wording that does not exist", missing_include),
    ("a shared wording in the folder that the program was built without", unlisted_include),
    ("a shared wording gone, named by each template that includes it", shared_gone),
    ("a contract's template gone", missing_template),
    ("an include naming no file the program can have", include_misnamed),
    ("a shared wording compiled in that nothing includes any more", shared_unused),
]


def main():
    checker, sources, lists = sys.argv[1], sys.argv[2], sys.argv[3:]
    failures = []
    for what, mistake in CASES:
        with tempfile.TemporaryDirectory() as tree:
            for folder in FOLDERS:
                shutil.copytree(os.path.join(sources, folder), os.path.join(tree, folder))
            expected = mistake(tree)
            result = subprocess.run([checker, tree, *lists], capture_output=True, text=True)
            lines = result.stderr.splitlines()
            if expected is None:
                ok = result.returncode == 0 and not lines
            else:
                count = "Un errore" if len(expected) == 1 else f"{len(expected)} errori"
                ok = (result.returncode == 1 and sorted(lines[:-1]) == sorted(expected)
                      and lines[-1].startswith(f"{count} nei modelli dei documenti"))
            if not ok:
                failures.append(f"{what}: expected {expected!r}, exit {result.returncode}:\n{result.stderr}")
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
