#include "widgets/messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "widgets/qtgbk.h"

namespace mirevo {
namespace {

// The boxes handed to a window, kept as a child of it (and so gone with it).
class BoxesHolder : public QObject {
 public:
  BoxesHolder(QObject* window, MessageBoxes boxes) : QObject(window), boxes_(std::move(boxes)) {
    setObjectName(QStringLiteral("mirevo_message_boxes"));
  }
  const MessageBoxes& boxes() const { return boxes_; }

 private:
  MessageBoxes boxes_;
};

BoxesHolder* HolderOf(const QObject* object) {
  for (QObject* child : object->children())
    if (child->objectName() == QLatin1String("mirevo_message_boxes")) return static_cast<BoxesHolder*>(child);
  return nullptr;
}

// The boxes of the nearest window up from `parent` that was handed some; none
// when no window was.
const MessageBoxes* BoxesOver(const QObject* parent) {
  for (const QObject* o = parent; o; o = o->parent())
    if (const BoxesHolder* holder = HolderOf(o)) return &holder->boxes();
  return nullptr;
}

}  // namespace

void SetMessageBoxes(QWidget* window, MessageBoxes boxes) {
  delete HolderOf(window);
  new BoxesHolder(window, std::move(boxes));
}

bool AskToGoOn(QWidget* parent, const QString& question, const QString& act) {
  if (const MessageBoxes* boxes = BoxesOver(parent); boxes && boxes->ask) return boxes->ask(question);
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
  if (const MessageBoxes* boxes = BoxesOver(parent); boxes && boxes->show)
    return boxes->show("information", title, message);
  QMessageBox::information(parent, title, message, QMessageBox::Ok);
}

void ShowErrorBox(QWidget* parent, const QString& message) {
  const QString title =
      QApplication::applicationName().isEmpty() ? QStringLiteral("Mirevo") : QApplication::applicationName();
  if (const MessageBoxes* boxes = BoxesOver(parent); boxes && boxes->show) return boxes->show("error", title, message);
  QMessageBox::critical(parent, title, message, QMessageBox::Ok);
}

}  // namespace mirevo
