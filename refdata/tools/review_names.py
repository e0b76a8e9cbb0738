#!/usr/bin/env python3
"""Calibrated blind reading of generated names.

Three steps, each a subcommand:

  sample  runs `mirevo-cli generate` for each surname and sex and keeps, per run,
          the first 200 given names and 200 more drawn at random from the rest
          (fewer when the run offers fewer);
  blind   mixes each run's names with control names (real, common given names of
          the right sex from a calibration list, at least one entry in five), puts
          the run's surname before every entry, shuffles, and writes one numbered
          list a run with nothing that tells where an entry came from; the key
          goes to a separate file;
  score   reads a reader's answers (one line an entry: its number, then Y or N)
          and prints, per list, how many controls and how many of the run's names
          (first 200, random 200, all) the reader accepted.  A reading counts only
          where the reader accepted at least 95 % of the controls.

A reader sees only the lists.  Keep the key and the samples out of their sight.

  review_names.py sample --cli build/bin/mirevo-cli --out OUT [--extra=--library]
  review_names.py blind --samples OUT/samples.json --calibration \
      refdata/tools/names/calibration.txt --lists LISTDIR --key OUT/key.json
  review_names.py score --key OUT/key.json --answers ANSWERDIR [--json]
"""

import argparse
import json
import math
import os
import random
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SURNAMES = ["王", "李", "张", "刘", "陈", "欧阳", "周", "黄", "林", "司马"]
SEXES = ["男", "女"]
FIRST = 200
RANDOM = 200
CONTROLS_PASS = 0.95


def run_names(cli, surname, sex, extra):
    """The given names of one generation run, in display order, without repeats."""
    cmd = [cli, "generate", "--surname", surname, "--sex", sex] + extra
    out = subprocess.run(cmd, capture_output=True, text=True, check=False)
    if out.returncode != 0:
        sys.exit("review_names: %s failed: %s" % (" ".join(cmd), out.stderr.strip()))
    names, seen = [], set()
    for line in out.stdout.splitlines():
        line = line.strip()
        if not line.startswith(surname):
            continue
        given = re.sub(r"\(\d+分\)$", "", line[len(surname):])
        if given and given not in seen:
            seen.add(given)
            names.append(given)
    return names


def cmd_sample(args):
    rng = random.Random(args.seed)
    extra = args.extra.split() if args.extra else []
    samples = {"extra": extra, "runs": []}
    for surname in args.surnames.split(","):
        for sex in SEXES:
            names = run_names(args.cli, surname, sex, extra)
            first = names[:FIRST]
            rest = names[FIRST:]
            drawn = rng.sample(rest, min(RANDOM, len(rest)))
            samples["runs"].append({"surname": surname, "sex": sex, "offered": len(names),
                                    "first": first, "random": drawn})
            print("%s %s: %d names offered" % (surname, sex, len(names)))
    os.makedirs(args.out, exist_ok=True)
    with open(os.path.join(args.out, "samples.json"), "w", encoding="utf-8") as f:
        json.dump(samples, f, ensure_ascii=False, indent=1)


def read_calibration(path):
    by_sex = {"男": [], "女": []}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            parts = line.split("\t")
            name, sex = parts[0].strip(), (parts[1].strip() if len(parts) > 1 else "男女")
            for s in SEXES:
                if s in sex and name not in by_sex[s]:
                    by_sex[s].append(name)
    return by_sex


def sound_key(reading):
    """As the runs compare readings: no tone, -ng as -n, -uan after j q x y as -un."""
    key = reading.rstrip("012345").lower()
    if len(key) > 2 and key.endswith("ng"):
        key = key[:-1]
    if len(key) >= 4 and key[0] in "jqxy" and key.endswith("uan"):
        key = key[:-3] + "un"
    return key


