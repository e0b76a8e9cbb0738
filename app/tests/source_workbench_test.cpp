// The workbench box "只取有出处的名字" and the source shown with a high-score name.
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <QToolTip>

#include "app/main_window.h"
#include "app/startup.h"
#include "app/tests/workbench_layout.h"
#include "app/tests/workbench_run.h"
#include "data/tests/source_fixture.h"
#include "naming/tests/naming_fixture.h"
#include "naming/ui/name_list_model.h"
#include "naming/ui/naming_workbench.h"
#include "tests/support/fixture_db.h"
#include "tests/support/qt_messages.h"
#include "widgets/messages.h"

using namespace mirevo;

// The meanings (字义) of two characters of the fixture.
const char* const kMeanings =
    "INSERT INTO ziyi VALUES ('明','明亮，明白');"
    "INSERT INTO ziyi VALUES ('亮','明亮，光明');";

class SourceWorkbenchTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    mirevo::testing::RecordMessages();
    tmp_ = std::make_unique<testing::TempFolder>();
    testing::WriteDatabase(*tmp_ / "Dazezed.dll",
                           testing::NamingFixtureSql() + testing::SourceFixtureSql() + kMeanings);
    SetDataFolder(tmp_->path());
  }

  void theBoxStartsUncheckedAndCoversNoOtherControl() {
    TFrmZiveda w(nullptr, testing::WithRecordedBoxes<ProgramSeams>());
    QCheckBox* box = w.findChild<QCheckBox*>(QStringLiteral("CBchuchu"));
    QVERIFY(box);
    QCOMPARE(box, w.controls().CBchuchu);
    QCOMPARE(box->text(), QStringLiteral("只取有出处的名字"));
    QVERIFY(!box->isChecked());
    const QString fault = testing::PlacementFault(w, *box);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
  }

  void checkedRunsListOnlyNamesWithASource() {
    TFrmZiveda w(nullptr, testing::WithRecordedBoxes<ProgramSeams>());
    WorkbenchControls& c = w.controls();
    testing::EnterZhangEveryNameHighScoring(c);
    testing::RunToEnd(w);
    const QStringList all = w.naming()->high_scores()->Lines();
    QVERIFY(all.size() > 4);

    c.CBchuchu->click();
    testing::RunToEnd(w);
    QCOMPARE(w.naming()->high_scores()->Lines(), QStringList{QStringLiteral("张明亮(90分)")});
    c.CBsex->setCurrentIndex(1);
    testing::RunToEnd(w);
    QCOMPARE(w.naming()->high_scores()->Lines(), QStringList{QStringLiteral("张佳美(90分)")});
    c.CBchuchu->click();
    c.CBsex->setCurrentIndex(0);
    testing::RunToEnd(w);
    QCOMPARE(w.naming()->high_scores()->Lines(), all);
    QVERIFY(mirevo::testing::g_messages.isEmpty());
  }

  void theToolTipOfAListedNameIsWhatItsCharactersMeanAndItsLine() {
    TFrmZiveda w(nullptr, testing::WithRecordedBoxes<ProgramSeams>());
    WorkbenchControls& c = w.controls();
    testing::EnterZhangEveryNameHighScoring(c);
    testing::RunToEnd(w);
    const QAbstractItemModel* model = c.ListBox1->model();
    auto tip_of = [&](const QString& name) {
      for (int row = 0; row < model->rowCount(); ++row)
        if (model->data(model->index(row, 0)).toString() == name)
          return model->data(model->index(row, 0), Qt::ToolTipRole).toString();
      return QStringLiteral("not listed");
    };
    const QString line = QStringLiteral(
        "明：明亮，明白\n亮：明亮，光明\n"
        "明月照高楼，流光正徘徊，天【明亮】。\n——《唐诗三百首·七哀》曹植");
    QCOMPARE(tip_of(QStringLiteral("张明亮(90分)")), line);
    QCOMPARE(tip_of(QStringLiteral("张明信(90分)")), QStringLiteral("明：明亮，明白"));  // 信 has no meaning here
    QCOMPARE(tip_of(QStringLiteral("张武安(76分)")), QString());
    // The list keeps the surname of its run when the surname field changes.
    c.Xing->setText(QStringLiteral("欧阳"));
    QCOMPARE(tip_of(QStringLiteral("张明亮(90分)")), line);

    // A name of the all-names pane shows the same tip where the mouse rests.
    c.Xing->setText(QStringLiteral("张"));
    c.MemoSuccess->resize(900, 300);
    const QString pane = c.MemoSuccess->toPlainText();
    const int at = static_cast<int>(pane.indexOf(QStringLiteral("张明亮(90分)")));
    QVERIFY(at >= 0);
    QTextCursor cursor(c.MemoSuccess->document());
    cursor.setPosition(at + 2);
    const QPoint spot = c.MemoSuccess->cursorRect(cursor).center();
    QHelpEvent help(QEvent::ToolTip, spot, c.MemoSuccess->viewport()->mapToGlobal(spot));
    QCoreApplication::sendEvent(c.MemoSuccess->viewport(), &help);
    QCOMPARE(QToolTip::text(), line);
  }

  void withoutTheMeaningTableTheTipSaysSo() {
    testing::WriteDatabase(*tmp_ / "Dazezed.dll",
                           testing::NamingFixtureSql() + testing::SourceFixtureSql() + "DROP TABLE ziyi;");
    TFrmZiveda w(nullptr, testing::WithRecordedBoxes<ProgramSeams>());
    WorkbenchControls& c = w.controls();
    testing::EnterZhangEveryNameHighScoring(c);
    testing::RunToEnd(w);
    const QString tip = c.ListBox1->model()->data(c.ListBox1->model()->index(0, 0), Qt::ToolTipRole).toString();
    QVERIFY2(tip.contains(QStringLiteral("Dazezed.dll")) && tip.contains(QStringLiteral("ziyi")), qPrintable(tip));
  }

  void aDatabaseWithoutSourcesSaysSoInTheToolTipAndWhyACheckedRunEnds() {
    testing::WriteDatabase(*tmp_ / "Dazezed.dll", testing::NamingFixtureSql());
    TFrmZiveda w(nullptr, testing::WithRecordedBoxes<ProgramSeams>());
    WorkbenchControls& c = w.controls();
    testing::EnterZhangEveryNameHighScoring(c);
    testing::RunToEnd(w);
    QVERIFY(w.naming()->high_scores()->size() > 0);
    const QString tip = c.ListBox1->model()->data(c.ListBox1->model()->index(0, 0), Qt::ToolTipRole).toString();
    QVERIFY2(tip.contains(QStringLiteral("Dazezed.dll")) && tip.contains(QStringLiteral("source_name")),
             qPrintable(tip));
    c.CBchuchu->click();
    testing::RunToEnd(w);
    QCOMPARE(w.naming()->high_scores()->size(), 0);
    QVERIFY2(c.Progress->text().contains(QStringLiteral("source_name")), qPrintable(c.Progress->text()));
  }

 private:
  std::unique_ptr<testing::TempFolder> tmp_;
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  StartUp(app);
  SourceWorkbenchTest t;
  return QTest::qExec(&t, argc, argv);
}

#include "source_workbench_test.moc"
