// The main window's controls read into the plain values it hands to the naming
// handlers and to the windows it opens. Only the program reads these controls.
#pragma once

#include <QString>
#include <optional>

#include "base/birth_moment.h"
#include "naming/core/workbench_inputs.h"
#include "naming/ui/workbench_controls.h"
#include "widgets/workbench_texts.h"

class QWidget;

namespace mirevo {

// The birth inputs exactly as the controls show them.
WorkbenchTexts TextsOfWorkbench(const WorkbenchControls& controls);
// As the analysis window takes them, with `given` as the given name (empty when none).
AnalysisHandOver HandOverFromWorkbench(const WorkbenchControls& controls, const QString& given = QString());
// The birth data as the workbench shows them now; std::nullopt when a text is
// nothing GBK can hold.
std::optional<BirthMoment> BirthFromWorkbench(const WorkbenchControls& controls);
// The inputs of the stroke plans and of a run (texts trimmed, in GBK);
// std::nullopt, after the message over `window`, when a text cannot be held in GBK.
std::optional<WorkbenchInputs> WorkbenchInputsOf(QWidget* window, const WorkbenchControls& controls);

}  // namespace mirevo
