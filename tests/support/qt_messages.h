// Window tests record the message boxes instead of showing them (no modal box
// can block a headless test): RecordMessages() at the start of each test.
#pragma once

#include <QString>
#include <QStringList>

#include "widgets/messages.h"

namespace mirevo::testing {

// The messages shown so far, each as "kind:text" (kind: information, error or question).
inline QStringList g_messages;

inline void RecordMessage(const char* kind, const QString&, const QString& text) {
  g_messages << QString::fromLatin1(kind) + QLatin1Char(':') + text;
}

// How recorded questions are answered (true: go on), and the recorder, which
// notes each question as "question:text".
inline bool g_answer = false;
inline bool RecordQuestion(const QString& question) {
  g_messages << QStringLiteral("question:") + question;
  return g_answer;
}

// Forgets the messages recorded so far and records the ones to come; questions
// are answered with 取消 until a test sets g_answer.
inline void RecordMessages() {
  g_messages.clear();
  g_answer = false;
  SetMessageSink(&RecordMessage);
  SetQuestionSink(&RecordQuestion);
}

}  // namespace mirevo::testing
