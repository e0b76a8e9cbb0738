// The shortlist as JSON, for scripts: each name's analysis (analysis/core/name_json.h)
// with its readings and columns, and the chart weighed against (chart/core/chart_json.h).
#pragma once

#include <vector>

#include "analysis/core/name_json.h"
#include "base/json.h"
#include "chart/core/chart_json.h"
#include "shortlist/core/shortlist.h"

namespace mirevo {

// One object per row with the columns' values, and the chart weighed against.
Json ShortlistJson(const std::vector<ShortlistRow>& rows, const ChartFit& chart);

}  // namespace mirevo
