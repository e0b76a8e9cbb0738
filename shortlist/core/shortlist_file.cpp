#include "shortlist/core/shortlist_file.h"

#include <algorithm>

namespace mirevo {
namespace {

// One or two characters of two bytes each.
bool IsNamePart(const Gbk& part) {
  const std::vector<Gbk> chars = CharactersOf(part);
  if (chars.empty() || chars.size() > 2) return false;
  return std::all_of(chars.begin(), chars.end(), [](const Gbk& c) { return c.size() == 2; });
}

}  // namespace

std::string ShortlistFileText(const std::vector<Candidate>& names) {
  std::string text = std::string(kShortlistFileHeader) + "\n";
  for (const Candidate& n : names) text += n.surname.ToUtf8() + "\t" + n.given.ToUtf8() + "\n";
  return text;
}

std::optional<std::vector<Candidate>> ReadShortlistFile(const std::string& bytes) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < bytes.size();) {
    std::size_t end = bytes.find('\n', at);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    at = end + 1;
  }
  if (lines.empty() || lines.front() != kShortlistFileHeader) return std::nullopt;
  std::vector<Candidate> names;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos || line.find('\t', tab + 1) != std::string::npos) return std::nullopt;
    Candidate name;
    try {
      name = Candidate{Gbk::FromUtf8(line.substr(0, tab)), Gbk::FromUtf8(line.substr(tab + 1))};
    } catch (const GbkError&) {
      return std::nullopt;  // not UTF-8, or a character GBK cannot hold
    }
    if (!IsNamePart(name.surname) || !IsNamePart(name.given)) return std::nullopt;
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
  }
  return names;
}

}  // namespace mirevo
