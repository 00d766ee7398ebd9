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

void BM_SpeedExampleAnalysis(benchmark::State& state) {
  const fs::path dir = temporary_directory();
  const RunPaths paths{fs::path(KELDOR_BENCH_DATA_DIR) / "speed_pile_wall_sand_si.kd4d", dir / "wall.kd4o",
                       dir / "wall.kd4p", dir / "wall.kd4r", dir};
  SilentConsole console;
  for (auto _ : state) {
    const RunResult result = run_analysis(paths, console);
    if (result.input_error || result.internal_error || result.blocks.size() != 1) {
      state.SkipWithError(("the speed example did not run: " + result.error_message).c_str());
      break;
    }
    benchmark::DoNotOptimize(result.blocks.front().moment.value);
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_SpeedExampleAnalysis)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace keldor::engine
