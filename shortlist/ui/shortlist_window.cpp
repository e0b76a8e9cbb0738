#include "shortlist/ui/shortlist_window.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "shortlist/ui/shortlist_pictures.h"
#include "widgets/messages.h"
#include "widgets/qtgbk.h"
#include "widgets/report_output.h"

namespace mirevo {
namespace {

constexpr int kSortKey = Qt::UserRole + 1;

// A cell that sorts by its number when it has one, else by its text.
class SortItem : public QTableWidgetItem {
 public:
  explicit SortItem(const QString& text) : QTableWidgetItem(text) {}
  bool operator<(const QTableWidgetItem& other) const override {
    const QVariant a = data(kSortKey), b = other.data(kSortKey);
    if (a.isValid() && b.isValid()) return a.toDouble() < b.toDouble();
    return text().localeAwareCompare(other.text()) < 0;
  }
};

QPushButton* Button(QWidget* parent, const char* name, const QString& caption) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setAutoDefault(false);
  return b;
}

}  // namespace

ShortlistWindow::ShortlistWindow(Workbench workbench, QWidget* parent)
    : QWidget(parent, Qt::Window), workbench_(std::move(workbench)) {
  setObjectName(QStringLiteral("ShortlistWindow"));
  setWindowTitle(QStringLiteral("候选名单"));
  QFont f(QStringLiteral("宋体"));
  f.setPixelSize(12);
  setFont(f);
  BuildControls();

  // The chart follows the workbench's birth data while the window is open.
  refit_timer_.setSingleShot(true);
  refit_timer_.setInterval(0);
  connect(&refit_timer_, &QTimer::timeout, this, &ShortlistWindow::Refit);
  Refit();
}

void ShortlistWindow::BirthChanged() {
  if (isVisible()) refit_timer_.start();
}

ShortlistWindow::~ShortlistWindow() = default;

