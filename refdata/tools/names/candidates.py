#!/usr/bin/env python3
"""Candidate pairs for the thin stroke plans, to be read blind before any enters the library.

    python3 refdata/tools/names/candidates.py --surname 杨 --sex 男 [--top 400]
    python3 refdata/tools/names/candidates.py --groups 杨男,刘男,... --out DIR [--top 400]

For one surname and sex, pairs a character that library names of that sex have in the first
place with one they have in the second place, wherever the two stroke counts make one of the
surname's two-character plans (`mirevo-cli plans`). Left out are pairs the library already
holds, pairs readers refused before (`refused.tsv`), pairs that repeat a character and pairs
a library run refuses by sound (the two characters alike, or either like the surname, as
table `pinyin` reads them). What is left is ordered by how often the library uses each
character in its place (the product of the two counts) and cut at --top.

The output is not a list of names: most such pairs mean nothing together. It is what the
readers are shown, mixed with controls and refused pairs (`review_names.py blind`); a pair
enters the library only where strict readers, reading blind, take it for a real given name
(`review_names.py take`, names.md).

With --out, writes OUT/samples.json in the form `review_names.py blind` reads (one run a
group, the pairs in "first", none in "random").
"""
import argparse
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
sys.path.insert(0, HERE)

import coverage  # noqa: E402
import review_names  # noqa: E402


def refused():
    """(pair, sex) that blind readers did not take, so that no later gathering shows them again."""
    out = set()
    path = os.path.join(HERE, "refused.tsv")
    if os.path.exists(path):
        for line in open(path, encoding="utf-8"):
            parts = line.rstrip("\n").split("\t")
            if len(parts) == 2 and not line.startswith("#"):
                out.add((parts[0], parts[1]))
    return out


def candidates(cli, surname, sex, top, names, bh, readings, skip=frozenset()):
    """The pairs for one surname and sex, best first; readings as review_names.load_clash_data
    gives them: zi -> (key as a given-name character, key as a surname), as the runs compare."""
    mine = [n for n, v in names.items() if sex in v and len(n) == 2 and n[0] in bh and n[1] in bh]
    used = [{}, {}]
    for n in mine:
        for i in (0, 1):
            used[i][n[i]] = used[i].get(n[i], 0) + 1
    wanted = set(coverage.plans(cli, surname))
    last = readings.get(surname[-1], ("", ""))[1]
    found = []
    for a, fa in used[0].items():
        for b, fb in used[1].items():
            if (bh[a], bh[b]) not in wanted or a == b or a + b in names or (a + b, sex) in skip:
                continue
            ka, kb = readings.get(a, ("", ""))[0], readings.get(b, ("", ""))[0]
            if (ka and ka == kb) or (last and last in (ka, kb)) or a in surname or b in surname:
                continue
            found.append((fa * fb, a + b))
    found.sort(key=lambda t: (-t[0], t[1]))
    return [n for _, n in found[:top]]


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--cli", default=os.path.join(coverage.ROOT, "build", "bin", "mirevo-cli"))
    ap.add_argument("--surname")
    ap.add_argument("--sex", choices=("男", "女"))
    ap.add_argument("--groups", help="comma-separated surname+sex, e.g. 杨男,刘女")
    ap.add_argument("--top", type=int, default=400)
    ap.add_argument("--out")
    a = ap.parse_args()
    groups = [(g[:-1], g[-1]) for g in a.groups.split(",")] if a.groups else [(a.surname, a.sex)]
    if any(not s or x not in ("男", "女") for s, x in groups):
        ap.error("give --surname and --sex, or --groups")
    names, bh, skip = coverage.entries(), coverage.strokes(), refused()
    readings = review_names.load_clash_data()[0]
    runs = []
    for surname, sex in groups:
        found = candidates(a.cli, surname, sex, a.top, names, bh, readings, skip)
        runs.append({"surname": surname, "sex": sex, "offered": len(found), "first": found, "random": []})
        if not a.out:
            print("%s %s: %s" % (surname, sex, " ".join(found)))
    if a.out:
        os.makedirs(a.out, exist_ok=True)
        with open(os.path.join(a.out, "samples.json"), "w", encoding="utf-8") as f:
            json.dump({"extra": [], "runs": runs}, f, ensure_ascii=False, indent=1)
        for r in runs:
            print("%s %s: %d pairs" % (r["surname"], r["sex"], r["offered"]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
