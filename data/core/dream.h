// The queries of dream.dll: the bone-weight tables. Each is a one-shot lookup.
//
// Failure convention: a key without a row weighs 0, and a weight code without a
// reading is std::nullopt (the chart then prints no bone-weight line). A failed
// query throws DbError; a file that cannot serve, or a weight no table can hold
// (below 0, 10 两 or more, not a number), throws DataFileError.
#pragma once

#include <optional>

#include "base/gbk.h"

namespace mirevo {

// The four weight tables, one for each part of the birth moment.
enum class BonePart { kYear, kMonth, kDay, kHour };

// Any single weight stays below this (in 两); the weight code has one digit for it.
inline constexpr double kMaxBoneWeight = 10;

// The weight of a part's key (chenggu1.year, chenggu2.month2, chenggu3.day2 or
// chenggu4.time).
double BoneWeightOf(BonePart part, const Gbk& key);

struct BoneWeightReading {
  Gbk verse;       // chenggu.content, as stored
  Gbk commentary;  // chenggu.content2, as stored
};
// The reading of a weight code such as 38 (3 两 8 钱).
std::optional<BoneWeightReading> BoneWeightReadingOf(const Gbk& code);

}  // namespace mirevo
