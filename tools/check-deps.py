#!/usr/bin/python3
"""Checks that tools/deps.sh lists every Debian package the build really used.

After configuring (and building) a build folder, maps to the Debian package that owns it
  - every CMake package configuration the configure step used (the <Name>_DIR entries of
    CMakeCache.txt that hold a <Name>Config.cmake or <name>-config.cmake), and
  - every shared library the program loads (ldd of the program),
and fails naming each owning package that deps.sh does not list, directly or through a
package it depends on (Depends and Pre-Depends of the installed packages, as apt installs
them without recommends). So a missing package is caught on any machine, not only on a
fresh one where configuring would stop.

    tools/check-deps.py [--build DIR] [--deps FILE] [--program PATH]
"""

import argparse
import os
import re
import subprocess
import sys


def listed_packages(deps_file):
    """The names in the packages=( ... ) array of deps.sh, comments left out."""
    text = open(deps_file, encoding="utf-8").read()
    match = re.search(r"^\s*packages=\((.*?)^\s*\)", text, re.S | re.M)
    if not match:
        sys.exit(f"check-deps: no packages=( ... ) list in {deps_file}")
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

    listed = listed_packages(args.deps)
    depends, providers = installed_graph()
    covered, not_installed = closure(listed, depends, providers)
    if not_installed:
        sys.exit(f"check-deps: listed in {args.deps} but not installed: {' '.join(sorted(not_installed))}")

    used = cmake_configs(cache) + linked_libraries(program)
    known = owners([c for _, path in used for c in candidate_paths(path)])
    unlisted, unowned = {}, []
    for what, path in used:
        packages = next((known[c] for c in candidate_paths(path) if c in known), [])
        if not packages:
            unowned.append(f"{what} ({path})")
        elif not covered.intersection(packages):
            unlisted.setdefault(" or ".join(packages), []).append(f"{what} ({path})")

    print(f"check-deps: {len(used)} package configurations and libraries, "
          f"{len(listed)} listed packages bringing {len(covered)}")
    for what in unowned:
        print(f"check-deps: not from any Debian package: {what}", file=sys.stderr)
    for package, whats in sorted(unlisted.items()):
        print(f"check-deps: {args.deps} does not list {package}, "
              f"which provides: {'; '.join(whats)}", file=sys.stderr)
    if unlisted or unowned:
        print(f"check-deps: FAILED, missing: {' '.join(sorted(unlisted))}", file=sys.stderr)
        return 1
    print("check-deps: every package used is listed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
