#!/usr/bin/env python3
"""Tests of review_names.py's blind lists, of which names `take` keeps, on made-up
readings, and of the pairs names/candidates.py forms: python3 refdata/tools/test_review_names.py"""

import contextlib
import io
import json
import os
import shutil
import sys
import tempfile
import types
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "names"))
import candidates  # noqa: E402
import coverage  # noqa: E402
import review_names  # noqa: E402

CONTROLS = ["子轩", "浩然", "宇航", "俊杰", "志强", "建军", "国栋", "文博", "明轩", "晨阳",
            "嘉豪", "梓睿", "博文", "天佑", "思远", "家豪", "俊熙", "宇泽", "一鸣", "浩宇"]


def row(n, given, origin):
    return {"n": n, "given": given, "origin": origin, "first": origin == "program", "random": False}


def a_list(list_id, sex, program, controls=CONTROLS[:8], refused=()):
    entries = [(g, "program") for g in program] + [(g, "control") for g in controls] + \
        [(g, "refused") for g in refused]
    return {"id": list_id, "surname": "王", "sex": sex, "offered": len(program),
            "rows": [row(n, g, o) for n, (g, o) in enumerate(entries, 1)]}


class Take(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()

    def tearDown(self):
        shutil.rmtree(self.dir)

    def reader(self, name, key, yes):
        """A reader's answers: Y for the entries whose given name is in `yes`."""
        folder = os.path.join(self.dir, name)
        os.makedirs(folder)
        with open(os.path.join(folder, "answers.txt"), "w", encoding="utf-8") as f:
            for lst in key["lists"]:
                for r in lst["rows"]:
                    f.write("%s-%03d\t%s\n" % (lst["id"], r["n"], "Y" if r["given"] in yes else "N"))
        return folder

    def take(self, key, folders):
        path = os.path.join(self.dir, "key.json")
        with open(path, "w", encoding="utf-8") as f:
            json.dump(key, f, ensure_ascii=False)
        out, left = os.path.join(self.dir, "taken.txt"), os.path.join(self.dir, "left.txt")
        args = types.SimpleNamespace(key=path, answers=folders, out=out, refused_out=left)
        with contextlib.redirect_stderr(io.StringIO()):
            review_names.cmd_take(args)
        read = lambda p: sorted(open(p, encoding="utf-8").read().split("\n"))[1:]  # noqa: E731
        return read(out), read(left)

    def test_two_counted_readers_and_a_majority(self):
        key = {"lists": [a_list("L01", "男", ["继贤", "茂辉", "晨锋"])]}
        everything = set(CONTROLS)
        readers = [self.reader("a", key, everything | {"继贤", "茂辉"}),
                   self.reader("b", key, everything | {"继贤"}),
                   self.reader("c", key, everything | {"茂辉"})]
        # 继贤 2 of 3, 茂辉 2 of 3, 晨锋 none
        self.assertEqual(self.take(key, readers), (["继贤\t男", "茂辉\t男"], ["晨锋\t男"]))
        readers.append(self.reader("d", key, everything))
        readers.append(self.reader("e", key, everything))
        # 2 of 5 is no majority
        self.assertEqual(self.take(key, readers)[0], [])

    def test_readers_that_do_not_count(self):
        key = {"lists": [a_list("L01", "男", ["继贤"], refused=["鸿耀", "义鸿", "泽丞", "骁睿"])]}
        careless = self.reader("careless", key, set(CONTROLS[:6]) | {"继贤"})  # 6 of 8 controls
        lax = self.reader("lax", key, set(CONTROLS) | {"继贤", "鸿耀", "义鸿"})  # half the refused
        fair = self.reader("fair", key, set(CONTROLS) | {"继贤", "鸿耀"})  # a quarter: counts
        self.assertEqual(self.take(key, [careless, lax, fair]), ([], []))  # one counted reading
        fair2 = self.reader("fair2", key, set(CONTROLS) | {"继贤"})
        self.assertEqual(self.take(key, [careless, lax, fair, fair2])[0], ["继贤\t男"])

    def test_a_name_taken_for_both_sexes_is_one_entry(self):
        key = {"lists": [a_list("L01", "男", ["思安"]), a_list("L02", "女", ["思安", "雅璇"])]}
        readers = [self.reader(n, key, set(CONTROLS) | {"思安", "雅璇"}) for n in ("a", "b")]
        self.assertEqual(self.take(key, readers)[0], ["思安\t男女", "雅璇\t女"])


class BlindWithRefused(unittest.TestCase):
    def test_refused_pairs_are_mixed_in_unmarked(self):
        d = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, d)
        program = ["继贤", "茂辉", "晨锋", "智源", "皓源", "景超"]
        refused = ["鸿耀", "义鸿", "泽丞", "骁睿", "王睿", "继贤"]  # 王睿 repeats the surname
        with open(os.path.join(d, "samples.json"), "w", encoding="utf-8") as f:
            json.dump({"runs": [{"surname": "王", "sex": "男", "offered": 6, "first": program,
                                 "random": []}]}, f, ensure_ascii=False)
        with open(os.path.join(d, "calibration.txt"), "w", encoding="utf-8") as f:
            f.write("".join("%s\t男\n" % c for c in CONTROLS))
        with open(os.path.join(d, "refused.tsv"), "w", encoding="utf-8") as f:
            f.write("# refused\n" + "".join("%s\t男\n" % r for r in refused) + "美娜\t女\n")
        args = types.SimpleNamespace(samples=os.path.join(d, "samples.json"),
                                     calibration=os.path.join(d, "calibration.txt"),
                                     lists=os.path.join(d, "lists"), key=os.path.join(d, "key.json"),
                                     seed=1, refused=os.path.join(d, "refused.tsv"))
        with contextlib.redirect_stdout(io.StringIO()):
            review_names.cmd_blind(args)
        rows = json.load(open(args.key, encoding="utf-8"))["lists"][0]["rows"]
        mixed = sorted(r["given"] for r in rows if r["origin"] == "refused")
        self.assertEqual(len(mixed), 2)  # one for every three of the run's names
        self.assertTrue(set(mixed) <= {"鸿耀", "义鸿", "泽丞", "骁睿"}, mixed)
        text = open(os.path.join(args.lists, "L01.txt"), encoding="utf-8").read()
        self.assertNotIn("refused", text)
        self.assertEqual(text.count("\n"), len(rows) + 1)


