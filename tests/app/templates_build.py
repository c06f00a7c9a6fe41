#!/usr/bin/python3
"""The build's list of templates, in a small project that compiles a copy of the template
folders with the program build's own functions (cmake/Templates.cmake) and runs the program's
template check before linking a tool that prints every template file compiled in. Built once,
then again after each change to the copy, as someone correcting the wording would:

- a shared wording added beside the others, with its #include, is compiled in and passes;
- a shared wording that breaks a document stops the build again once corrected in place;
- a shared wording deleted stops the build with the check's Italian lines, one for each
  template that includes it, not with the build tool's complaint about a missing file;
- an editor's leftovers are left out, without a word and without configuring again: a
  hidden file, NAME.txt~, #NAME.txt# and the lock link ".#visita.txt" pointing nowhere (which
  the build tool once said was missing); so are a copy "visita (copia).txt", subfolders and a
  link named as a template pointing nowhere;
- a template no table names, with an #include of nothing, and shared wordings nothing
  includes stop the build, each named in Italian, the broken include too; removed, the build
  passes again.

    templates_build.py CMAKE CHECKER SOURCE_DIR GENERATOR MAKE_PROGRAM CXX_COMPILER
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

FOLDERS = {"src/contracts/templates": "/contracts/templates",
           "src/correspondence/templates": "/correspondence/templates"}
LETTERS = "src/correspondence/templates"

PROJECT = """cmake_minimum_required(VERSION 3.25)
project(TemplateList LANGUAGES CXX)
find_package(Qt6 REQUIRED COMPONENTS Core)
include({sources}/cmake/Templates.cmake)
add_library(contracts STATIC)
casalvo_add_templates(contracts contracttemplates ${{CMAKE_SOURCE_DIR}}/src/contracts/templates
                      /contracts/templates)
add_library(letters STATIC)
casalvo_add_templates(letters lettertemplates ${{CMAKE_SOURCE_DIR}}/src/correspondence/templates
                      /correspondence/templates)
