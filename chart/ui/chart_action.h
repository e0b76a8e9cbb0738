// The chart picture button: the eight-characters chart of the workbench's birth
// data, written into REbazi and shown in a new note window.
#pragma once

#include <functional>

#include "base/datetime.h"
#include "chart/core/chart_data.h"
#include "widgets/window_openers.h"
#include "widgets/workbench_texts.h"

class QTextEdit;
class QWidget;

namespace mirevo {

// Charts the inputs into `REbazi` (the workbench's hidden pane) and shows it with
// `show_note` (a new note window). A refused input is said in the information
// box, and `focus_surname` runs when the surname is the input to correct.
// `options`: 真太阳时 and 子时 as chosen in the birth row (off by default);
// `today`: the day the age is counted from (empty: Today()).
void PrintChart(QWidget* window, const WorkbenchTexts& inputs, QTextEdit* REbazi,
                const std::function<void()>& focus_surname, const TextNoteOpener& show_note,
                const ChartOptions& options = {}, const DayClock& today = {});

}  // namespace mirevo
