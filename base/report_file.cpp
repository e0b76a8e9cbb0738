#include "base/report_file.h"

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
  for (unsigned char byte : name.bytes())
    if (IsForbiddenNameByte(byte)) return Gbk::Ascii("*.txt");
  return name;
}

std::string SavedFileName(const std::string& chosen) { return chosen + ".txt"; }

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
