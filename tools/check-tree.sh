#!/usr/bin/env bash
# Checks over the sources that need no build: the formatting the project keeps, and that
# no name, comment or document of the project (README.md, docs/) borrows the wording of the
# documents the program was written from.
set -euo pipefail
cd "$(dirname "$0")/.."
status=0

files=$(git ls-files '*.cpp' '*.h')
if ! clang-format --dry-run -Werror $files; then
    echo "Formatting differs from .clang-format (run: clang-format -i on the files above)."
    status=1
fi

# Plain words only: identifiers such as FieldSpec or Piece and comments citing numbered
# sections would make the sources depend on documents they must stand without.
pattern='\b[A-Za-z_]*(Spec|Piece)(s?\b|[A-Z_])|\b(specs?|pieces?)\b|\bPart [0-9]'
if git grep -nIE "$pattern" -- src tests bench tools README.md docs ':!tools/check-tree.sh'; then
    echo "Use plain names (Def, Run, ...) instead of the words above."
    status=1
fi
# One include style: a project header is named from src/ ("common/text.h"), also inside its
# own folder, so a file reads the same wherever it is moved.
if git grep -nE '^#include "[A-Za-z0-9_]+\.h"' -- src; then
    echo "Name project headers from src/ (\"common/text.h\"), not bare."
    status=1
fi
exit $status
