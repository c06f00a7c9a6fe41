#!/usr/bin/python3
"""Every installed folder keeps a desktop launcher of its own: ~/Casalvo has casalvo.desktop,
"Casalvo 2.0"; another folder has one named for it whose menu name says which folder, so
installing a second folder leaves the first one's launcher in the menu. Installing again
adds none; a launcher that an earlier install wrote as casalvo.desktop for another folder
makes way for that folder's own. Every launcher passes desktop-file-validate.

    install_launchers.py CMAKE BUILD_DIR
"""

import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from install_keeps_data import desktop_entry, install, launcher_problems, launchers  # noqa: E402


def main():
    cmake, build = sys.argv[1], sys.argv[2]
    validator = shutil.which("desktop-file-validate")
    if not validator:
        sys.exit("desktop-file-validate is missing (Debian package desktop-file-utils: bash tools/deps.sh --tests)")
    failures = []

    def check(ok, what):
        if not ok:
            failures.append(what)

    with tempfile.TemporaryDirectory() as tmp:
        home = os.path.join(tmp, "home")
        env = dict(os.environ, HOME=home)
        env.pop("XDG_DATA_HOME", None)
        applications = os.path.join(home, ".local", "share", "applications")
        usual = os.path.join(home, "Casalvo")
        studio = os.path.join(home, "Studio Rossi")
        elsewhere = os.path.join(tmp, "dischi", "Studio Rossi")
        odd = os.path.join(tmp, "Casa d'Ugo $HOME `x` 100% \"nuova\" città")
        # folder -> (menu name, launcher file name or its beginning)
        expected = {
            studio: ("Casalvo 2.0 (~/Studio Rossi)", "casalvo-Studio-Rossi-"),
            usual: ("Casalvo 2.0", "casalvo.desktop"),
            elsewhere: (f"Casalvo 2.0 ({elsewhere})", "casalvo-Studio-Rossi-"),
            odd: (f"Casalvo 2.0 ({odd})", "casalvo-Casa-d-Ugo-HOME-x-100-nuova-citt-"),
        }

        def by_folder():
            return {entry.get("Path"): (name, entry) for name, entry in launchers(applications).items()}

        # Before: an install that wrote the one shared launcher for the studio's folder.
        os.makedirs(applications)
        with open(os.path.join(applications, "casalvo.desktop"), "w", encoding="utf-8") as f:
            f.write(f"[Desktop Entry]\nType=Application\nVersion=1.5\nName=Casalvo 2.0\n"
                    f"Exec=\"{studio}/casalvo\"\nPath={studio}\nTerminal=false\n")
        installed = set()
        for round_ in ("first", "second"):
            for folder in expected:
                install(cmake, build, folder, env)
                installed.add(folder)
                found = by_folder()
                check(sorted(found) == sorted(installed),
                      f"{round_} install of {folder}: launchers for {sorted(found)}")
        found = by_folder()
        check(len(set(name for name, _ in found.values())) == len(expected), f"launchers {sorted(found)}")
        for folder, (menu_name, file_name) in expected.items():
            name, entry = found.get(folder, ("", {}))
            check(name == file_name if file_name.endswith(".desktop")
                  else name.startswith(file_name) and name.endswith(".desktop"),
                  f"{folder}: launcher {name!r}")
            check(entry.get("Name") == menu_name, f"{folder}: menu name {entry.get('Name')!r}")
            for problem in launcher_problems(entry, folder):
                failures.append(f"{folder}: {problem}")
            result = subprocess.run([validator, os.path.join(applications, name)], capture_output=True, text=True)
            check(result.returncode == 0 and not result.stdout.strip(),
                  f"{name} fails desktop-file-validate: {result.stdout}{result.stderr}")
        check(desktop_entry(os.path.join(applications, "casalvo.desktop")).get("Path") == usual,
              "casalvo.desktop does not start ~/Casalvo")

    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
