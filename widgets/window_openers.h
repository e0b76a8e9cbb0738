// How a window opens another subsystem's window without knowing it: the program
// (app/) hands it one of these functions, and the window calls it with plain
// values. Tests hand over their own to see what would be opened.
#pragma once

#include <QString>
#include <functional>

#include "widgets/workbench_texts.h"

class QWidget;

namespace mirevo {

// Opens the name analysis window with these inputs, over `parent`.
using AnalysisOpener = std::function<void(QWidget* parent, const AnalysisHandOver& inputs)>;

// Opens a new note window showing `text` under `caption`.
using TextNoteOpener = std::function<void(const QString& text, const QString& caption)>;

}  // namespace mirevo
