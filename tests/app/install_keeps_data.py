#!/usr/bin/python3
"""Installing the program into a folder that already holds the user's data, and installing
again over it, leaves every data file byte for byte (and time for time) as it was; a fresh
folder gets exactly the program's own files; the folder's desktop launcher starts the
installed program in its folder, whatever characters the folder's name holds. The installed
binaries carry no debug information or symbol table, and the program still starts.

What the docs say of a fresh install holds: the program's own files that docs/files.md lists
and that the README's command for removing the program deletes are those installed, the
password file apart (it is the user's once changed); and the sizes docs/files.md gives for
the three binaries, installed and in the build folder, hold within a quarter.

    install_keeps_data.py CMAKE BUILD_DIR SOURCE_DIR
"""

import os
import re
import subprocess
import sys
import tempfile
import time

PROGRAM_FILES = {"casalvo", "casalvo_sound.so", "casalvo_pdfinfo.so", "Guida.pdf", "Avviso.mp3", "unins000.dll",
                 "casalvo.svg"}

# What a user's folder holds after some use: archives, a journal of an interrupted update,
# the settings, a changed password, the logo and the documents the program wrote.
DATA = {
    "Locatori.pro": bytes(range(256)) * 9,
    "Conduttori.pro": b"\x05Rossi" + b"\0" * 600,
    "Immobili.pro": b"\x0bVia Roma 1" + b"\xe0" * 3000,
    "Immobili.pro.casalvo-journal": b"journal" * 30,
    "2026.ric": b"\x01" * 1500,
    "2026.avv": b"\x02" * 1500,
    "2026.fat": b"\x03" * 4000,
    "2026.sca": b"\x04" * 700,
    "F24_ELIDE.pro": b"\x06" * 2100,
    "RLI.pro": b"\x07" * 5000,
    "Casalvo.ini": b"\xef\xbb\xbf[Numerazione Ricevute]\r\nInizio=100\r\n[Luogo]\r\nLuogo=Cant\xf9\r\n",
    "unins000.dll": b"[Password]\r\nChiave=la mia, cambiata\r\n",
    "Logo.bmp": b"BM" + bytes(200),
    "Fattura.pdf": b"%PDF-1.4 la fattura dell'utente",
    "Locatori.xls": b"<table>esportazione</table>",
    "Disdetta_contratto_locazione.rtf": b"{\\rtf1 lettera}",
}


# The binaries among them, installed stripped.
BINARIES = ("casalvo", "casalvo_sound.so", "casalvo_pdfinfo.so")

# "About N MB" holds when the size is within a quarter of N MB: coarse enough for a change of
# code, fine enough for a figure that has gone stale.
ABOUT = 0.25
# The sentence of docs/files.md that gives the binaries' sizes, installed and in build/bin/.
SIZES = re.compile(r"about\s+(\d+)\s+MB\s+together\s+instead\s+of\s+about\s+(\d+)\s+MB")
# The bullet of docs/files.md that lists the program's own files, up to the next bullet.
OWN_FILES = re.compile(r"^- the program's own files\b(.*?)(?=^\S|^- |\Z)", re.M | re.S)
# The README's command that removes the program's own files from its folder.
REMOVAL = re.compile(r"^\s+cd ~/Casalvo && rm -f (.+)$", re.M)


