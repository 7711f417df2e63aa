// Runs the benchmarks and then prints each "name/ours" beside its "name/sdl" with the ratio
// (SDL's time divided by ours: above 1 means ours is faster).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

// Keeps the usual console table and also records each run's CPU time in nanoseconds by name, for
// print_pairs to match afterwards.
class PairReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // Aggregates and failed runs are left out; with repetitions, a later run of the same name
      // overwrites the earlier one.
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      const std::string name = run.benchmark_name();
      // The adjusted time is in run.time_unit. Dividing by the unit's multiplier gives seconds, so
      // 12.5 µs becomes 12.5 / 1e6 × 1e9 = 12500 ns.
      const double ns = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
      times_[name] = ns;
    }
  }
  void print_pairs() const {
    std::printf("\n%-28s %12s %12s %8s\n", "operation", "ours (us cpu)", "SDL2 (us cpu)", "SDL/ours");
    for (const auto& [name, ns] : times_) {
      const auto slash = name.rfind("/ours");
      // The name must end in exactly "/ours": for "Fill/ours", rfind gives 4 and 4 + 5 = 9, the
      // length.
      if (slash == std::string::npos || slash + 5 != name.size()) continue;
      const std::string op = name.substr(0, slash);
      const auto sdl = times_.find(op + "/sdl");
      if (sdl == times_.end()) {
        std::printf("%-28s %12.3f %12s %8s\n", op.c_str(), ns / 1000, "-", "-");
        continue;
      }
      std::printf("%-28s %12.3f %12.3f %8.2f%s\n", op.c_str(), ns / 1000, sdl->second / 1000, sdl->second / ns,
                  sdl->second < ns ? "  << SDL faster" : "");
    }
  }

 private:
  // Ordered by name, so the pairs print in alphabetical order of operation.
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  PairReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.print_pairs();
  benchmark::Shutdown();
  return 0;
}
