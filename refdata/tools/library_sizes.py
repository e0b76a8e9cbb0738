#!/usr/bin/env python3
"""How many names a run with the name library (只取精选名字) offers per surname.

    python3 refdata/tools/library_sizes.py [--cli build/bin/mirevo-cli] [--surnames 王李...]

Runs `mirevo-cli generate --surname S --sex X --library` with the default settings
(all plans, every element) for the 100 commonest and the 20 compound surnames of
refdata/tools/common_surnames.h and both sexes, over the built Dazezed.dll beside
the command line, and prints per sex the smallest count and the median of the 20
commonest, of the 100 and of the compound surnames, and the surnames under the
goals: at least 200 names for each of the 20 commonest, at least 60 for the rest.
With --table it prints every count too.
"""
import argparse
import os
import re
import statistics
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
GOAL_TOP, GOAL_REST = 200, 60


def surnames():
    text = open(os.path.join(HERE, "common_surnames.h"), encoding="utf-8").read()
    single_part, compound_part = text.split("kCompoundSurnames")
    return re.findall(r'"([^"]+)"', single_part), re.findall(r'"([^"]+)"', compound_part)


def count(cli, surname, sex):
    done = subprocess.run([cli, "generate", "--surname", surname, "--sex", sex, "--library"],
                          capture_output=True)
    if done.returncode != 0:
        sys.exit(f"mirevo-cli failed for {surname} {sex}: {done.stderr.decode('utf-8', 'replace').strip()}")
    return sum(1 for line in done.stdout.decode("utf-8").splitlines() if line.strip())


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--cli", default=os.path.join(ROOT, "build", "bin", "mirevo-cli"))
    ap.add_argument("--surnames", help="only these surnames (one character each, or a compound one alone)")
    ap.add_argument("--table", action="store_true", help="print every count")
    a = ap.parse_args()
    single, compound = surnames()
    top = set(single[:20])
    if a.surnames:
        chosen = [a.surnames] if a.surnames in compound else list(a.surnames)
        single = [s for s in single if s in chosen] + [s for s in chosen if s not in single and s not in compound]
        compound = [s for s in compound if s in chosen]
    counts = {}
    for s in single + compound:
        counts[s] = {sex: count(a.cli, s, sex) for sex in ("男", "女")}
        if a.table:
            print(f"{s}\t男 {counts[s]['男']}\t女 {counts[s]['女']}")
    groups = [("20 commonest", [s for s in single if s in top]), ("100 commonest", single), ("compound", compound)]
    for sex in ("男", "女"):
        parts = []
        for label, members in groups:
            values = [counts[s][sex] for s in members]
            if values:
                parts.append(f"{label}: min {min(values)}, median {statistics.median(values):g}")
        print(f"{sex}: " + "; ".join(parts))
    under = [f"{s}{sex} {counts[s][sex]}" for s in single + compound for sex in ("男", "女")
             if counts[s][sex] < (GOAL_TOP if s in top else GOAL_REST)]
    print(f"under the goal ({GOAL_TOP} for the 20 commonest, {GOAL_REST} for the rest): "
          + (", ".join(under) if under else "none"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
