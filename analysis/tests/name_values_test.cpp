#include "analysis/core/name_values.h"

#include <gtest/gtest.h>

#include "analysis/core/name_report.h"
#include "analysis/tests/analysis_fixture.h"
#include "data/core/refdb.h"

namespace mirevo {
namespace {

class NameValuesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::WriteAnalysisDatabases(tmp_.path());
    SetDataFolder(tmp_.path());
  }
  testing::TempFolder tmp_;
};

// The number written after a head such as 【天格 in the report.
int NumberAfter(const ReportLines& lines, const Gbk& head) {
  for (const Gbk& l : lines)
    if (l.StartsWith(head)) {
      std::string digits;
      const std::string rest = l.From(head.size() + 1).bytes();
      for (char c : rest) {
        if (c < '0' || c > '9') break;
        digits += c;
      }
      return std::stoi(digits);
    }
  ADD_FAILURE() << "no line " << head.ToUtf8();
  return -1;
}

TEST_F(NameValuesTest, AgreeWithTheReportOnATableOfNames) {
  // Stored score (王明), computed with a grade (李家乐), without a grade row (李明,
  // 欧阳明), traditional forms (歐陽明), two-character surname and given name
  // (司马家乐), a character the dictionary lacks (李龘), blanks around the parts.
  const std::pair<const char*, const char*> names[] = {
      {"王", "明"},     {"李", "家乐"}, {"李", "明"},      {"欧阳", "明"}, {"歐陽", "明"},
      {"司马", "家乐"}, {"李", "龘"},   {" 李 ", " 家乐"}, {"王", "乐乐"},
  };
  for (const auto& [s, g] : names) {
    SCOPED_TRACE(std::string(s) + "|" + g);
    const Gbk surname = Gbk::FromUtf8(s), given = Gbk::FromUtf8(g);
    const std::optional<NameValues> v = ComputeNameValues(surname, given);
    ASSERT_TRUE(v.has_value());
    const ReportLines report = BuildNameReport(surname.Trimmed(), given.Trimmed()).lines;
    ASSERT_FALSE(report.empty());
    ASSERT_TRUE(v->score.has_value());
    EXPECT_EQ(report.front(), GBK("综合评分: ") + ScoreText(*v->score) + GBK("分"));
    EXPECT_EQ(v->grids.heaven, NumberAfter(report, GBK("【天格")));
    EXPECT_EQ(v->grids.person, NumberAfter(report, GBK("【人格")));
    EXPECT_EQ(v->grids.earth, NumberAfter(report, GBK("【地格")));
    EXPECT_EQ(v->grids.total, NumberAfter(report, GBK("【总格")));
    EXPECT_EQ(v->grids.outer, NumberAfter(report, GBK("【外格")));
    EXPECT_EQ(v->verdict, report[report.size() - 4]);
    EXPECT_EQ(*v->score, NameScore(surname.Trimmed(), given.Trimmed()));
    EXPECT_EQ(v->config, MakeTalentConfig(v->grids));
  }
}

TEST_F(NameValuesTest, TheWorkedExampleInDetail) {
  const NameValues v = *ComputeNameValues(GBK("李"), GBK("家乐"));
  EXPECT_EQ(v.StrokeList(), (std::vector<int>{7, 10, 5}));
  EXPECT_EQ(v.grids, (FiveGrids{8, 17, 15, 22, 6}));
  EXPECT_EQ(v.grid_elements[0] + v.grid_elements[1] + v.grid_elements[2] + v.grid_elements[3] + v.grid_elements[4],
            GBK("金金土木土"));
  EXPECT_EQ(v.config, GBK("金金土"));
  EXPECT_EQ(v.score, 84);
  EXPECT_EQ(ComputeNameValues(GBK("欧阳"), GBK("明"))->StrokeList(), (std::vector<int>{15, 17, 8}));
}

TEST_F(NameValuesTest, EmptyPartsAndAFailedGrade) {
  EXPECT_FALSE(ComputeNameValues(Gbk(), GBK("家乐")).has_value());
  EXPECT_FALSE(ComputeNameValues(GBK("李"), GBK("  ")).has_value());
  testing::WriteDatabase(tmp_ / "KelFile.dll", testing::AnalysisTextsSql() + "DROP TABLE sancai;");
  // A grade table that is missing is a damaged file, said rather than scored around.
  EXPECT_THROW(ComputeNameValues(GBK("李"), GBK("家乐")), DataFileError);
  // A stored score needs no grade.
  EXPECT_EQ(ComputeNameValues(GBK("王"), GBK("明"))->score, 77);
  // A grade whose query fails leaves no score, as the report then has none;
  // the other values stand.
  testing::WriteDatabase(tmp_ / "KelFile.dll", testing::AnalysisTextsSql() + testing::FailingReadsOf("sancai"));
  const std::optional<NameValues> v = ComputeNameValues(GBK("李"), GBK("家乐"));
  ASSERT_TRUE(v.has_value());
  EXPECT_FALSE(v->score.has_value());
  EXPECT_EQ(v->config, GBK("金金土"));
}

}  // namespace
}  // namespace mirevo
