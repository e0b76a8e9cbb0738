// The 24 solar terms. Their moments are those of table JQ (refdata/Tgcode/JQ.tsv,
// China standard time, to the second, 1900–2100), compiled into the program, so
// that the term list, the calendar window and the chart read the same moments as
// Tgcode.dll holds.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "base/datetime.h"
#include "base/gbk.h"

namespace mirevo {

// The years whose terms the program knows to the second.
int FirstSolarTermYear();
int LastSolarTermYear();
bool HasSolarTerms(int year);

// Name of term n (0 = 小寒 … 23 = 冬至), 4 bytes; the empty text for any other n.
const Gbk& SolarTermName(int n);

// The moment of term n (0–23) of a year on the clock of China standard time.
// Years outside the known ones are reached by whole tropical years from the
// nearest known year: good to a few minutes a century, enough to count days but
// never shown as a moment. Any other n gives 1899-12-30 00:00.
std::chrono::sys_seconds SolarTermInstant(int year, int n);
// The moment as text, yyyy-MM-dd HH:mm:ss.
std::string SolarTermText(int year, int n);

// Name of the term whose moment falls on that calendar day; empty otherwise or
// outside the known years.
Gbk SolarTermOn(std::chrono::sys_days date);
// The calendar window's question: the same answer, kept under its own name.
Gbk CalendarSolarTermOn(std::chrono::sys_days date);
// Day of the month of term k (1 = 小寒 … 24 = 冬至) of a known year; 0 otherwise.
int CalendarSolarTermDay(int year, int k);

// A term and its moment.
struct SolarTermMoment {
  int year = 0;
  int n = 0;  // 0 = 小寒 … 23 = 冬至
  std::chrono::sys_seconds at;
};
// The last term of `step` (1 = every term, 2 = the 节 小寒 立春 … 大雪) whose
// moment is at or before `moment`, and the first one strictly after it.
SolarTermMoment TermAtOrBefore(std::chrono::sys_seconds moment, int step);
SolarTermMoment TermAfter(std::chrono::sys_seconds moment, int step);

}  // namespace mirevo
