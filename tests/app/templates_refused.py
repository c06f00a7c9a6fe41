#!/usr/bin/python3
"""The build's template check, over a copy of the sources' templates with one mistake made in
each case, and the lists of files the program's build compiles in: a fault the program would
meet reading a document (a character Windows-1252 cannot hold in a clause, a shared wording
that does not exist, one the program was built without, a template gone) fails the check
with one Italian line naming the file from the top of the sources and its line, however many
documents share the file, and a shared wording gone with one line for each template that
includes it; an include naming what no file compiled in can be called, and a shared wording
compiled in that no document includes any more, are refused the same way; so are a line a
letter's readers would leave out (before its first #section, in a part of no name they read,
an #include there too) and a line after a letter's closing greeting, found by its place
whatever it says, while a shared line saying "saluti" before the greeting is named itself; a
template renamed to another case is named as it is, missing and unused, and nothing else; the
letters' window text, which is no Windows-1252 document, holds any character; the untouched
templates, a blank line before the first part too, pass in silence.

    templates_refused.py CHECKER SOURCE_DIR LIST...
"""

import os
import re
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


def write(tree, path, text):
    with open(os.path.join(tree, path), "w", encoding="utf-8") as f:
        f.write(text)


def insert(path, number, text):
    """Puts `text` as line `number` of the file, the lines from there on moving down."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    lines.insert(number - 1, text)
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


def relist(tree, folder):
    """The lists the build writes for the copy's folders, as configuring again would: the files
    of each named NAME.txt or shared/NAME.txt (cmake/Templates.cmake). Returns their paths."""
    lists = []
    for source, prefix in (("src/contracts/templates", "/contracts/templates"),
                           ("src/correspondence/templates", "/correspondence/templates")):
        top = os.path.join(tree, source)
        names = sorted(sub + name for sub in ("", "shared/") for name in os.listdir(os.path.join(top, sub))
                       if re.fullmatch(r"[A-Za-z0-9-]+\.txt", name))
        path = os.path.join(folder, prefix.strip("/").replace("/", "-") + ".qrc")
        with open(path, "w", encoding="utf-8") as f:
            f.write(f'<RCC>\n  <qresource prefix="{prefix}">\n')
            f.writelines(f'    <file alias="{name}">{top}/{name}</file>\n' for name in names)
            f.write("  </qresource>\n</RCC>\n")
        lists.append(path)
    return lists


OUTSIDE = ("una riga prima del primo #section, fuori dalle parti del modello: non entra in nessun documento; "
           "va messa dentro la sua parte, dopo #section screen, #section preview o #section document")


def after_greeting(greeting):
    return (f"una riga dopo i saluti finali ({LETTERS}/{greeting}): i saluti chiudono la lettera, prima della "
            "firma; la riga va messa prima dei saluti, nella stessa posizione in tutte e tre le parti della lettera")


def line_before_parts(tree):
    insert(os.path.join(tree, LETTER), 1, "Gentile Conduttore,")
    return [f"{LETTER}, riga 1: {OUTSIDE}"]


def include_before_parts(tree):
    # The shared wording it names is refused with it only as the line that includes it.
    write(tree, f"{LETTERS}/shared/nota-prova.txt", "\\par Nota di prova.\n")
    insert(os.path.join(tree, LETTERS, "visita.txt"), 1, "#include nota-prova")
    return [f"{LETTERS}/visita.txt, riga 1: {OUTSIDE}"]


def blank_before_parts(tree):
    insert(os.path.join(tree, LETTER), 1, "")


def unknown_part(tree):
    line = change(os.path.join(tree, LETTER), "#section preview", "preview", "anteprima")
    return [f"{LETTER}, riga {line}: parte sconosciuta \"anteprima\": le righe che la seguono non entrano in "
            "nessun documento; le parti del modello sono #section screen, #section preview o #section document",
            "src/correspondence/templates/cedolare.txt: nessuna riga di saluti finali nella parte preview"]


def contract_part(tree):
    garage = "src/contracts/templates/garage.txt"
    with open(os.path.join(tree, garage), encoding="utf-8") as f:
        line = len(f.read().rstrip("\n").split("\n")) + 1
    with open(os.path.join(tree, garage), "a", encoding="utf-8") as f:
        f.write("#section note\n\\par Nota.\n")
    return [f"{garage}, riga {line}: un #section in un modello che non ha parti: le righe che lo seguono non "
            "entrano nel documento; toglierlo"]


def greeting_then_shared_saluti(tree):
    # The line says "saluti" too: after the greeting all the same.
    write(tree, f"{LETTERS}/shared/nota.txt", "\\par Tanti saluti anche alla sua famiglia.\n")
    greeting = line_of(os.path.join(tree, LETTER), "\\par Con l'occasione, porgo cordiali saluti.")
    line = change(os.path.join(tree, LETTER), "#include frame-foot", "frame-foot", "nota\n#include frame-foot")
    return [f"{LETTERS}/shared/nota.txt, riga 1 (incluso da cedolare.txt, riga {line}): "
            + after_greeting(f"cedolare.txt, riga {greeting}")]


def shared_greeting_then_saluti(tree):
    # The window's greeting is the last line of a shared wording; the line after it greets too.
    write(tree, f"{LETTERS}/shared/nota.txt", "Saluti anche da parte di mia moglie.\n")
    abitativo = os.path.join(tree, LETTERS, "abitativo.txt")
    line = change(abitativo, "#include screen-release-notice", "notice", "notice\n#include nota") + 1
    return [f"{LETTERS}/shared/nota.txt, riga 1 (incluso da abitativo.txt, riga {line}): "
            + after_greeting(f"shared/screen-release-notice.txt, riga 5 (incluso da abitativo.txt, riga {line - 1})")]


def saluti_before_greeting(tree, line_after=False):
    # A note included before the letter's own greeting says "saluti": it is the note's line
    # that is named, and what to do with it, not the greeting after it; a line after that
    # greeting is still one.
    write(tree, f"{LETTERS}/shared/nota.txt", "\\par Tanti saluti anche alla sua famiglia.\n")
    visita = os.path.join(tree, LETTERS, "visita.txt")
    greeting = line_of(visita, "\\par Con l'occasione, porgo cordiali saluti.")
    insert(visita, greeting, "#include nota")
    faults = [f"{LETTERS}/shared/nota.txt, riga 1 (incluso da visita.txt, riga {greeting}): una riga di un testo "
              f"condiviso che dice \"saluti\" è presa per i saluti finali, che invece vengono dopo "
              f"({LETTERS}/visita.txt, riga {greeting + 1}): un testo condiviso incluso prima dei saluti non deve "
              "dire \"saluti\"; riformulare questa riga senza quella parola, o togliere l'#include che la porta qui"]
    if line_after:
        insert(visita, greeting + 2, "\\par Distinti.")
        faults.append(f"{LETTERS}/visita.txt, riga {greeting + 2}: "
                      + after_greeting(f"visita.txt, riga {greeting + 1}"))
    return faults


def greeting_then_own_line(tree):
    line = change(os.path.join(tree, LETTER), "Con l'occasione", "saluti.", "saluti.\nDistinti.") + 1
    return [f"{LETTER}, riga {line}: " + after_greeting(f"cedolare.txt, riga {line - 1}")]


def renamed_case(tree):
    os.rename(os.path.join(tree, LETTERS, "visita.txt"), os.path.join(tree, LETTERS, "Visita.txt"))
    return [f"{LETTERS}/visita.txt: modello mancante",
            f"{LETTERS}/Visita.txt: nessuna lettera usa questo modello (i modelli delle lettere sono quelli "
            "nominati in src/correspondence/core/lettertable.cpp): rinominarlo o toglierlo dalla cartella"]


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
# check passes[, True: checked with the lists written anew from the copy, as after configuring
# again, instead of the program build's])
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
    ("a line before a letter's first #section", line_before_parts),
    ("an #include before a letter's first #section, of a wording nothing else includes", include_before_parts,
     True),
    ("a blank line before a letter's first #section", blank_before_parts),
    ("a letter's part of a name no reader reads", unknown_part),
    ("a #section in a contract document, which has no parts", contract_part),
    ("a shared line saying \"saluti\" after a letter's greeting", greeting_then_shared_saluti, True),
    ("a shared line after a greeting that a shared wording ends with", shared_greeting_then_saluti, True),
    ("a letter's own line after its greeting", greeting_then_own_line),
    ("a shared note saying \"saluti\" before a letter's greeting", saluti_before_greeting, True),
    ("the same, and a line after the greeting", lambda tree: saluti_before_greeting(tree, True), True),
    ("a letter's template renamed to another case", renamed_case, True),
]


def main():
    checker, sources, lists = sys.argv[1], sys.argv[2], sys.argv[3:]
    failures = []
    for what, mistake, *anew in CASES:
        with tempfile.TemporaryDirectory() as tree, tempfile.TemporaryDirectory() as written:
            for folder in FOLDERS:
                shutil.copytree(os.path.join(sources, folder), os.path.join(tree, folder))
            expected = mistake(tree)
            result = subprocess.run([checker, tree, *(relist(tree, written) if anew else lists)],
                                    capture_output=True, text=True)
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
