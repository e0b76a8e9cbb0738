#!/usr/bin/env python3
"""Tests of make_source.py on a few made-up lines (no package, no network):
python3 refdata/tools/test_make_source.py"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_source  # noqa: E402

USABLE = set("淑女清扬婉明月安依")


def poem(work, title, *lines, author="某"):
    rank = {w: r for w, r, _ in make_source.WORKS}[work]
    return [work, rank, title, author, list(lines)]


def names(poems):
    line_rows, name_rows, _ = make_source.choose(poems, USABLE)
    lines = {row[0]: row for row in line_rows}
    return {name: lines[line][1:3] for name, line in name_rows}


class Choose(unittest.TestCase):
    def test_pairs_in_order_within_one_clause(self):
        found = names([poem("诗经", "甲", "窈窕淑女，君子好逑。", "清，扬婉。")])
        self.assertIn("淑女", found)
        self.assertNotIn("女淑", found)            # order counts
        self.assertIn("扬婉", found)
        self.assertNotIn("清扬", found)            # two clauses of one sentence
        self.assertNotIn("清婉", found)
        self.assertEqual(found["淑女"], ("窈窕淑女，君子好逑。", "诗经"))

    def test_every_usable_character_alone_and_nothing_else(self):
        found = names([poem("千家诗", "乙", "明月照安，何人依依。")])
        for ch in "明月安依":
            self.assertIn(ch, found)
        self.assertIn("依依", found)               # a character twice in a clause
        self.assertIn("明安", found)               # apart in one clause
        self.assertNotIn("照", found)              # not usable
        self.assertNotIn("明依", found)
        self.assertTrue(all(len(n) <= 2 for n in found))

    def test_best_work_then_shorter_clause_then_reading_order(self):
        poems = [
            poem("千家诗", "丁", "明月。"),
            poem("唐诗三百首", "丙", "一二三明月。"),
            poem("宋词三百首", "戊", "明月。"),
        ]
        self.assertEqual(names(poems)["明月"], ("一二三明月。", "唐诗三百首"))
        poems.append(poem("楚辞", "己", "一二三四五六明月兮。"))
        self.assertEqual(names(poems)["明月"], ("一二三四五六明月兮。", "楚辞"))
        # 诗经 and 楚辞 rank alike: the shorter clause wins, then the first one.
        poems.append(poem("诗经", "庚", "一二明月，一二三四五六七八九十。"))
        self.assertEqual(names(poems)["明月"], ("一二明月，一二三四五六七八九十。", "诗经"))
        poems.append(poem("楚辞", "辛", "二一明月，三。"))
        self.assertEqual(names(poems)["明月"], ("二一明月，三。", "楚辞"))
        poems.append(poem("诗经", "壬", "一三明月，四。"))
        self.assertEqual(names(poems)["明月"], ("二一明月，三。", "楚辞"))

    def test_notes_are_removed_and_sentences_split(self):
        found = names([poem("唐诗三百首", "癸", "春草明年绿，王孙归不归？(明年 一作：安年)", "淑女(安", "一作：依)", "）")])
        self.assertNotIn("安", found)
        self.assertNotIn("依", found)
        self.assertEqual(found["明"][0], "春草明年绿，王孙归不归？")
        self.assertEqual(found["淑女"][0], "淑女")

    def test_lines_are_numbered_in_reading_order_and_only_when_used(self):
        line_rows, name_rows, _ = make_source.choose(
            [poem("诗经", "甲", "关关雎鸠。", "窈窕淑女。", "在河之洲。", "婉兮清兮。")], USABLE)
        self.assertEqual([(r[0], r[1]) for r in line_rows], [(1, "窈窕淑女。"), (2, "婉兮清兮。")])
        self.assertEqual(name_rows, sorted(name_rows))


class Marks(unittest.TestCase):
    def test_marks_are_one_byte_characters_and_the_gbk_symbol_rows(self):
        for ch in "，。、！？：；《》“”·,.?! 々【】":
            self.assertTrue(make_source.is_mark(ch), ch)
        for ch in "明一乂丨":
            self.assertFalse(make_source.is_mark(ch), ch)

    def test_clauses(self):
        self.assertEqual(make_source.clauses_of("窈窕淑女，君子好逑。"), ["窈窕淑女", "君子好逑"])
        self.assertEqual(make_source.clauses_of("《韶》兮"), ["韶", "兮"])


if __name__ == "__main__":
    unittest.main()
