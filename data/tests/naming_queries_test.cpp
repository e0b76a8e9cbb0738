// The SQL of a generation run: the conditions and order each query asks for and
// the values bound to it. The rows they yield on a small dictionary are checked
// in naming/tests.
#include "data/core/naming_queries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "data/tests/dictionary_fixture.h"
#include "tests/support/fixture_db.h"

namespace mirevo {
namespace {

Gbk G(const char* utf8) { return Gbk::FromUtf8(utf8); }

using testing::Utf8;

PlanQueryTerms Terms(int surname_chars, int given_chars, int s1, int s2 = 0, int f2 = 0, int f3 = 0,
                     std::optional<int> minimum = std::nullopt) {
  PlanQueryTerms terms;
  terms.code = {surname_chars, given_chars};
  terms.s1 = s1;
  terms.s2 = s2;
  terms.f2 = f2;
  terms.f3 = f3;
  terms.minimum = minimum;
  return terms;
}

std::string Text(const std::vector<BoundSql>& lines) {
  std::string text;
  for (const BoundSql& line : lines) text += line.text.ToUtf8() + "\n";
  return text;
}

SqlParams Values(const std::vector<BoundSql>& lines) {
  SqlParams values;
  for (const BoundSql& line : lines) values.insert(values.end(), line.params.begin(), line.params.end());
  return values;
}

// Each term is a condition with its value bound; the plans come best first
// (jxjx, then zf), as many as the name form allows.
TEST(StrokePlanSql, ConditionsValuesAndOrder) {
  struct Case {
    PlanQueryTerms terms;
    const char* conditions;
    SqlParams values;
  };
  const Case cases[] = {
      {Terms(1, 2, 11), "lx = ? and bh11 = ?\n", {12LL, 11LL, 20LL}},
      {Terms(1, 1, 7), "lx = ? and bh11 = ?\n", {11LL, 7LL, 40LL}},
      {Terms(2, 1, 15, 17), "lx = ? and bh11 = ? and bh12 = ?\n", {21LL, 15LL, 17LL, 40LL}},
      {Terms(2, 2, 15, 17), "lx = ? and bh11 = ? and bh12 = ?\n", {22LL, 15LL, 17LL, 20LL}},
      {Terms(1, 2, 11, 0, 8), "lx = ? and bh11 = ?\n and bh21 = ?\n", {12LL, 11LL, 8LL, 80LL}},
      {Terms(2, 2, 15, 17, 0, 8), "lx = ? and bh11 = ? and bh12 = ?\n and bh22 = ?\n", {22LL, 15LL, 17LL, 8LL, 80LL}},
      {Terms(1, 2, 11, 0, 0, 0, 90), "lx = ? and bh11 = ?\n and zf >= ?\n", {12LL, 11LL, 90LL, 20LL}},
      {Terms(1, 2, 11, 0, 8, 0, 70),
       "lx = ? and bh11 = ?\n and bh21 = ?\n and zf >= ?\n",
       {12LL, 11LL, 8LL, 70LL, 80LL}},
  };
  const std::string head = "select bh11,bh12,bh21,bh22,zf from zh where bh21 < 25 and bh22 < 25 and ";
  const std::string tail = " order by jxjx asc,zf asc\n limit ?\n";
  for (const Case& c : cases) {
    const std::vector<BoundSql> lines = StrokePlanSql(c.terms);
    EXPECT_EQ(Text(lines), head + c.conditions + tail) << c.conditions;
    EXPECT_TRUE(Values(lines) == c.values) << c.conditions;
  }
}

// On a small dictionary: the filter keeps the characters of the checked
// elements and leaves the conditions before it standing (欧, 土, is not usable).
TEST(ElementFilter, KeepsTheCheckedElementsUnderTheOtherConditions) {
  testing::TempFolder tmp;
  testing::WriteDatabase(tmp / "Dazezed.dll", testing::DictionaryFixtureSql());
  Connection connection(tmp / "Dazezed.dll");
  const struct {
    const char* boxes;
    std::vector<std::string> kept;
  } cases[] = {
      {"", {"张", "发", "髮", "三", "伟", "国", "阳"}},
      {"金木水火土", {"张", "发", "髮", "三", "伟", "国", "阳"}},
      {"金", {"三"}},
      {"土", {"伟", "阳"}},
      {"金木", {"三", "国"}},
      {"金土", {"三", "伟", "阳"}},
      {"木水火", {"张", "髮", "国"}},
      {"木水火土", {"张", "髮", "伟", "国", "阳"}},
  };
  for (const auto& c : cases) {
    const ResultSet rows = connection.Run(Gbk::Ascii("select zi from word where Aflag is null") +
                                          ElementFilter(testing::Elements(c.boxes)) + Gbk::Ascii(" order by id"));
    std::vector<std::string> kept;
    for (int r = 0; r < rows.RowCount(); ++r) kept.push_back(rows.Text(r, 0).ToUtf8());
    EXPECT_EQ(kept, c.kept) << c.boxes;
  }
}

TEST(SexFilter, FreePairsKeepSexlessCharactersForGirlsOnly) {
  CandidateQueryTerms in;
  EXPECT_EQ(SexFilter(in).ToUtf8(), " and (xb = '男' or nan = 1 or xb = '1') ");
  in.male = false;
  EXPECT_EQ(SexFilter(in).ToUtf8(), " and (xb = '女' or nv = 1 or xb = '1' or xb = '0') ");
  for (bool single : {true, false}) {
    in = CandidateQueryTerms();
    in.single_given = single;
    in.fixed_wanted = !single;
    EXPECT_EQ(SexFilter(in).ToUtf8(), " and (xb = '男' or nan = 1 or xb = '0' or xb = '1') ");
    in.male = false;
    EXPECT_EQ(SexFilter(in).ToUtf8(), " and (xb = '女' or nv = 1 or xb = '0' or xb = '1') ");
  }
  EXPECT_EQ(SecondCharacterMark(true).ToUtf8(), " and nan = 1 ");
  EXPECT_EQ(SecondCharacterMark(false).ToUtf8(), " and nv = 1 ");
}

// A single plan: one select whose values are the surname, the score and the
// plan's strokes, filtered by the sex marks, ordered by weight; a pair keeps
// only names whose characters both carry the run's sex (you > 0).
TEST(BuildCandidateQuery, SinglePlanConditionsAndValues) {
  CandidateQueryTerms in;
  in.surname = G("张");
  const BoundSql pair = BuildCandidateQuery(in, QueryMode::kSinglePlan, {{16, 9, G("(95分)")}});
  const std::string text = pair.text.ToUtf8();
  EXPECT_TRUE(pair.params == (SqlParams{G("张"), G("(95分)"), G("张"), G("(95分)"), 16LL, 9LL})) << text;
  EXPECT_TRUE(text.starts_with(
      "select xing,ming,fen from (select ? || a.zi || b.zi || ? as mz,? as xing,a.zi || b.zi as ming,? as fen,"
      "(a.px + b.px + a.id) as px,"
      "a.nan + b.nan as you,"))
      << text;
  EXPECT_NE(text.find("px + 551 as px"), std::string::npos) << text;
  EXPECT_NE(text.find("px + 5000 as px"), std::string::npos) << text;
  EXPECT_NE(text.find(SexFilter(in).ToUtf8() + " and bh = ?) a , ("), std::string::npos) << text;
  EXPECT_NE(text.find(SexFilter(in).ToUtf8() + " and nan = 1  and bh = ?) b"), std::string::npos) << text;
  EXPECT_TRUE(text.ends_with(") p where you > 0 order by px")) << text;

  in.single_given = true;
  const BoundSql one = BuildCandidateQuery(in, QueryMode::kSinglePlan, {{16, 0, G("(95分)")}});
  EXPECT_TRUE(one.params == (SqlParams{G("张"), G("(95分)"), G("张"), G("(95分)"), 16LL})) << one.text.ToUtf8();
  EXPECT_EQ(one.text.ToUtf8().find("b.zi"), std::string::npos);
  EXPECT_TRUE(one.text.ToUtf8().ends_with(SexFilter(in).ToUtf8() + " and bh = ?) a ) p order by px"))
      << one.text.ToUtf8();
}

TEST(BuildCandidateQuery, BatchJoinsSelectsWithUnionLines) {
  CandidateQueryTerms in;
  in.surname = G("张");
  in.male = false;
  const BoundSql sql = BuildCandidateQuery(in, QueryMode::kPlanBatch, {{8, 9, G("(90分)")}, {6, 8, G("(80分)")}});
  const std::string text = sql.text.ToUtf8();
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
  EXPECT_NE(text.find("\n union \n"), std::string::npos);
  EXPECT_NE(text.find("px + 1000 as px"), std::string::npos);
  EXPECT_NE(text.find("px + 5001 as px"), std::string::npos);
  EXPECT_NE(text.find("(a.px + b.px) as px,a.nv + b.nv as you"), std::string::npos);
  EXPECT_TRUE(text.ends_with(") p where you > 0 order by px"));
  EXPECT_TRUE(sql.params == (SqlParams{G("张"), G("(90分)"), G("张"), G("(90分)"), 8LL, 9LL, G("张"), G("(80分)"),
                                       G("张"), G("(80分)"), 6LL, 8LL}));
}

// A fixed character is a value in each of its three places, and a surname of
// two characters is one value in the name and one per character in the
// library's rules; nothing typed reaches the SQL text.
TEST(BuildCandidateQuery, TypedTextsAreValuesOnly) {
  const Gbk typed = G("o'w%\"");
  for (bool library : {false, true})
    for (QueryMode mode : {QueryMode::kSinglePlan, QueryMode::kPlanBatch})
      for (FixedPosition position : {FixedPosition::kSecond, FixedPosition::kThird}) {
        CandidateQueryTerms in;
        in.surname = typed;
        in.library_wanted = library;
        in.fixed_wanted = true;
        in.fixed_position = position;
        in.fixed_character = typed;
        const BoundSql sql = BuildCandidateQuery(in, mode, {{8, 9, typed}});
        const std::string text = sql.text.ToUtf8();
        EXPECT_EQ(text.find("o'w"), std::string::npos) << text;
        EXPECT_EQ(static_cast<std::size_t>(std::count(text.begin(), text.end(), '?')), sql.params.size()) << text;
        EXPECT_EQ(std::count(sql.params.begin(), sql.params.end(), SqlValue(typed)), library ? 8 : 7) << text;
      }
}

}  // namespace
}  // namespace mirevo
