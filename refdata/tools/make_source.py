#!/usr/bin/env python3
"""Build the classical sources of given names, tables `source_line` and
`source_name` of Dazezed.dll.

    python3 refdata/tools/make_source.py [--package TGZ] [--check] [--stats]

fetches the npm package chinese-poetry@2.0.1 into a temporary folder (with
`npm pack`; --package takes a tarball fetched before), converts its traditional
texts to simplified characters with Debian's `opencc` command (config t2s.json),
reads the usable name characters (Aflag NULL) from refdata/Dazezed/word.tsv and
writes refdata/Dazezed/source_line.tsv and refdata/Dazezed/source_name.tsv.
With --check it writes nothing and exits 1 when the committed files differ from
what the sources give; --stats prints the counts quoted in
refdata/docs/sources.md.  The rules, in short:

  works     诗经 and 楚辞 (rank 0), 唐诗三百首 (1), 宋词三百首 (2), 千家诗 (3),
            全唐诗 (4), 全宋词 (5)
  sentence  a line of a work up to 。！？； with the editors' notes "(… 一作 …)"
            removed; it is what the program shows
  clause    a piece of a sentence between two punctuation marks
  names     every pair of usable characters standing side by side in a clause,
            in their order (a character doubled there gives the doubled name),
            and every usable character alone; two characters apart in a clause
            (涵 and 溪 of 涵苔溪溜) read as two words, not as a name
  best      for each name the clause of the lowest rank, then (in 全唐诗 and
            全宋词) a poet who also stands in 唐诗三百首, 宋词三百首 or 千家诗,
            then the shortest clause, then the shortest sentence, then the first
            in reading order

The output is deterministic: the same package, dictionary and OpenCC data give
the same files, byte for byte.  The tool never writes a partial file.
"""

import argparse
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import tarfile
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
REFDATA = os.path.dirname(HERE)
WORD = os.path.join(REFDATA, "Dazezed", "word.tsv")
OUT_LINES = os.path.join(REFDATA, "Dazezed", "source_line.tsv")
OUT_NAMES = os.path.join(REFDATA, "Dazezed", "source_name.tsv")

PACKAGE = "chinese-poetry@2.0.1"
PACKAGE_SHA1 = "b6e7e60d0accac7c723d066a5c360549aab8299d"   # as npm reports it

# The works in reading order: (work, rank, file inside the package).  "{}" in a
# file stands for the number of each file of a work split into many (poet.tang.0,
# poet.tang.1000, ...), read in the order of the numbers; a file whose part is not
# a number (ci.song.2019y, a later supplement) comes after them.
WORKS = [
    ("诗经", 0, "package/dist/shijing/shijing.json"),
    ("楚辞", 0, "package/dist/chuci/chuci.json"),
    ("唐诗三百首", 1, "package/dist/mengxue/tangshisanbaishou.json"),
    ("宋词三百首", 2, "package/dist/songci/宋词三百首.json"),
    ("千家诗", 3, "package/dist/mengxue/qianjiashi.json"),
    ("全唐诗", 4, "package/dist/quantangshi/poet.tang.{}.json"),
    ("全宋词", 5, "package/dist/songci/ci.song.{}.json"),
]
LICENSE = "package/LICENSE"

# In the complete collections, poets who also stand in one of these anthologies
# come first among lines of the same rank: a simple mark of a better known poet.
# The names the package gives anonymous poems (无名氏, 佚名, ...) never count.
ANTHOLOGIES = ("唐诗三百首", "宋词三百首", "千家诗")
COMPLETE = ("全唐诗", "全宋词")
ANONYMOUS = ("无名氏", "佚名", "不详", "缺名", "")

SENTENCE_END = "。！？；!?;"
# Editors' notes such as "(明年 一作：年年)", also when a line break or the end of
# the poem cuts them off.
NOTE = re.compile(r"[(（][^()（）]*(?:[)）]|$)", re.S)
# Damaged or edited text in the complete collections: missing characters (□ ●),
# characters made of parts ({山/淪}), variant readings ([是]〖時〗) and the quoted
# prose of editors' notes (「」『』〈〉).  Sentences and titles holding it are left
# out.  (The anthologies have one such line, in 楚辞, which stays as it is.)
DAMAGED = re.compile(r"[□●{}\[\]〖〗「」『』〈〉]")
# The supplements at the end of 全唐诗 carry their editors' prose as poems of
# these titles; they are left out.
FOREWORDS = ("前言", "后记", "自序")


class DataError(Exception):
    pass


def fail(message):
    raise DataError(message)


