// Two analyses at the same time in one process, each with its own files and
// scratch directory, write exactly what they write one after the other:
// the engine keeps no state between or across runs.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <thread>

#include "driver/run_analysis.h"
#include "support/run_fixture.h"

namespace keldor::engine {
namespace {

using testing_support::read_file;
using testing_support::RecordingConsole;
using testing_support::TempDir;

struct Outputs {
  std::string report, plot, notes;
  std::vector<std::string> console;
  bool operator==(const Outputs&) const = default;
};

// One analysis of an example into a directory of its own (scratch files
// included).
Outputs analyse(const std::string& example) {
  TempDir dir;
  const std::filesystem::path data = std::filesystem::path(KELDOR_EXAMPLES_DIR) / example;
  RunPaths paths{data, dir / "r.kd4o", dir / "r.kd4p", dir / "r.kd4r", dir.path()};
  RecordingConsole console;
  run_analysis(paths, console);
  return {read_file(paths.report), read_file(paths.plot), read_file(paths.notes), console.lines};
}

TEST(ConcurrentRuns, TwoThreadsWriteWhatTwoRunsInTurnWrite) {
  // Both generate earth pressure and p-y curves through their scratch files.
  const std::array<std::string, 2> examples{"cantilever_layered_sand_si.kd4d",
                                            "cantilever_soft_clay_over_sand_si.kd4d"};
  const std::array<Outputs, 2> in_turn{analyse(examples[0]), analyse(examples[1])};
  ASSERT_NE(in_turn[0].report, in_turn[1].report);

  for (int round = 0; round < 5; ++round) {
    std::array<Outputs, 2> together;
    std::thread first([&] { together[0] = analyse(examples[0]); });
    std::thread second([&] { together[1] = analyse(examples[1]); });
    first.join();
    second.join();
    EXPECT_TRUE(together[0] == in_turn[0]) << examples[0] << " differs in round " << round;
    EXPECT_TRUE(together[1] == in_turn[1]) << examples[1] << " differs in round " << round;
  }
}

}  // namespace
}  // namespace keldor::engine
