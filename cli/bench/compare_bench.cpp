// `mirevo-cli compare` of many names, run as a user runs it: the time should grow
// with the number of names, not with its square (10,000 and 60,000 names).
//   build/bench/compare_bench   (MIREVO_BIN names another folder of databases)
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

#include "cli/bench/run_cli.h"
#include "data/core/refdb.h"
#include "tests/support/fixture_db.h"

namespace mirevo {
namespace {

// `count` different full names 张 + two usable characters, in dictionary order.
std::vector<std::string> Names(std::size_t count) {
  SetDataFolder(testing::BinFolder());
  const ResultSet r =
      RunOneShot(RefDb::Dazezed, Gbk::Ascii("select zi from word where Aflag is null order by id limit 300"));
  std::vector<std::string> names;
  const std::string surname = Gbk::FromUtf8("张").ToUtf8();
  for (int a = 0; a < r.RowCount() && names.size() < count; ++a)
    for (int b = 0; b < r.RowCount() && names.size() < count; ++b)
      names.push_back(surname + r.Text(a, 0).ToUtf8() + r.Text(b, 0).ToUtf8());
  return names;
}

void CliCompare(benchmark::State& state) {
  const std::vector<std::string> names = Names(static_cast<std::size_t>(state.range(0)));
  std::vector<std::string> args = {(testing::BinFolder() / "mirevo-cli").string(), "compare"};
  args.insert(args.end(), names.begin(), names.end());
  for (auto _ : state) {
    const long lines = RunCliCountingLines(args);
    if (lines != static_cast<long>(names.size()) + 1) state.SkipWithError("compare failed");
  }
  state.counters["names"] = static_cast<double>(names.size());
}
BENCHMARK(CliCompare)->Arg(10000)->Arg(60000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
}  // namespace mirevo

BENCHMARK_MAIN();