# ---- the usable characters ------------------------------------------------------

def read_usable(path):
    """The characters of word.tsv whose Aflag is NULL, in file order."""
    usable = []
    header = None
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            if header is None:
                header = fields
                if "zi" not in header or "Aflag" not in header:
                    fail(f"{path}: no columns zi and Aflag")
                continue
            if len(fields) != len(header):
                fail(f"{path}:{number}: {len(fields)} fields, {len(header)} columns")
            row = dict(zip(header, fields))
            if row["Aflag"] == "\\N":
                if len(row["zi"]) != 1:
                    fail(f"{path}:{number}: zi {row['zi']!r} is not one character")
                usable.append(row["zi"])
    if not usable:
        fail(f"{path}: no usable character (Aflag NULL)")
    return usable


# ---- the package ----------------------------------------------------------------

def fetch_package(folder):
    """Fetches the package tarball into `folder` with npm and returns its path."""
    if shutil.which("npm") is None:
        fail("npm is not installed (apt-get install npm), or pass --package TGZ")
    done = subprocess.run(["npm", "pack", PACKAGE, "--silent"], cwd=folder,
                          capture_output=True, text=True)
    if done.returncode != 0:
        fail(f"npm pack {PACKAGE} failed:\n{done.stderr.strip()}")
    name = done.stdout.strip().splitlines()[-1]
    return os.path.join(folder, name)


def read_package(tgz):
    """The texts of each work, one per file in reading order: {work: [text, ...]}."""
    with open(tgz, "rb") as f:
        sha1 = hashlib.sha1(f.read()).hexdigest()
    if sha1 != PACKAGE_SHA1:
        fail(f"{tgz}: sha1 {sha1}, expected {PACKAGE_SHA1} ({PACKAGE})")
    with tarfile.open(tgz, "r:gz") as tar:
        names = tar.getnames()
        texts = {}
        for work, _, pattern in WORKS:
            members = members_of(pattern, names)
            if not members:
                fail(f"{tgz}: no {pattern}; has the package's layout changed?")
            texts[work] = [tar.extractfile(m).read().decode("utf-8") for m in members]
        if LICENSE not in names:
            fail(f"{tgz}: no {LICENSE}; has the package's layout changed?")
        licence = tar.extractfile(LICENSE).read().decode("utf-8")
    if "MIT License" not in licence:
        fail(f"{tgz}: the licence is no longer MIT; check it before using the texts")
    return texts


def members_of(pattern, names):
    """The members a file of WORKS stands for, in reading order."""
    if "{}" not in pattern:
        return [pattern] if pattern in names else []
    head, tail = pattern.split("{}")
    found = re.compile(re.escape(head) + r"([0-9a-z]+)" + re.escape(tail))
    parts = [m.group(1) for m in map(found.fullmatch, names) if m]
    parts.sort(key=lambda p: (0, int(p), "") if p.isdigit() else (1, 0, p))
    return [head + p + tail for p in parts]


# ---- poems -----------------------------------------------------------------------

def poems_of(work, text):
    """(title, author or section, paragraphs) of each poem of a work."""
    data = json.loads(text)
    poems = []
    if work == "诗经":
        for p in data:
            poems.append((p["title"], f'{p["chapter"]}·{p["section"]}', p["content"]))
    elif work == "楚辞":
        for p in data:
            title = p["title"] if p["title"] == p["section"] else f'{p["section"]}·{p["title"]}'
            poems.append((title, p["author"], p["content"]))
    elif work in ("唐诗三百首", "千家诗"):
        for group in data["content"]:
            for p in group["content"]:
                title = p["chapter"]
                if p.get("subchapter"):
                    title += "·" + p["subchapter"]
                author = re.sub(r"^[(（][^)）]*[)）]", "", p["author"] or "").strip()
                # A poem of several parts lists each part as {subchapter, paragraphs}.
                lines = [x for x in p["paragraphs"] if isinstance(x, str)]
                if lines:
                    poems.append((title, author, lines))
                for part in p["paragraphs"]:
                    if isinstance(part, dict):
                        poems.append((f'{p["chapter"]}·{part["subchapter"]}', author, part["paragraphs"]))
    elif work in ("宋词三百首", "全宋词"):
        for p in data:
            poems.append((p["rhythmic"], p["author"], p["paragraphs"]))
    elif work == "全唐诗":
        for p in data:
            poems.append((tang_title(p["title"]), p["author"], p["paragraphs"]))
    else:
        fail(f"unknown work {work}")
    for title, author, paragraphs in poems:
        if not isinstance(paragraphs, list) or not all(isinstance(x, str) for x in paragraphs):
            fail(f"{work}: a poem whose lines are not a list of texts; has the layout changed?")
        if (not title or not paragraphs) and work not in COMPLETE:
            fail(f"{work}: a poem without title or lines; has the layout changed?")
    # The complete collections hold some entries with no title left (a title that
    # was only an editors' note) or no lines; they are left out.
    return [p for p in poems if p[0] and p[2]]


