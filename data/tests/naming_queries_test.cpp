// The SQL texts of a generation run, byte for byte as Dazezed.dll is asked them.
// The rows they yield on a small dictionary are checked in naming/tests.
#include "data/core/naming_queries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "data/tests/dictionary_fixture.h"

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

TEST(StrokePlanSql, BaseLineLimitsAndConditions) {
  struct Case {
    PlanQueryTerms terms;
    std::vector<std::string> lines;
  };
  const std::string one = "select bh11,bh12,bh21,bh22,zf from zh where bh21 < 25 and bh22 < 25 and  lx = ";
  const std::string two = "select bh11,bh12,bh21,bh22,zf from zh where bh21 < 25 and bh22 < 25 and lx = ";
  const std::string order = " order by jxjx asc,zf asc";
  const Case cases[] = {
      {Terms(1, 2, 11), {one + "12 and bh11 = 11 ", order, " limit 20"}},
      {Terms(1, 1, 7), {one + "11 and bh11 = 7 ", order, " limit 40"}},
      {Terms(2, 1, 15, 17), {two + "21 and bh11 = 15 and bh12 = 17 ", order, " limit 40"}},
      {Terms(2, 2, 15, 17), {two + "22 and bh11 = 15 and bh12 = 17 ", order, " limit 20"}},
      {Terms(1, 2, 11, 0, 8), {one + "12 and bh11 = 11 ", " and bh21 = 8 ", order, " limit 80"}},
      {Terms(2, 2, 15, 17, 0, 8), {two + "22 and bh11 = 15 and bh12 = 17 ", " and bh22 = 8 ", order, " limit 80"}},
      {Terms(1, 2, 11, 0, 0, 0, 90), {one + "12 and bh11 = 11 ", " and zf >= 90 ", order, " limit 20"}},
      {Terms(1, 2, 11, 0, 8, 0, 70),
       {one + "12 and bh11 = 11 ", " and bh21 = 8 ", " and zf >= 70 ", order, " limit 80"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8(StrokePlanSql(c.terms)), c.lines) << c.lines[0];
}

TEST(ElementFilter, PiecesJoinedAsTheBoxesAreChecked) {
  struct Case {
    const char* boxes;
    const char* filter;
  };
  const Case cases[] = {
      {"", ""},
      {"金木水火土", ""},
      {"金", " and wuhang = '金' "},
      {"土", " and wuhang = '土' "},
      // The joined pieces end in "or", which is cut, leaving two blanks before ")".
      {"金木", " and ( wuhang = '金' or  wuhang = '木'  ) "},
      // Ending with the 土 piece, nothing is cut.
      {"金土", " and ( wuhang = '金' or  wuhang = '土' ) "},
      {"木水火", " and ( wuhang = '木' or  wuhang = '水' or  wuhang = '火'  ) "},
      {"木水火土", " and ( wuhang = '木' or  wuhang = '水' or  wuhang = '火' or  wuhang = '土' ) "},
  };
  for (const Case& c : cases) EXPECT_EQ(ElementFilter(testing::Elements(c.boxes)).ToUtf8(), c.filter) << c.boxes;
}

TEST(SexFilter, FreePairsKeepSexlessCharactersForGirlsOnly) {
  WorkbenchInputs in;
  EXPECT_EQ(SexFilter(in).ToUtf8(), " and (xb = '男' or nan = 1 or xb = '1') ");
  in.male = false;
  EXPECT_EQ(SexFilter(in).ToUtf8(), " and (xb = '女' or nv = 1 or xb = '1' or xb = '0') ");
  for (bool single : {true, false}) {
    in = WorkbenchInputs();
    in.single_given = single;
    in.fixed_wanted = !single;
    EXPECT_EQ(SexFilter(in).ToUtf8(), " and (xb = '男' or nan = 1 or xb = '0' or xb = '1') ");
    in.male = false;
    EXPECT_EQ(SexFilter(in).ToUtf8(), " and (xb = '女' or nv = 1 or xb = '0' or xb = '1') ");
  }
  EXPECT_EQ(SecondCharacterMark(true).ToUtf8(), " and nan = 1 ");
  EXPECT_EQ(SecondCharacterMark(false).ToUtf8(), " and nv = 1 ");
}

TEST(BuildCandidateQuery, SinglePlanText) {
  WorkbenchInputs in;
  in.surname = G("张");
  const Gbk f = G(" and (xb = '男' or nan = 1 or xb = '1') ");
  const Gbk expected =
      G("select mz from (select '张' || a.zi || b.zi || '(95分)' as mz,(a.px + b.px + a.id) as px,"
        "a.nan + b.nan as you,a.wuhang as wuhang1,b.wuhang as wuhang2  from (") +
      G("select zi,px + 551 as px,id,nan,nv,wuhang from word where 1 = 1 and Aflag is null ") + f +
      G(" and bh = 16) a , (select zi,px + 5000 as px,id,nan,nv,wuhang from word where 1 = 1 and Aflag is null ") + f +
      G(" and nan = 1  and bh = 9) b) p where you > 0 order by px");
  EXPECT_EQ(BuildCandidateQuery(in, QueryMode::kSinglePlan, {{16, 9, G("(95分)")}}).ToUtf8(), expected.ToUtf8());

  in.single_given = true;
  const Gbk wide = G(" and (xb = '男' or nan = 1 or xb = '0' or xb = '1') ");
  EXPECT_EQ(BuildCandidateQuery(in, QueryMode::kSinglePlan, {{16, 0, G("(95分)")}}).ToUtf8(),
            (G("select mz from (select '张' || a.zi || '(95分)'  as mz,(a.px + a.id) as px,1 as you,"
               "a.wuhang as wuhang1 from (select zi,px + 551 as px,id,nan,nv,wuhang from word where 1 = 1 and "
               "Aflag is null ") +
             wide + G(" and bh = 16) a ) p order by px"))
                .ToUtf8());
}

TEST(BuildCandidateQuery, BatchTextJoinsSelectsWithUnionLines) {
  WorkbenchInputs in;
  in.surname = G("张");
  in.male = false;
  const Gbk sql = BuildCandidateQuery(in, QueryMode::kPlanBatch, {{8, 9, G("(90分)")}, {6, 8, G("(80分)")}});
  const std::string text = sql.ToUtf8();
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
  EXPECT_NE(text.find("\n union \n"), std::string::npos);
  EXPECT_NE(text.find("px + 1000 as px"), std::string::npos);
  EXPECT_NE(text.find("px + 5001 as px"), std::string::npos);
  EXPECT_NE(text.find("(a.px + b.px) as px,a.nv + b.nv as you"), std::string::npos);
  EXPECT_TRUE(text.ends_with(") p where you > 0 order by px"));
}

}  // namespace
}  // namespace mirevo
