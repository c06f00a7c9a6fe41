#!/usr/bin/python3
"""With every package of tools/deps.sh installed, tools/deps.sh (as tools/run.sh runs it,
and with --tests as tools/test.sh does) calls no package manager: apt-get, apt, aptitude,
dpkg and sudo are replaced on PATH by stand-ins that only write down that they were called.

    no_package_manager.py SOURCE_DIR
"""

import os
import stat
import subprocess
import sys
import tempfile

MANAGERS = ("apt-get", "apt", "aptitude", "dpkg", "sudo")


def main():
    source = sys.argv[1]
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        calls = os.path.join(tmp, "calls")
        for name in MANAGERS:
            path = os.path.join(tmp, name)
            with open(path, "w", encoding="utf-8") as f:
                f.write(f'#!/bin/sh\necho "{name} $*" >>"{calls}"\nexit 1\n')
            os.chmod(path, stat.S_IRWXU)
        env = dict(os.environ, PATH=tmp + os.pathsep + os.environ.get("PATH", ""))
        for args in ([], ["--tests"]):
            result = subprocess.run(["bash", os.path.join(source, "tools", "deps.sh"), *args], env=env,
                                    capture_output=True, text=True)
            called = open(calls, encoding="utf-8").read() if os.path.exists(calls) else ""
            if result.returncode != 0 or called or result.stdout.strip():
                failures.append(f"deps.sh {' '.join(args)}: exit {result.returncode}, said "
                                f"{(result.stdout + result.stderr).strip()!r}, called {called.strip()!r}")
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
