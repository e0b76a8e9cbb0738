#include "calendar/core/solar_terms.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace mirevo {
namespace {

using std::chrono::sys_seconds;

constexpr int kTermCount = 24;
constexpr double kSecondsPerDay = 86400.0;
// The mean tropical year, 365.24219 days, in seconds.
constexpr double kTropicalYearSeconds = 365.24219 * kSecondsPerDay;
// The moment given for a term number that does not exist.
constexpr sys_seconds kNoTerm{std::chrono::sys_days{std::chrono::year{1899} / 12 / 30}};

#include "calendar/core/solar_term_table.inc"

constexpr int kKnownYears = kTermTableLastYear - kTermTableFirstYear + 1;
static_assert(sizeof kTermTableMoments / sizeof kTermTableMoments[0] == kKnownYears * kTermCount);

const std::vector<sys_seconds>& Moments() {
  static const std::vector<sys_seconds> moments = [] {
    std::vector<sys_seconds> m;
    m.reserve(kKnownYears * kTermCount);
    for (const char* text : kTermTableMoments) {
      // The table was checked when it was generated; a text that still does not
      // read would be a broken build, so it is stopped here rather than guessed.
      const std::optional<std::chrono::sys_seconds> value = ParseDateTime(text);
      if (!value) std::abort();
      m.push_back(*value);
    }
    return m;
  }();
  return moments;
}

long long FloorDiv(long long a, long long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// The running number of term n of a year: 24 a year, counted from 小寒 of year 0.
long long Ordinal(int year, int n) { return static_cast<long long>(year) * kTermCount + n; }

SolarTermMoment MomentOfOrdinal(long long ordinal) {
  const int year = static_cast<int>(FloorDiv(ordinal, kTermCount));
  const int n = static_cast<int>(ordinal - static_cast<long long>(year) * kTermCount);
  return {year, n, SolarTermInstant(year, n)};
}

sys_seconds InstantOfOrdinal(long long ordinal) { return MomentOfOrdinal(ordinal).at; }

// The last term ordinal at or before `moment` (of any term).
long long LastOrdinalAtOrBefore(sys_seconds moment) {
  // A first guess from the mean year, then a step either way to the exact term.
  const double days_from_first =
      static_cast<double>((moment - InstantOfOrdinal(Ordinal(kTermTableFirstYear, 0))).count()) / kSecondsPerDay;
  long long ordinal =
      Ordinal(kTermTableFirstYear, 0) + static_cast<long long>(std::floor(days_from_first / (365.24219 / kTermCount)));
  while (InstantOfOrdinal(ordinal) > moment) --ordinal;
  while (InstantOfOrdinal(ordinal + 1) <= moment) ++ordinal;
  return ordinal;
}

}  // namespace

int FirstSolarTermYear() { return kTermTableFirstYear; }
int LastSolarTermYear() { return kTermTableLastYear; }
bool HasSolarTerms(int year) { return year >= kTermTableFirstYear && year <= kTermTableLastYear; }

const Gbk& SolarTermName(int n) {
  static const std::array<Gbk, kTermCount + 1> names = [] {
    static const char* const utf8[kTermCount] = {
        "小寒", "大寒", "立春", "雨水", "惊蛰", "春分", "清明", "谷雨", "立夏", "小满", "芒种", "夏至",
        "小暑", "大暑", "立秋", "处暑", "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至",
    };
    std::array<Gbk, kTermCount + 1> a;
    for (int i = 0; i < kTermCount; ++i) a[static_cast<std::size_t>(i)] = Gbk::FromUtf8(utf8[i]);
    return a;  // the last stays empty
  }();
  if (n < 0 || n >= kTermCount) return names[kTermCount];
  return names[static_cast<std::size_t>(n)];
}

sys_seconds SolarTermInstant(int year, int n) {
  if (n < 0 || n >= kTermCount) return kNoTerm;
  const int known = year < kTermTableFirstYear  ? kTermTableFirstYear
                    : year > kTermTableLastYear ? kTermTableLastYear
                                                : year;
  const sys_seconds at = Moments()[static_cast<std::size_t>((known - kTermTableFirstYear) * kTermCount + n)];
  if (known == year) return at;
  return at + std::chrono::seconds{std::llround(static_cast<double>(year - known) * kTropicalYearSeconds)};
}

std::string SolarTermText(int year, int n) { return FormatDateTime(SolarTermInstant(year, n)); }

Gbk SolarTermOn(std::chrono::sys_days date) {
  const CivilDate c = DecodeDate(date);
  if (!HasSolarTerms(c.year)) return Gbk();
  for (int n : {2 * (c.month - 1), 2 * (c.month - 1) + 1})
    if (std::chrono::floor<std::chrono::days>(SolarTermInstant(c.year, n)) == date) return SolarTermName(n);
  return Gbk();
}

Gbk CalendarSolarTermOn(std::chrono::sys_days date) { return SolarTermOn(date); }

int CalendarSolarTermDay(int year, int k) {
  if (!HasSolarTerms(year) || k < 1 || k > kTermCount) return 0;
  return DecodeDate(SolarTermInstant(year, k - 1)).day;
}

SolarTermMoment TermAtOrBefore(sys_seconds moment, int step) {
  long long ordinal = LastOrdinalAtOrBefore(moment);
  while (ordinal % step != 0) --ordinal;  // the 节 have even numbers
  return MomentOfOrdinal(ordinal);
}

SolarTermMoment TermAfter(sys_seconds moment, int step) {
  long long ordinal = LastOrdinalAtOrBefore(moment) + 1;
  while (ordinal % step != 0) ++ordinal;
  return MomentOfOrdinal(ordinal);
}

}  // namespace mirevo
