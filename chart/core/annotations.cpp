#include "chart/core/annotations.h"

#include "data/core/tgcode.h"

namespace mirevo {

Gbk TenGodOf(const Gbk& day_stem, const Gbk& stem) { return TenGodText(day_stem + stem); }

Gbk SoundElementOf(const Gbk& pillar) { return SoundElementText(pillar); }

const std::array<Gbk, kBranchCount>& HiddenStemTable() {
  static const std::array<Gbk, kBranchCount> table = {
      Gbk::FromUtf8("癸"),     Gbk::FromUtf8("癸辛己"), Gbk::FromUtf8("甲丙戊"), Gbk::FromUtf8("乙"),
      Gbk::FromUtf8("乙戊癸"), Gbk::FromUtf8("庚丙戊"), Gbk::FromUtf8("己丁"),   Gbk::FromUtf8("乙己丁"),
      Gbk::FromUtf8("戊庚壬"), Gbk::FromUtf8("辛"),     Gbk::FromUtf8("辛丁戊"), Gbk::FromUtf8("壬甲")};
  return table;
}

const Gbk& HiddenStemsOf(Branch branch) { return HiddenStemTable()[static_cast<std::size_t>(IndexOf(branch))]; }

const Gbk& HiddenStemsOf(int branch) { return HiddenStemsOf(BranchOfChartNumber(branch)); }

std::array<Gbk, 4> HiddenStemColumns(const Pillar& year, const Pillar& month, const Pillar& day, const Pillar& hour) {
  return {HiddenStemsOf(year.branch), HiddenStemsOf(month.branch), HiddenStemsOf(day.branch),
          HiddenStemsOf(hour.branch)};
}

}  // namespace mirevo
