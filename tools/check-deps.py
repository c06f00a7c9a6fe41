#!/usr/bin/python3
"""Checks that tools/deps.sh lists every Debian package the build really used.

tools/deps.sh keeps two lists: what building and running the program needs
(program_packages, all that tools/run.sh installs) and what the tests add (test_packages,
installed by tools/test.sh as well). Both must name real installed packages: a virtual
name is never installed itself, so tools/deps.sh would call the package manager on every
run. Then each thing used is mapped to the Debian package that owns it:
  - for the program, every CMake package configuration that configuring as tools/run.sh
    does reads (the <Name>_DIR entries of its CMakeCache.txt that hold a
    <Name>Config.cmake or <name>-config.cmake), and every shared library the program and
    the modules beside it load (ldd); these must come from program_packages;
  - for the tests, every CMake package configuration of the build folder given, which may
    come from either list;
and it fails naming each owning package that the list does not bring, directly or through
a package it depends on (Depends and Pre-Depends of the installed packages, as apt installs
them without recommends). So a missing package is caught on any machine, not only on a
fresh one where configuring would stop.

    tools/check-deps.py [--build DIR] [--deps FILE] [--program PATH]
"""

import argparse
import glob
import os
import re
import subprocess
import sys
import tempfile


def listed_packages(deps_file, array):
    """The names in the `array`=( ... ) of deps.sh, comments left out."""
    text = open(deps_file, encoding="utf-8").read()
    match = re.search(rf"^\s*{array}=\((.*?)^\s*\)", text, re.S | re.M)
    if not match:
        sys.exit(f"check-deps: no {array}=( ... ) list in {deps_file}")
    names = []
    for line in match.group(1).splitlines():
        names += line.split("#", 1)[0].split()
    return names


def installed_graph():
    """Installed packages: name -> (dependency groups, provided names)."""
    out = subprocess.run(
        ["dpkg-query", "-W", "-f=${Package}\t${db:Status-Abbrev}\t${Pre-Depends}\t${Depends}\t${Provides}\n"],
        check=True, capture_output=True, text=True).stdout
    depends, providers = {}, {}
    for line in out.splitlines():
        name, status, pre, dep, provides = (line.split("\t") + [""] * 5)[:5]
        if not status.startswith("ii"):
            continue
        groups = []
        for field in (pre, dep):
            for group in filter(None, (g.strip() for g in field.split(","))):
                groups.append([bare(alt) for alt in group.split("|")])
        depends.setdefault(name, []).extend(groups)
        for p in filter(None, (p.strip() for p in provides.split(","))):
            providers.setdefault(bare(p), set()).add(name)
    return depends, providers


def bare(relation):
    """'libc6:any (>= 2.34)' -> 'libc6'."""
    return re.split(r"[\s(:]", relation.strip(), maxsplit=1)[0]


def closure(roots, depends, providers):
    """Every installed package the roots bring, following the first installed alternative."""
    seen, todo, missing = set(), list(roots), []
    while todo:
        name = todo.pop()
        if name in seen:
            continue
        if name not in depends:
            real = sorted(providers.get(name, ()))
            if real:
                seen.add(name)
                todo += real
            elif name in roots:
                missing.append(name)
            continue
        seen.add(name)
        for group in depends[name]:
            for alt in group:
                if alt in depends or alt in providers:
                    todo.append(alt)
                    break
    return seen, missing


def candidate_paths(path):
    """`path` as given, every step of its symbolic links, each with and without /usr in
    front: dpkg knows a file under the name its package installed it with (merged /usr)."""
    steps = [path]
    for _ in range(10):
        if not os.path.islink(steps[-1]):
            break
        steps.append(os.path.join(os.path.dirname(steps[-1]), os.readlink(steps[-1])))
    steps.append(os.path.realpath(path))
    out = []
    for step in map(os.path.normpath, steps):
        out += [step, step[4:] if step.startswith("/usr/") else "/usr" + step]
    return out


def owners(paths):
    """path -> packages owning it, for each of `paths` dpkg knows (one dpkg-query call)."""
    result = subprocess.run(["dpkg-query", "-S"] + sorted(set(paths)), capture_output=True, text=True)
    found = {}
    for line in result.stdout.splitlines():
        packages, _, path = line.partition(": ")
        found[path] = sorted({p.strip().split(":")[0] for p in packages.split(",")})
    return found


