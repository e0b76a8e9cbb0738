// Every reference file damaged in every way, against the windows that read it
// (offscreen): the cause is said once in the information box, and no score,
// chart, note or list of names made without the data is shown.
#include <sqlite3.h>
#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <filesystem>
#include <functional>
#include <random>

#include "analysis/ui/analysis_window.h"
#include "app/main_window.h"
#include "app/picture_button.h"
#include "data/core/refdb.h"
#include "naming/ui/naming_workbench.h"
#include "naming/ui/workbench_controls.h"
#include "readings/ui/note_window.h"
#include "tests/support/fixture_db.h"
#include "tests/support/qt_messages.h"
#include "widgets/messages.h"

using namespace mirevo;
namespace fs = std::filesystem;
using mirevo::testing::g_messages;

namespace {

const char* kFiles[] = {"Dazezed.dll", "KelFile.dll", "KelBirth.dll", "dream.dll", "Tgcode.dll"};
const char* kKinds[] = {"missing",   "empty",         "cut short",     "random bytes",
                        "directory", "table dropped", "column renamed"};

// The table and column each file's window reads first among those it needs.
struct Target {
  const char* table;
  const char* column;
};
Target TargetOf(const QString& file) {
  if (file == QLatin1String("Dazezed.dll")) return {"word", "bh"};
  if (file == QLatin1String("KelFile.dll")) return {"\"81\"", "yy"};
  if (file == QLatin1String("KelBirth.dll")) return {"Noter", "content"};
  if (file == QLatin1String("dream.dll")) return {"chenggu1", "weight"};
  return {"hzwh", "wh"};
}

void Exec(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

// A data folder with the built files, `file` a damaged copy.
class DamagedFolder {
 public:
  DamagedFolder(const char* file, const QString& kind) {
    for (const char* f : kFiles)
      if (std::string(f) != file) fs::create_symlink(testing::BinFolder() / f, tmp_ / f);
    path_ = tmp_ / file;
    fs::copy_file(testing::BinFolder() / file, path_);
    const auto size = fs::file_size(path_);
    const Target t = TargetOf(QString::fromLatin1(file));
    if (kind == QLatin1String("missing")) {
      fs::remove(path_);
    } else if (kind == QLatin1String("empty")) {
      fs::resize_file(path_, 0);
    } else if (kind == QLatin1String("cut short")) {
      fs::resize_file(path_, size / 2 / 4096 * 4096);
    } else if (kind == QLatin1String("random bytes")) {
      std::mt19937 random(11);
      std::string bytes(size, '\0');
      for (char& b : bytes) b = static_cast<char>(random());
      testing::WriteFile(path_, bytes);
    } else if (kind == QLatin1String("directory")) {
      fs::remove(path_);
      fs::create_directory(path_);
    } else if (kind == QLatin1String("table dropped")) {
      Exec(path_, std::string("DROP TABLE ") + t.table);
    } else if (kind == QLatin1String("column renamed")) {
      Exec(path_, std::string("ALTER TABLE ") + t.table + " RENAME COLUMN " + t.column + " TO " + t.column + "_gone");
    }
    SetDataFolder(tmp_.path());
  }
  QString path() const { return QString::fromStdString(path_.string()); }

 private:
  testing::TempFolder tmp_;
  fs::path path_;
};

void Leave(QWidget* w) {
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QCoreApplication::sendEvent(w, &out);
}

int OpenNotes() {
  int n = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<TFrmNote*>(w) && w->isVisible()) ++n;
  return n;
}

QStringList Information() {
  QStringList info;
  for (const QString& m : g_messages)
    if (m.startsWith(QStringLiteral("information:"))) info << m;
  return info;
}

}  // namespace

class DataFaultsWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void init() { mirevo::testing::RecordMessages(); }
  void cleanup() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<TFrmNote*>(w)) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SetDataFolder(testing::BinFolder());
  }

  void eachDamagedFileIsSaidInItsWindows_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("kind");
    for (const char* file : kFiles)
      for (const char* kind : kKinds)
        QTest::newRow((std::string(file) + " " + kind).c_str())
            << QString::fromLatin1(file) << QString::fromLatin1(kind);
  }

  void eachDamagedFileIsSaidInItsWindows() {
    QFETCH(QString, file);
    QFETCH(QString, kind);
    const DamagedFolder folder(file.toLatin1().constData(), kind);
    // Each action: exactly one information box naming the damaged file.
    auto said_once = [&](const char* action) {
      const QStringList info = Information();
      QVERIFY2(info.size() == 1 && info[0].contains(folder.path()),
               qPrintable(QString::fromLatin1(action) + QStringLiteral(": ") + g_messages.join(QStringLiteral(" | "))));
      g_messages.clear();
    };

    if (file == QLatin1String("Dazezed.dll")) {
      TFrmZiveda w(nullptr, testing::WithRecordedBoxes<ProgramSeams>());
      g_messages.clear();  // the start-up box for a file that cannot be opened stays as it is
      WorkbenchControls& c = w.controls();
      c.Xing->setText(QStringLiteral("张"));
      Leave(c.Xing);
      said_once("stroke plans");
      c.Button1->click();
      said_once("立即取名");
      QVERIFY(!w.naming()->Busy());
      QVERIFY2(c.Progress->text().startsWith(QStringLiteral("取名中断：")), qPrintable(c.Progress->text()));
      QVERIFY(c.Progress->text().contains(folder.path()));
    }
    if (file == QLatin1String("Dazezed.dll") || file == QLatin1String("KelFile.dll")) {
      TFrmmain analysis(nullptr, testing::WithRecordedBoxes<AnalysisWindowSeams>());
      AnalysisHandOver h;
      h.surname = QStringLiteral("张");
      h.given = QStringLiteral("伟明");
      h.year = QStringLiteral("1980");
      h.month = QStringLiteral("1");
      h.day = QStringLiteral("1");
      h.hour = QStringLiteral("子 0");
      h.minute = QStringLiteral("0");
      analysis.SetInputs(h);
      analysis.RzButton1->click();
      said_once("姓名分析");
      QVERIFY(!analysis.RzMemo1->toPlainText().contains(QStringLiteral("综合评分")));
    }
    if (file == QLatin1String("KelBirth.dll")) {
      QWidget owner;
      SetMessageBoxes(&owner, testing::RecordedBoxes());
      QCOMPARE(ShowNote(Gbk::Ascii("XM016"), &owner), nullptr);
      said_once("note");
      QCOMPARE(OpenNotes(), 0);
    }
    if (file == QLatin1String("dream.dll") || file == QLatin1String("Tgcode.dll")) {
      TFrmZiveda w(nullptr, testing::WithRecordedBoxes<ProgramSeams>());
      w.controls().Xing->setText(QStringLiteral("张"));
      g_messages.clear();
      QTest::mouseClick(w.picture("Image2"), Qt::LeftButton);
      said_once("chart");
      QVERIFY(!w.controls().REbazi->toPlainText().contains(QStringLiteral("喜用神")));
      QCOMPARE(OpenNotes(), 0);
    }
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  DataFaultsWindowTest t;
  return QTest::qExec(&t, argc, argv);
}

#include "data_faults_window_test.moc"
