#!/usr/bin/env bash
# Kills a saving child process many times (SIGKILL at random moments) and checks after
# each kill that no record is mixed and no neighbour damaged (tests/durability).
#
#   tools/crash-kills.sh [KILLS] [SEED]       (default 3000 kills, a random seed)
#
# CI runs the same test with a few hundred kills.
set -euo pipefail
cd "$(dirname "$0")/.."
kills=${1:-3000}
cmake -S . -B build-crash -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCASALVO_CORE_ONLY=ON \
  -DCASALVO_BUILD_TESTS=ON >/dev/null
cmake --build build-crash -j "$(nproc)" --target tst_crashsave crashchild >/dev/null
export CASALVO_KILLS=$kills
[ $# -ge 2 ] && export CASALVO_CRASH_SEED=$2
exec build-crash/tests/tst_crashsave -maxwarnings 0
