// The program's message boxes.
#pragma once

#include <QString>

#include <functional>

#include "base/gbk.h"

class QWidget;

namespace mirevo {

// The information message box: the message, the title "提示", one OK button and
// the information icon. Every input check uses it.
void ShowInformation(QWidget* parent, const Gbk& message);
void ShowInformation(QWidget* parent, const QString& message);
// The standard error box for an error that reaches a window (database errors,
// conversion errors): the error's text, one OK button, the error icon.
void ShowErrorBox(QWidget* parent, const QString& message);

// Asks before an action that cannot be undone: the question, the title "提示",
// a button with `act` (the action's name) and 取消, which is the default and
// what Esc answers. True when the user chose the action.
bool AskToGoOn(QWidget* parent, const QString& question, const QString& act);

// What shows the boxes of a window and of everything over it. Tests hand a
// window a recorder, so that no modal box blocks them; an empty member is the
// real box.
struct MessageBoxes {
  // An information or error box: kind is "information" or "error".
  std::function<void(const char* kind, const QString& title, const QString& text)> show;
  // A question: answers whether to go on.
  std::function<bool(const QString& question)> ask;
};

// Hands `window` its boxes: a box whose parent is the window, a widget inside
// it or a window opened over it goes through them (the nearest window up the
// parents that was handed boxes decides).
void SetMessageBoxes(QWidget* window, MessageBoxes boxes);

}  // namespace mirevo
