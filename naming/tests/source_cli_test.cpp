// mirevo-cli source and generate --with-source, run as a user runs them.
#include <gtest/gtest.h>

#include "cli/tests/cli_runner.h"
#include "data/tests/source_fixture.h"
#include "naming/tests/naming_fixture.h"
#include "tests/support/fixture_db.h"

namespace mirevo {
namespace {

using testing::RunCli;
using V = std::vector<std::string>;

// The characters of the names asked below that the naming fixture lacks: a name
// is only looked up when each of its characters has a stroke count.
const char kMoreCharacters[] =
    "INSERT INTO word VALUES (20,'淑','淑',12,'水',900,0,1,'女','1');"
    "INSERT INTO word VALUES (21,'女','女',3,'水',900,0,1,'女','1');"
    "INSERT INTO word VALUES (22,'婉','婉',11,'土',900,0,1,'女','1');"
    "INSERT INTO word VALUES (23,'清','清',12,'水',900,1,1,'1','1');";

class SourceCli : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::WriteDatabase(tmp_ / "Dazezed.dll",
                           testing::NamingFixtureSql() + kMoreCharacters + testing::SourceFixtureSql());
  }
  testing::CliResult Run(V args) {
    args.insert(args.begin(), {"--data", tmp_.path().string()});
    return RunCli(args);
  }
  testing::TempFolder tmp_;
};

TEST_F(SourceCli, SourcePrintsTheMarkedLineWorkTitleAndAuthor) {
  auto r = Run({"source", "淑女", "女淑", "婉清", "明"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.lines(), (V{"淑女\t窈窕【淑女】，君子好逑。\t诗经\t关雎\t国风·周南", "女淑\t无出处",
                          "婉清\t有美一人，【婉】如【清】扬。\t诗经\t野有蔓草\t国风·郑风",
                          "明\t【明】月照高楼，流光正徘徊，天明亮。\t唐诗三百首\t七哀\t曹植"}));
  // Full names and listed names with --surname.
  r = Run({"source", "--surname", "张", "张明亮(90分)", "张佳美", "张安"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.lines(), (V{"明亮\t明月照高楼，流光正徘徊，天【明亮】。\t唐诗三百首\t七哀\t曹植",
                          "佳美\t【佳】人兮【美】好，林木兮萧萧。\t楚辞\t九歌·湘夫人\t屈原", "安\t无出处"}));
}

TEST_F(SourceCli, SourceRefusesWhatIsNoName) {
  const struct {
    V args;
    int exit_code;
  } cases[] = {
      {{"source"}, 2},
      {{"source", "张明亮"}, 2},  // a full name needs --surname
      {{"source", "--surname", "王", "张明亮"}, 1},
      {{"source", "--surname", "张", "张"}, 1},
      {{"source", "--surname", " ", "张明"}, 1},
      {{"source", ""}, 1},      // no name at all
      {{"source", "  "}, 1},    // nor blanks
      {{"source", "明a"}, 1},   // a letter has no stroke count
      {{"source", "明龍"}, 1},  // nor a character the dictionary lacks
      {{"source", "--surname", "张", "张明1"}, 1},
      {{"source", "--surname", "Z", "Z明"}, 1},
  };
  for (const auto& c : cases) {
    auto r = Run(c.args);
    EXPECT_EQ(r.exit_code, c.exit_code) << c.args.back() << ": " << r.err;
    if (c.exit_code != 0) {
      EXPECT_TRUE(r.out.empty());
      EXPECT_FALSE(r.err.empty());
    }
  }
}

TEST_F(SourceCli, ADatabaseWithoutSourcesIsReported) {
  testing::WriteDatabase(tmp_ / "Dazezed.dll", testing::NamingFixtureSql() + kMoreCharacters);
  auto r = Run({"source", "淑女"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find("source_name"), std::string::npos) << r.err;
  r = Run({"generate", "--surname", "张", "--with-source"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_TRUE(r.lines().empty());
}

TEST_F(SourceCli, GenerateWithSourceListsOnlyNamesWithASource) {
  auto all = Run({"generate", "--surname", "张"});
  ASSERT_EQ(all.exit_code, 0) << all.err;
  auto r = Run({"generate", "--surname", "张", "--with-source"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.lines(), V{"张明亮(90分)"});
  EXPECT_GT(all.lines().size(), 4u);
  r = Run({"generate", "--surname", "张", "--single", "--with-source", "--sex", "女"});
  EXPECT_EQ(r.lines(), (V{"张明(75分)", "张林(75分)"}));
}

}  // namespace
}  // namespace mirevo
