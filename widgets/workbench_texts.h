// The workbench's birth inputs exactly as its controls show them: the plain
// values the main window hands to the windows it opens.
#pragma once

#include <QString>

namespace mirevo {

struct WorkbenchTexts {
  QString surname;  // the 姓 text as typed, not trimmed
  QString sex;      // 男 or 女
  QString year;
  QString month;
  QString day;
  QString hour;  // hour item, e.g. "子 0"
  QString minute;
  int calendar_index = 0;  // 0 公历, 1 农历
};

// What the analysis window is handed: the workbench's texts as its controls show
// them, with the surname and the sex trimmed, and the given name.
struct AnalysisHandOver : WorkbenchTexts {
  QString given;  // empty when none
};

}  // namespace mirevo
