// The classical source of a given name: the best line of 诗经, 楚辞, 唐诗三百首,
// 宋词三百首, 千家诗, 全唐诗 or 全宋词 in which its characters stand, in this order,
// between two punctuation marks (tables source_name and source_line of Dazezed.dll).
#pragma once

#include <optional>
#include <vector>

#include "base/gbk.h"
#include "data/core/refdb.h"

namespace mirevo {

struct NameSource {
  Gbk line;    // the sentence, with its punctuation: 窈窕淑女，君子好逑。
  Gbk work;    // 诗经, 楚辞, 唐诗三百首, 宋词三百首, 千家诗, 全唐诗 or 全宋词
  Gbk title;   // 关雎, 九歌·山鬼
  Gbk author;  // the poet, or for 诗经 the section (国风·周南)
  friend bool operator==(const NameSource&, const NameSource&) = default;
};

// The source of a given name of one or two characters (simplified forms, as the
// dictionary and the generated names have them); std::nullopt when it has none
// or is no such name. A one-shot lookup on Dazezed.dll: a database error (a
// missing file or table) throws DbError.
std::optional<NameSource> NameSourceOf(const Gbk& given);
// The sources of many names, in the order of `given`.
std::vector<std::optional<NameSource>> NameSourcesOf(const std::vector<Gbk>& given);

// The line with the characters of the given name marked: 窈窕【淑女】，君子好逑。
// when they stand together, 有美一人，【婉】如【清】扬。 otherwise. The pair is
// marked in the first clause that holds it in order, a single character at its
// first place; a line that does not hold the name comes back unchanged.
Gbk MarkNameInLine(const Gbk& line, const Gbk& given);

// Work and title as a reader cites them: 《诗经·国风·周南·关雎》, 《楚辞·离骚》屈原,
// 《唐诗三百首·登鹳雀楼》王之涣.
Gbk SourceCitation(const NameSource& source);

// The whole source in one line: the marked line, a dash and the citation:
// 窈窕【淑女】，君子好逑。——《诗经·国风·周南·关雎》
Gbk SourceText(const NameSource& source, const Gbk& given);

}  // namespace mirevo
