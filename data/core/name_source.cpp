#include "data/core/name_source.h"

namespace mirevo {
namespace {

// A punctuation mark: a one-byte character or one of the symbol rows A1–A9.
bool IsMark(const Gbk& ch) {
  if (ch.size() != 2) return true;
  const auto lead = static_cast<unsigned char>(ch.bytes()[0]);
  return lead >= 0xA1 && lead <= 0xA9;
}

// A given name of one or two double-byte characters, none of them a mark.
bool IsGivenName(const std::vector<Gbk>& chars) {
  if (chars.empty() || chars.size() > 2) return false;
  for (const Gbk& ch : chars)
    if (IsMark(ch)) return false;
  return true;
}

BoundSql LookupSql(const Gbk& given) {
  return BoundSql(Gbk::Ascii("select l.line, l.work, l.title, l.author from source_name n join source_line l on l.id = "
                             "n.line where n.ming = ?"),
                  {given});
}

}  // namespace

std::optional<NameSource> NameSourceOf(const Gbk& given) {
  if (!IsGivenName(CharactersOf(given))) return std::nullopt;
  const ResultSet rows = RunOneShot(RefDb::Dazezed, LookupSql(given));
  if (rows.Empty()) return std::nullopt;
  return NameSource{rows.Text(0, 0), rows.Text(0, 1), rows.Text(0, 2), rows.Text(0, 3)};
}

std::vector<std::optional<NameSource>> NameSourcesOf(const std::vector<Gbk>& given) {
  std::vector<std::optional<NameSource>> out;
  out.reserve(given.size());
  for (const Gbk& name : given) out.push_back(NameSourceOf(name));
  return out;
}

Gbk MarkNameInLine(const Gbk& line, const Gbk& given) {
  const std::vector<Gbk> name = CharactersOf(given);
  if (!IsGivenName(name)) return line;
  const std::vector<Gbk> chars = CharactersOf(line);
  // Places of the first and (for a pair) the second character.
  std::size_t first = chars.size(), second = chars.size();
  if (name.size() == 1) {
    for (std::size_t i = 0; i < chars.size() && first == chars.size(); ++i)
      if (chars[i] == name[0]) first = i;
  } else {
    std::size_t clause_start = 0;
    for (std::size_t i = 0; i <= chars.size() && second == chars.size(); ++i) {
      if (i < chars.size() && !IsMark(chars[i])) continue;
      // chars[clause_start, i) is one clause.
      for (std::size_t a = clause_start; a < i && second == chars.size(); ++a) {
        if (chars[a] != name[0]) continue;
        for (std::size_t b = a + 1; b < i; ++b)
          if (chars[b] == name[1]) {
            first = a, second = b;
            break;
          }
      }
      clause_start = i + 1;
    }
  }
  if (first == chars.size()) return line;

  static const Gbk open = Gbk::FromUtf8("【"), close = Gbk::FromUtf8("】");
  Gbk out;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    const bool marked = i == first || i == second;
    const bool joins_previous = i == second && second == first + 1;
    const bool joins_next = i == first && second == first + 1;
    if (marked && !joins_previous) out += open;
    out += chars[i];
    if (marked && !joins_next) out += close;
  }
  return out;
}

Gbk SourceCitation(const NameSource& source) {
  static const Gbk dot = Gbk::FromUtf8("·"), open = Gbk::FromUtf8("《"), close = Gbk::FromUtf8("》");
  // The sections of 诗经 (国风·周南) belong inside its title; elsewhere the
  // poet follows the title.
  if (source.work == Gbk::FromUtf8("诗经"))
    return open + source.work + dot + (source.author.empty() ? Gbk() : source.author + dot) + source.title + close;
  return open + source.work + dot + source.title + close + source.author;
}

Gbk SourceText(const NameSource& source, const Gbk& given) {
  return MarkNameInLine(source.line, given) + Gbk::FromUtf8("——") + SourceCitation(source);
}

}  // namespace mirevo
