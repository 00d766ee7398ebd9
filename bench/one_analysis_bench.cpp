// Speed of one whole analysis in-process: the speed example (a 120-station
// pile wall in sand with generated earth pressure and p-y curves), from
// reading the data file to the closed report, plot-data and run-notes files.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "driver/run_analysis.h"

namespace keldor::engine {
namespace {

namespace fs = std::filesystem;

class SilentConsole : public Console {
 public:
  void line(std::string_view) override {}
};

fs::path temporary_directory() {
  std::string pattern = (fs::temp_directory_path() / "keldor-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

// Argument 1: as keldor-run runs it, with the scratch files in memory and
// the outputs of the previous iteration removed first; 0: as the desktop
// program's engine runs, with scratch files in a directory and the outputs
// truncated and rewritten.
void BM_SpeedExampleAnalysis(benchmark::State& state) {
  const fs::path dir = temporary_directory();
  RunPaths paths{fs::path(KELDOR_BENCH_DATA_DIR) / "speed_pile_wall_sand_si.kd4d", dir / "wall.kd4o",
                 dir / "wall.kd4p", dir / "wall.kd4r", dir};
  const bool as_keldor_run = state.range(0) == 1;
  paths.scratch_in_memory = as_keldor_run;
  SilentConsole console;
  for (auto _ : state) {
    if (as_keldor_run) {
      for (const fs::path* file : {&paths.report, &paths.plot, &paths.notes}) fs::remove(*file);
    }
    const RunResult result = run_analysis(paths, console);
    if (result.input_error || result.internal_error || result.blocks.size() != 1) {
      state.SkipWithError(("the speed example did not run: " + result.error_message).c_str());
      break;
    }
    benchmark::DoNotOptimize(result.blocks.front().moment.value);
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_SpeedExampleAnalysis)->Arg(0)->Arg(1)->ArgName("as_keldor_run")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace keldor::engine
