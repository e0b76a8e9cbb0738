#!/usr/bin/env python3
"""Tests of make_source.py on a few made-up lines (no package, no network):
python3 refdata/tools/test_make_source.py"""

import json
import os
import shutil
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
        self.assertIn("依依", found)               # a character doubled in a clause
        self.assertNotIn("明安", found)            # apart in one clause
        self.assertNotIn("照", found)              # not usable
        self.assertNotIn("明依", found)
        self.assertTrue(all(len(n) <= 2 for n in found))

    def test_pairs_only_of_characters_side_by_side(self):
        # 涵苔溪溜 holds 涵 and 溪, but two words apart: no 涵溪.
        usable = set("涵苔溪溜安依明月")
        line_rows, name_rows, _ = make_source.choose(
            [poem("全唐诗", "壬", "涵苔溪溜，依明安依。", "明照月。")], usable)
        pairs = {name for name, _ in name_rows if len(name) == 2}
        self.assertEqual(pairs, {"涵苔", "苔溪", "溪溜", "依明", "明安", "安依"})
        # 依 twice, but apart: no doubled name; 明 and 月 apart across an unusable 照.
        self.assertNotIn("依依", pairs)
        self.assertNotIn("明月", pairs)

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


class CompleteCollections(unittest.TestCase):
    def test_anthologies_first_then_tang_then_song(self):
        poems = [
            poem("全宋词", "甲", "明月。", "依依。"),
            poem("全唐诗", "乙", "一二三四明月，安依。"),
            poem("千家诗", "丙", "一二三四五六明月。"),
        ]
        found = names(poems)
        self.assertEqual(found["明月"], ("一二三四五六明月。", "千家诗"))
        self.assertEqual(found["安依"], ("一二三四明月，安依。", "全唐诗"))
        self.assertEqual(found["依依"], ("依依。", "全宋词"))   # only there
        self.assertEqual(names(poems[:2])["明月"], ("一二三四明月，安依。", "全唐诗"))

    def test_poets_of_the_anthologies_first_within_a_complete_collection(self):
        poems = [
            poem("唐诗三百首", "甲", "关关。", author="李白"),
            poem("宋词三百首", "乙", "关关。", author="无名氏"),
            poem("全唐诗", "丙", "明月。", "淑女。", author="某"),
            poem("全唐诗", "丁", "一二三明月。", author="李白"),
            poem("全唐诗", "戊", "一二三淑女。", author="无名氏"),
        ]
        found = names(poems)
        self.assertEqual(found["明月"], ("一二三明月。", "全唐诗"))   # a known poet before a shorter clause
        self.assertEqual(found["淑女"], ("淑女。", "全唐诗"))         # 无名氏 is nobody's name
        # The poet counts only inside a rank: a lower rank still wins.
        poems.append(poem("全宋词", "己", "明月。", author="李白"))
        self.assertEqual(names(poems)["明月"], ("一二三明月。", "全唐诗"))

    def test_damaged_or_edited_text_left_out_of_complete_collections_only(self):
        found = names([
            poem("全唐诗", "甲", "明月□，淑女安。", "清扬〖依〗。", "婉「明」。", "安依[月]。", "《婉〈安〉》"),
            poem("全唐诗", "宿[是]〖時〗", "明安。"),
            poem("全唐诗", "前言", "婉明月。", author="编者"),
            poem("楚辞", "乙", "袭英衣兮缇[纟习]，披华裳兮清扬。"),
        ])
        for name in ("淑女", "明月", "婉", "依", "明安"):
            self.assertNotIn(name, found)
        self.assertEqual(found["清扬"], ("袭英衣兮缇[纟习]，披华裳兮清扬。", "楚辞"))

    def test_tang_titles(self):
        cases = [
            ("寓言二首 一", "寓言二首·其一"),
            ("兵要望江南 占怪第二十三（京本作「占怪象第十四」○四十四首） 四十一", "兵要望江南·占怪第二十三·其四十一"),
            ("新樂府 七德舞\t美撥亂，陳王業也", "新樂府·七德舞"),
            ("竹〖1〗", "竹"),
            ("宿（下泐。按是詩題下似是「千」字（一作）。） 一", "宿·其一"),
            ("诗三百三首 一三○", "诗三百三首·其一三○"),
            ("一", "一"),
            ("（存目）", ""),
        ]
        for title, expected in cases:
            self.assertEqual(make_source.tang_title(title), expected, title)

    def test_files_of_a_split_work_in_the_order_of_their_numbers(self):
        names_in_tar = [
            "package/dist/songci/ci.song.2019y.json",
            "package/dist/songci/ci.song.10000.json",
            "package/dist/songci/ci.song.2000.json",
            "package/dist/songci/ci.song.0.json",
            "package/dist/songci/宋词三百首.json",
            "package/dist/songci/error/ci.song.0.json",
        ]
        self.assertEqual(make_source.members_of("package/dist/songci/ci.song.{}.json", names_in_tar), [
            "package/dist/songci/ci.song.0.json",
            "package/dist/songci/ci.song.2000.json",
            "package/dist/songci/ci.song.10000.json",
            "package/dist/songci/ci.song.2019y.json",
        ])
        self.assertEqual(make_source.members_of("package/dist/songci/宋词三百首.json", names_in_tar),
                         ["package/dist/songci/宋词三百首.json"])
        self.assertEqual(make_source.members_of("package/dist/x.{}.json", names_in_tar), [])


