// `mirevo-cli strokes` of a long text, run as a user runs it: 100,000 characters
// in ten arguments of 10,000, cycling through every character of the built
// dictionary (so that nearly every lookup is a different question), and the same
// stroke counts asked in this process with the one-shot StrokeCount.
//   build/bench/strokes_bench   (MIREVO_BIN names another folder of databases)
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

#include "cli/bench/run_cli.h"
#include "data/core/lookups.h"
#include "data/core/refdb.h"
#include "tests/support/fixture_db.h"

namespace mirevo {
namespace {

constexpr int kCharacters = 100000;
constexpr int kPerArgument = 1000;  // the longest argument the command takes

std::vector<Gbk> DictionaryCharacters() {
  SetDataFolder(testing::BinFolder());
  const ResultSet r = RunOneShot(RefDb::Dazezed, Gbk::Ascii("select zi from word order by id"));
  std::vector<Gbk> chars;
  for (int i = 0; i < kCharacters; ++i) chars.push_back(r.Text(i % r.RowCount(), 0));
  return chars;
}

void CliStrokes(benchmark::State& state) {
  const std::vector<Gbk> chars = DictionaryCharacters();
  std::vector<std::string> args = {(testing::BinFolder() / "mirevo-cli").string(), "strokes"};
  for (int i = 0; i < kCharacters; i += kPerArgument) {
    std::string text;
    for (int j = i; j < i + kPerArgument; ++j) text += chars[static_cast<std::size_t>(j)].ToUtf8();
    args.push_back(text);
  }
  for (auto _ : state)
    if (RunCliCountingLines(args) != kCharacters)
      state.SkipWithError("mirevo-cli strokes failed or printed too few lines");
  state.counters["chars/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kCharacters, benchmark::Counter::kIsRate);
}
BENCHMARK(CliStrokes)->Name("mirevo-cli strokes/100000")->Unit(benchmark::kMillisecond)->Iterations(3);

void OneShotStrokeCounts(benchmark::State& state) {
  const std::vector<Gbk> chars = DictionaryCharacters();
  for (auto _ : state) {
    long sum = 0;
    for (const Gbk& c : chars) sum += StrokeCount(c).value_or(0);
    benchmark::DoNotOptimize(sum);
  }
  state.counters["lookups/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kCharacters, benchmark::Counter::kIsRate);
}
BENCHMARK(OneShotStrokeCounts)->Name("StrokeCount/100000")->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace mirevo

BENCHMARK_MAIN();
