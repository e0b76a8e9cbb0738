#!/usr/bin/env python3
"""How many library names fit the two-character stroke plans of the common surnames.

    python3 refdata/tools/names/coverage.py [--cli build/bin/mirevo-cli] [--all] [--missing S]
    python3 refdata/tools/names/coverage.py --check
    python3 refdata/tools/names/coverage.py --gaps S [--sex 男|女] [--thin N] [--chars K]

--check only checks the lists and exits 1 on a fault: an entry that is not two Han
characters and a sex of 男, 女 or 男女, a name listed twice (in one file or two), a doubled
name outside doubled.txt, a character without a stroke count in word.tsv, or two characters
that share a syllable ignoring tone or differ only by -n/-ng (table pinyin).

For each surname (the 20 commonest, or with --all the 100 commonest and the compound
ones) and each sex, counts the entries of the name lists whose two characters have the
stroke counts (column bh of refdata/Dazezed/word.tsv) of one of the surname's plans, as
`mirevo-cli plans --surname S` prints them ("4|14-15(100分)": 14 then 15). An entry for
男女 counts for both sexes. The count is an upper bound of what a run offers: the run
also applies its sound rules. --missing S prints the stroke pairs of S's plans and how
many names fit each, so one sees where real names are still missing.

--gaps S lists the two-character plans of surname S (first and second given strokes),
thinnest first, with how many library names of the sex fit each; for each plan with
fewer than --thin names (default 12) it shows the common name characters of the two
stroke counts, as candidates to think of real names with: first the characters the
library already has in that place (most used first), then the usable characters (Aflag
empty in word.tsv), then other common ones (lowest px). It only points at gaps; a name
is added because it is a real, commonly given name, never because its strokes fit.
"""
import argparse
import os
import re
import signal
import statistics
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..', '..'))


def surnames(all_):
    text = open(os.path.join(ROOT, 'refdata/tools/common_surnames.h'), encoding='utf-8').read()
    single = re.findall(r'"([^"]+)"', text.split('kCompoundSurnames')[0])
    compound = re.findall(r'"([^"]+)"', text.split('kCompoundSurnames')[1])
    return single + compound if all_ else single[:20]


def strokes():
    bh = {}
    for line in open(os.path.join(ROOT, 'refdata/Dazezed/word.tsv'), encoding='utf-8'):
        f = line.rstrip('\n').split('\t')
        if len(f) > 3 and f[3].isdigit():
            bh[f[1]] = int(f[3])
    return bh


def word_rank():
    """zi -> (0 if usable else 1, px), for ordering candidate characters."""
    rank = {}
    for line in open(os.path.join(ROOT, 'refdata/Dazezed/word.tsv'), encoding='utf-8'):
        f = line.rstrip('\n').split('\t')
        if len(f) > 9 and f[3].isdigit() and f[5].isdigit():
            rank[f[1]] = (0 if f[9] == '\\N' else 1, int(f[5]))
    return rank


def gaps(cli, surname, sexes, thin, k, bh, names):
    rank = word_rank()
    for sex in sexes:
        mine = [n for n, v in names.items() if sex in v and n[0] in bh and n[1] in bh]
        used = [{}, {}]
        for n in mine:
            for i in (0, 1):
                used[i][n[i]] = used[i].get(n[i], 0) + 1
        fit = {}
        for n in mine:
            fit.setdefault((bh[n[0]], bh[n[1]]), []).append(n)
        ps = sorted(set(plans(cli, surname)), key=lambda p: len(fit.get(p, [])))
        total = sum(len(fit.get(p, [])) for p in ps)
        print('%s %s: %d names over %d plans' % (surname, sex, total, len(ps)))
        for p in ps:
            have = fit.get(p, [])
            print('  %d-%d  %3d  %s' % (p[0], p[1], len(have), ' '.join(sorted(have))))
            if len(have) >= thin:
                continue
            for i in (0, 1):
                cs = [c for c in bh if bh[c] == p[i] and c in rank]
                cs.sort(key=lambda c: (-used[i].get(c, 0), rank[c]))
                lib = [c for c in cs if used[i].get(c)]
                rest = [c for c in cs if not used[i].get(c)][:k]
                print('       %s %2d: %s | %s' % ('first ' if i == 0 else 'second', p[i],
                                                  ''.join(lib), ''.join(rest)))


def entries():
    names = {}
    for fn in sorted(os.listdir(HERE)):
        if not fn.endswith('.txt') or fn == 'calibration.txt':
            continue
        for line in open(os.path.join(HERE, fn), encoding='utf-8'):
            line = line.strip()
            if not line or line.startswith('#'):
                continue
            name, sex = line.split('\t')
            names[name] = sex
    return names


def plans(cli, surname):
    out = subprocess.run([cli, 'plans', '--surname', surname], capture_output=True,
                         check=True).stdout.decode('utf-8', 'replace')
    pairs = []
    for m in re.finditer(r'^[\d-]+\|(\d+)-(\d+)\(', out, re.M):
        pairs.append((int(m.group(1)), int(m.group(2))))
    return pairs


