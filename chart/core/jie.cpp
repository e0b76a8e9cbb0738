#include "chart/core/jie.h"

#include <array>
#include <cmath>
#include <vector>

#include "calendar/core/solar_terms.h"
#include "data/core/tgcode.h"

namespace mirevo {
namespace {

constexpr int kJieSearchDays = 32;

// The 节 are the even terms of the solar-term numbering: 小寒 (0), 立春 (2) … 大雪 (22).
const std::array<Gbk, 12>& JieNames() {
  static const std::array<Gbk, 12> names = [] {
    std::array<Gbk, 12> n;
    for (int k = 0; k < 12; ++k) n[k] = SolarTermName(2 * k);
    return n;
  }();
  return names;
}

// A date-time to whole seconds, so that two texts of the same minute compare equal
// whatever rounding the day fractions carry.
long long Seconds(DateValue value) { return std::llround(value * 86400.0); }

}  // namespace

bool IsJieName(const Gbk& name) {
  for (const Gbk& jie : JieNames())
    if (name == jie) return true;
  return false;
}

std::optional<int> DaysToJie(DateValue date, bool later) {
  const double day = std::floor(date);
  for (int j = 1; j <= kJieSearchDays; ++j)
    if (IsJieName(SolarTermOn(later ? day + j : day - j).Trimmed())) return j;
  return std::nullopt;
}

bool IsBeforeJieMoment(int year, DateValue moment) {
  // Tgcode.dll's convention: no row or a failed query is no 节 moment that day.
  const std::vector<Gbk> names(JieNames().begin(), JieNames().end());
  const std::optional<Gbk> text = TermMomentOn(year, names, Gbk(FormatShortDate(moment)));
  if (!text) return false;
  const std::optional<DateValue> term = ParseDateTime(text->bytes());
  return term && Seconds(*term) > Seconds(moment);
}

}  // namespace mirevo
