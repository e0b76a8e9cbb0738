// The values behind the reports as JSON, for scripts: a name's analysis, a birth
// chart and a shortlist.
#pragma once

#include <vector>

#include "analysis/core/name_values.h"
#include "chart/core/chart_report.h"
#include "shortlist/core/json.h"
#include "shortlist/core/shortlist.h"

namespace mirevo {

// strokes, grids (number and element of 天格 人格 地格 总格 外格), talents, score, verdict.
Json NameValuesJson(const NameValues& values);
// pillars, ten gods, hidden stems, sound elements, element tally, recommended
// elements, luck pillars.
Json ChartValuesJson(const ChartValues& chart);
// One object per row with the columns' values, and the chart weighed against.
Json ShortlistJson(const std::vector<ShortlistRow>& rows, const ChartFit& chart);

}  // namespace mirevo
