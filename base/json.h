// A small JSON value for the machine-readable output of the command line (the
// analysis, the chart, the shortlist): objects keep their keys in the order they
// were set; texts are GBK inside and UTF-8 out.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/gbk.h"

namespace mirevo {

class Json {
 public:
  Json() = default;  // null
  static Json Object();
  static Json Array();
  static Json Text(const Gbk& text);
  static Json Text(const std::string& utf8);
  static Json Number(double value);
  static Json Bool(bool value);
  // An array of the texts.
  static Json Texts(const std::vector<Gbk>& texts);

  // Object: sets `key` (appended, or replaced when present). Returns *this.
  Json& Set(const std::string& key, Json value);
  // Array: appends. Returns *this.
  Json& Push(Json value);

  // The text with two blanks of indent per level (0: all on one line).
  std::string Dump(int indent = 2) const;

 private:
  enum class Kind { kNull, kBool, kNumber, kText, kArray, kObject };
  void DumpTo(std::string& out, int indent, int level) const;
  Kind kind_ = Kind::kNull;
  bool flag_ = false;
  double number_ = 0;
  std::string text_;                                   // UTF-8
  std::vector<std::pair<std::string, Json>> members_;  // arrays use the values only
};

}  // namespace mirevo
