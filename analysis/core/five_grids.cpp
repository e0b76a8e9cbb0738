#include "analysis/core/five_grids.h"

#include <array>

#include "data/core/kelfile.h"
#include "data/core/lookups.h"
#include "data/core/refdb.h"

namespace mirevo {
namespace {

// An empty position counts 0; the analysis refuses a name with a character
// without a count before it is scored (NameCharactersMessage).
int Strokes(const Gbk& character) { return character.empty() ? 0 : StrokeCount(character).value_or(0); }

}  // namespace

int FiveGrids::Of(GridKind kind) const {
  switch (kind) {
    case GridKind::kHeaven: return heaven;
    case GridKind::kEarth: return earth;
    case GridKind::kPerson: return person;
    case GridKind::kTotal: return total;
    case GridKind::kOuter: return outer;
  }
  return 0;
}

NameStrokes FormStrokes(int form_code, int s1, int s2, int g1, int g2) {
  NameStrokes n;
  n.two_char_surname = form_code / 10 == 2;
  n.two_char_given = form_code % 10 == 2;
  n.single_pair = form_code == 11;
  n.s1 = s1;
  n.s2 = n.two_char_surname ? s2 : 0;
  n.g1 = g1;
  n.g2 = n.two_char_given ? g2 : 0;
  return n;
}

NameStrokes NameStrokesOf(const Gbk& surname, const Gbk& given) {
  NameStrokes n;
  n.two_char_surname = surname.size() > 2;
  n.two_char_given = given.size() > 2;
  n.single_pair = surname.size() == 2 && given.size() == 2;
  n.s1 = Strokes(surname.Slice(1, 2));
  n.s2 = n.two_char_surname ? Strokes(surname.Slice(3, 2)) : 0;
  n.g1 = Strokes(given.Slice(1, 2));
  n.g2 = n.two_char_given ? Strokes(given.Slice(3, 2)) : 0;
  return n;
}

int ComputeGrid(const NameStrokes& n, GridKind kind) {
  switch (kind) {
    case GridKind::kHeaven: return n.two_char_surname ? n.s1 + n.s2 : n.s1 + 1;
    case GridKind::kPerson: return n.two_char_surname ? n.s2 + n.g1 : n.s1 + n.g1;
    case GridKind::kEarth: return n.two_char_given ? n.g1 + n.g2 : n.g1 + 1;
    case GridKind::kTotal: return n.s1 + n.s2 + n.g1 + n.g2;
    case GridKind::kOuter:
      // One character each: 2. Two and two: the two outer characters, the
      // first of the surname and the last of the given name, nothing added. The
      // other two shapes lend the missing outer position a 1: 总格 − 人格 + 1.
      if (n.single_pair) return 2;
      if (n.two_char_surname && n.two_char_given) return n.s1 + n.g2;
      return ComputeGrid(n, GridKind::kTotal) - ComputeGrid(n, GridKind::kPerson) + 1;
  }
  return 0;
}

FiveGrids ComputeFiveGrids(const NameStrokes& n) {
  return FiveGrids{ComputeGrid(n, GridKind::kHeaven), ComputeGrid(n, GridKind::kPerson),
                   ComputeGrid(n, GridKind::kEarth), ComputeGrid(n, GridKind::kTotal),
                   ComputeGrid(n, GridKind::kOuter)};
}

int ComputeGrid(const Gbk& surname, const Gbk& given, GridKind kind) {
  return ComputeGrid(NameStrokesOf(surname, given), kind);
}

FiveGrids ComputeFiveGrids(const Gbk& surname, const Gbk& given) {
  return ComputeFiveGrids(NameStrokesOf(surname, given));
}

const Gbk& GridElement(int number) {
  static const std::array<const Gbk*, 10> by_last_digit = {&GBK("水"), &GBK("木"), &GBK("木"), &GBK("火"), &GBK("火"),
                                                           &GBK("土"), &GBK("土"), &GBK("金"), &GBK("金"), &GBK("水")};
  int digit = number % 10;
  if (digit < 0) digit = -digit;
  return *by_last_digit[static_cast<std::size_t>(digit)];
}

TalentConfig MakeTalentConfig(int heaven, int person, int earth) {
  return GridElement(heaven) + GridElement(person) + GridElement(earth);
}

double TalentGradePoints(long long grade) {
  static constexpr std::array<double, 7> points = {20, 18, 16, 15, 14, 13, 12};
  if (grade < 1 || grade > 7) return -1;
  return points[static_cast<std::size_t>(grade - 1)];
}

double TalentConfigPoints(const TalentConfig& config) {
  // A failed query goes on as DbError: KelFile.dll's convention ends the
  // analysis there quietly (BuildNameReport, ComputeNameValues).
  const std::optional<long long> grade = TalentGradeOf(config);
  if (!grade) return -1;
  return TalentGradePoints(*grade);
}

std::optional<TalentReading> TalentConfigReading(const TalentConfig& config) {
  const std::optional<std::array<Gbk, 8>> t = TalentReadingRow(config);
  if (!t) return std::nullopt;
  return TalentReading{(*t)[0], (*t)[1], (*t)[2], (*t)[3], (*t)[4], (*t)[5], (*t)[6], (*t)[7]};
}

}  // namespace mirevo
