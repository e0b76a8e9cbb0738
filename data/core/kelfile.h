// The queries of KelFile.dll: the three-talent grades and readings and the texts
// of the eighty-one numbers. Each is a one-shot lookup.
//
// Failure convention: a key without a row is std::nullopt; a failed query throws
// DbError, and the analysis that asked ends quietly with what it printed
// (BuildNameReport catches it); a file, table or column that cannot serve
// throws DataFileError.
#pragma once

#include <array>
#include <optional>

#include "base/gbk.h"

namespace mirevo {

// sancai.djc of a configuration such as 木火土.
std::optional<long long> TalentGradeOf(const Gbk& config);
// sancai2009: yy, jcy, jx1, cgy, jx2, rjgx, jx3 and xg of a configuration, each
// trimmed. Every column must exist, also when no row answers.
std::optional<std::array<Gbk, 8>> TalentReadingRow(const Gbk& config);
// Column `column` (yy, jx or as) of table 81 for a number; the column must exist,
// also when no row answers.
std::optional<Gbk> NumberTextOf(int number, const char* column);

}  // namespace mirevo