def install(cmake, build, folder, env):
    result = subprocess.run([cmake, "--install", build, "--prefix", folder], env=env,
                            capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit(f"cmake --install failed:\n{result.stdout}\n{result.stderr}")


def unstripped_sections(path):
    """The sections of an ELF file that stripping removes: the symbol table and debug information."""
    result = subprocess.run(["readelf", "--section-headers", "--wide", path], capture_output=True, text=True)
    if result.returncode != 0:
        return [f"readelf failed: {result.stderr.strip()}"]
    names = [word for line in result.stdout.splitlines() if "]" in line
             for word in line.split("]", 1)[1].split()[:1]]
    return [name for name in names if name == ".symtab" or name.startswith(".debug")]


def start_problem(folder, env, seconds=2.0):
    """Why the installed program does not keep running for a moment (offscreen), or None."""
    program = subprocess.Popen([os.path.join(folder, "casalvo")], cwd=folder,
                               env=dict(env, QT_QPA_PLATFORM="offscreen"),
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    deadline = time.monotonic() + seconds
    while program.poll() is None and time.monotonic() < deadline:
        time.sleep(0.05)
    if program.poll() is None:
        program.kill()
        program.communicate()
        return None
    output = program.communicate()[0].decode(errors="replace")
    return f"exited with {program.returncode} at once:\n{output}"


def build_type(build):
    with open(os.path.join(build, "CMakeCache.txt"), encoding="utf-8") as f:
        for line in f:
            if line.startswith("CMAKE_BUILD_TYPE:"):
                return line.split("=", 1)[1].strip()
    return ""


def docs_problems(source, build, fresh):
    """What docs/files.md and the README say of a fresh install that `fresh` does not bear out."""
    problems = []
    own = set(os.listdir(fresh)) - {"unins000.dll"}
    with open(os.path.join(source, "docs", "files.md"), encoding="utf-8") as f:
        files_md = f.read()
    with open(os.path.join(source, "README.md"), encoding="utf-8") as f:
        readme = f.read()

    listed = OWN_FILES.search(files_md)
    names = set(re.findall(r"`([^`/]+)`", listed.group(1))) if listed else set()
    if names != own:
        problems.append(f"docs/files.md lists as the program's own files {sorted(names)}, installed {sorted(own)}")
    removal = REMOVAL.search(readme)
    deleted = set(removal.group(1).split()) if removal else set()
    if deleted != own:
        problems.append(f"the README's \"cd ~/Casalvo && rm -f\" deletes {sorted(deleted)}, installed {sorted(own)}")

    sizes = SIZES.search(files_md)
    if not sizes:
        problems.append("docs/files.md gives no sizes as \"about N MB together instead of about M MB\"")
    elif build_type(build) != "RelWithDebInfo":
        print(f"the sizes in docs/files.md are of a RelWithDebInfo build; this is {build_type(build)!r}, "
              f"so they are left out")
    else:
        for stated, folder, what in ((sizes.group(1), fresh, "installed"),
                                     (sizes.group(2), os.path.join(build, "bin"), "in build/bin")):
            measured = sum(os.path.getsize(os.path.join(folder, name)) for name in BINARIES)
            print(f"the three binaries {what}: {measured} bytes; docs/files.md: about {stated} MB")
            if abs(measured - int(stated) * 1e6) > ABOUT * int(stated) * 1e6:
                problems.append(f"docs/files.md says the binaries {what} are about {stated} MB; "
                                f"they are {measured / 1e6:.2f} MB")
    return problems


def snapshot(folder):
    out = {}
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        with open(path, "rb") as f:
            out[name] = (f.read(), os.stat(path).st_mtime_ns)
    return out


def desktop_entry(path):
    """Key -> value of the [Desktop Entry] group, string escapes undone."""
    entry = {}
    escapes = {"s": " ", "n": "\n", "t": "\t", "r": "\r", "\\": "\\"}
    for line in open(path, encoding="utf-8").read().splitlines():
        if "=" not in line or line.startswith(("#", "[")):
            continue
        key, value = line.split("=", 1)
        text, i = "", 0
        while i < len(value):
            if value[i] == "\\" and i + 1 < len(value):
                text += escapes.get(value[i + 1], "\\" + value[i + 1])
                i += 2
            else:
                text += value[i]
                i += 1
        entry[key] = text
    return entry


def exec_arguments(exec_value):
    """The arguments of an Exec value, as a launcher splits them."""
    args, i, n = [], 0, len(exec_value)
    while i < n:
        if exec_value[i] == " ":
            i += 1
            continue
        arg = ""
        if exec_value[i] == '"':
            i += 1
            while i < n and exec_value[i] != '"':
                if exec_value[i] == "\\" and i + 1 < n and exec_value[i + 1] in '"`$\\':
                    i += 1
                arg += exec_value[i]
                i += 1
            if i >= n:
                sys.exit(f"unterminated quote in Exec: {exec_value!r}")
            i += 1
        else:
            while i < n and exec_value[i] != " ":
                if exec_value[i] in '"`$\\':
                    sys.exit(f"reserved character outside quotes in Exec: {exec_value!r}")
                arg += exec_value[i]
                i += 1
        if "%" in arg.replace("%%", ""):
            sys.exit(f"field code in Exec: {exec_value!r}")
        args.append(arg.replace("%%", "%"))
    return args


def launchers(applications):
    """Launcher file name -> its entry, for every launcher in `applications`."""
    if not os.path.isdir(applications):
        return {}
    return {name: desktop_entry(os.path.join(applications, name))
            for name in sorted(os.listdir(applications)) if name.endswith(".desktop")}


def launcher_problems(entry, folder):
    """What is wrong with a launcher meant to start the program installed in `folder`."""
    problems = []
    if entry.get("Type") != "Application":
        problems.append(f"type {entry.get('Type')!r}")
    if exec_arguments(entry.get("Exec", "")) != [os.path.join(folder, "casalvo")]:
        problems.append(f"Exec {entry.get('Exec')!r}")
    if entry.get("Path") != folder:
        problems.append(f"Path {entry.get('Path')!r}")
    if not os.path.isfile(entry.get("Icon", "")):
        problems.append(f"Icon {entry.get('Icon')!r}")
    return problems


def main():
    cmake, build, source = sys.argv[1], sys.argv[2], sys.argv[3]
    failures = []

    def check(ok, what):
        if not ok:
            failures.append(what)

    with tempfile.TemporaryDirectory() as tmp:
        env = dict(os.environ, HOME=os.path.join(tmp, "home"), XDG_DATA_HOME=os.path.join(tmp, "share"))
        applications = os.path.join(tmp, "share", "applications")

        # A folder in use: every data file survives two installs untouched.
        folder = os.path.join(tmp, "Casa d'Ugo $HOME `x` 100% \"nuova\"")
        os.makedirs(folder)
        for name, data in DATA.items():
            with open(os.path.join(folder, name), "wb") as f:
                f.write(data)
        before = snapshot(folder)
        for round_ in ("first", "second"):
            install(cmake, build, folder, env)
            after = snapshot(folder)
            for name in DATA:
                check(after.get(name) == before[name], f"{round_} install changed {name}")
            check(set(after) == set(DATA) | PROGRAM_FILES,
                  f"{round_} install left {sorted(set(after) ^ (set(DATA) | PROGRAM_FILES))}")
            check(os.access(os.path.join(folder, "casalvo"), os.X_OK), "the program is not executable")
            for name in ("Guida.pdf", "Avviso.mp3"):
                with open(os.path.join(build, "bin", name), "rb") as f:
                    check(after[name][0] == f.read(), f"{name} is not the build's")

            entries = list(launchers(applications).values())
            check(len(entries) == 1, f"{round_} install left {len(entries)} launchers")
            for entry in entries:
                for problem in launcher_problems(entry, folder):
                    failures.append(f"{round_} install's launcher: {problem}")

        # A new folder: the program's files and nothing else; the password file as built.
        fresh = os.path.join(tmp, "Casalvo")
        install(cmake, build, fresh, env)
        check(set(os.listdir(fresh)) == PROGRAM_FILES, f"a fresh install holds {sorted(os.listdir(fresh))}")
        with open(os.path.join(fresh, "unins000.dll"), "rb") as a, \
                open(os.path.join(build, "bin", "unins000.dll"), "rb") as b:
            check(a.read() == b.read(), "a fresh install's password file is not the build's")
        for name in BINARIES:
            left = unstripped_sections(os.path.join(fresh, name))
            check(not left, f"installed {name} keeps {left}")
        problem = start_problem(fresh, env)
        check(problem is None, f"the installed program {problem}")
        failures.extend(docs_problems(source, build, fresh))

    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