void ShortlistWindow::BuildControls() {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(8, 8, 8, 8);
  outer->setSpacing(6);

  auto* input_row = new QHBoxLayout;
  input_row->addWidget(new QLabel(QStringLiteral("姓名"), this));
  NameInput = new QLineEdit(this);
  NameInput->setObjectName(QStringLiteral("NameInput"));
  NameInput->setPlaceholderText(QStringLiteral("输入全名，如 张伟明、欧阳 明"));
  NameInput->setMaximumWidth(220);
  input_row->addWidget(NameInput);
  AddButton = Button(this, "AddButton", QStringLiteral("加入"));
  input_row->addWidget(AddButton);
  auto* hint =
      new QLabel(QStringLiteral("也可在高分列表、全部名字或姓名分析窗口里加入；点列标题排序，选中一行看五格"), this);
  hint->setStyleSheet(QStringLiteral("color: navy;"));
  input_row->addWidget(hint, 1);
  outer->addLayout(input_row);

  auto* middle = new QHBoxLayout;
  Table = new QTableWidget(0, static_cast<int>(ShortlistColumns().size()), this);
  Table->setObjectName(QStringLiteral("Table"));
  QStringList titles;
  for (const ShortlistColumn& c : ShortlistColumns()) titles << ToQString(c.title);
  Table->setHorizontalHeaderLabels(titles);
  Table->setSelectionBehavior(QAbstractItemView::SelectRows);
  Table->setSelectionMode(QAbstractItemView::ExtendedSelection);
  Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Names stay in the order they came until a column title is clicked.
  Table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  Table->setSortingEnabled(true);
  Table->verticalHeader()->setVisible(false);
  Table->horizontalHeader()->setStretchLastSection(true);
  Table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  Table->setAlternatingRowColors(true);
  Table->setWordWrap(false);
  middle->addWidget(Table, 1);

  auto* pictures = new QVBoxLayout;
  Grids = new GridPicture(this);
  Tally = new TallyPicture(this);
  pictures->addWidget(Grids, 3);
  pictures->addWidget(Tally, 2);
  middle->addLayout(pictures);
  outer->addLayout(middle, 1);

  auto* buttons = new QHBoxLayout;
  RemoveButton = Button(this, "RemoveButton", QStringLiteral("删除"));
  ClearButton = Button(this, "ClearButton", QStringLiteral("清空"));
  AnalyseButton = Button(this, "AnalyseButton", QStringLiteral("分析"));
  CopyButton = Button(this, "CopyButton", QStringLiteral("复制"));
  SaveButton = Button(this, "SaveButton", QStringLiteral("保存"));
  PrintButton = Button(this, "PrintButton", QStringLiteral("打印"));
  PageSetupButton = Button(this, "PageSetupButton", QStringLiteral("打印设置"));
  CloseButton = Button(this, "CloseButton", QStringLiteral("关闭"));
  for (QPushButton* b :
       {RemoveButton, ClearButton, AnalyseButton, CopyButton, SaveButton, PrintButton, PageSetupButton})
    buttons->addWidget(b);
  buttons->addStretch(1);
  buttons->addWidget(CloseButton);
  outer->addLayout(buttons);

  report_pane_ = new QTextEdit(this);
  report_pane_->setReadOnly(true);
  // A size in points, so that the printout reads at the same size on any printer.
  QFont print_font(QStringLiteral("宋体"));
  print_font.setPointSize(11);
  report_pane_->setFont(print_font);
  report_pane_->hide();

  connect(AddButton, &QPushButton::clicked, this, &ShortlistWindow::AddTyped);
  connect(NameInput, &QLineEdit::returnPressed, this, &ShortlistWindow::AddTyped);
  connect(RemoveButton, &QPushButton::clicked, this, &ShortlistWindow::RemoveSelected);
  connect(ClearButton, &QPushButton::clicked, this, &ShortlistWindow::ClearAll);
  connect(AnalyseButton, &QPushButton::clicked, this, &ShortlistWindow::AnalyseSelected);
  connect(CopyButton, &QPushButton::clicked, this, &ShortlistWindow::CopyTable);
  connect(SaveButton, &QPushButton::clicked, this, &ShortlistWindow::SaveTable);
  connect(PrintButton, &QPushButton::clicked, this, &ShortlistWindow::PrintTable);
  connect(PageSetupButton, &QPushButton::clicked, this, &ShortlistWindow::PageSetup);
  connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
  connect(Table, &QTableWidget::itemSelectionChanged, this, &ShortlistWindow::SelectionChanged);
  connect(Table, &QTableWidget::cellDoubleClicked, this, [this] { AnalyseSelected(); });
}

void ShortlistWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!placed_) {
    // The first time: wide enough for every column where the screen allows,
    // centred on the screen.
    placed_ = true;
    QSize size(1180, 620);
    if (QScreen* screen = this->screen()) {
      const QRect free = screen->availableGeometry();
      size = size.boundedTo(free.size() - QSize(40, 60));
      resize(size);
      move(free.center() - rect().center());
    } else {
      resize(size);
    }
  }
  Refit();
}

bool ShortlistWindow::Contains(const Candidate& name) const {
  return std::any_of(rows_.begin(), rows_.end(), [&](const ShortlistRow& r) { return r.name == name; });
}

int ShortlistWindow::AddNames(const std::vector<Candidate>& names) {
  int added = 0;
  // Each name takes a few lookups: a long selection shows the wait cursor.
  const bool many = names.size() > 20;
  if (many) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  Table->setSortingEnabled(false);
  for (const Candidate& given : names) {
    const Candidate name{given.surname.Trimmed(), given.given.Trimmed()};
    if (name.surname.empty() || name.given.empty() || Contains(name)) continue;
    std::optional<ShortlistRow> row;
    try {
      row = maker_.Row(name, chart_);
    } catch (const DataFileError& e) {
      // No score without the data: say why once and add nothing more.
      if (many) QGuiApplication::restoreOverrideCursor();
      ShowInformation(this, ToQString(std::string(e.what())));
      if (many) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
      break;
    }
    if (!row) continue;
    rows_.push_back(*std::move(row));
    const int at = Table->rowCount();
    Table->insertRow(at);
    FillRow(at, rows_.back());
    ++added;
  }
  Table->setSortingEnabled(true);
  if (added > 0) Table->resizeColumnsToContents();
  if (many) QGuiApplication::restoreOverrideCursor();
  return added;
}

