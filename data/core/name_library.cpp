#include "data/core/name_library.h"

#include "data/core/refdb.h"

namespace mirevo {

std::optional<LibraryEntry> LibraryEntryOf(const Gbk& given) {
  if (CharactersOf(given).size() != 2 || given.size() != 4) return std::nullopt;
  const ResultSet rows =
      RunOneShot(RefDb::Dazezed, BoundSql(Gbk::Ascii("select nan, nv from ming where ming = ?"), {given}));
  if (rows.Empty()) return std::nullopt;
  return LibraryEntry{rows.Int(0, 0) == 1, rows.Int(0, 1) == 1};
}

std::unordered_map<std::string, LibraryEntry> AllLibraryEntries() {
  const ResultSet rows = RunOneShot(RefDb::Dazezed, Gbk::Ascii("select ming, nan, nv from ming"));
  std::unordered_map<std::string, LibraryEntry> all;
  all.reserve(static_cast<std::size_t>(rows.RowCount()));
  for (int r = 0; r < rows.RowCount(); ++r)
    all.emplace(rows.Text(r, 0).bytes(), LibraryEntry{rows.Int(r, 1) == 1, rows.Int(r, 2) == 1});
  return all;
}

Gbk LibraryMark(const Gbk& given, const std::optional<LibraryEntry>& entry) {
  if (entry) return entry->male && entry->female ? GBK("男女皆宜") : entry->male ? GBK("男名") : GBK("女名");
  return CharactersOf(given).size() == 2 && given.size() == 4 ? GBK("未收录") : Gbk();
}

}  // namespace mirevo
