#!/usr/bin/env python3
"""Checks which way the #include lines of the project run.

    python3 scripts/check_includes.py [ROOT]

Layers, as docs/architecture.md draws them:
  - a core (base/, data/core/, the core/ folder of each subsystem), the command
    line (cli/) and the build tools (refdata/) include no window header (a
    subsystem's ui/, widgets/, app/) and no Qt header;
  - a subsystem (calendar, naming, analysis, chart, readings, shortlist, data)
    includes no other subsystem's window header, its tests included;
  - nothing outside app/ includes a header of app/.

Prints one line per fault (file:line: what) and exits 1 when there is any.
"""

import pathlib
import re
import sys

SUBSYSTEMS = ("calendar", "naming", "analysis", "chart", "readings", "shortlist", "data")
SKIP_DIRS = {".git", "node_modules"}
SUFFIXES = {".cpp", ".h", ".inc"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
# Qt's headers: <QString>, <QtCore/QString>, <QtTest>, "qglobal.h" ...
QT_HEADER = re.compile(r"^(Qt[A-Za-z]*(/|$)|Q[A-Z][A-Za-z]*$|q[a-z_]*\.h$)")


def is_window_header(include):
    parts = include.split("/")
    if parts[0] in ("app", "widgets"):
        return True
    return len(parts) > 2 and parts[0] in SUBSYSTEMS and parts[1] == "ui"


def is_core_file(rel):
    parts = rel.parts
    if parts[0] in ("base", "cli", "refdata"):
        return True
    return len(parts) > 2 and parts[0] in SUBSYSTEMS and parts[1] == "core"


def source_files(root):
    for path in sorted(root.rglob("*")):
        rel = path.relative_to(root)
        if any(p in SKIP_DIRS or p == "build" or p.startswith("build-") for p in rel.parts):
            continue
        if path.is_file() and path.suffix in SUFFIXES:
            yield path, rel


def faults_of(rel, text):
    top = rel.parts[0]
    for number, line in enumerate(text.splitlines(), 1):
        m = INCLUDE.match(line)
        if not m:
            continue
        bracket, include = m.groups()
        where = f"{rel.as_posix()}:{number}"
        if is_core_file(rel):
            if is_window_header(include):
                yield f"{where}: {top}/ is below the windows but includes the window header {include}"
            elif bracket == "<" and QT_HEADER.match(include):
                yield f"{where}: {top}/ is below the windows but includes the Qt header {include}"
        if include.startswith("app/") and top != "app":
            yield f"{where}: only app/ includes app/ headers, not {top}/ ({include})"
        elif top in SUBSYSTEMS and is_window_header(include):
            other = include.split("/")[0]
            if other in SUBSYSTEMS and other != top:
                yield f"{where}: {top}/ includes {other}'s window header {include}; hand it an opener instead"


def main(argv):
    root = pathlib.Path(argv[1] if len(argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    faults = []
    count = 0
    for path, rel in source_files(root):
        count += 1
        faults.extend(faults_of(rel, path.read_text(encoding="utf-8", errors="replace")))
    for fault in faults:
        print(fault)
    if faults:
        print(f"check_includes.py: {len(faults)} include(s) against the layers", file=sys.stderr)
        return 1
    print(f"check_includes.py: {count} files, every include runs the right way")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