def tang_title(title):
    """A title of 全唐诗 as the anthologies write it: the notes of the editors
    left out and the parts joined with a middle dot, a numbered part with 其
    (寓言二首 一 -> 寓言二首·其一)."""
    title = title.split("\t")[0]
    title = re.sub(r"〖[^〖〗]*〗", "", title)
    while True:
        shorter = re.sub(r"[(（][^()（）]*[)）]", "", title)
        if shorter == title:
            break
        title = shorter
    parts = title.split()
    return "·".join(("其" + p if re.fullmatch("[一二三四五六七八九十百○]+", p) and i else p)
                    for i, p in enumerate(parts))


def to_simplified(texts):
    """The texts converted with `opencc -c t2s.json`, one call for all of them.
    A character whose simplified form GBK cannot hold keeps its own form."""
    if shutil.which("opencc") is None:
        fail("the opencc command is missing (apt-get install opencc)")
    joined = "\n".join(texts) + "\n"
    done = subprocess.run(["opencc", "-c", "t2s.json"], input=joined, capture_output=True, text=True)
    if done.returncode != 0:
        fail(f"opencc failed: {done.stderr.strip()}")
    converted = done.stdout.split("\n")[:-1]
    if len(converted) != len(texts):
        fail(f"opencc gave {len(converted)} lines for {len(texts)}")
    out = []
    for before, after in zip(texts, converted):
        if len(before) == len(after):
            after = "".join(a if gbk_ok(a) else b for b, a in zip(before, after))
        out.append(after)
    return out


def gbk_ok(text):
    try:
        text.encode("gbk")
        return True
    except UnicodeEncodeError:
        return False


def is_mark(ch):
    """A punctuation mark, as the program sees it in GBK: a one-byte character
    or one from the symbol rows A1–A9."""
    b = ch.encode("gbk")
    return len(b) == 1 or 0xA1 <= b[0] <= 0xA9


def sentences_of(paragraphs):
    text = "\n".join(paragraphs)
    text = NOTE.sub("", text)
    out = []
    for paragraph in text.split("\n"):
        paragraph = re.sub(r"\s+", "", paragraph)
        current = ""
        for ch in paragraph:
            current += ch
            if ch in SENTENCE_END:
                out.append(current)
                current = ""
        if current:
            out.append(current)
    return [s for s in out if any(not is_mark(c) for c in s if gbk_ok(c))]


def clauses_of(sentence):
    clauses, current = [], ""
    for ch in sentence:
        if is_mark(ch):
            if current:
                clauses.append(current)
            current = ""
        else:
            current += ch
    if current:
        clauses.append(current)
    return clauses


# ---- the names ---------------------------------------------------------------------

def build(package, usable):
    return choose(simplified_poems(package), set(usable))


def simplified_poems(package):
    """[work, rank, title, author, paragraphs] of every poem, in simplified characters."""
    poems = []
    for work, rank, _ in WORKS:
        for text in package[work]:
            for title, author, paragraphs in poems_of(work, text):
                poems.append([work, rank, title, author, paragraphs])

    # One conversion for every text: titles, authors and lines.
    texts = []
    for p in poems:
        texts += [p[2], p[3]] + [line.replace("\n", " ") for line in p[4]]
    converted = iter(to_simplified(texts))
    for p in poems:
        # Titles join their parts with a middle dot; GBK has only U+00B7.
        p[2] = next(converted).replace("\u30fb", "·")
        # Several poets of one poem stand apart with blanks or TABs (光 威 裒).
        p[3] = "、".join(next(converted).replace("\u30fb", "·").split())
        p[4] = [next(converted) for _ in p[4]]
    return poems


