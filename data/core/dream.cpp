#include "data/core/dream.h"

#include <cmath>

#include "data/core/refdb.h"

namespace mirevo {

double BoneWeightOf(BonePart part, const Gbk& key) {
  static constexpr const char* kSql[] = {
      "Select weight from chenggu1 where year = ?", "Select weight from chenggu2 where month2 = ?",
      "Select weight from chenggu3 where day2 = ?", "Select weight from chenggu4 where time = ?"};
  const ResultSet r = RunOneShot(RefDb::Dream, BoundSql(Gbk::Ascii(kSql[static_cast<int>(part)]), {key}));
  const double w = r.Real(0, 0);
  if (!std::isfinite(w) || w < 0 || w >= kMaxBoneWeight)
    throw DataFileError(r.file(), "骨重 " + FormatReal(w) + " 不在 0–10 两之内，数据已损坏");
  return w;
}

std::optional<BoneWeightReading> BoneWeightReadingOf(const Gbk& code) {
  const ResultSet r =
      RunOneShot(RefDb::Dream, BoundSql(Gbk::Ascii("Select content,content2 from chenggu where weight = ?"), {code}));
  if (r.Empty()) return std::nullopt;
  return BoneWeightReading{r.Text(0, 0), r.Text(0, 1)};
}

}  // namespace mirevo
