#include "calendar/core/stem_branch.h"

#include <array>
#include <cstddef>

namespace mirevo {

const Gbk& NameOf(Stem stem) {
  static const std::array<Gbk, kStemCount> names = {
      GBK("甲"), GBK("乙"), GBK("丙"), GBK("丁"), GBK("戊"), GBK("己"), GBK("庚"), GBK("辛"), GBK("壬"), GBK("癸"),
  };
  return names[static_cast<std::size_t>(IndexOf(stem))];
}

const Gbk& NameOf(Branch branch) {
  static const std::array<Gbk, kBranchCount> names = {
      GBK("子"), GBK("丑"), GBK("寅"), GBK("卯"), GBK("辰"), GBK("巳"),
      GBK("午"), GBK("未"), GBK("申"), GBK("酉"), GBK("戌"), GBK("亥"),
  };
  return names[static_cast<std::size_t>(IndexOf(branch))];
}

}  // namespace mirevo