def cmake_configs(cache):
    found = []
    for line in open(cache, encoding="utf-8", errors="replace"):
        match = re.match(r"^([A-Za-z0-9_.+-]+)_DIR:PATH=(.+)$", line.strip())
        if not match:
            continue
        name, folder = match.groups()
        for candidate in (f"{name}Config.cmake", f"{name.lower()}-config.cmake"):
            path = os.path.join(folder, candidate)
            if os.path.isfile(path):
                found.append((f"CMake package {name}", path))
                break
    return found


def linked_libraries(program):
    out = subprocess.run(["ldd", program], check=True, capture_output=True, text=True).stdout
    found = []
    for line in out.splitlines():
        match = re.search(r"=>\s+(/\S+)", line) or re.match(r"\s*(/\S+)\s+\(", line)
        if match:
            found.append((f"library {os.path.basename(match.group(1))}", match.group(1)))
    return found


def program_configs(root):
    """The CMake package configurations that configuring as tools/run.sh does reads."""
    with tempfile.TemporaryDirectory(prefix="casalvo-check-deps-") as build:
        result = subprocess.run(["cmake", "-S", root, "-B", build, "-G", "Ninja",
                                 "-DCMAKE_BUILD_TYPE=RelWithDebInfo", "-DCASALVO_BUILD_TESTS=OFF"],
                                capture_output=True, text=True)
        if result.returncode != 0:
            sys.exit(f"check-deps: configuring as tools/run.sh does failed:\n{result.stdout}{result.stderr}")
        return cmake_configs(os.path.join(build, "CMakeCache.txt"))


def unlisted(used, covered):
    """(package -> what it provides, for packages `covered` lacks; things no package owns)."""
    known = owners([c for _, path in used for c in candidate_paths(path)])
    missing, unowned = {}, []
    for what, path in used:
        packages = next((known[c] for c in candidate_paths(path) if c in known), [])
        if not packages:
            unowned.append(f"{what} ({path})")
        elif not covered.intersection(packages):
            missing.setdefault(" or ".join(packages), []).append(f"{what} ({path})")
    return missing, unowned


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(root, "build"))
    parser.add_argument("--deps", default=os.path.join(root, "tools", "deps.sh"))
    parser.add_argument("--program", help="default: BUILD/bin/casalvo")
    args = parser.parse_args()
    program = args.program or os.path.join(args.build, "bin", "casalvo")
    cache = os.path.join(args.build, "CMakeCache.txt")
    for path in (cache, program):
        if not os.path.exists(path):
            sys.exit(f"check-deps: {path} is missing; configure and build first")

    lists = {name: listed_packages(args.deps, name) for name in ("program_packages", "test_packages")}
    depends, providers = installed_graph()
    for name, listed in lists.items():
        for package in listed:
            if package in depends:
                continue
            real = sorted(providers.get(package, ()))
            hint = f" (a virtual name, provided by {' '.join(real)}: list that)" if real else ""
            sys.exit(f"check-deps: {name} in {args.deps} lists {package}, which is not an installed package"
                     f"{hint}; tools/deps.sh would call the package manager on every run")
    program_covered, _ = closure(lists["program_packages"], depends, providers)
    all_covered, _ = closure(lists["program_packages"] + lists["test_packages"], depends, providers)

    modules = sorted(glob.glob(os.path.join(os.path.dirname(program), "casalvo_*.so")))
    program_used = program_configs(root) + [u for f in [program] + modules for u in linked_libraries(f)]
    test_used = cmake_configs(cache)
    failures = []
    for used, covered, where in ((program_used, program_covered, "program_packages"),
                                 (test_used, all_covered, "program_packages or test_packages")):
        missing, unowned = unlisted(used, covered)
        for what in unowned:
            print(f"check-deps: not from any Debian package: {what}", file=sys.stderr)
        for package, whats in sorted(missing.items()):
            print(f"check-deps: {where} in {args.deps} does not bring {package}, "
                  f"which provides: {'; '.join(whats)}", file=sys.stderr)
        failures += unowned + sorted(missing)

    print(f"check-deps: {len(program_used)} package configurations and libraries of the program "
          f"({1 + len(modules)} files), {len(test_used)} of the tests' build; "
          f"{len(lists['program_packages'])} + {len(lists['test_packages'])} listed packages "
          f"bringing {len(program_covered)} + {len(all_covered) - len(program_covered)}")
    if failures:
        print(f"check-deps: FAILED, missing: {' '.join(failures)}", file=sys.stderr)
        return 1
    print("check-deps: every package used is listed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