class Candidates(unittest.TestCase):
    def test_pairs_of_the_plans_without_what_a_run_or_the_readers_refuse(self):
        # library: 建 and 志 first, 华 and 辰 and 宇 second; 陈's plans: 9-14, 7-7 and 9-6
        names = {"建华": "男", "志辰": "男", "志宇": "男", "志华": "男"}
        bh = {"建": 9, "志": 7, "华": 14, "辰": 7, "宇": 6}
        readings = {"建": ("jian", "jian"), "志": ("zhi", "zhi"), "华": ("hua", "hua"),
                    "辰": ("chen", "chen"), "宇": ("yu", "yu"), "陈": ("chen", "chen")}
        saved = coverage.plans
        coverage.plans = lambda cli, surname: [(9, 14), (7, 7), (9, 6)]
        try:
            found = candidates.candidates("cli", "陈", "男", 10, names, bh, readings)
            # 建华 is in the library, 建辰 sounds like the surname (9-7 is no plan anyway)
            self.assertEqual(found, ["建宇"])
            bh["辰"] = 14  # now 建辰 fits 9-14 but still sounds like 陈
            self.assertEqual(candidates.candidates("cli", "陈", "男", 10, names, bh, readings), ["建宇"])
            self.assertEqual(candidates.candidates("cli", "陈", "男", 10, names, bh, readings,
                                                   skip={("建宇", "男")}), [])
            self.assertEqual(candidates.candidates("cli", "陈", "女", 10, names, bh, readings), [])
        finally:
            coverage.plans = saved


if __name__ == "__main__":
    unittest.main()
