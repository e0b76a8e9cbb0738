// The name report on the built reference databases (build/bin).
//   Work/<case>   BuildNameReport, as the analysis window asks for it;
//   Floor/<case>  the same lookups on connections already open with their
//                 statements prepared, and nothing else;
// and the ratio of the two, printed at the end. WholePane is the whole press of
// the analysis button; NameScore/10000 scores ten thousand names.
//   build/bench/analysis_bench   (MIREVO_BIN names another folder of databases)
#include <benchmark/benchmark.h>

#include "analysis/core/name_analysis.h"
#include "analysis/core/name_report.h"
#include "analysis/core/name_values.h"
#include "data/bench/query_floor.h"
#include "data/bench/ratio_reporter.h"
#include "data/core/refdb.h"
#include "tests/support/fixture_db.h"

namespace mirevo {
namespace {

void UseBuiltDatabases() { SetDataFolder(testing::BinFolder()); }

struct Name {
  const char* surname;
  const char* given;
};

void Work(benchmark::State& state, Name name) {
  UseBuiltDatabases();
  const Gbk s = Gbk::FromUtf8(name.surname), g = Gbk::FromUtf8(name.given);
  std::size_t lines = 0;
  for (auto _ : state) {
    NameReport r = BuildNameReport(s, g);
    lines += r.lines.size();
    benchmark::DoNotOptimize(r);
  }
  state.counters["lines"] = benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsRate);
}

void Floor(benchmark::State& state, Name name) {
  UseBuiltDatabases();
  std::vector<RecordedQuery> queries;
  RecordOneShotQueries(&queries);
  BuildNameReport(Gbk::FromUtf8(name.surname), Gbk::FromUtf8(name.given));
  RecordOneShotQueries(nullptr);
  const bench::QueryFloor floor(queries);
  for (auto _ : state) benchmark::DoNotOptimize(floor.Replay());
  state.counters["lookups"] = static_cast<double>(floor.size());
}

// A stored score (张's best plan), a computed one (no row in zh) and a compound surname.
#define MIREVO_REPORT_CASE(label, surname, given)                                      \
  BENCHMARK_CAPTURE(Work, label, Name{surname, given})->Unit(benchmark::kMicrosecond); \
  BENCHMARK_CAPTURE(Floor, label, Name{surname, given})->Unit(benchmark::kMicrosecond)
MIREVO_REPORT_CASE(stored_score, "张", "智宸");
MIREVO_REPORT_CASE(computed_score, "张", "一一");
MIREVO_REPORT_CASE(compound_surname, "欧阳", "明");

void WholePane(benchmark::State& state) {
  UseBuiltDatabases();
  AnalysisRequest request;
  request.surname = GBK("李");
  request.given = GBK("家乐");
  request.birth.year = Gbk::Ascii("1981");
  request.birth.month = Gbk::Ascii("2");
  request.birth.day = Gbk::Ascii("4");
  request.birth.hour_item = GBK("亥 22");
  request.birth.minute = Gbk::Ascii("5");
  std::size_t lines = 0;
  for (auto _ : state) {
    Expected<NameAnalysis> o = AnalyseName(request, std::chrono::year{2010} / 6 / 1);
    if (!o) {
      state.SkipWithError("the request was refused");
      break;
    }
    lines += o->lines.size();
    benchmark::DoNotOptimize(o);
  }
  state.counters["lines"] = benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsRate);
}
BENCHMARK(WholePane)->Unit(benchmark::kMicrosecond);

// Ten thousand given names of two characters from the dictionary, scored one by
// one with NameScore (the score without the report lines).
std::vector<Gbk> TenThousandGivenNames() {
  const ResultSet chars =
      RunOneShot(RefDb::Dazezed, Gbk::Ascii("select zi from word where Aflag is null order by id limit 200"));
  std::vector<Gbk> given;
  for (int i = 0; static_cast<int>(given.size()) < 10000; ++i)
    given.push_back(chars.Text(i % chars.RowCount(), 0) + chars.Text((i / chars.RowCount() + i) % chars.RowCount(), 0));
  return given;
}

void NameScores(benchmark::State& state) {
  UseBuiltDatabases();
  const std::vector<Gbk> given = TenThousandGivenNames();
  const Gbk surname = GBK("张");
  for (auto _ : state) {
    double sum = 0;
    for (const Gbk& g : given) sum += NameScore(surname, g);
    benchmark::DoNotOptimize(sum);
  }
  state.counters["names/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 10000.0, benchmark::Counter::kIsRate);
}
BENCHMARK(NameScores)->Name("NameScore/10000")->Unit(benchmark::kMillisecond);

// The batch path of the shortlist and of compare: every value of the analysis
// (strokes, grids, configuration, score, verdict) for ten thousand names.
void NameValuesOfMany(benchmark::State& state) {
  UseBuiltDatabases();
  const std::vector<Gbk> given = TenThousandGivenNames();
  const Gbk surname = GBK("张");
  for (auto _ : state) {
    int scored = 0;
    for (const Gbk& g : given)
      if (const std::optional<NameValues> v = ComputeNameValues(surname, g); v && v->score) ++scored;
    benchmark::DoNotOptimize(scored);
  }
  state.counters["names/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 10000.0, benchmark::Counter::kIsRate);
}
BENCHMARK(NameValuesOfMany)->Name("ComputeNameValues/10000")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mirevo

int main(int argc, char** argv) { return mirevo::bench::RunWithRatios(argc, argv); }
