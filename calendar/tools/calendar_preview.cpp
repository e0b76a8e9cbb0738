// Shows the calendar window alone: calendar_preview [YYYY-MM-DD]
// (the date stands in for today).
#include <QApplication>
#include <functional>

#include "calendar/ui/calendar_form.h"

namespace {
std::chrono::year_month_day g_today;
std::chrono::year_month_day FixedToday() { return g_today; }
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  mirevo::DayClock today;
  if (argc > 1) {
    if (auto date = mirevo::ParseShortDate(argv[1])) {
      g_today = std::chrono::year_month_day{*date};
      today = &FixedToday;
    }
  }
  mirevo::TFRM_Date window(nullptr, today);
  window.exec();
  return 0;
}
