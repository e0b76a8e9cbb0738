#!/usr/bin/env python3
"""Calibrated blind reading of generated names.

Three steps, each a subcommand, and a fourth for gathering:

  sample  runs `mirevo-cli generate` for each surname and sex and keeps, per run,
          the first 200 given names and 200 more drawn at random from the rest
          (fewer when the run offers fewer);
  blind   mixes each run's names with control names (real, common given names of
          the right sex from a calibration list, at least one entry in five), puts
          the run's surname before every entry, shuffles, and writes one numbered
          list a run with nothing that tells where an entry came from; the key
          goes to a separate file; with --refused, pairs that readers refused
          before (refdata/tools/names/refused.tsv) are mixed in as well, one for
          every three of the run's names, so that a reader who takes whatever
          looks like a name shows as such;
  score   reads a reader's answers (one line an entry: its number, then Y or N)
          and prints, per list, how many controls and how many of the run's names
          (first 200, random 200, all) the reader accepted.  A reading counts only
          where the reader accepted at least 95 % of the controls and, where the
          lists hold refused pairs, at most a quarter of those (over all the
          reader's lists);
  take    reads the answers of several readers (one folder each) and writes the
          names that at least two counted readings took, and more than half of the
          counted readings of that name: how candidates for the name library are
          kept (refdata/docs/names.md).

A reader sees only the lists.  Keep the key and the samples out of their sight.

  review_names.py sample --cli build/bin/mirevo-cli --out OUT [--extra=--library]
  review_names.py blind --samples OUT/samples.json --calibration \
      refdata/tools/names/calibration.txt --lists LISTDIR --key OUT/key.json
  review_names.py score --key OUT/key.json --answers ANSWERDIR [--json]
  review_names.py take --key OUT/key.json --answers DIR1 DIR2 ... [--refused-out F]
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
REFUSED_SHARE = 3        # one refused pair for every three of the run's names
REFUSED_PASS = 0.25      # a reader who takes more of the refused pairs does not count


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


def read_refused(path):
    """Refused pairs by sex, from a file of NAME<TAB>SEX lines."""
    by_sex = {"男": [], "女": []}
    with open(path, encoding="utf-8") as f:
        for line in f:
            parts = line.rstrip("\n").split("\t")
            if len(parts) == 2 and not line.startswith("#") and parts[1] in by_sex:
                by_sex[parts[1]].append(parts[0])
    return by_sex


def cmd_blind(args):
    rng = random.Random(args.seed)
    with open(args.samples, encoding="utf-8") as f:
        samples = json.load(f)
    controls = read_calibration(args.calibration)
    refused = read_refused(args.refused) if args.refused else None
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
        if refused:
            others = sorted(set(r for r in refused[run["sex"]] if r not in program and r not in chosen
                                and not control_clashes(run["surname"], r, clash_data)))
            k = min(len(others), max(2, math.ceil(len(program) / REFUSED_SHARE)))
            entries += [(r, "refused") for r in rng.sample(others, k)]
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


def tally_list(lst, got, clash_data):
    """How one reader answered one list: {kind: [accepted, read]}, missing, ignored."""
    tally = {k: [0, 0] for k in ("control", "refused", "first", "random", "program")}
    missing = ignored = 0
    for row in lst["rows"]:
        if row["n"] not in got:
            missing += 1
            continue
        if row["origin"] == "control" and control_clashes(lst["surname"], row["given"], clash_data):
            ignored += 1  # lists made before controls were screened
            continue
        ok = got[row["n"]]
        if row["origin"] in ("control", "refused"):
            kinds = [row["origin"]]
        else:
            kinds = ["program"] + [k for k in ("first", "random") if row[k]]
        for k in kinds:
            tally[k][0] += ok
            tally[k][1] += 1
    return tally, missing, ignored


def reader_takes_refused(key, answers, clash_data):
    """Whether a reader took more than REFUSED_PASS of the refused pairs of their lists."""
    took = read = 0
    for lst in key["lists"]:
        if lst["id"] in answers:
            r = tally_list(lst, answers[lst["id"]], clash_data)[0]["refused"]
            took, read = took + r[0], read + r[1]
    return read > 0 and took > REFUSED_PASS * read, took, read


def reading_counts(tally, missing, lax):
    """Whether a reader's reading of one list counts."""
    c = tally["control"]
    return c[1] > 0 and c[0] >= CONTROLS_PASS * c[1] and missing == 0 and not lax


