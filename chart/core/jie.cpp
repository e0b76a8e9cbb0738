#include "chart/core/jie.h"

#include <array>

#include "base/datetime.h"
#include "chart/core/chart_numbers.h"

namespace mirevo {
namespace {

constexpr int kJieStep = 2;  // the 节 are the even terms: 小寒 (0), 立春 (2) … 大雪 (22)
constexpr int kStartOfSpring = 2;

const std::array<Gbk, 12>& JieNames() {
  static const std::array<Gbk, 12> names = [] {
    std::array<Gbk, 12> n;
    for (int k = 0; k < 12; ++k) n[static_cast<std::size_t>(k)] = SolarTermName(2 * k);
    return n;
  }();
  return names;
}

}  // namespace

bool IsJieName(const Gbk& name) {
  for (const Gbk& jie : JieNames())
    if (name == jie) return true;
  return false;
}

std::chrono::sys_seconds ClockMoment(int year, int month, int day, int hour, int minute) {
  return EncodeDate(year, month, day) + std::chrono::hours{hour} + std::chrono::minutes{minute};
}

int JieMonth::branch() const { return Mod(opened.n / 2 + 2, 12); }

int JieMonth::pillar_year() const { return opened.n < kStartOfSpring ? opened.year - 1 : opened.year; }

JieMonth JieMonthOf(std::chrono::sys_seconds moment) {
  return {TermAtOrBefore(moment, kJieStep), TermAfter(moment, kJieStep)};
}

}  // namespace mirevo
