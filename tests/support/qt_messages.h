// Window tests record the message boxes instead of showing them (no modal box
// can block a headless test): RecordMessages() at the start of each test, and
// each window made by the test handed RecordedBoxes() (SetMessageBoxes, or the
// boxes of its seams).
#pragma once

#include <QString>
#include <QStringList>

#include "widgets/messages.h"

namespace mirevo::testing {

// The messages shown so far, each as "kind:text" (kind: information, error or question).
inline QStringList g_messages;

// How recorded questions are answered (true: go on).
inline bool g_answer = false;

// Boxes that note each message as "kind:text" and each question as
// "question:text", answered with g_answer.
inline MessageBoxes RecordedBoxes() {
  MessageBoxes boxes;
  boxes.show = [](const char* kind, const QString&, const QString& text) {
    g_messages << QString::fromLatin1(kind) + QLatin1Char(':') + text;
  };
  boxes.ask = [](const QString& question) {
    g_messages << QStringLiteral("question:") + question;
    return g_answer;
  };
  return boxes;
}

// A window's seams (its struct with a member `boxes`) with the recording boxes.
template <class Seams>
Seams WithRecordedBoxes(Seams seams = {}) {
  seams.boxes = RecordedBoxes();
  return seams;
}

// Forgets the messages recorded so far; questions are answered with 取消 until
// a test sets g_answer.
inline void RecordMessages() {
  g_messages.clear();
  g_answer = false;
}

}  // namespace mirevo::testing