def choose(poems, usable_set):
    """The best line of each name: (line rows, name rows, sentences left out)."""
    known = {author for work, _, _, author, _ in poems if work in ANTHOLOGIES} - set(ANONYMOUS)
    skipped = 0
    best = {}        # name -> (rank, lesser poet, clause length, sentence length, order, line key)
    order = 0
    for work, rank, title, author, paragraphs in poems:
        if work in COMPLETE and (title in FOREWORDS or not gbk_ok(title + author)
                                 or DAMAGED.search(title + author)):
            skipped += len(sentences_of(paragraphs))
            continue
        if not gbk_ok(title + author):
            fail(f"{work} {title}: title or author cannot be written in GBK")
        lesser = 1 if work in COMPLETE and author not in known else 0
        for sentence in sentences_of(paragraphs):
            if not gbk_ok(sentence) or (work in COMPLETE and DAMAGED.search(sentence)):
                skipped += 1
                continue
            key = (sentence, work, title, author)
            for clause in clauses_of(sentence):
                order += 1
                names = {c for c in clause if c in usable_set}
                for first, second in zip(clause, clause[1:]):
                    if first in usable_set and second in usable_set:
                        names.add(first + second)
                weight = (rank, lesser, len(clause), len(sentence), order)
                for name in names:
                    if name not in best or weight < best[name][:5]:
                        best[name] = weight + (key,)

    # Number the lines that some name uses, in reading order.
    used = {}
    for name, entry in best.items():
        used[entry[5]] = min(used.get(entry[5], entry[4]), entry[4])
    numbered = sorted(used, key=lambda k: used[k])
    ids = {key: i + 1 for i, key in enumerate(numbered)}
    line_rows = [(ids[k],) + k for k in numbered]
    name_rows = sorted((name, ids[entry[5]]) for name, entry in best.items())
    return line_rows, name_rows, skipped


# ---- output ------------------------------------------------------------------------

def tsv_field(value):
    text = str(value)
    if any(c in text for c in "\t\n\\"):
        fail(f"a field holds a TAB, a line break or a backslash: {text!r}")
    return text


def render(line_rows, name_rows):
    head = ("# Written by refdata/tools/make_source.py from the npm package %s\n"
            "# (MIT licence) and the usable characters of word.tsv.  Do not edit by hand.\n" % PACKAGE)
    lines = head + "id\tline\twork\ttitle\tauthor\n" + "".join(
        "\t".join(tsv_field(v) for v in row) + "\n" for row in line_rows)
    names = head + "ming\tline\n" + "".join(
        "\t".join(tsv_field(v) for v in row) + "\n" for row in name_rows)
    return lines, names


def write_atomic(files):
    """Writes every (path, text) to a temporary file first, then puts them all in
    place: a failed write leaves the files as they were."""
    for path, text in files:
        with open(path + ".tmp", "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    for path, _ in files:
        os.replace(path + ".tmp", path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--package", help="the tarball of %s, fetched before" % PACKAGE)
    parser.add_argument("--word", default=WORD, help="the dictionary (default: refdata/Dazezed/word.tsv)")
    parser.add_argument("--check", action="store_true", help="exit 1 when the committed files are out of date")
    parser.add_argument("--stats", action="store_true", help="print counts")
    args = parser.parse_args()
    try:
        usable = read_usable(args.word)
        with tempfile.TemporaryDirectory(prefix="mirevo-source-") as folder:
            tgz = args.package or fetch_package(folder)
            package = read_package(tgz)
        line_rows, name_rows, skipped = build(package, usable)
        lines_text, names_text = render(line_rows, name_rows)
    except DataError as e:
        print(f"make_source: {e}", file=sys.stderr)
        return 1

    if args.stats:
        singles = sum(1 for n, _ in name_rows if len(n) == 1)
        covered = {n for n, _ in name_rows if len(n) == 1}
        by_work = {}
        for row in line_rows:
            by_work[row[2]] = by_work.get(row[2], 0) + 1
        print(f"usable characters: {len(usable)}, with a line of their own: {len(covered)}")
        print(f"names: {len(name_rows)} ({singles} of one character, {len(name_rows) - singles} of two)")
        print(f"lines: {len(line_rows)} (" + ", ".join(f"{w} {by_work.get(w, 0)}" for w, _, _ in WORKS) + ")")
        print(f"sentences left out (not writable in GBK, damaged or edited): {skipped}")
    if args.check:
        stale = [p for p, t in ((OUT_LINES, lines_text), (OUT_NAMES, names_text))
                 if not os.path.exists(p) or open(p, encoding="utf-8").read() != t]
        for p in stale:
            print(f"make_source: {os.path.relpath(p, REFDATA)} is out of date", file=sys.stderr)
        return 1 if stale else 0
    if not args.stats:
        write_atomic([(OUT_LINES, lines_text), (OUT_NAMES, names_text)])
        print(f"wrote {len(line_rows)} lines and {len(name_rows)} names")
    return 0


if __name__ == "__main__":
    sys.exit(main())
