#!/usr/bin/python3
"""What the documents' tests print when a document differs from its kept copy, as
tools/check-wording.sh runs them (LANG=C.UTF-8): the kept and the written line as typed,
accented letters and all, whether the copy is UTF-8 text (a letter's preview) or a
Windows-1252 RTF document (a contract filled with accented values). Each case changes one
line of a copy of the kept documents, so that it differs from what the program writes.

    golden_messages.py LETTER_TEST LETTER_DATA CONTRACT_TEST CONTRACT_DATA
"""

import os
import shutil
import subprocess
import sys
import tempfile

# (what, the test and its data folder by argument, the test function and row, the kept copy,
# its encoding, the line's mark, what the kept line says instead)
CASES = [
    ("a letter's preview", 0, "letters:visita", "visita.empty.preview.txt", "utf-8",
     "modalità della visita", ("modalità della visita", "modalità e l'orario della visita")),
    ("a contract filled with accented values", 2, "documents:con_abitativo filled",
     "con_abitativo.filled.rtf.txt", "cp1252", "Città È", ("Sig.", "Sigg.")),
]


def main():
    failures = []
    for what, arg, function, name, encoding, mark, (old, new) in CASES:
        test, data = sys.argv[1 + arg], sys.argv[2 + arg]
        with tempfile.TemporaryDirectory() as tmp:
            golden = os.path.join(tmp, "golden")
            shutil.copytree(os.path.join(data, "golden"), golden)
            path = os.path.join(golden, name)
            with open(path, "rb") as f:
                lines = f.read().split(b"\n")
            at = next(i for i, line in enumerate(lines) if mark.encode(encoding) in line)
            written = lines[at].decode(encoding)
            kept = written.replace(old, new, 1)
            lines[at] = kept.encode(encoding)
            with open(path, "wb") as f:
                f.write(b"\n".join(lines))
            env = {k: v for k, v in os.environ.items() if k not in ("LC_ALL", "LC_CTYPE", "CASALVO_UPDATE_GOLDEN")}
            env.update(LANG="C.UTF-8", CASALVO_TEST_DATA=tmp, QT_QPA_PLATFORM="offscreen")
            result = subprocess.run([test, function], capture_output=True, env=env)
            output = result.stdout.decode("utf-8", errors="replace")
            expected = [f"{path}, line {at + 1}", f"  kept:    {kept}", f"  written: {written}"]
            missing = [e for e in expected if e not in output]
            if result.returncode == 0 or missing:
                failures.append(f"{what}: exit {result.returncode}, expected {missing!r} in:\n{output}")
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
