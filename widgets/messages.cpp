#include "widgets/messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "widgets/qtgbk.h"

namespace mirevo {
namespace {
MessageSink g_sink = nullptr;
QuestionSink g_question_sink = nullptr;
}  // namespace

void SetMessageSink(MessageSink sink) { g_sink = sink; }
void SetQuestionSink(QuestionSink sink) { g_question_sink = sink; }

bool AskToGoOn(QWidget* parent, const QString& question, const QString& act) {
  if (g_question_sink) return g_question_sink(question);
  QMessageBox box(QMessageBox::Question, QStringLiteral("提示"), question, QMessageBox::NoButton, parent);
  QPushButton* go_on = box.addButton(act, QMessageBox::AcceptRole);
  QPushButton* cancel = box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole);
  box.setDefaultButton(cancel);
  box.setEscapeButton(cancel);
  box.exec();
  return box.clickedButton() == go_on;
}

void ShowInformation(QWidget* parent, const Gbk& message) { ShowInformation(parent, ToQString(message)); }

void ShowInformation(QWidget* parent, const QString& message) {
  const QString title = QStringLiteral("提示");
  if (g_sink) return g_sink("information", title, message);
  QMessageBox::information(parent, title, message, QMessageBox::Ok);
}

void ShowErrorBox(QWidget* parent, const QString& message) {
  const QString title =
      QApplication::applicationName().isEmpty() ? QStringLiteral("Mirevo") : QApplication::applicationName();
  if (g_sink) return g_sink("error", title, message);
  QMessageBox::critical(parent, title, message, QMessageBox::Ok);
}

}  // namespace mirevo
