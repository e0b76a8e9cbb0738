// The shortlist window as the user reaches it: names from the high-score list,
// the all-names pane, the analysis window and typed in; sorting, removing,
// copying, saving and the analysis of a listed name.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include "analysis/ui/analysis_window.h"
#include "app/main_window.h"
#include "app/picture_button.h"
#include "app/startup.h"
#include "data/core/refdb.h"
#include "naming/ui/name_list_model.h"
#include "shortlist/ui/shortlist_window.h"
#include "tests/support/fixture_db.h"
#include "tests/support/qt_messages.h"
#include "widgets/byte_limited_edit.h"
#include "widgets/messages.h"
#include "widgets/qtgbk.h"
#include "widgets/report_output.h"

using namespace mirevo;

namespace {

using mirevo::testing::g_messages;

// Chooses the menu entry that starts with `prefix` once the menu is up.
void ChooseFromMenu(const QString& prefix) {
  QTimer::singleShot(50, [prefix] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    for (QAction* a : menu->actions())
      if (a->text().startsWith(prefix)) {
        menu->setActiveAction(a);
        QTest::keyClick(menu, Qt::Key_Return);
        return;
      }
    menu->close();
  });
}

// The names the analysis window showed when it opened, as surname|given; global,
// so that a timer left over from a failed test has something to write to.
QStringList g_analysed;

void AnalyseWhenOpen() {
  QTimer::singleShot(0, [] {
    auto* a = qobject_cast<TFrmmain*>(QApplication::activeModalWidget());
    if (!a) return;
    g_analysed << a->NameA->text() + QLatin1Char('|') + a->NameB->text();
    a->RzBitBtn4->click();
  });
}

QStringList Names(const ShortlistWindow* w) {
  QStringList out;
  for (const ShortlistRow& r : w->RowsInOrder()) out << ToQString(r.name.FullName());
  return out;
}

}  // namespace

class ShortlistWindowTest : public QObject {
 private:
  Q_OBJECT
 private slots:
  void init() {
    mirevo::testing::RecordMessages();
    TFrmZiveda::SetExitHook([] {});
    TFrmmain::SetClockHook([] { return CivilDate{2020, 6, 1}; });
    SetDataFolder(testing::BinFolder());
  }

