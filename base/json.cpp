#include "base/json.h"

#include <cmath>
#include <cstdio>

namespace mirevo {
namespace {

void Quoted(std::string& out, const std::string& utf8) {
  out += '"';
  for (unsigned char c : utf8) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
}

}  // namespace

Json Json::Object() {
  Json j;
  j.kind_ = Kind::kObject;
  return j;
}

Json Json::Array() {
  Json j;
  j.kind_ = Kind::kArray;
  return j;
}

Json Json::Text(const Gbk& text) { return Text(text.ToUtf8()); }

Json Json::Text(const std::string& utf8) {
  Json j;
  j.kind_ = Kind::kText;
  j.text_ = utf8;
  return j;
}

Json Json::Number(double value) {
  Json j;
  j.kind_ = Kind::kNumber;
  j.number_ = value;
  return j;
}

Json Json::Bool(bool value) {
  Json j;
  j.kind_ = Kind::kBool;
  j.flag_ = value;
  return j;
}

Json Json::Texts(const std::vector<Gbk>& texts) {
  Json a = Array();
  for (const Gbk& t : texts) a.Push(Text(t));
  return a;
}

Json& Json::Set(const std::string& key, Json value) {
  for (auto& [k, v] : members_)
    if (k == key) {
      v = std::move(value);
      return *this;
    }
  members_.emplace_back(key, std::move(value));
  return *this;
}

Json& Json::Push(Json value) {
  members_.emplace_back(std::string(), std::move(value));
  return *this;
}

std::string Json::Dump(int indent) const {
  std::string out;
  DumpTo(out, indent, 0);
  return out;
}

void Json::DumpTo(std::string& out, int indent, int level) const {
  switch (kind_) {
    case Kind::kNull: out += "null"; return;
    case Kind::kBool: out += flag_ ? "true" : "false"; return;
    case Kind::kNumber:
      // JSON has no NaN or infinity.
      out += std::isfinite(number_) ? FormatReal(number_) : "null";
      return;
    case Kind::kText: Quoted(out, text_); return;
    case Kind::kArray:
    case Kind::kObject: break;
  }
  const bool object = kind_ == Kind::kObject;
  out += object ? '{' : '[';
  if (members_.empty()) {
    out += object ? '}' : ']';
    return;
  }
  const std::string pad = indent > 0 ? "\n" + std::string(static_cast<std::size_t>(indent * (level + 1)), ' ') : "";
  bool first = true;
  for (const auto& [key, value] : members_) {
    if (!first) out += indent > 0 ? "," : ", ";
    first = false;
    out += pad;
    if (object) {
      Quoted(out, key);
      out += ": ";
    }
    value.DumpTo(out, indent, level + 1);
  }
  if (indent > 0) out += "\n" + std::string(static_cast<std::size_t>(indent * level), ' ');
  out += object ? '}' : ']';
}

}  // namespace mirevo
