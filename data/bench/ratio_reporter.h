// A console reporter that also prints, after all runs, the ratio of each
// benchmark "Work/<case>" to its "Floor/<case>": how much the real work costs
// beyond its bare lookups. The ratio is taken from CPU time, which a machine busy
// with other work disturbs far less than wall time (both work and floor run on
// the calling thread alone).
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace mirevo::bench {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      const std::string name = run.benchmark_name();
      const std::size_t slash = name.find('/');
      if (slash == std::string::npos) continue;
      // CPU nanoseconds per iteration, whatever unit the benchmark shows.
      const double ns = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
      times_[name.substr(slash + 1)][name.substr(0, slash)] = ns;
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\n%-28s %12s %12s %8s   (CPU time per run)\n", "case", "work", "floor", "ratio");
    for (const auto& [name, by_kind] : times_) {
      auto work = by_kind.find("Work"), floor = by_kind.find("Floor");
      if (work == by_kind.end() || floor == by_kind.end() || floor->second <= 0) continue;
      std::printf("%-28s %9.1f us %9.1f us %8.2f\n", name.c_str(), work->second / 1e3, floor->second / 1e3,
                  work->second / floor->second);
    }
  }

 private:
  std::map<std::string, std::map<std::string, double>> times_;
};

// Runs the registered benchmarks with the reporter above.
inline int RunWithRatios(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace mirevo::bench
