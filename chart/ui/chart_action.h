// The chart picture button: the eight-characters chart of the workbench's birth
// data, written into REbazi and shown in a new note window.
#pragma once

#include <QString>
#include <functional>

class QTextEdit;
class QWidget;

namespace mirevo {

// The workbench's inputs, exactly as its controls show them.
struct ChartHandOver {
  QString surname;  // the 姓 text as typed
  QString year;
  QString month;
  QString day;
  QString hour;     // hour item, e.g. "子 0"
  QString minute;
  QString sex;      // 男 or 女
  int calendar_index = 0;  // 0 公历, 1 农历
};

// Charts the inputs into `REbazi` (the workbench's hidden pane) and shows it in a
// new note window. A refused input is said in the information box, and
// `focus_surname` runs when the surname is the input to correct.
void PrintChart(QWidget* window, const ChartHandOver& inputs, QTextEdit* REbazi,
                const std::function<void()>& focus_surname);

}  // namespace mirevo
