#include "analysis/core/name_analysis.h"

#include "analysis/core/name_report.h"
#include "data/core/lookups.h"

namespace mirevo {

AnalysisOutcome AnalyseName(const AnalysisRequest& request, std::chrono::year_month_day today) {
  AnalysisOutcome outcome;
  // A name with a character that has no stroke count would be scored on 0
  // strokes: it is refused, once both parts are there to be checked.
  const Gbk surname = request.surname.Trimmed(), given = request.given.Trimmed();
  if (!surname.empty() && !given.empty()) {
    outcome.message = NameCharactersMessage(surname + given);
    if (!outcome.message.empty()) return outcome;
  }
  HeaderOutcome checked = MakeBirthHeader(request, today);
  if (!checked.header) {
    outcome.message = checked.message;
    return outcome;
  }
  outcome.lines = checked.header->lines;
  NameReport report = BuildNameReport(checked.header->surname, checked.header->given);
  outcome.lines.insert(outcome.lines.end(), report.lines.begin(), report.lines.end());
  outcome.error = std::move(report.error);
  outcome.header = std::move(checked.header);
  return outcome;
}

}  // namespace mirevo
