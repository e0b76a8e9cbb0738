// The twelve 节 among the solar terms: they open the months of the chart.
#pragma once

#include <chrono>

#include "base/gbk.h"
#include "calendar/core/solar_terms.h"

namespace mirevo {

// True exactly for 立春 惊蛰 清明 立夏 芒种 小暑 立秋 白露 寒露 立冬 大雪 小寒.
bool IsJieName(const Gbk& name);

// A clock time in China standard time, the frame of the solar-term moments.
std::chrono::sys_seconds ClockMoment(int year, int month, int day, int hour, int minute);

// The month a moment belongs to: the 节 that opened it (at or before the moment)
// and the 节 that ends it (strictly after).
struct JieMonth {
  SolarTermMoment opened, ends;
  // Chart numbering of the month branch: 小寒 opens 丑, 立春 寅 … 大雪 子.
  int branch() const;
  // The year of the year pillar: the year of the last 立春 at or before the moment.
  int pillar_year() const;
};
JieMonth JieMonthOf(std::chrono::sys_seconds moment);

}  // namespace mirevo