  void namesComeFromEveryPlaceOnce() {
    TFrmZiveda main;
    main.show();
    WorkbenchControls& c = main.controls();
    c.Xing->setText(QStringLiteral("张"));
    auto* names = qobject_cast<NameListModel*>(c.ListBox1->model());
    names->Append({GBK("张伟明(90分)"), GBK("张子涵(88分)"), GBK("张华(85分)")});
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QCoreApplication::processEvents();

    // Two names selected in the high-score list, added by its context menu.
    c.ListBox1->selectionModel()->select(names->index(0), QItemSelectionModel::Select);
    c.ListBox1->selectionModel()->select(names->index(2), QItemSelectionModel::Select);
    ChooseFromMenu(QStringLiteral("加入候选名单"));
    emit c.ListBox1->customContextMenuRequested(c.ListBox1->visualRect(names->index(0)).center());
    ShortlistWindow* w = main.shortlist();
    QVERIFY(w->isVisible());
    QCOMPARE(Names(w), (QStringList{QStringLiteral("张伟明"), QStringLiteral("张华")}));

    // The name under the cursor in the all-names pane.
    c.MemoSuccess->setPlainText(QStringLiteral("张伟明(90分)    张子涵(88分)    "));
    QTextCursor at(c.MemoSuccess->document());
    at.setPosition(18);  // inside 张子涵
    const QPoint point = c.MemoSuccess->cursorRect(at).center();
    ChooseFromMenu(QStringLiteral("加入候选名单"));
    emit c.MemoSuccess->customContextMenuRequested(point);
    QCOMPARE(Names(w).size(), 3);
    QVERIFY(Names(w).contains(QStringLiteral("张子涵")));

    // The analysed name from the analysis window; a second press finds it listed.
    QTimer::singleShot(0, [] {
      auto* a = qobject_cast<TFrmmain*>(QApplication::activeModalWidget());
      if (!a) return;
      a->NameB->setText(QStringLiteral("三丰"));
      a->RzButton1->click();
      QVERIFY(a->BitBtnShortlist->isVisible());
      a->BitBtnShortlist->click();
      a->BitBtnShortlist->click();
      a->RzBitBtn4->click();
    });
    QTest::mouseClick(main.picture("Image6"), Qt::LeftButton);
    QVERIFY(Names(w).contains(QStringLiteral("张三丰")));
    QCOMPARE(g_messages, (QStringList{QStringLiteral("information:已把张三丰加入候选名单。"),
                                      QStringLiteral("information:候选名单里已经有张三丰。")}));
    g_messages.clear();

    // Typed into the window: a compound surname, a name already listed, no name.
    w->NameInput->setText(QStringLiteral("欧阳明"));
    w->AddButton->click();
    w->NameInput->setText(QStringLiteral("张伟明"));
    w->AddButton->click();
    w->NameInput->setText(QStringLiteral("张"));
    QTest::keyClick(w->NameInput, Qt::Key_Return);
    QCOMPARE(Names(w).size(), 5);
    QCOMPARE(g_messages.size(), 2);
    QCOMPARE(g_messages[0], QStringLiteral("information:候选名单里已经有张伟明。"));
    QVERIFY(g_messages[1].startsWith(QStringLiteral("information:请输入二到四个汉字的全名")));

    // A character without a stroke count is named, whether or not the name would
    // split; a character outside GB2312 counts its strokes.
    g_messages.clear();
    for (const QString& typed : {QStringLiteral("王abc"), QStringLiteral("Wang Wei"), QStringLiteral("王，")}) {
      w->NameInput->setText(typed);
      w->AddButton->click();
    }
    QCOMPARE(g_messages, (QStringList{QStringLiteral("information:“a”不是汉字，请输入汉字!"),
                                      QStringLiteral("information:“W”不是汉字，请输入汉字!"),
                                      QStringLiteral("information:“，”不是汉字，请输入汉字!")}));
    QCOMPARE(Names(w).size(), 5);
    g_messages.clear();
    w->NameInput->setText(QStringLiteral("王犇"));
    w->AddButton->click();
    QVERIFY(g_messages.isEmpty());
    QCOMPARE(Names(w).size(), 6);
    QStringList strokes;
    for (int r = 0; r < w->Table->rowCount(); ++r)
      if (w->Table->item(r, 0)->text() == QStringLiteral("王犇")) strokes << w->Table->item(r, 2)->text();
    QCOMPARE(strokes, QStringList{QStringLiteral("4 12")});

    // The picture button shows the same window again.
    w->hide();
    QTest::mouseClick(main.picture("Image10"), Qt::LeftButton);
    QCOMPARE(main.shortlist(), w);
    QVERIFY(w->isVisible());
    QCOMPARE(Names(w).size(), 6);
  }

  // 分析 as the program wires it: the analysis window itself opens, on the
  // selected row's surname and given name.
  void analyseOpensTheAnalysisWindow() {
    TFrmZiveda main;
    main.show();
    main.controls().Xing->setText(QStringLiteral("张"));
    ShortlistWindow* w = main.shortlist();
    main.OpenShortlist();
    QCOMPARE(w->AddListedNames({QStringLiteral("张伟明(90分)"), QStringLiteral("李家乐")}), 2);
    g_analysed.clear();
    for (int row = 0; row < w->Table->rowCount(); ++row) {
      w->Table->selectRow(row);
      AnalyseWhenOpen();
      w->AnalyseButton->click();
    }
    g_analysed.sort();
    QCOMPARE(g_analysed, (QStringList{QStringLiteral("张|伟明"), QStringLiteral("李|家乐")}));
  }

