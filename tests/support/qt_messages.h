// Window tests record the message boxes instead of showing them (no modal box
// can block a headless test): RecordMessages() at the start of each test.
#pragma once

#include <QString>
#include <QStringList>

#include "widgets/messages.h"

namespace mirevo::testing {

// The messages shown so far, each as "kind:text" (kind: information or error).
inline QStringList g_messages;

inline void RecordMessage(const char* kind, const QString&, const QString& text) {
  g_messages << QString::fromLatin1(kind) + QLatin1Char(':') + text;
}

// Forgets the messages recorded so far and records the ones to come.
inline void RecordMessages() {
  g_messages.clear();
  SetMessageSink(&RecordMessage);
}

}  // namespace mirevo::testing
