#!/usr/bin/env python3
"""check_includes.py on a tiny made-up tree: one include of each forbidden kind
must be named, the allowed ones must not."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parent.parent / "check_includes.py"

# Files that keep the layers; each line is an include that is allowed where it stands.
ALLOWED = {
    "base/text.cpp": '#include "base/gbk.h"\n#include <string>\n',
    "naming/core/run.cpp": '#include "data/core/refdb.h"\n#include "analysis/core/grids.h"\n',
    "naming/ui/window.cpp": '#include <QWidget>\n#include "naming/ui/model.h"\n#include "widgets/qtgbk.h"\n',
    "naming/tests/window_test.cpp": '#include <QtTest>\n#include "naming/ui/window.h"\n',
    "app/main_window.cpp": '#include "app/main_window.h"\n#include "chart/ui/chart.h"\n',
    "app/tests/main_test.cpp": '#include "app/main_window.h"\n#include "shortlist/ui/window.h"\n',
    "cli/main.cpp": '#include "chart/core/report.h"\n',
    "build/x/moc_window.cpp": '#include "app/main_window.h"\n',
}

# One fault of each kind: (file, text, words the fault's line must hold).
FAULTS = [
    ("base/dates.cpp", '#include <QDate>\n', ["base/dates.cpp:1", "Qt header QDate"]),
    ("data/core/refdb.cpp", '\n#include "widgets/qtgbk.h"\n', ["data/core/refdb.cpp:2", "window header widgets/qtgbk.h"]),
    ("chart/core/report.cpp", '#include "chart/ui/chart.h"\n', ["chart/core/report.cpp:1", "window header chart/ui/chart.h"]),
    ("cli/cmd.cpp", '#  include <QtCore/QString>\n', ["cli/cmd.cpp:1", "Qt header QtCore/QString"]),
    ("shortlist/ui/window.cpp", '#include "analysis/ui/window.h"\n', ["shortlist/ui/window.cpp:1", "analysis's window header"]),
    ("chart/tests/chart_test.cpp", '#include "readings/ui/note.h"\n', ["chart/tests/chart_test.cpp:1", "readings's window header"]),
    ("naming/bench/bench.cpp", '#include "app/startup.h"\n', ["naming/bench/bench.cpp:1", "only app/", "app/startup.h"]),
    ("widgets/helper.h", '#include "app/main_window.h"\n', ["widgets/helper.h:1", "only app/"]),
]


def run(root):
    return subprocess.run([sys.executable, str(SCRIPT), str(root)], capture_output=True, text=True)


def make_tree(root, files):
    for name, text in files.items():
        path = root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")


class CheckIncludesTest(unittest.TestCase):
    def test_a_tree_that_keeps_the_layers_passes(self):
        with tempfile.TemporaryDirectory() as d:
            make_tree(pathlib.Path(d), ALLOWED)
            r = run(d)
            self.assertEqual(r.returncode, 0, r.stdout + r.stderr)
            self.assertEqual(r.stdout.count(":"), 1, r.stdout)  # only the summary line

    def test_each_kind_of_fault_is_named_once(self):
        with tempfile.TemporaryDirectory() as d:
            make_tree(pathlib.Path(d), ALLOWED | {name: text for name, text, _ in FAULTS})
            r = run(d)
            self.assertEqual(r.returncode, 1, r.stdout + r.stderr)
            lines = r.stdout.splitlines()
            self.assertEqual(len(lines), len(FAULTS), r.stdout)
            for name, _, words in FAULTS:
                with self.subTest(file=name):
                    hits = [line for line in lines if line.startswith(name + ":")]
                    self.assertEqual(len(hits), 1, r.stdout)
                    for word in words:
                        self.assertIn(word, hits[0])


if __name__ == "__main__":
    unittest.main()
