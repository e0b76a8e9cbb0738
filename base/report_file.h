// Reports are lists of GBK lines. This is how such a report becomes a text file.
#pragma once

#include <string>
#include <vector>

#include "base/gbk.h"

namespace mirevo {

using ReportLines = std::vector<Gbk>;

// Bytes that may not stand in a proposed file name: * / < > ? \ |
bool IsForbiddenNameByte(unsigned char byte);

// The file name to put into the save dialog for a proposed name: the name with
// surrounding blanks removed, or "*.txt" when one of its characters is a
// forbidden one. The name is read character by character: the second byte of a
// double-byte character is no character of its own (東 and 瑋 end in the byte
// of "|", and 王瑋東 is a fine file name).
Gbk DialogFileName(const Gbk& proposed);

// The file that is written for the name the user chose: ".txt" is appended
// unless the name already ends in it (in any case: 张三.TXT stays).
std::string SavedFileName(const std::string& chosen);

// True when every line is blank (nothing worth saving).
bool IsBlankReport(const ReportLines& lines);

// The bytes of the saved file: the lines as GBK text, each followed by CR LF.
std::string ReportFileText(const ReportLines& lines);

}  // namespace mirevo
