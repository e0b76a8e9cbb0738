// Window tests hand the windows these dialogs instead of the real save dialog
// and printer (no modal dialog can block a headless test): each test says how
// the save dialog answers and where a printout goes.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <utility>

#include "widgets/report_output.h"

namespace mirevo::testing {

using SaveAnswer = std::function<std::optional<QString>(QWidget* parent, const QString& title, const QString& file_name,
                                                        const QString& filter)>;
using Printout = std::function<void(const QTextEdit* pane)>;

inline SaveAnswer g_save_answer;
inline Printout g_printout;

// How the save dialog answers from now on (nothing: cancelled).
inline void AnswerSaveWith(SaveAnswer answer) { g_save_answer = std::move(answer); }
// Where the printer hands the pane from now on (nothing: nowhere).
inline void PrintInto(Printout printout) { g_printout = std::move(printout); }

// The dialogs to hand a window under test.
inline ReportDialogs TestDialogs() {
  ReportDialogs dialogs;
  dialogs.save = [](QWidget* parent, const QString& title, const QString& file_name,
                    const QString& filter) -> std::optional<QString> {
    if (!g_save_answer) return std::nullopt;
    return g_save_answer(parent, title, file_name, filter);
  };
  dialogs.print = [](const QTextEdit* pane) {
    if (g_printout) g_printout(pane);
  };
  return dialogs;
}

}  // namespace mirevo::testing
