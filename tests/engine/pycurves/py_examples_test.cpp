// The bundled walls in stiff clay, silt and weak rock, analysed as a run
// analyses them: their soil data give a complete set of finite curves in
// SOILDATA and a report without a non-finite number.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "driver/run_analysis.h"
#include "support/run_fixture.h"
#include "support/temp_dir.h"

namespace keldor::engine {
namespace {

TEST(PyExamples, StiffClaySiltAndWeakRockWallsGiveFiniteCurves) {
  struct Example {
    const char* file;
    const char* soil_line;
  };
  for (const Example e : {Example{"cantilever_stiff_clay_below_water_si.kd4d", "THE SOIL IS A STIFF CLAY BELOW"},
                          Example{"cantilever_socketed_weak_rock_si.kd4d", "THE LAYER IS WEAK ROCK"},
                          Example{"cantilever_silt_si.kd4d", "THE SOIL IS A SILT"}}) {
    testing_support::TempDir dir;
    const RunPaths paths{std::string(KELDOR_EXAMPLES_DIR) + "/" + e.file, dir / "r.kd4o", dir / "r.kd4p",
                         dir / "r.kd4r", dir.path()};
    testing_support::RecordingConsole console;
    const RunResult result = run_analysis(paths, console);
    EXPECT_FALSE(result.input_error || result.internal_error) << e.file << ": " << result.error_message;
    const std::string report = testing_support::read_file(paths.report);
    const std::string soildata = testing_support::read_file(dir / "SOILDATA");
    EXPECT_NE(report.find(e.soil_line), std::string::npos) << e.file;
    for (const char* bad : {"nan", "NAN", "inf", "INF"}) {
      EXPECT_EQ(report.find(bad), std::string::npos) << e.file << ": " << bad;
      EXPECT_EQ(soildata.find(bad), std::string::npos) << e.file << ": " << bad;
    }
    // Count record, then ten curves of a heading and 34 points.
    EXPECT_EQ(std::count(soildata.begin(), soildata.end(), '\n'), 1 + 10 * 35) << e.file;
  }
}

}  // namespace
}  // namespace keldor::engine
