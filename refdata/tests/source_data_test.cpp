// Checks of the classical sources in the built naming database (build/bin).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/core/name_source.h"
#include "data/core/refdb.h"
#include "tests/support/fixture_db.h"

namespace mirevo {
namespace {

class SourceData : public ::testing::Test {
 protected:
  void SetUp() override { SetDataFolder(testing::BinFolder()); }
};

TEST_F(SourceData, EveryNameStandsInItsLineInOrder) {
  const ResultSet r = RunOneShot(RefDb::Dazezed, Gbk::Ascii("select n.ming, l.line, l.work, l.title from source_name n "
                                                            "left join source_line l on l.id = n.line"));
  // Only the usable name characters make names: a few thousand pairs.
  ASSERT_GT(r.RowCount(), 2000);
  const std::set<std::string> works = {"诗经", "楚辞", "唐诗三百首", "宋词三百首", "千家诗", "全唐诗", "全宋词"};
  int singles = 0, faults = 0;
  for (int i = 0; i < r.RowCount() && faults < 10; ++i) {
    const Gbk given = r.Text(i, 0), line = r.Text(i, 1);
    const bool ok = (given.size() == 2 || given.size() == 4) && works.count(r.Text(i, 2).ToUtf8()) &&
                    !r.Text(i, 3).empty() && MarkNameInLine(line, given) != line;
    if (!ok) ++faults;
    EXPECT_TRUE(ok) << given.ToUtf8() << " / " << line.ToUtf8();
    if (given.size() == 2) ++singles;
  }
  EXPECT_GT(singles, 300);
}

TEST_F(SourceData, WellKnownNames) {
  const std::pair<const char*, const char*> cases[] = {
      {"清扬", "有美一人，【清扬】婉兮。——《诗经·国风·郑风·野有蔓草》"},
      {"依依", "昔我往矣，杨柳【依依】。——《诗经·小雅·鹿鸣之什·采薇》"},
      // Names no anthology holds come from the complete collections.
      {"扬清", "【扬清】歌，发皓齿，北方佳人东邻子。——《全唐诗·舞曲歌辞·白纻辞三首·其一》李白"},
  };
  for (const auto& [given, text] : cases) {
    const auto source = NameSourceOf(Gbk::FromUtf8(given));
    ASSERT_TRUE(source) << given;
    EXPECT_EQ(SourceText(*source, Gbk::FromUtf8(given)).ToUtf8(), text);
  }
  EXPECT_FALSE(NameSourceOf(Gbk::FromUtf8("姝静")));  // the order of the characters counts
  // A pair comes only from characters side by side: 静女其姝 gives no 静姝.
  EXPECT_FALSE(NameSourceOf(Gbk::FromUtf8("静姝")));
}

}  // namespace
}  // namespace mirevo
