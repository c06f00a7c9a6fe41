#!/usr/bin/python3
"""The README and docs/*.md give only paths, links and commands that work as written.

    docs_paths.py SOURCE_DIR

For every Markdown file it checks:
  - every relative link [text](target) names a file or folder that exists, and a #part of
    it names a heading of the file it points to;
  - every path of the sources it names (tools/..., src/..., tests/..., bench/..., cmake/...,
    docs/..., .ci/...) exists; a capitalised placeholder (NAME.txt) or a * stands for any
    name;
  - a command that starts a script of tools/ directly (a line of a code block, or a quoted
    `tools/... ARGUMENTS`) finds it executable.
A code-block line that quotes a message of the build (a path followed by "," or ":") is
output, not a command, and may name an example file.
And across them: every file of docs/ is linked from the README, and the README gives the
test command .ci/run runs. Every fault is printed with its file and line; the status is 1
if there is any.
"""

import glob
import os
import re
import sys

PREFIXES = ("tools", "src", "tests", "bench", "cmake", "docs", ".ci")
# A path of the sources: one of the prefixes at the start of a word, then path characters.
PATH = re.compile(r"(?<![\w./~$-])((?:%s)/[\w.*/+-]*)" % "|".join(re.escape(p) for p in PREFIXES))
LINK = re.compile(r"\[[^\]]*\]\(([^)\s]+)\)")
PLACEHOLDER = re.compile(r"\b[A-Z][A-Z_]+\b")
TEST_COMMAND = "bash tools/test.sh"


def slug(heading):
    """The anchor a Markdown renderer gives a heading, as GitHub does."""
    text = heading.strip().lower()
    text = re.sub(r"[^\w\- ]", "", text)
    return text.replace(" ", "-")


def anchors(path):
    with open(path, encoding="utf-8") as f:
        return {slug(line.lstrip("#")) for line in f if re.match(r"#{1,6} ", line)}


def exists(root, path):
    """A path of the sources exists; placeholders and * match any name."""
    pattern = PLACEHOLDER.sub("*", path.rstrip("/"))
    if "*" in pattern:
        return bool(glob.glob(os.path.join(root, pattern)))
    return os.path.exists(os.path.join(root, pattern))


def check_file(root, path, faults):
    name = os.path.relpath(path, root)
    folder = os.path.dirname(path)
    links = set()
    in_code = False
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    for number, line in enumerate(lines, 1):
        where = "%s:%d" % (name, number)
        for target in LINK.findall(line):
            if re.match(r"[a-z]+:", target):
                continue
            file_part, _, anchor = target.partition("#")
            linked = os.path.normpath(os.path.join(folder, file_part)) if file_part else path
            if not os.path.exists(linked):
                faults.append("%s: the link %s leads nowhere" % (where, target))
                continue
            links.add(os.path.relpath(linked, root))
            if anchor and linked.endswith(".md") and anchor not in anchors(linked):
                faults.append("%s: the link %s names no heading of %s" %
                              (where, target, os.path.relpath(linked, root)))
        code = line.startswith("    ") and (in_code or number == 1 or not lines[number - 2].strip())
        in_code = code or (in_code and not line.strip())
        # A message the build prints, quoted in a code block, names the example file it is
        # about ("src/.../prova.txt: nessuna lettera usa questo modello"): output, not a path.
        if code and re.match(r"\s*\S+[,:] ", line):
            continue
        # Links are checked above; their targets are not paths of the sources again.
        text = LINK.sub("", line)
        for found in PATH.findall(text):
            # A sentence may end right after a path.
            candidate = found.rstrip(".")
            if not exists(root, candidate) and not exists(root, found):
                faults.append("%s: %s does not exist" % (where, found))
        # Commands: a code block's line, and a quoted command with its arguments.
        commands = [line] if code else re.findall(r"`(tools/[^`]* [^`]*)`", line)
        for command in commands:
            words = [w for w in command.split() if not re.match(r"[A-Z_]+=", w)]
            if words and words[0].startswith("tools/"):
                script = os.path.join(root, words[0])
                if os.path.isfile(script) and not os.access(script, os.X_OK):
                    faults.append("%s: %s is run directly but is not executable" % (where, words[0]))
    return links


def main():
    root = os.path.abspath(sys.argv[1])
    readme = os.path.join(root, "README.md")
    docs = sorted(glob.glob(os.path.join(root, "docs", "*.md")))
    faults = []
    linked = check_file(root, readme, faults)
    for path in docs:
        check_file(root, path, faults)
    for doc in docs:
        if os.path.relpath(doc, root) not in linked:
            faults.append("%s: not linked from README.md" % os.path.relpath(doc, root))
    with open(readme, encoding="utf-8") as f:
        readme_lines = [line.strip() for line in f]
    with open(os.path.join(root, ".ci", "run"), encoding="utf-8") as f:
        ci_runs = TEST_COMMAND in [line.strip() for line in f]
    if not ci_runs or TEST_COMMAND not in readme_lines:
        faults.append("README.md: the test command is not the one .ci/run runs (%s)" % TEST_COMMAND)
    for fault in faults:
        print(fault)
    print("%d files checked, %d faults" % (1 + len(docs), len(faults)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
