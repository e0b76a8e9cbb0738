#include "chart/core/chart_numbers.h"

namespace mirevo {

const Gbk& ChartStemText(int stem) { return NameOf(StemOfChartNumber(stem)); }
const Gbk& ChartBranchText(int branch) { return NameOf(BranchOfChartNumber(branch)); }

}  // namespace mirevo
