// A run of the main window's workbench, as the tests that drive it start and await it.
#pragma once

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "app/main_window.h"
#include "naming/ui/naming_workbench.h"

namespace mirevo::testing {

// Surname 张, typed and left as a user leaves the field; every name of the run
// goes into the high-score list (threshold 10).
inline void EnterZhangEveryNameHighScoring(WorkbenchControls& c) {
  c.Xing->setText(QStringLiteral("张"));
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QCoreApplication::sendEvent(c.Xing, &out);
  c.Sorcss->setText(QStringLiteral("10"));
}

// Clicks 立即取名 and waits for the run to end.
inline void RunToEnd(TFrmZiveda& w) {
  QSignalSpy ended(w.naming(), &NamingWorkbench::RunEnded);
  w.controls().Button1->click();
  QVERIFY(ended.wait(20000));
}

}  // namespace mirevo::testing
