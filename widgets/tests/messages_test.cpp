// The message boxes handed to a window: which boxes a message over a widget
// goes through.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QtTest>

#include "widgets/messages.h"

namespace mirevo {
namespace {

// Boxes that note "name kind title text" (a question: "name question text")
// and answer questions with `answer`.
MessageBoxes Recorder(QStringList& into, const QString& name, bool answer = true) {
  MessageBoxes boxes;
  boxes.show = [&into, name](const char* kind, const QString& title, const QString& text) {
    into << name + QLatin1Char(' ') + QString::fromLatin1(kind) + QLatin1Char(' ') + title + QLatin1Char(' ') + text;
  };
  boxes.ask = [&into, name, answer](const QString& question) {
    into << name + QStringLiteral(" question ") + question;
    return answer;
  };
  return boxes;
}

}  // namespace

class MessagesTest : public QObject {
  Q_OBJECT
 private slots:
  void aWindowsBoxesServeEverythingInsideAndOverIt() {
    QStringList said;
    QWidget window;
    SetMessageBoxes(&window, Recorder(said, QStringLiteral("main")));
    auto* field = new QLineEdit(&window);
    QDialog over(&window);
    auto* inside_over = new QLineEdit(&over);
    ShowInformation(field, QStringLiteral("一"));
    ShowInformation(&over, GBK("二"));
    ShowErrorBox(inside_over, QStringLiteral("三"));
    QVERIFY(AskToGoOn(&window, QStringLiteral("四？"), QStringLiteral("清空")));
    const QString error_title =
        QApplication::applicationName().isEmpty() ? QStringLiteral("Mirevo") : QApplication::applicationName();
    QCOMPARE(said, (QStringList{QStringLiteral("main information 提示 一"), QStringLiteral("main information 提示 二"),
                                QStringLiteral("main error ") + error_title + QStringLiteral(" 三"),
                                QStringLiteral("main question 四？")}));
  }

  void theNearestWindowWithBoxesDecides() {
    QStringList said;
    QWidget window;
    SetMessageBoxes(&window, Recorder(said, QStringLiteral("main")));
    QDialog over(&window);
    SetMessageBoxes(&over, Recorder(said, QStringLiteral("over"), false));
    ShowInformation(new QLineEdit(&over), QStringLiteral("一"));
    QVERIFY(!AskToGoOn(&over, QStringLiteral("二？"), QStringLiteral("删除")));
    ShowInformation(&window, QStringLiteral("三"));
    QCOMPARE(said, (QStringList{QStringLiteral("over information 提示 一"), QStringLiteral("over question 二？"),
                                QStringLiteral("main information 提示 三")}));
  }

  void newBoxesReplaceTheOldOnes() {
    QStringList first, second;
    QWidget window;
    SetMessageBoxes(&window, Recorder(first, QStringLiteral("first")));
    SetMessageBoxes(&window, Recorder(second, QStringLiteral("second")));
    ShowInformation(&window, QStringLiteral("一"));
    QVERIFY(first.isEmpty());
    QCOMPARE(second, QStringList{QStringLiteral("second information 提示 一")});
  }
};

}  // namespace mirevo

QTEST_MAIN(mirevo::MessagesTest)
#include "messages_test.moc"