add_executable(listing listing.cpp)
target_link_libraries(listing PRIVATE contracts letters Qt6::Core)
casalvo_check_templates(checked {checker} listing)
"""

LISTING = """#include <QDirIterator>
#include <cstdio>
int main() {
    Q_INIT_RESOURCE(contracttemplates);
    Q_INIT_RESOURCE(lettertemplates);
    for (const char *folder : {":/contracts/templates", ":/correspondence/templates"}) {
        QDirIterator it(QString::fromLatin1(folder), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            std::puts(qUtf8Printable(it.next()));
    }
}
"""


def compiled_in(tree):
    """Every template file of the copy, as the tool should print it: NAME.txt and
    shared/NAME.txt, NAME of letters, digits and '-', each an existing file."""
    found = set()
    for folder, prefix in FOLDERS.items():
        top = os.path.join(tree, folder)
        for sub in ("", "shared/"):
            for name in os.listdir(os.path.join(top, sub)):
                if re.fullmatch(r"[A-Za-z0-9-]+\.txt", name) and os.path.isfile(os.path.join(top, sub, name)):
                    found.add(":" + prefix + "/" + sub + name)
    return found


def main():
    cmake, checker, sources, generator, make_program, compiler = sys.argv[1:7]
    checker, sources = os.path.abspath(checker), os.path.abspath(sources)
    failures = []

    def fail(what, text):
        failures.append(f"{what}:\n{text}")

    with tempfile.TemporaryDirectory() as tmp:
        tree, build = os.path.join(tmp, "tree"), os.path.join(tmp, "build")
        for folder in FOLDERS:
            shutil.copytree(os.path.join(sources, folder), os.path.join(tree, folder))
        with open(os.path.join(tree, "CMakeLists.txt"), "w", encoding="utf-8") as f:
            f.write(PROJECT.format(sources=sources, checker=checker))
        with open(os.path.join(tree, "listing.cpp"), "w", encoding="utf-8") as f:
            f.write(LISTING)
        configured = subprocess.run(
            [cmake, "-S", tree, "-B", build, "-G", generator, f"-DCMAKE_MAKE_PROGRAM={make_program}",
             f"-DCMAKE_CXX_COMPILER={compiler}"], capture_output=True, text=True)
        if configured.returncode != 0:
            sys.exit(f"the small project does not configure:\n{configured.stdout}{configured.stderr}")

        def build_it():
            result = subprocess.run([cmake, "--build", build], capture_output=True, text=True)
            return result.returncode, result.stdout + result.stderr

        def listing():
            result = subprocess.run([os.path.join(build, "listing")], capture_output=True, text=True)
            return set(result.stdout.splitlines())

        code, output = build_it()
        if code != 0:
            fail("the templates as they are do not build", output)
        elif listing() != compiled_in(tree):
            fail("the templates as they are are not all compiled in", "\n".join(sorted(listing())))

        # A new shared wording and the line that includes it.
        with open(os.path.join(tree, LETTERS, "shared/nota-prova.txt"), "w", encoding="utf-8") as f:
            f.write("\\par Nota di prova.\n")
        visit = os.path.join(tree, LETTERS, "visita.txt")
        with open(visit, encoding="utf-8") as f:
            text = f.read()
        with open(visit, "w", encoding="utf-8") as f:
            f.write(text.replace("#include title-rule\n", "#include title-rule\n#include nota-prova\n", 1))
        code, output = build_it()
        if code != 0:
            fail("a shared wording added with its include does not build", output)
        elif ":/correspondence/templates/shared/nota-prova.txt" not in listing():
            fail("a shared wording added is not compiled in", "\n".join(sorted(listing())))

        # A character its documents cannot hold, then the correction.
        note = os.path.join(tree, LETTERS, "shared/nota-prova.txt")
        with open(note, "w", encoding="utf-8") as f:
            f.write("\\par Nota di prova ☃.\n")
        code, output = build_it()
        expected = (f"{LETTERS}/shared/nota-prova.txt, riga 1: il carattere \"☃\" (U+2603) non è un "
                    "carattere Windows-1252")
        if code == 0 or expected not in output:
            fail("a shared wording changed is not checked again", output)
        with open(note, "w", encoding="utf-8") as f:
            f.write("\\par Nota di prova.\n")
        code, output = build_it()
        if code != 0:
            fail("a shared wording corrected does not build", output)

        # An editor's leftovers beside the templates: left out in silence, without configuring
        # again as they come and go. Its lock is a link to its owner, pointing nowhere.
        with open(visit, encoding="utf-8") as f:
            text = f.read()
        leftovers = {".visita.txt": text, "visita.txt~": text, "#visita.txt#": text, "shared/.title-rule.txt": "\\par\n"}
        for name, content in leftovers.items():
            with open(os.path.join(tree, LETTERS, name), "w", encoding="utf-8") as f:
                f.write(content)
        os.symlink("utente@macchina.4242:1700000000", os.path.join(tree, LETTERS, ".#visita.txt"))
        before = listing()
        code, output = build_it()
        after = listing() if code == 0 else set()
        tool = "no known rule" in output or "No rule to make target" in output
        if code != 0 or tool:
            fail("an editor's leftovers stop the build", output)
        elif after != before or after != compiled_in(tree):
            fail("an editor's leftovers are compiled in", "\n".join(sorted(after - before)))
        elif "Re-running CMake" in output:
            fail("an editor's leftovers configure the project again", output)

        # A template no table names, its include naming nothing, and shared wordings nothing
        # includes, in both folders: refused. Beside them, what is no template (a copy,
        # subfolders, a link named as a template pointing nowhere) is left out in silence.
        refused = {f"{LETTERS}/prova.txt": "#include nulla\n",
                   f"{LETTERS}/shared/inutile.txt": "\\par Inutile.\n",
                   "src/contracts/templates/bozza.txt": "\\par Bozza.\n",
                   "src/contracts/templates/shared/inutile.txt": "\\par Inutile.\n"}
        left_out = {f"{LETTERS}/visita (copia).txt": text, f"{LETTERS}/vecchi/visita.txt": text,
                    f"{LETTERS}/shared/vecchi/title-rule.txt": "\\par\n"}
        for name, content in {**refused, **left_out}.items():
            os.makedirs(os.path.dirname(os.path.join(tree, name)), exist_ok=True)
            with open(os.path.join(tree, name), "w", encoding="utf-8") as f:
                f.write(content)
        os.symlink("nessun-luogo.txt", os.path.join(tree, LETTERS, "vecchia.txt"))
        code, output = build_it()
        unused_shared = ("nessun documento include questo testo condiviso: includerlo dove serve (#include inutile, "
                         "o ⟦#inutile⟧ dentro una riga) o toglierlo dalla cartella")
        expected = [
            f"{LETTERS}/prova.txt: nessuna lettera usa questo modello (i modelli delle lettere sono quelli nominati "
            "in src/correspondence/core/lettertable.cpp): rinominarlo o toglierlo dalla cartella",
            f"{LETTERS}/prova.txt, riga 1: testo condiviso mancante: nulla",
            f"{LETTERS}/shared/inutile.txt: {unused_shared}",
            "src/contracts/templates/bozza.txt: nessun contratto usa questo modello (i modelli dei contratti sono "
            "quelli nominati in src/contracts/core/kindtable.cpp): rinominarlo o toglierlo dalla cartella",
            f"src/contracts/templates/shared/inutile.txt: {unused_shared}",
            "5 errori nei modelli dei documenti: correggerli e ricompilare.",
        ]
        missing = [e for e in expected if e not in output.splitlines()]
        if code == 0 or missing:
            fail(f"files the program does not read: expected {missing!r}", output)
        for name in refused:
            os.remove(os.path.join(tree, name))
        code, output = build_it()
        if code != 0:
            fail("the files the program does not read, removed, do not build", output)
        elif listing() != compiled_in(tree):
            fail("what is no template is compiled in", "\n".join(sorted(listing() - compiled_in(tree))))

        # A shared wording two letters include, deleted.
        os.remove(os.path.join(tree, LETTERS, "shared/screen-release-notice.txt"))
        code, output = build_it()
        expected = []
        for letter in ("abitativo.txt", "nonabitativo.txt"):
            with open(os.path.join(tree, LETTERS, letter), encoding="utf-8") as f:
                line = f.read().split("\n").index("#include screen-release-notice") + 1
            expected.append(f"{LETTERS}/{letter}, riga {line}: testo condiviso mancante: screen-release-notice")
        tool = "no known rule" in output or "No rule to make target" in output
        if code == 0 or any(e not in output for e in expected) or tool:
            fail(f"a shared wording deleted: expected {expected!r}", output)

    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
