#!/usr/bin/env bash
# Checks the documents' wording after a correction in src/contracts/templates or
# src/correspondence/templates: installs what building needs and is missing (as
# tools/run.sh does), builds in its own folder build-wording/ only the template check and
# the wording tests, and runs those tests (ctest -L wording). The program installed in its
# folder is not touched: the correction reaches it when tools/run.sh runs again.
#
#   bash tools/check-wording.sh [CTEST_OPTION...]
#   CASALVO_UPDATE_GOLDEN=1 bash tools/check-wording.sh    writes the kept copies anew
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
cmake -S . -B build-wording -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCASALVO_BUILD_TESTS=ON >/dev/null
cmake --build build-wording --target casalvo_wording
cd build-wording
QT_QPA_PLATFORM=offscreen ctest -L wording --output-on-failure "$@"
