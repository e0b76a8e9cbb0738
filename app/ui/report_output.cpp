#include "app/ui/report_output.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextDocument>
#include <QTextEdit>

#include "app/ui/messages.h"
#include "app/ui/qtgbk.h"

namespace mirevo {
namespace {

SaveDialogHook g_save_hook;
PrintHook g_print_hook;

constexpr double kMarginMm = 12.7;
constexpr double kHeaderFooterMm = 6.35;

void PrintDocument(const QTextEdit* pane, QPrinter* printer) {
  std::unique_ptr<QTextDocument> doc(pane->document()->clone());
  doc->setDefaultFont(pane->font());
  doc->print(printer);
}

}  // namespace

void SetSaveDialogHook(SaveDialogHook hook) { g_save_hook = std::move(hook); }
void SetPrintHook(PrintHook hook) { g_print_hook = std::move(hook); }

ReportLines PaneLines(const QTextEdit* pane) {
  ReportLines lines;
  if (pane->toPlainText().isEmpty()) return lines;
  const QStringList text = pane->toPlainText().split(QLatin1Char('\n'));
  for (const QString& line : text) {
    try {
      lines.push_back(ToGbk(line));
    } catch (const GbkError&) {
      // A pane may be edited by hand; what GBK cannot hold is left out.
      QString kept;
      for (QChar ch : line)
        if (!ch.isSurrogate()) kept += ch;
      try {
        lines.push_back(ToGbk(kept));
      } catch (const GbkError&) {
        lines.push_back(Gbk());
      }
    }
  }
  return lines;
}

namespace {

// Where the save dialog opens: the user's documents folder, else the home folder.
QString SaveFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
  return QDir::homePath();
}

// Names the dialog would not save as typed: a double quote makes it read a list
// of names, and * or ? are patterns, not names.
bool IsUnsafeFileName(const QString& name) {
  return name.contains(QLatin1Char('"')) || name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
}

QString UnsafeNameMessage() { return QStringLiteral("文件名中不能有双引号、星号或问号（\" * ?），请换一个文件名。"); }

// The save dialog checks the name as the user typed it; Qt's dialog would read
// only the quoted part of a name with a double quote.
class SaveDialog : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;
  void accept() override {
    const auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (edit && IsUnsafeFileName(edit->text())) {
      ShowInformation(this, UnsafeNameMessage());
      return;
    }
    QFileDialog::accept();
  }
};

// Writes the bytes to `target` and to nothing else: QSaveFile writes a uniquely
// named file beside it and renames that over the target, or writes the file in
// place where the folder is read-only but the file is not. Returns an empty text,
// or why the file was not saved.
QString WriteReport(const QString& target, const std::string& bytes) {
  const QFileInfo info(target);
  if (!info.absoluteDir().exists()) return QStringLiteral("文件夹不存在");
  if (info.isDir()) return QStringLiteral("已有同名的文件夹");
  // Judged by the file's mode, so that a read-only file stays unchanged for every user.
  if (info.exists() && !(info.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther)))
    return QStringLiteral("文件是只读的");
  QSaveFile file(target);
  file.setDirectWriteFallback(true);
  if (!file.open(QIODevice::WriteOnly))
    return info.exists() ? QStringLiteral("没有改写这个文件的权限") : QStringLiteral("没有在这个文件夹中建立文件的权限");
  const auto size = static_cast<qint64>(bytes.size());
  // The buffered bytes are flushed and checked before the commit: Qt 6.4's commit
  // renames the file over the target even when its last write failed (a full
  // disk), which would leave an empty file in place of the old one.
  if (file.write(bytes.data(), size) != size || !file.flush() || file.error() != QFileDevice::NoError) {
    file.cancelWriting();
    return QStringLiteral("写入失败，磁盘可能已满");
  }
  if (!file.commit()) return QStringLiteral("写入失败，磁盘可能已满");
  return {};
}

}  // namespace

