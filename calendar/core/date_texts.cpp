#include "calendar/core/date_texts.h"

#include <vector>

#include "calendar/core/stem_branch.h"

namespace mirevo {
namespace {

const Gbk& Entry(const std::vector<Gbk>& list, int index) {
  static const Gbk none;
  if (index < 0 || index >= static_cast<int>(list.size())) return none;
  return list[static_cast<std::size_t>(index)];
}

}  // namespace

const Gbk& StemText(int index) {
  static const Gbk none;
  return index < 0 || index >= kStemCount ? none : NameOf(static_cast<Stem>(index));
}

const Gbk& BranchText(int index) {
  static const Gbk none;
  return index < 0 || index >= kBranchCount ? none : NameOf(static_cast<Branch>(index));
}

const Gbk& AnimalText(int index) {
  static const std::vector<Gbk> animals = CharactersOf(GBK("鼠牛虎兔龙蛇马羊猴鸡狗猪"));
  return Entry(animals, index);
}

const Gbk& NumeralText(int value) {
  static const std::vector<Gbk> numerals = CharactersOf(GBK("一二三四五六七八九十"));
  return Entry(numerals, value - 1);
}

Gbk CycleYearText(int n) {
  // A year before 1864 (or no lunar year at all) has no place in the cycle here.
  if (n < 0) return Gbk();
  return NameOf(CycleStem(n)) + NameOf(CycleBranch(n)) + Gbk::Ascii("(") + AnimalText(IndexOf(CycleBranch(n))) +
         GBK("年") + Gbk::Ascii(")");
}

Gbk LunarMonthText(int month, bool leap) {
  Gbk text;
  if (month >= 1 && month <= 10) text = NumeralText(month);
  if (month == 11 || month == 12) text = NumeralText(10) + NumeralText(month - 10);
  if (leap) text = GBK("闰") + text;
  return text + GBK("月");
}

Gbk LunarDayText(int day) {
  if (day >= 1 && day <= 10) return GBK("初") + NumeralText(day);
  if (day >= 11 && day <= 19) return NumeralText(10) + NumeralText(day - 10);
  if (day == 20) return NumeralText(2) + NumeralText(10);
  if (day >= 21 && day <= 29) return GBK("廿") + NumeralText(day - 20);
  if (day == 30) return NumeralText(3) + NumeralText(10);
  return Gbk();
}

}  // namespace mirevo