def check():
    bh = strokes()
    py = {}
    for line in open(os.path.join(ROOT, 'refdata/Dazezed/pinyin.tsv'), encoding='utf-8'):
        f = line.rstrip('\n').split('\t')
        if len(f) > 1 and not line.startswith('#'):
            py[f[0]] = re.sub(r'ng$', 'n', re.sub(r'\d', '', f[1]))
    faults = []
    seen = {}
    listed = {}  # name -> [(file, sex)] of the library
    for fn in sorted(os.listdir(HERE)):
        if not fn.endswith('.txt'):
            continue
        cal = fn == 'calibration.txt'
        for no, line in enumerate(open(os.path.join(HERE, fn), encoding='utf-8'), 1):
            line = line.rstrip('\n')
            if not line.strip() or line.startswith('#'):
                continue
            where = '%s:%d: %s' % (fn, no, line)
            f = line.split('\t')
            if len(f) != 2 or f[1] not in ('男', '女', '男女') or \
                    not re.fullmatch(r'[\u4e00-\u9fff]{2}', f[0]):
                faults.append(where + ': not NAME<TAB>男|女|男女')
                continue
            name = f[0]
            key = (name, f[1], cal) if cal else (name, cal)
            if key in seen:
                faults.append(where + ': also at ' + seen[key])
            seen[key] = '%s:%d' % (fn, no)
            if cal:
                continue
            listed.setdefault(name, []).append((fn, f[1]))
            if (name[0] == name[1]) != (fn == 'doubled.txt'):
                faults.append(where + ': doubled names belong in doubled.txt, and only they')
            for c in name:
                if c not in bh:
                    faults.append(where + ': no stroke count for ' + c)
            if name[0] != name[1] and py.get(name[0], '?') == py.get(name[1], '!'):
                faults.append(where + ': the two characters sound alike')
    refused = os.path.join(HERE, 'refused.tsv')
    for no, line in enumerate(open(refused, encoding='utf-8') if os.path.exists(refused) else [], 1):
        f = line.rstrip('\n').split('\t')
        if line.startswith('#') or not line.strip():
            continue
        if len(f) != 2 or f[1] not in ('男', '女'):
            faults.append('refused.tsv:%d: %s: not NAME<TAB>男|女' % (no, line.rstrip()))
            continue
        lib = [fn for fn, sex in listed.get(f[0], []) if f[1] in sex]
        if lib:
            faults.append('refused.tsv:%d: %s %s was refused by the readers but stands in %s'
                          % (no, f[0], f[1], ' '.join(lib)))
    for f in faults:
        print(f)
    return 1 if faults else 0



def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--cli', default=os.path.join(ROOT, 'build/bin/mirevo-cli'))
    ap.add_argument('--all', action='store_true')
    ap.add_argument('--missing')
    ap.add_argument('--check', action='store_true')
    ap.add_argument('--gaps')
    ap.add_argument('--sex', choices=('男', '女'))
    ap.add_argument('--thin', type=int, default=12)
    ap.add_argument('--chars', type=int, default=30)
    a = ap.parse_args()
    if a.check:
        sys.exit(check())
    bh = strokes()
    names = entries()
    by_pair = {'男': {}, '女': {}}
    for n, sex in names.items():
        if n[0] not in bh or n[1] not in bh:
            print('no stroke count:', n, file=sys.stderr)
            continue
        for s in ('男', '女'):
            if s in sex:
                by_pair[s].setdefault((bh[n[0]], bh[n[1]]), []).append(n)
    if a.gaps:
        gaps(a.cli, a.gaps, (a.sex,) if a.sex else ('男', '女'), a.thin, a.chars, bh, names)
        return
    if a.missing:
        for p in plans(a.cli, a.missing):
            print('%d-%d' % p, len(by_pair['男'].get(p, [])), len(by_pair['女'].get(p, [])),
                  ' '.join(by_pair['男'].get(p, [])[:8]), '|', ' '.join(by_pair['女'].get(p, [])[:8]))
        return
    counts = {'男': [], '女': []}
    for s in surnames(a.all):
        ps = set(plans(a.cli, s))
        row = []
        for sex in ('男', '女'):
            c = sum(len(by_pair[sex].get(p, [])) for p in ps)
            counts[sex].append(c)
            row.append(c)
        print('%s\t%d\t%d' % (s, row[0], row[1]))
    for sex in ('男', '女'):
        total = sum(1 for v in names.values() if sex in v)
        print('%s: %d entries, min %d, median %g over %d surnames' % (
            sex, total, min(counts[sex]), statistics.median(counts[sex]), len(counts[sex])))


if __name__ == '__main__':
    signal.signal(signal.SIGPIPE, signal.SIG_DFL)  # quiet when piped into head
    main()
