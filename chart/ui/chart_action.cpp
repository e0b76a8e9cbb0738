#include "chart/ui/chart_action.h"

#include <QTextEdit>

#include "chart/core/chart_report.h"
#include "data/core/refdb.h"
#include "widgets/messages.h"
#include "widgets/qtgbk.h"

namespace mirevo {
namespace {

// The workbench's inputs as GBK; std::nullopt (after the message) when one holds
// a character GBK cannot hold.
std::optional<ChartRequest> ReadRequest(QWidget* window, const WorkbenchTexts& c) {
  ChartRequest r;
  struct {
    const QString& text;
    Gbk* into;
  } fields[] = {{c.surname, &r.surname}, {c.year, &r.birth.year},      {c.month, &r.birth.month},
                {c.day, &r.birth.day},   {c.hour, &r.birth.hour_item}, {c.minute, &r.birth.minute},
                {c.sex, &r.birth.sex}};
  for (auto& f : fields) {
    std::optional<Gbk> g = UserTextToGbk(window, f.text);
    if (!g) return std::nullopt;
    *f.into = std::move(*g);
  }
  r.birth.calendar_index = c.calendar_index == 0 ? 0 : 1;
  return r;
}

}  // namespace

void PrintChart(QWidget* window, const WorkbenchTexts& inputs, QTextEdit* REbazi,
                const std::function<void()>& focus_surname, const TextNoteOpener& show_note,
                const ChartOptions& options, const DayClock& today) {
  std::optional<ChartRequest> request = ReadRequest(window, inputs);
  if (!request) return;
  request->options = options;
  ChartReport report;
  try {
    report = PrintChart(*request, today ? today() : Today());
  } catch (const DataFileError& e) {
    // No chart without the data: the message, and REbazi keeps the last chart.
    ShowInformation(window, ToQString(std::string(e.what())));
    return;
  }
  switch (report.outcome) {
    case ChartReport::kRefused:
      ShowInformation(window, report.message);
      if (report.focus_surname && focus_surname) focus_surname();
      return;
    case ChartReport::kConversionError: ShowErrorBox(window, ToQString(report.message)); return;
    case ChartReport::kCutShort:
    case ChartReport::kComplete: break;
  }
  REbazi->setPlainText(ToQStringList(report.lines).join(QLatin1Char('\n')));
  if (report.outcome == ChartReport::kComplete && show_note)
    show_note(REbazi->toPlainText(), ToQString(ChartNoteCaption()));
}

}  // namespace mirevo
