#include "base/birth_moment.h"

#include <gtest/gtest.h>

#include "base/datetime.h"

namespace mirevo {
namespace {

// Every form an hour box takes, and what it reads as (-1: refused).
TEST(ReadHour, TheFormsOfAnHour) {
  const struct {
    const char* typed;
    int hour;
  } cases[] = {
      {"未 14", 14}, {"未14", 14},   {"14", 14},     {" 14 ", 14},    {"未  14", 14}, {"未　14", 14},
      {"１４", 14},  {"未１４", 14}, {"未 １4", 14}, {"子 0", 0},     {"0", 0},       {"00", 0},
      {"子 23", 23}, {"23", 23},     {"丑 1", 1},    {"亥 22", 22},   {"巳 10", 10},  {"07", 7},
      {"子 14", -1}, {"未 13x", -1}, {"2010", -1},   {"24", -1},      {"子 123", -1}, {"0x10", -1},
      {"abc 5", -1}, {"1899", -1},   {"-1", -1},     {"+5", -1},      {"未", -1},     {"", -1},
      {"甲 5", -1},  {"14 未", -1},  {"1 4", -1},    {"未 14点", -1}, {"5.0", -1},    {"未-14", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const HourReading r = ReadHour(Gbk::FromUtf8(c.typed));
    if (c.hour < 0) {
      EXPECT_FALSE(r.hour.has_value());
      EXPECT_FALSE(r.message.empty());
    } else {
      ASSERT_TRUE(r.hour.has_value()) << r.message.ToUtf8();
      EXPECT_EQ(*r.hour, c.hour);
    }
  }
}

TEST(ReadHour, TheMessageSaysWhatWasTypedAndWhatIsExpected) {
  const std::string wrong_branch = ReadHour(GBK("子 14")).message.ToUtf8();
  EXPECT_NE(wrong_branch.find("“子 14”"), std::string::npos) << wrong_branch;
  EXPECT_NE(wrong_branch.find("未时"), std::string::npos) << wrong_branch;
  EXPECT_NE(wrong_branch.find("“未 14”"), std::string::npos) << wrong_branch;
  const std::string junk = ReadHour(GBK("2010")).message.ToUtf8();
  EXPECT_NE(junk.find("“2010”"), std::string::npos) << junk;
  EXPECT_NE(junk.find("0到23"), std::string::npos) << junk;
}

TEST(ReadHour, EachHourHasItsBranch) {
  const char* branches[] = {"子", "丑", "丑", "寅", "寅", "卯", "卯", "辰", "辰", "巳", "巳", "午",
                            "午", "未", "未", "申", "申", "酉", "酉", "戌", "戌", "亥", "亥", "子"};
  for (int h = 0; h < 24; ++h) {
    EXPECT_EQ(BranchOfHour(h), Gbk::FromUtf8(branches[h])) << h;
    // The list's own item reads as its hour.
    EXPECT_EQ(ReadHour(BranchOfHour(h) + Gbk::Ascii(" ") + Gbk::Number(h)).hour, h);
  }
}

TEST(ParseFullDate, TheYearHasFourDigits) {
  EXPECT_TRUE(ParseFullDate("2024-01-01"));
  EXPECT_TRUE(ParseFullDate("2024-1-1"));
  EXPECT_FALSE(ParseFullDate("24-1-1"));
  EXPECT_FALSE(ParseFullDate("024-01-01"));
  EXPECT_FALSE(ParseFullDate("20240-01-01"));
  EXPECT_FALSE(ParseFullDate("2024-02-30"));
  EXPECT_FALSE(ParseFullDate("2024-01-01x"));
  EXPECT_FALSE(ParseFullDate(""));
}

}  // namespace
}  // namespace mirevo
