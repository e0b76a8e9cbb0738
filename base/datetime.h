// Dates and moments of the program, and its own date and time text formats.
//
// A day is a std::chrono::sys_days and a moment a std::chrono::sys_seconds (the
// local clock's reading, no time zone). The program writes and reads dates in
// these formats, whatever the platform's settings:
//   short date yyyy-MM-dd, long date yyyy'年'M'月'd'日', time H:mm:ss,
//   date separator "-", time separator ":".
#pragma once

#include <chrono>
#include <compare>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/gbk.h"

namespace mirevo {

struct CivilDate {
  int year = 0;
  int month = 0;
  int day = 0;
  friend bool operator==(const CivilDate&, const CivilDate&) = default;
  friend auto operator<=>(const CivilDate&, const CivilDate&) = default;  // by year, month, day
};

struct DateFormats {
  const char* long_date = "yyyy'年'M'月'd'日'";
  const char* short_date = "yyyy-MM-dd";
  const char* time = "H:mm:ss";
  const char* date_separator = "-";
  const char* time_separator = ":";
};
// The five formats every date and time text of the program follows.
inline constexpr DateFormats kDateFormats{};

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
bool IsValidDate(int year, int month, int day);

// The day of a civil date (no validity check: a day past its month's end counts on
// into the next month, day 0 is the last of the month before).
std::chrono::sys_days EncodeDate(int year, int month, int day);
inline std::chrono::sys_days EncodeDate(const CivilDate& d) { return EncodeDate(d.year, d.month, d.day); }
// The civil date of a day, and of the day that holds a moment.
CivilDate DecodeDate(std::chrono::sys_days day);
template <class Duration>
CivilDate DecodeDate(std::chrono::sys_time<Duration> moment) {
  return DecodeDate(std::chrono::floor<std::chrono::days>(moment));
}
// 1 = Sunday … 7 = Saturday.
int DayOfWeek(std::chrono::sys_days day);
// Day of the year, 1 for 1 January.
int DayOfYear(int year, int month, int day);

// yyyy-MM-dd (years below 1000 get leading zeros: 0001-01-01).
std::string FormatShortDate(std::chrono::sys_days day);
// yyyy-MM-dd HH:mm:ss of a moment.
std::string FormatDateTime(std::chrono::sys_seconds moment);
// The same of a finer moment, cut to the whole second as a clock shows it (a
// fraction of a second never carries into the next second or day).
template <class Duration>
std::string FormatDateTime(std::chrono::sys_time<Duration> moment) {
  return FormatDateTime(std::chrono::floor<std::chrono::seconds>(moment));
}
// Reads a short date: year, "-", month, "-", day, each part decimal digits
// (months and days with one or two digits: 1980-1-1 and 1980-01-01 both read).
// std::nullopt when the text is no valid date.
std::optional<std::chrono::sys_days> ParseShortDate(std::string_view text);
// As ParseShortDate, for a date given whole (a command's argument): the year has
// four digits, so that 24-1-1 is no date of the year 24.
std::optional<std::chrono::sys_days> ParseFullDate(std::string_view text);
// Reads yyyy-MM-dd HH:MM[:SS]; std::nullopt when not such a text.
std::optional<std::chrono::sys_seconds> ParseDateTime(std::string_view text);

// Today's date of the local clock: the one clock every window and command asks
// unless it is handed another.
std::chrono::year_month_day Today();
// A clock handed to a window or command in place of the local one (empty: Today).
using DayClock = std::function<std::chrono::year_month_day()>;

}  // namespace mirevo
