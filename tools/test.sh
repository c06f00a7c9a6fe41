#!/usr/bin/env bash
# Installs what is missing (what the program needs and what the tests add), checks the
# sources' formatting and wording, builds everything and runs every test:
#  1. the whole program and its tests, on the offscreen platform;
#  2. the package check: every package the program and the tests use is listed in
#     tools/deps.sh, the program's in the list tools/run.sh installs;
#  3. every libFuzzer target (clang, ASan, UBSan) for a few seconds from its seed corpus;
#  4. every window-free library, program and test (built without Widgets at all), under
#     ASan and UBSan; the list of what it built is in build-asan/window-free.txt.
# Both test runs include the durability harnesses (a few hundred kills during saves, every
# system call of a save failed in turn, power cuts at every call of the store, damaged
# archives of every layout).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh --tests
bash tools/check-tree.sh
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCASALVO_BUILD_TESTS=ON
cmake --build build -j "$jobs"
/usr/bin/python3 tools/check-deps.py --build build
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")

bash tools/fuzz.sh 5 "$jobs"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCASALVO_CORE_ONLY=ON -DCASALVO_SANITIZE=ON
cat build-asan/window-free.txt
cmake --build build-asan -j "$jobs"
(cd build-asan && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j "$jobs")