def cmd_score(args):
    with open(args.key, encoding="utf-8") as f:
        key = json.load(f)
    answers = read_answers(args.answers)
    clash_data = load_clash_data()
    lax, took, read = reader_takes_refused(key, answers, clash_data)
    report = []
    print("list surname sex offered | controls | first 200 | random 200 | all program | answered | counts")
    for lst in key["lists"]:
        got = answers.get(lst["id"], {})
        tally, missing, ignored = tally_list(lst, got, clash_data)
        c = tally["control"]
        valid = reading_counts(tally, missing, lax)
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
            + (" | refused pairs taken %d/%d" % tuple(tally["refused"]) if tally["refused"][1] else "")
            + (" (%d unfair controls not counted)" % ignored if ignored else ""))
    if read:
        print("refused pairs taken over all lists: %d/%d %s%s" % (
            took, read, pct(took, read), " (more than a quarter: no reading counts)" if lax else ""))
    if args.json:
        json.dump(report, sys.stdout, ensure_ascii=False, indent=1)
    if args.rejected:
        for lst in key["lists"]:
            got = answers.get(lst["id"], {})
            bad = [r["given"] for r in lst["rows"] if r["origin"] == "program" and got.get(r["n"]) is False]
            print("%s %s %s rejected: %s" % (lst["id"], lst["surname"], lst["sex"], " ".join(bad)))


def cmd_take(args):
    """Names that at least two counted readings took, and more than half of them."""
    with open(args.key, encoding="utf-8") as f:
        key = json.load(f)
    clash_data = load_clash_data()
    votes = {}  # (given, sex) -> [verdicts of counted readings]
    for folder in args.answers:
        answers = read_answers(folder)
        lax = reader_takes_refused(key, answers, clash_data)[0]
        for lst in key["lists"]:
            got = answers.get(lst["id"], {})
            if not got or not reading_counts(*tally_list(lst, got, clash_data)[:2], lax):
                continue
            for row in lst["rows"]:
                if row["origin"] == "program":
                    votes.setdefault((row["given"], lst["sex"]), []).append(got[row["n"]])
    taken, left = {}, []
    for lst in key["lists"]:
        for row in lst["rows"]:
            name = (row["given"], lst["sex"])
            if row["origin"] != "program" or name in taken or name in left:
                continue
            v = votes.get(name, [])
            if sum(v) >= 2 and 2 * sum(v) > len(v):
                taken[name] = True
            elif len(v) >= 2:
                left.append(name)  # two or more counted readings, and they did not take it
    by_name = {}
    for given, sex in taken:
        by_name[given] = "男女" if by_name.get(given, sex) != sex else sex
    out = open(args.out, "w", encoding="utf-8") if args.out else sys.stdout
    for given, sex in by_name.items():
        out.write("%s\t%s\n" % (given, sex))
    if args.refused_out:
        with open(args.refused_out, "w", encoding="utf-8") as f:
            for given, sex in left:
                f.write("%s\t%s\n" % (given, sex))
    print("%d taken, %d read and not taken, %d without two counted readings" % (
        len(taken), len(left),
        len({(r["given"], l["sex"]) for l in key["lists"] for r in l["rows"] if r["origin"] == "program"})
        - len(taken) - len(left)), file=sys.stderr)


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
    b.add_argument("--refused", help="mix in pairs readers refused before (NAME<TAB>SEX lines)")
    c = sub.add_parser("score")
    c.add_argument("--key", required=True)
    c.add_argument("--answers", required=True)
    c.add_argument("--json", action="store_true")
    c.add_argument("--rejected", action="store_true", help="list the program's names the reader rejected")
    t = sub.add_parser("take")
    t.add_argument("--key", required=True)
    t.add_argument("--answers", required=True, nargs="+", help="one folder of answers per reader")
    t.add_argument("--out", help="write the names taken here (default: standard output)")
    t.add_argument("--refused-out", help="write the names two or more counted readings did not take here")
    args = p.parse_args()
    {"sample": cmd_sample, "blind": cmd_blind, "score": cmd_score, "take": cmd_take}[args.command](args)


if __name__ == "__main__":
    main()