  void sortRemoveCopySaveAndAnalyse() {
    TFrmZiveda main;
    main.show();
    main.controls().Xing->setText(QStringLiteral("张"));
    main.controls().SMonth->setEditText(QStringLiteral("05"));
    ShortlistWindow* w = main.shortlist();
    main.OpenShortlist();
    QCOMPARE(w->AddListedNames({QStringLiteral("张伟明(90分)"), QStringLiteral("欧阳明"), QStringLiteral("李家乐"),
                                QStringLiteral("张华")}),
             4);
    QVERIFY(w->chart().known);

    // By score, highest first; every score read from the table is in order.
    const int score_column = 9;
    QCOMPARE(w->Table->horizontalHeaderItem(score_column)->text(), QStringLiteral("综合评分"));
    w->Table->sortByColumn(score_column, Qt::DescendingOrder);
    std::vector<ShortlistRow> rows = w->RowsInOrder();
    for (std::size_t i = 1; i < rows.size(); ++i) QVERIFY(*rows[i - 1].values.score >= *rows[i].values.score);
    for (int r = 0; r < w->Table->rowCount(); ++r)
      QCOMPARE(w->Table->item(r, score_column)->text(),
               ToQString(RealText(*rows[static_cast<std::size_t>(r)].values.score)));
    w->Table->sortByColumn(0, Qt::AscendingOrder);
    QCOMPARE(w->Table->item(0, 1)->text().isEmpty(), false);

    // Remove the selected name.
    const QString first = w->Table->item(0, 0)->text();
    w->Table->selectRow(0);
    w->RemoveButton->click();
    QCOMPARE(w->Table->rowCount(), 3);
    QVERIFY(!Names(w).contains(first));

    // Copy: the header and one tab-separated line a name, in the table's order.
    w->CopyButton->click();
    const QStringList copied = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    QCOMPARE(copied.size(), 4);
    QVERIFY(copied[0].startsWith(QStringLiteral("姓名\t拼音\t笔画\t天格")));
    QCOMPARE(copied[1].section(QLatin1Char('\t'), 0, 0), w->Table->item(0, 0)->text());

    // Save: GBK with CR LF, ".txt" appended.
    testing::TempFolder tmp;
    const QString chosen = QString::fromStdString((tmp / "候选").string());
    QString proposed;
    SetSaveDialogHook([&](QWidget*, const QString&, const QString& name, const QString&) {
      proposed = name;
      return std::optional<QString>(chosen);
    });
    w->SaveButton->click();
    SetSaveDialogHook(nullptr);
    QCOMPARE(proposed, QStringLiteral("候选名单"));
    QFile file(chosen + QStringLiteral(".txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith(QByteArray(GBK("候选名单（共3个名字）").bytes().c_str()) + "\r\n"));
    QVERIFY(bytes.contains(QByteArray(GBK("喜用神：").bytes().c_str())));
    QCOMPARE(bytes.count("\r\n"), bytes.count("\n"));

    // 分析 hands the selected name over with the workbench's birth data.
    AnalysisHandOver seen;
    w->SetAnalysisOpener([&](QWidget*, const AnalysisHandOver& h) { seen = h; });
    w->Table->selectRow(w->Table->rowCount() - 1);
    w->AnalyseButton->click();
    w->SetAnalysisOpener(nullptr);
    const ShortlistRow last = w->RowsInOrder().back();
    QCOMPARE(seen.surname, ToQString(last.name.surname));
    QCOMPARE(seen.given, ToQString(last.name.given));
    QCOMPARE(seen.month, QStringLiteral("05"));

    // Clear empties it; saving nothing writes nothing.
    w->ClearButton->click();
    QCOMPARE(w->Table->rowCount(), 0);
    bool asked = false;
    SetSaveDialogHook([&](QWidget*, const QString&, const QString&, const QString&) {
      asked = true;
      return std::optional<QString>();
    });
    w->SaveButton->click();
    SetSaveDialogHook(nullptr);
    QVERIFY(!asked);
  }

  void theMatchFollowsTheWorkbenchBirthData() {
    TFrmZiveda main;
    main.show();
    ShortlistWindow* w = main.shortlist();
    main.OpenShortlist();
    w->AddListedNames({QStringLiteral("张伟明")});
    QVERIFY(w->chart().known);
    QVERIFY(!w->RowsInOrder().front().match_text.empty());
    main.controls().Sday->setEditText(QStringLiteral("31"));
    main.controls().SMonth->setEditText(QStringLiteral("02"));
    QTRY_VERIFY(!w->chart().known);
    QVERIFY(w->RowsInOrder().front().match_text.empty());
    main.controls().SMonth->setEditText(QStringLiteral("03"));
    QTRY_VERIFY(w->chart().known);
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  StartUp(app);
  ShortlistWindowTest t;
  return QTest::qExec(&t, argc, argv);
}

#include "shortlist_window_test.moc"