void SaveReportAsText(QWidget* parent, const QTextEdit* pane, const Gbk& proposed_name) {
  const ReportLines lines = PaneLines(pane);
  if (IsBlankReport(lines)) return;
  const QString title = QStringLiteral("保存");
  const QString filter = QStringLiteral("文本文件 (*.txt)");
  const QString file_name = ToQString(DialogFileName(proposed_name));
  std::optional<QString> chosen;
  if (g_save_hook) {
    chosen = g_save_hook(parent, title, file_name, filter);
  } else {
    SaveDialog dialog(parent, title, SaveFolder(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    // Qt's own dialog everywhere, so that the name saved is the name checked.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    // "*.txt" is a pattern, which the filter already shows: the name starts empty.
    if (!file_name.isEmpty() && !IsUnsafeFileName(file_name)) dialog.selectFile(file_name);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) chosen = dialog.selectedFiles().first();
  }
  if (!chosen || chosen->isEmpty()) return;
  if (IsUnsafeFileName(QFileInfo(*chosen).fileName())) {
    ShowInformation(parent, UnsafeNameMessage());
    return;
  }
  const QString target = *chosen + QStringLiteral(".txt");
  const QString reason = WriteReport(target, ReportFileText(lines));
  if (!reason.isEmpty()) ShowInformation(parent, QStringLiteral("无法保存文件“%1”：%2。").arg(target, reason));
}

void SetupReportPrinter(QPrinter& printer) {
  printer.setPageSize(QPageSize(QPageSize::A4));
  // The header and footer spaces stay empty, so they simply widen the top and
  // bottom margins.
  printer.setPageMargins(QMarginsF(kMarginMm, kMarginMm + kHeaderFooterMm, kMarginMm, kMarginMm + kHeaderFooterMm),
                         QPageLayout::Millimeter);
}

void PrintReport(QWidget* parent, const QTextEdit* pane) {
  if (g_print_hook) return g_print_hook(pane);
  if (QPrinterInfo::defaultPrinter().isNull()) {
    ShowErrorBox(parent, QStringLiteral("没有可用的打印机，无法打印。"));
    return;
  }
  QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
  SetupReportPrinter(printer);
  printer.setCopyCount(1);
  PrintDocument(pane, &printer);
  if (printer.printerState() == QPrinter::Error) ShowErrorBox(parent, QStringLiteral("打印失败。"));
}

void ReportPageSetup(QWidget* parent, const QTextEdit* pane) {
  // Errors of the page setup are not reported (there is nothing the user could do).
  QPrinter printer(QPrinter::HighResolution);
  SetupReportPrinter(printer);
  QDialog dialog(parent);
  dialog.setWindowTitle(QStringLiteral("打印设置"));
  auto* layout = new QHBoxLayout(&dialog);
  auto* page = new QPushButton(QStringLiteral("页面设置..."), &dialog);
  auto* preview = new QPushButton(QStringLiteral("打印预览..."), &dialog);
  auto* print = new QPushButton(QStringLiteral("打印..."), &dialog);
  auto* close = new QPushButton(QStringLiteral("关闭"), &dialog);
  for (auto* b : {page, preview, print, close}) layout->addWidget(b);
  QObject::connect(page, &QPushButton::clicked, &dialog, [&] {
    QPageSetupDialog setup(&printer, &dialog);
    setup.exec();
  });
  QObject::connect(preview, &QPushButton::clicked, &dialog, [&] {
    QPrintPreviewDialog pd(&printer, &dialog);
    QObject::connect(&pd, &QPrintPreviewDialog::paintRequested, &pd, [&](QPrinter* p) { PrintDocument(pane, p); });
    pd.exec();
  });
  QObject::connect(print, &QPushButton::clicked, &dialog, [&] {
    QPrintDialog pd(&printer, &dialog);
    if (pd.exec() == QDialog::Accepted) PrintDocument(pane, &printer);
  });
  QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::accept);
  dialog.exec();
}

void CopyLinesToClipboard(const QStringList& lines) {
  QApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
}

}  // namespace mirevo
