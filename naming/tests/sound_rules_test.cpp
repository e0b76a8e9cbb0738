// The sound rules of library runs, on the names readers turned down and on names
// that must stay.
#include <gtest/gtest.h>

#include <string>

#include "naming/core/sound_rules.h"

namespace mirevo {
namespace {

TEST(SoundRules, KeysMeetWhereReadingsSoundAlike) {
  struct Case {
    const char* reading;
    const char* key;
  } cases[] = {
      {"chen2", "chen"}, {"cheng2", "chen"}, {"ling2", "lin"}, {"tong2", "ton"},  {"yuan2", "yun"},
      {"yun2", "yun"},   {"xuan1", "xun"},   {"juan4", "jun"}, {"guan1", "guan"},  // no ü after g
      {"lv4", "lv"},     {"Zhang1", "zhan"}, {"er2", "er"},    {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(SoundKey(c.reading), c.key) << c.reading;
}

TEST(SoundRules, PairsReadersTurnedDownBreakTheRules) {
  struct Case {
    const char* surname;
    const char* first;
    const char* second;
    bool doubled;
    bool breaks;
    const char* name;
  } cases[] = {
      // The two given characters sound alike.
      {"wang2", "kun1", "kun1", false, true, "琨坤"},
      {"wang2", "xuan1", "xuan1", false, true, "瑄萱"},
      {"wang2", "tong2", "tong2", false, true, "彤瞳"},
      {"wang2", "yuan3", "yuan2", false, true, "远源"},
      {"wang2", "chen1", "chen2", false, true, "琛晨"},
      {"wang2", "ling2", "lin2", false, true, "铃琳"},
      {"wang2", "yun2", "yuan2", false, true, "云元"},
      // The first given character sounds like the surname.
      {"chen2", "chen2", "yu3", false, true, "陈晨宇"},
      {"chen2", "cheng2", "zhi4", false, true, "陈澄志"},
      {"lin2", "lin2", "na4", false, true, "林琳娜"},
      {"zhou1", "zhou1", "ming2", false, true, "周洲明"},
      {"zhang1", "zhang1", "wei3", false, true, "张章伟"},
      // Or the second does: strict readers turned down 陈思辰 陈宇晨 as they did 陈晨宇.
      {"chen2", "yu3", "chen2", false, true, "陈雨晨"},
      {"chen2", "si1", "chen2", false, true, "陈思辰"},
      // Names that stay.
      {"wang2", "le4", "le4", true, false, "乐乐"},
      {"wang2", "zi3", "han2", false, false, "梓涵"},
      {"li3", "jia1", "xin1", false, false, "佳欣"},
      {"wang2", "yu3", "", false, false, "an unknown reading"},
      {"", "yu3", "yu2", false, true, "no surname reading: the pair rule still holds"},
  };
  for (const Case& c : cases) EXPECT_EQ(BreaksSoundRules(c.surname, c.first, c.second, c.doubled), c.breaks) << c.name;
}

}  // namespace
}  // namespace mirevo
