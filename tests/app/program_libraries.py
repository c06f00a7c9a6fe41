#!/usr/bin/python3
"""The program maps no PDF library when it starts: qpdf and the libraries it brings (gnutls
and its own chain) are linked only by the module casalvo_pdfinfo.so, loaded at the first PDF.

    program_libraries.py PROGRAM MODULE
"""

import re
import subprocess
import sys

# qpdf, and gnutls with what only it brings.
PDF_CHAIN = re.compile(r"^\s*(libqpdf|libgnutls|libp11-kit|libidn2|libtasn1|libnettle|libhogweed)\b", re.M)


def libraries(path):
    return subprocess.run(["ldd", path], check=True, capture_output=True, text=True).stdout


def main():
    program, module = sys.argv[1], sys.argv[2]
    failures = []
    linked = sorted(set(PDF_CHAIN.findall(libraries(program))))
    if linked:
        failures.append(f"{program} links {' '.join(linked)}")
    # The module does link them, so the pattern finds what it looks for.
    if "libqpdf" not in PDF_CHAIN.findall(libraries(module)):
        failures.append(f"{module} does not link libqpdf")
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