def load_clash_data():
    """Readings without tone (pinyin.tsv) and famous whole names (mingren.tsv)."""
    readings, famous = {}, set()
    with open(os.path.join(HERE, "..", "Dazezed", "pinyin.tsv"), encoding="utf-8") as f:
        for line in f:
            parts = line.rstrip("\n").split("\t")
            if len(parts) < 4 or line.startswith("#") or parts[0] == "zi":
                continue
            readings[parts[0]] = (sound_key(parts[1]), sound_key(parts[3] or parts[1]))
    with open(os.path.join(HERE, "..", "Dazezed", "mingren.tsv"), encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line and not line.startswith("#") and line != "xm":
                famous.add(line)
    return readings, famous


def control_clashes(surname, given, data):
    """A control that, with this surname, is no fair control, since a run never
    offers such a name: one of its characters sounds like the surname's last, it
    repeats a surname character, or the whole name is a famous person's (李立强
    林若琳 欧阳晓阳 林俊杰)."""
    readings, famous = data
    last = readings.get(surname[-1], ("", ""))[1]
    keys = [readings.get(c, ("", ""))[0] for c in given]
    return bool(last and last in keys) or any(c in surname for c in given) or surname + given in famous


def cmd_blind(args):
    rng = random.Random(args.seed)
    with open(args.samples, encoding="utf-8") as f:
        samples = json.load(f)
    controls = read_calibration(args.calibration)
    clash_data = load_clash_data()
    os.makedirs(args.lists, exist_ok=True)
    key = {"lists": []}
    for i, run in enumerate(samples["runs"], 1):
        program = []
        for given in run["first"] + run["random"]:
            if given not in program:
                program.append(given)
        wanted = max(1, math.ceil(len(program) / 4)) + 5  # controls >= one entry in five
        pool = [c for c in controls[run["sex"]]
                if c not in program and not control_clashes(run["surname"], c, clash_data)]
        if len(pool) < wanted:
            sys.exit("review_names: only %d controls for %s %s, %d wanted" %
                     (len(pool), run["surname"], run["sex"], wanted))
        chosen = rng.sample(pool, wanted)
        entries = [(g, "program") for g in program] + [(c, "control") for c in chosen]
        rng.shuffle(entries)
        list_id = "L%02d" % i
        lines = ["# 名单 %s：以下都是给%s孩取的名字（姓%s）。每行一个编号和一个名字。" %
                 (list_id, run["sex"], run["surname"])]
        rows = []
        for n, (given, origin) in enumerate(entries, 1):
            lines.append("%s-%03d\t%s%s" % (list_id, n, run["surname"], given))
            rows.append({"n": n, "given": given, "origin": origin,
                         "first": given in run["first"], "random": given in run["random"]})
        with open(os.path.join(args.lists, list_id + ".txt"), "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")
        key["lists"].append({"id": list_id, "surname": run["surname"], "sex": run["sex"],
                             "offered": run["offered"], "rows": rows})
    with open(args.key, "w", encoding="utf-8") as f:
        json.dump(key, f, ensure_ascii=False, indent=1)
    print("%d lists in %s" % (len(key["lists"]), args.lists))


ANSWER = re.compile(r"^\s*(L\d\d)-(\d+)\s*[\t ,:|]*\s*(\S+)?")
YES = {"Y", "y", "yes", "是", "√", "✓", "1", "真"}
NO = {"N", "n", "no", "否", "×", "✗", "0", "假"}


def read_answers(folder):
    """Every answer file in the folder: {list id: {entry number: True/False}}."""
    answers = {}
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), encoding="utf-8") as f:
            for line in f:
                m = ANSWER.match(line)
                if not m or not m.group(3):
                    continue
                verdict = m.group(3)
                # The verdict may follow the name on the same line: take the last field.
                fields = re.split(r"[\t ,:|]+", line.strip())
                for field in fields[1:]:
                    if field in YES or field in NO:
                        verdict = field
                        break
                if verdict in YES:
                    answers.setdefault(m.group(1), {})[int(m.group(2))] = True
                elif verdict in NO:
                    answers.setdefault(m.group(1), {})[int(m.group(2))] = False
    return answers


def pct(a, b):
    return "%5.1f%%" % (100.0 * a / b) if b else "    -"


def cmd_score(args):
    with open(args.key, encoding="utf-8") as f:
        key = json.load(f)
    answers = read_answers(args.answers)
    clash_data = load_clash_data()
    report = []
    print("list surname sex offered | controls | first 200 | random 200 | all program | answered | counts")
    for lst in key["lists"]:
        got = answers.get(lst["id"], {})
        tally = {k: [0, 0] for k in ("control", "first", "random", "program")}
        missing = ignored = 0
        for row in lst["rows"]:
            if row["n"] not in got:
                missing += 1
                continue
            if row["origin"] == "control" and control_clashes(lst["surname"], row["given"], clash_data):
                ignored += 1  # lists made before controls were screened
                continue
            ok = got[row["n"]]
            kinds = ["control"] if row["origin"] == "control" else ["program"] + \
                [k for k in ("first", "random") if row[k]]
            for k in kinds:
                tally[k][0] += ok
                tally[k][1] += 1
        c = tally["control"]
        valid = c[1] > 0 and c[0] >= CONTROLS_PASS * c[1] and missing == 0
        entry = {"id": lst["id"], "surname": lst["surname"], "sex": lst["sex"], "offered": lst["offered"],
                 "missing": missing, "valid": valid}
        for k, (a, b) in tally.items():
            entry[k] = [a, b]
        report.append(entry)
        print("%s %s %s %d | %d/%d %s | %d/%d %s | %d/%d %s | %d/%d %s | %s | %s" % (
            lst["id"], lst["surname"], lst["sex"], lst["offered"],
            c[0], c[1], pct(*c), *tally["first"], pct(*tally["first"]),
            *tally["random"], pct(*tally["random"]), *tally["program"], pct(*tally["program"]),
            "all" if missing == 0 else "%d missing" % missing, "yes" if valid else "NO")
            + (" (%d unfair controls not counted)" % ignored if ignored else ""))
    if args.json:
        json.dump(report, sys.stdout, ensure_ascii=False, indent=1)
    if args.rejected:
        for lst in key["lists"]:
            got = answers.get(lst["id"], {})
            bad = [r["given"] for r in lst["rows"] if r["origin"] == "program" and got.get(r["n"]) is False]
            print("%s %s %s rejected: %s" % (lst["id"], lst["surname"], lst["sex"], " ".join(bad)))


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = p.add_subparsers(dest="command", required=True)
    s = sub.add_parser("sample")
    s.add_argument("--cli", required=True)
    s.add_argument("--out", required=True)
    s.add_argument("--extra", default="", help="further options of generate, e.g. --extra=--with-source")
    s.add_argument("--surnames", default=",".join(SURNAMES))
    s.add_argument("--seed", type=int, default=2026)
    b = sub.add_parser("blind")
    b.add_argument("--samples", required=True)
    b.add_argument("--calibration", required=True)
    b.add_argument("--lists", required=True)
    b.add_argument("--key", required=True)
    b.add_argument("--seed", type=int, default=2026)
    c = sub.add_parser("score")
    c.add_argument("--key", required=True)
    c.add_argument("--answers", required=True)
    c.add_argument("--json", action="store_true")
    c.add_argument("--rejected", action="store_true", help="list the program's names the reader rejected")
    args = p.parse_args()
    {"sample": cmd_sample, "blind": cmd_blind, "score": cmd_score}[args.command](args)


if __name__ == "__main__":
    main()
