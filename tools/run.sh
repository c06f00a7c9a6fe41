#!/usr/bin/env bash
# Installs what is missing, builds Casalvo and starts it at its login window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCASALVO_BUILD_TESTS=OFF
cmake --build build --target casalvo casalvo_companions
exec ./build/bin/casalvo
