#include "base/json.h"

#include <gtest/gtest.h>

#include <limits>

namespace mirevo {
namespace {

TEST(Json, WritesNestedValuesInOrder) {
  Json j = Json::Object();
  j.Set("name", Json::Text(GBK("张伟明")))
      .Set("score", Json::Number(92.5))
      .Set("strokes", Json::Array().Push(Json::Number(11)).Push(Json::Number(6)))
      .Set("none", Json())
      .Set("ok", Json::Bool(true))
      .Set("empty", Json::Object())
      .Set("score", Json::Number(84));  // replaced in place
  EXPECT_EQ(j.Dump(0), R"({"name": "张伟明", "score": 84, "strokes": [11, 6], "none": null, "ok": true, "empty": {}})");
  EXPECT_EQ(Json::Array().Push(Json::Object().Set("a", Json::Number(1))).Dump(2), "[\n  {\n    \"a\": 1\n  }\n]");
}

TEST(Json, EscapesWhatJsonMust) {
  EXPECT_EQ(Json::Text(std::string("a\"b\\c\nd\te\x01")).Dump(), R"("a\"b\\c\nd\te\u0001")");
  EXPECT_EQ(Json::Number(std::numeric_limits<double>::quiet_NaN()).Dump(), "null");
  EXPECT_EQ(Json::Number(-1).Dump(), "-1");
}

}  // namespace
}  // namespace mirevo
