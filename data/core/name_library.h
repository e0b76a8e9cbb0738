// The name library: two-character given names that read as real given names,
// each for boys, girls or both (table ming of Dazezed.dll).
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "base/gbk.h"

namespace mirevo {

struct LibraryEntry {
  bool male = false;
  bool female = false;
  friend bool operator==(const LibraryEntry&, const LibraryEntry&) = default;
};

// The library's entry for a given name (simplified forms); std::nullopt when the
// library does not list it. A one-shot lookup on Dazezed.dll: a database error (a
// missing file or table) throws DbError.
std::optional<LibraryEntry> LibraryEntryOf(const Gbk& given);

// The whole library at once, keyed by the given name's GBK bytes, for callers that
// ask about many names (the shortlist, `compare`). Errors as above.
std::unordered_map<std::string, LibraryEntry> AllLibraryEntries();

// How the shortlist shows it: 男名, 女名 or 男女皆宜 for a listed name, 未收录 for
// another two-character given name, the empty text for any other given name.
Gbk LibraryMark(const Gbk& given, const std::optional<LibraryEntry>& entry);

}  // namespace mirevo
