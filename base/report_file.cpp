#include "base/report_file.h"

#include <cctype>

namespace mirevo {

bool IsForbiddenNameByte(unsigned char byte) {
  switch (byte) {
    case '*':
    case '/':
    case '<':
    case '>':
    case '?':
    case '\\':
    case '|': return true;
    default: return false;
  }
}

Gbk DialogFileName(const Gbk& proposed) {
  Gbk name = proposed.Trimmed();
  for (const Gbk& c : CharactersOf(name))
    if (c.size() == 1 && IsForbiddenNameByte(static_cast<unsigned char>(c.bytes()[0]))) return Gbk::Ascii("*.txt");
  return name;
}

std::string SavedFileName(const std::string& chosen) {
  const std::string suffix = ".txt";
  if (chosen.size() > suffix.size()) {
    std::string tail = chosen.substr(chosen.size() - suffix.size());
    for (char& ch : tail) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (tail == suffix) return chosen;
  }
  return chosen + suffix;
}

bool IsBlankReport(const ReportLines& lines) {
  for (const Gbk& line : lines)
    if (!line.Trimmed().empty()) return false;
  return true;
}

std::string ReportFileText(const ReportLines& lines) {
  std::string text;
  for (const Gbk& line : lines) {
    text += line.bytes();
    text += "\r\n";
  }
  return text;
}

}  // namespace mirevo
