#include "chart/core/bone_weight.h"

#include <string>

#include "data/core/dream.h"
#include "data/core/refdb.h"

namespace mirevo {

Gbk BoneWeightCode(double total) {
  const Gbk text = RealText(total);
  if (text.size() == 1) return text + Gbk::Ascii("0");
  return text.Slice(1, 1) + text.Slice(3, 1);
}

Gbk BoneWeightLine(const Gbk& year, const Gbk& month, const Gbk& day, const Gbk& hour, int mode) {
  // dream.dll's convention: a key without a row weighs 0, a code without a
  // reading prints nothing; damaged weights are DataFileError.
  const struct {
    BonePart part;
    const Gbk& key;
  } parts[] = {{BonePart::kYear, year}, {BonePart::kMonth, month}, {BonePart::kDay, day}, {BonePart::kHour, hour}};
  double total = 0;
  for (const auto& part : parts) total += BoneWeightOf(part.part, part.key);
  if (total >= kMaxBoneWeight)
    throw DataFileError(PathOf(RefDb::Dream), "骨重之和 " + FormatReal(total) + " 超过 10 两，数据已损坏");

  const Gbk code = BoneWeightCode(total);
  const std::optional<BoneWeightReading> reading = BoneWeightReadingOf(code);
  if (!reading) return Gbk();
  switch (mode) {
    case kBoneWeightTotal: {
      Gbk line = GBK("你的骨重为：") + code.Slice(1, 1) + GBK("两");
      if (code.Slice(2, 1) != Gbk::Ascii("0")) line += code.Slice(2, 1) + GBK("钱");
      return line;
    }
    case kBoneWeightVerse: return GBK("骨重诗评：") + reading->verse.Trimmed();
    case kBoneWeightCommentary: return GBK("骨重解评：") + reading->commentary.Trimmed();
  }
  return Gbk();
}

}  // namespace mirevo
