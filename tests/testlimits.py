#!/usr/bin/python3
"""Every ctest test that runs a Qt Test program, itself or through a script that is given it,
has a ctest limit (TIMEOUT) and Qt Test's own limit for one test function
(QTEST_FUNCTION_TIMEOUT, in milliseconds) under it. Without the second, Qt Test cuts a
function after five minutes whatever ctest allows; with it at or above ctest's, a hung function
is ended by ctest without the framework naming it. tests/CMakeLists.txt's casalvo_test_limit
sets both; a test added by hand can miss it, which this finds.

A Qt Test program is known by the call that runs its test functions (QTest::qExec), which
every such program imports from the Qt Test library: a helper program linking the library for
its other parts is not one.

    testlimits.py CTEST BUILD_DIR
"""

import functools
import json
import os
import subprocess
import sys

# The mangled name of QTest::qExec, among the dynamic symbols of every program that calls it.
QEXEC = "_ZN5QTest5qExec"


@functools.cache
def is_qt_test(path):
    if not os.path.isfile(path) or not os.access(path, os.X_OK):
        return False
    with open(path, "rb") as f:
        if f.read(4) != b"\x7fELF":
            return False
    symbols = subprocess.run(["readelf", "--dyn-syms", "--wide", path], capture_output=True, text=True)
    if symbols.returncode != 0:
        sys.exit(f"readelf failed on {path}:\n{symbols.stderr}")
    return QEXEC in symbols.stdout


def environment(properties):
    out = {}
    for entry in properties.get("ENVIRONMENT", []):
        key, _, value = entry.partition("=")
        out[key] = value
    return out


def faults_of(test):
    """What is wrong with one test's limits, or nothing."""
    command = test.get("command") or []
    if not command:
        return [f"{test['name']}: its program is not built, so what it runs is unknown"]
    programs = [os.path.basename(arg) for arg in command if is_qt_test(arg)]
    if not programs:
        return []
    properties = {p["name"]: p["value"] for p in test.get("properties", [])}
    runs = f"{test['name']} (runs {', '.join(programs)})"
    timeout = properties.get("TIMEOUT")
    function_limit = environment(properties).get("QTEST_FUNCTION_TIMEOUT")
    if timeout is None:
        return [f"{runs}: no TIMEOUT"]
    if function_limit is None:
        return [f"{runs}: no QTEST_FUNCTION_TIMEOUT under its TIMEOUT of {timeout:g} s"]
    try:
        milliseconds = int(function_limit)
    except ValueError:
        return [f"{runs}: QTEST_FUNCTION_TIMEOUT={function_limit} is not a number of milliseconds"]
    if milliseconds <= 0 or milliseconds >= timeout * 1000:
        return [f"{runs}: QTEST_FUNCTION_TIMEOUT={milliseconds} ms is not under its TIMEOUT of {timeout:g} s"]
    return []


def main():
    ctest, build = sys.argv[1], sys.argv[2]
    listed = subprocess.run([ctest, "--show-only=json-v1"], cwd=build, capture_output=True, text=True)
    if listed.returncode != 0:
        sys.exit(f"ctest --show-only failed:\n{listed.stderr}")
    tests = json.loads(listed.stdout)["tests"]
    faults = [fault for test in tests for fault in faults_of(test)]
    checked = sum(1 for test in tests if any(is_qt_test(arg) for arg in test.get("command") or []))
    for fault in faults:
        print("FAIL:", fault)
    print(f"{len(tests)} tests, {checked} of them running a Qt Test program; {len(faults)} faults")
    # A listing that finds no Qt Test program at all would pass anything.
    if checked == 0:
        print("FAIL: no test runs a Qt Test program: the check finds none")
        return 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
