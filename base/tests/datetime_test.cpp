#include "base/datetime.h"

#include <chrono>
#include <cstdio>

#include <gtest/gtest.h>

namespace mirevo {
namespace {

using namespace std::chrono_literals;
using std::chrono::sys_days;

TEST(Dates, KnownDays) {
  EXPECT_EQ(EncodeDate(1970, 1, 1).time_since_epoch().count(), 0);
  EXPECT_EQ(EncodeDate(1899, 12, 30), sys_days{1899y / 12 / 30});
  EXPECT_EQ(EncodeDate(1900, 1, 31) - EncodeDate(1899, 12, 30), std::chrono::days{32});
  EXPECT_EQ(EncodeDate(2000, 2, 5) - EncodeDate(1899, 12, 30), std::chrono::days{36561});
  EXPECT_EQ(EncodeDate(2100, 12, 31), sys_days{2100y / 12 / 31});
  EXPECT_EQ(EncodeDate(1, 1, 1) - EncodeDate(1899, 12, 30), std::chrono::days{-693593});
  EXPECT_EQ(EncodeDate(2024, 2, 30), EncodeDate(2024, 3, 1));  // no check: the days count on
  EXPECT_EQ(DecodeDate(EncodeDate(2000, 2, 5) + 18h), (CivilDate{2000, 2, 5}));
  EXPECT_EQ(DecodeDate(EncodeDate(1, 1, 1)), (CivilDate{1, 1, 1}));
  EXPECT_EQ(DecodeDate(EncodeDate(1900, 1, 1) - 1s), (CivilDate{1899, 12, 31}));
}

TEST(Dates, WeekdaysLeapYearsAndDaysOfYear) {
  EXPECT_EQ(DayOfWeek(EncodeDate(2024, 2, 10)), 7);  // Saturday
  EXPECT_EQ(DayOfWeek(EncodeDate(2020, 5, 10)), 1);  // Sunday
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_EQ(DaysInMonth(2024, 2), 29);
  EXPECT_EQ(DaysInMonth(2023, 2), 28);
  EXPECT_EQ(DayOfYear(2000, 12, 31), 366);
  EXPECT_EQ(DayOfYear(1999, 3, 1), 60);
}

TEST(Dates, ReadsAndWritesTheProgramsFormats) {
  EXPECT_EQ(ParseShortDate("1980-1-1"), EncodeDate(1980, 1, 1));
  EXPECT_EQ(ParseShortDate("2010-02-14"), EncodeDate(2010, 2, 14));
  for (const char* bad : {"2010-02-30", "2010-13-01", "abc", "2010-1", "2010-1-1x", "", "2010--1", "0-1-1"})
    EXPECT_FALSE(ParseShortDate(bad).has_value()) << bad;
  EXPECT_EQ(FormatShortDate(EncodeDate(1, 1, 1)), "0001-01-01");
  EXPECT_EQ(FormatShortDate(std::chrono::floor<std::chrono::days>(EncodeDate(2010, 2, 14) + 23h)), "2010-02-14");
  EXPECT_EQ(FormatDateTime(EncodeDate(1900, 1, 6) + 2h + 5min), "1900-01-06 02:05:00");
  auto dt = ParseDateTime("1984-02-04 23:19:00");
  ASSERT_TRUE(dt.has_value());
  EXPECT_EQ(FormatDateTime(*dt), "1984-02-04 23:19:00");
  EXPECT_FALSE(ParseDateTime("1984-02-04 24:00:00").has_value());
}

TEST(Dates, DateTimeTextsShowTheSecondsThatHavePassed) {
  const sys_days day = EncodeDate(1901, 1, 6);
  struct Case {
    std::chrono::microseconds into_day;
    const char* text;
  } cases[] = {
      {7h + 53min + 45975ms, "1901-01-06 07:53:45"},
      {7h + 53min + 46s, "1901-01-06 07:53:46"},
      {86399500ms, "1901-01-06 23:59:59"},
      {86399999600us, "1901-01-06 23:59:59"},
      {400ms, "1901-01-06 00:00:00"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatDateTime(day + c.into_day), c.text) << c.into_day.count();
  // Every second of a day reads as it is, and a moment before 1970 too.
  for (int s = 0; s < 86400; s += 7) {
    char want[32];
    std::snprintf(want, sizeof want, "1901-01-06 %02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
    ASSERT_EQ(FormatDateTime(day + std::chrono::seconds{s}), want);
  }
  // A moment read back is the moment written, to the second.
  for (const char* text :
       {"1900-01-06 02:05:00", "2100-12-22 03:59:59", "1969-12-31 23:59:59", "2024-02-04 16:27:00"}) {
    const std::optional<std::chrono::sys_seconds> read = ParseDateTime(text);
    ASSERT_TRUE(read.has_value()) << text;
    EXPECT_EQ(FormatDateTime(*read), text);
  }
}

}  // namespace
}  // namespace mirevo
