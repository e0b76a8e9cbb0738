// Window tests type into the date and time boxes as a user does.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace mirevo::testing {

// Types `typed` into the editable box and leaves it with Tab: the text must stay
// as typed, before and after the box loses the focus.
inline void CheckTypedTextStays(QComboBox* box, const char* typed) {
  box->setFocus();
  box->lineEdit()->clear();
  QTest::keyClicks(box->lineEdit(), QString::fromLatin1(typed));
  QCOMPARE(box->currentText(), QString::fromLatin1(typed));
  QTest::keyClick(box->lineEdit(), Qt::Key_Tab);
  QCOMPARE(box->currentText(), QString::fromLatin1(typed));
}

}  // namespace mirevo::testing
