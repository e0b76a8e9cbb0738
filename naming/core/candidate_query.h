// Plan entries as a generation run reads them: the strokes and the score text
// that the candidate query (BuildCandidateQuery, data/core/naming_queries.h) is
// built from.
#pragma once

#include "base/gbk.h"
#include "data/core/naming_queries.h"

namespace mirevo {

// Reads a plan entry such as 7|16-9(95分). Throws ConversionError when its stroke
// parts are no whole numbers.
PlanStrokes ParsePlanEntry(const Gbk& entry, bool two_given);

}  // namespace mirevo
