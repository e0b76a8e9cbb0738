// One press of the analysis button: the checks, the birth header and the report,
// as the analysis pane shows them.
#pragma once

#include <optional>

#include "analysis/core/birth_header.h"
#include "analysis/core/name_report.h"
#include "base/expected.h"
#include "base/report_file.h"

namespace mirevo {

// A request that passed every check, analysed.
struct NameAnalysis {
  // The request as checked (names trimmed, the Gregorian birth date).
  BirthHeader header;
  // The pane's new lines: the five header lines and the report below them.
  ReportLines lines;
  // The three-talent reading's query failed: `lines` hold what was written
  // before it, and the window says the failure in the error box.
  std::optional<FailedQuery> failed;
};

// The analysis, or the message of the first check that failed (for the
// information box; the pane stays as it was). Throws DataFileError when a
// reference file cannot serve: no report is made without the data.
Expected<NameAnalysis> AnalyseName(const AnalysisRequest& request, std::chrono::year_month_day today);

}  // namespace mirevo
