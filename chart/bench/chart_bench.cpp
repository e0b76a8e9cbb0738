// One whole chart on the built reference databases: the four pillars, every
// lookup of ten gods, sound elements, elements and readings, the bone weight and
// the report lines.
//   Work/<birth>   PrintChart, as the chart button asks for it;
//   Floor/<birth>  the same lookups on connections already open with their
//                  statements prepared, and nothing else;
// and the ratio of the two, printed at the end.
#include <benchmark/benchmark.h>

#include "chart/core/chart_report.h"
#include "chart/core/pillars.h"
#include "data/bench/query_floor.h"
#include "data/bench/ratio_reporter.h"
#include "data/core/refdb.h"
#include "tests/support/fixture_db.h"

namespace mirevo {
namespace {

ChartRequest Request(const char* year, const char* month, const char* day) {
  ChartRequest r;
  r.surname = Gbk::FromUtf8("张");
  r.birth = BirthMoment{0,
                        Gbk::Ascii(year),
                        Gbk::Ascii(month),
                        Gbk::Ascii(day),
                        Gbk::FromUtf8("午 12"),
                        Gbk::Ascii("30"),
                        Gbk::FromUtf8("男")};
  return r;
}

struct Birth {
  const char* year;
  const char* month;
  const char* day;
};

void Work(benchmark::State& state, Birth b) {
  SetDataFolder(testing::BinFolder());
  const ChartRequest request = Request(b.year, b.month, b.day);
  std::size_t lines = 0;
  for (auto _ : state) {
    const ChartReport report = PrintChart(request, std::chrono::year{2024} / 6 / 1);
    if (report.outcome != ChartReport::kComplete) state.SkipWithError("the chart was not complete");
    lines += report.lines.size();
    benchmark::DoNotOptimize(lines);
  }
  state.counters["charts/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void Floor(benchmark::State& state, Birth b) {
  SetDataFolder(testing::BinFolder());
  std::vector<RecordedQuery> queries;
  RecordOneShotQueries(&queries);
  PrintChart(Request(b.year, b.month, b.day), std::chrono::year{2024} / 6 / 1);
  RecordOneShotQueries(nullptr);
  const bench::QueryFloor floor(queries);
  for (auto _ : state) benchmark::DoNotOptimize(floor.Replay());
  state.counters["lookups"] = static_cast<double>(floor.size());
}

#define MIREVO_CHART_CASE(label, year, month, day)                                        \
  BENCHMARK_CAPTURE(Work, label, Birth{year, month, day})->Unit(benchmark::kMicrosecond); \
  BENCHMARK_CAPTURE(Floor, label, Birth{year, month, day})->Unit(benchmark::kMicrosecond)
MIREVO_CHART_CASE(born_2000_01_01, "2000", "01", "01");
MIREVO_CHART_CASE(born_1984_02_04, "1984", "02", "04");
MIREVO_CHART_CASE(born_2023_08_17, "2023", "08", "17");

void BM_ChartDataOnly(benchmark::State& state) {
  SetDataFolder(testing::BinFolder());
  for (auto _ : state) benchmark::DoNotOptimize(ComputeChartData(2000, 1, 1, 12, 30, Sex::kMale));
  state.counters["runs/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ChartDataOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mirevo

int main(int argc, char** argv) { return mirevo::bench::RunWithRatios(argc, argv); }