def anthology(*poems):
    """唐诗三百首 and 千家诗 as the package lays them out: (chapter, author, lines)."""
    return json.dumps({"content": [{"content": [
        {"chapter": c, "subchapter": None, "author": a, "paragraphs": list(lines)} for c, a, lines in poems]}]},
        ensure_ascii=False)


def listing(key, *poems):
    """A work laid out as a list of {key, author, paragraphs}."""
    return json.dumps([{key: t, "author": a, "paragraphs": list(lines)} for t, a, lines in poems],
                      ensure_ascii=False)


@unittest.skipUnless(shutil.which("opencc"), "needs the opencc command")
class FromThePackage(unittest.TestCase):
    def test_every_work_read_converted_and_ranked(self):
        package = {
            "诗经": [json.dumps([{"title": "野有蔓草", "chapter": "国风", "section": "郑风",
                                  "content": ["有美一人，清扬婉兮。"]}], ensure_ascii=False)],
            "楚辞": [json.dumps([{"title": "山鬼", "section": "九歌", "author": "屈原",
                                  "content": ["被薜荔兮带女萝。"]}], ensure_ascii=False)],
            "唐诗三百首": [anthology(("靜夜思", "李白", ["舉頭望山月，低頭思故鄉。"]))],
            "宋词三百首": [listing("rhythmic", ("水调歌头", "苏轼", ["但愿人长久。"]))],
            "千家诗": [anthology(("春曉", "孟浩然", ["夜來風雨聲，花落知多少。"]))],
            "全唐诗": [
                listing("title", ("帝京篇十首 一", "太宗皇帝", ["秦川雄帝宅，明月照安依。"]),
                        ("（存目）", "某", ["明月。"]), ("空", "某", [])),
                listing("title", ("秋夜 二", "李白", ["一二三明月，淑女依依。"])),
            ],
            "全宋词": [listing("rhythmic", ("清平乐", "某", ["明月。", "依依。", "依安。"]),
                               ("浣溪沙", "光\t威 裒", ["清婉兮。"]))],
        }
        line_rows, name_rows, _ = make_source.build(package, USABLE)
        lines = {row[0]: row[1:] for row in line_rows}
        found = {name: lines[line] for name, line in name_rows}
        self.assertEqual(found["清扬"], ("有美一人，清扬婉兮。", "诗经", "野有蔓草", "国风·郑风"))
        self.assertEqual(found["女"], ("被薜荔兮带女萝。", "楚辞", "九歌·山鬼", "屈原"))
        self.assertEqual(found["月"], ("举头望山月，低头思故乡。", "唐诗三百首", "静夜思", "李白"))
        # 李白 stands in 唐诗三百首: his longer clause comes before 太宗皇帝's.
        self.assertEqual(found["明月"], ("一二三明月，淑女依依。", "全唐诗", "秋夜·其二", "李白"))
        self.assertEqual(found["安依"], ("秦川雄帝宅，明月照安依。", "全唐诗", "帝京篇十首·其一", "太宗皇帝"))
        self.assertEqual(found["依安"], ("依安。", "全宋词", "清平乐", "某"))
        # Poets of one poem written apart with blanks or TABs: one field, 、 between them.
        self.assertEqual(found["清婉"], ("清婉兮。", "全宋词", "浣溪沙", "光、威、裒"))
        self.assertEqual(make_source.build(package, USABLE), (line_rows, name_rows, 0))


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