int ShortlistWindow::AddListedNames(const QStringList& names) {
  std::optional<Gbk> hint = UserTextToGbk(this, workbench_.surname());
  std::vector<Candidate> candidates;
  for (const QString& text : names) {
    try {
      if (auto c = SplitFullName(ToGbk(text), hint.value_or(Gbk()))) candidates.push_back(*c);
    } catch (const GbkError&) {
    }
  }
  return AddNames(candidates);
}

void ShortlistWindow::AddTyped() {
  const std::optional<Gbk> typed = UserTextToGbk(this, NameInput->text());
  if (!typed) return;
  std::optional<Gbk> hint;
  try {
    hint = ToGbk(workbench_.surname());
  } catch (const GbkError&) {
  }
  // A character without a stroke count is named, whether the name splits or not.
  try {
    if (const Gbk refused = FullNameCharactersMessage(*typed); !refused.empty()) {
      ShowInformation(this, refused);
      NameInput->setFocus();
      return;
    }
  } catch (const DataFileError& e) {
    ShowInformation(this, ToQString(std::string(e.what())));
    return;
  }
  const std::optional<Candidate> name = SplitFullName(*typed, hint.value_or(Gbk()));
  if (!name) {
    ShowInformation(this, GBK("请输入二到四个汉字的全名（姓和名之间可空一格）!"));
    NameInput->setFocus();
    return;
  }
  if (Contains(*name)) {
    ShowInformation(this, GBK("候选名单里已经有") + name->FullName() + GBK("。"));
    return;
  }
  AddNames({*name});
  NameInput->clear();
  // Show the new name.
  for (int r = 0; r < Table->rowCount(); ++r)
    if (Table->item(r, 0) && Table->item(r, 0)->data(Qt::UserRole).toString() == ToQString(name->FullName())) {
      Table->selectRow(r);
      Table->scrollToItem(Table->item(r, 0));
    }
}

void ShortlistWindow::FillRow(int at, const ShortlistRow& row) {
  const auto& columns = ShortlistColumns();
  for (std::size_t c = 0; c < columns.size(); ++c) {
    auto* item = new SortItem(ToQString(columns[c].text(row)));
    if (columns[c].number) {
      // Number columns sort by their number (喜用神 by how many elements fit);
      // a row without one goes first.
      const std::optional<double> n = columns[c].number(row);
      item->setData(kSortKey, n ? *n : -1e9);
      item->setTextAlignment(Qt::AlignCenter);
    } else {
      // A long text (the sound hints) shows whole in the cell's tip.
      item->setToolTip(item->text());
    }
    if (c == 0) item->setData(Qt::UserRole, ToQString(row.name.FullName()));
    Table->setItem(at, static_cast<int>(c), item);
  }
}

const ShortlistRow* ShortlistWindow::RowAt(int table_row) const {
  const QTableWidgetItem* item = Table->item(table_row, 0);
  if (!item) return nullptr;
  const QString name = item->data(Qt::UserRole).toString();
  for (const ShortlistRow& r : rows_)
    if (ToQString(r.name.FullName()) == name) return &r;
  return nullptr;
}

std::vector<ShortlistRow> ShortlistWindow::RowsInOrder() const {
  std::vector<ShortlistRow> out;
  for (int r = 0; r < Table->rowCount(); ++r)
    if (const ShortlistRow* row = RowAt(r)) out.push_back(*row);
  return out;
}

void ShortlistWindow::Refit() {
  const std::optional<BirthMoment> birth = workbench_.birth();
  if (birth) {
    try {
      chart_ = ChartFitOf(*birth);
    } catch (const DataFileError& e) {
      // The chart's files cannot serve: no recommendation, and the reason instead.
      chart_ = ChartFit();
      try {
        chart_.message = Gbk::FromUtf8(e.what());
      } catch (const GbkError&) {
        chart_.message = GBK("数据库文件无法读取");
      }
    }
  } else {
    chart_ = ChartFit();
    chart_.message = GBK("生日里有无法识别的字");
  }
  for (ShortlistRow& r : rows_) ShortlistMaker::Refit(r, chart_);
  const bool sorting = Table->isSortingEnabled();
  Table->setSortingEnabled(false);
  for (int t = 0; t < Table->rowCount(); ++t)
    if (const ShortlistRow* r = RowAt(t)) FillRow(t, *r);
  Table->setSortingEnabled(sorting);
  Tally->SetChart(chart_);
  SelectionChanged();
}

void ShortlistWindow::SelectionChanged() {
  const QModelIndexList selected = Table->selectionModel()->selectedRows();
  const ShortlistRow* row = selected.isEmpty() ? nullptr : RowAt(selected.first().row());
  if (!row && Table->currentRow() >= 0 && !selected.isEmpty()) row = RowAt(Table->currentRow());
  Grids->SetRow(row ? std::optional<ShortlistRow>(*row) : std::nullopt);
  Tally->SetNameElements(row ? row->given_elements : std::vector<Gbk>());
}

void ShortlistWindow::RemoveSelected() {
  QList<int> table_rows;
  for (const QModelIndex& i : Table->selectionModel()->selectedRows()) table_rows << i.row();
  std::sort(table_rows.begin(), table_rows.end(), std::greater<int>());
  for (int t : table_rows) {
    if (const ShortlistRow* r = RowAt(t)) {
      const Candidate name = r->name;
      rows_.erase(std::remove_if(rows_.begin(), rows_.end(), [&](const ShortlistRow& x) { return x.name == name; }),
                  rows_.end());
    }
    Table->removeRow(t);
  }
  SelectionChanged();
}

void ShortlistWindow::ClearAll() {
  rows_.clear();
  Table->setRowCount(0);
  SelectionChanged();
}

void ShortlistWindow::AnalyseSelected() {
  const QModelIndexList selected = Table->selectionModel()->selectedRows();
  const ShortlistRow* row = RowAt(Table->currentRow());
  if (!row && !selected.isEmpty()) row = RowAt(selected.first().row());
  if (!row) {
    ShowInformation(this, GBK("请先选中一个名字!"));
    return;
  }
  AnalysisHandOver h = workbench_.analysis(ToQString(row->name.given));
  h.surname = ToQString(row->name.surname);
  if (open_analysis_) open_analysis_(this, h);
}

void ShortlistWindow::CopyTable() {
  CopyLinesToClipboard(ToQStringList(ShortlistTable(RowsInOrder())));
  ShowInformation(this, GBK("复制成功！"));
}

void ShortlistWindow::FillReportPane() {
  report_pane_->setPlainText(
      rows_.empty() ? QString() : ToQStringList(ShortlistReport(RowsInOrder(), chart_)).join(QLatin1Char('\n')));
}

void ShortlistWindow::SaveTable() {
  FillReportPane();
  SaveReportAsText(this, report_pane_, GBK("候选名单"));
}

void ShortlistWindow::PrintTable() {
  FillReportPane();
  if (IsBlankReport(PaneLines(report_pane_))) return;
  PrintReport(this, report_pane_);
}

void ShortlistWindow::PageSetup() {
  FillReportPane();
  if (IsBlankReport(PaneLines(report_pane_))) return;
  ReportPageSetup(this, report_pane_);
}

}  // namespace mirevo
