// A fault that is not the data's is reported as an internal failure: the
// report says so and closes, and the run is not called an input error.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "driver/last_resort.h"
#include "driver/run_analysis.h"
#include "support/run_fixture.h"

namespace keldor::engine {
namespace {

using testing_support::read_file;
using testing_support::TempDir;

const std::string kClosingLine = "     END OF ANALYSIS" + std::string(29, ' ') + "\n";
// Generates earth pressure (ORBEND.001) and p-y curves (SOILDATA, whose
// curve count goes to the console).
const std::filesystem::path kGeneratingExample =
    std::filesystem::path(KELDOR_EXAMPLES_DIR) / "cantilever_layered_sand_si.kd4d";

// A console that fails, standing for any fault inside the analysis.
class FailingConsole : public Console {
 public:
  void line(std::string_view) override { throw std::runtime_error("console broke"); }
};

struct FaultRun {
  RunResult result;
  std::string report;
};

FaultRun run_example(Console& console, const std::filesystem::path& scratch) {
  TempDir dir;
  RunPaths paths{kGeneratingExample, dir / "r.kd4o", dir / "r.kd4p", dir / "r.kd4r", scratch};
  FaultRun run{run_analysis(paths, console), ""};
  run.report = read_file(paths.report);
  return run;
}

void expect_internal_failure(const FaultRun& run, const std::string& detail) {
  EXPECT_TRUE(run.result.internal_error);
  EXPECT_FALSE(run.result.input_error);
  EXPECT_NE(run.report.find("\n\n     INTERNAL ERROR -- THE ANALYSIS FAILED INTERNALLY\n     (" + detail),
            std::string::npos)
      << run.report;
  EXPECT_TRUE(run.report.ends_with("\n\n\n" + kClosingLine)) << run.report;
}

TEST(InternalFault, UnexpectedExceptionIsReportedAsInternalAndTheReportCloses) {
  TempDir scratch;
  FailingConsole console;
  const FaultRun run = run_example(console, scratch.path());
  expect_internal_failure(run, "console broke)");
  EXPECT_EQ(run.result.error_message, "console broke");
}

TEST(InternalFault, ScratchFileThatCannotBeWrittenIsNotAnInputError) {
  TempDir dir;
  testing_support::RecordingConsole console;
  const FaultRun run = run_example(console, dir / "no-such-directory");
  EXPECT_TRUE(run.result.internal_error);
  EXPECT_FALSE(run.result.input_error);
  EXPECT_NE(run.report.find("CANNOT WRITE THE SCRATCH FILE"), std::string::npos) << run.report;
  EXPECT_TRUE(run.report.ends_with("\n\n\n" + kClosingLine)) << run.report;
}

TEST(InternalFault, InputErrorIsNotInternal) {
  const auto out = testing_support::run_data_text("T\n1 0 1 0 0 0 0 1 0\n10 0.0 5.0 0.001 60.0\n");
  EXPECT_TRUE(out.result.input_error);
  EXPECT_FALSE(out.result.internal_error);
}

TEST(LastResort, AnEscapingExceptionBecomesOneConsoleLine) {
  struct Case {
    std::function<void()> body;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {[] {}, {}},
      {[] { throw std::logic_error("bad state"); },
       {" INTERNAL ERROR -- THE ANALYSIS FAILED INTERNALLY: bad state"}},
      {[] { throw 42; }, {" INTERNAL ERROR -- THE ANALYSIS FAILED INTERNALLY: an exception of unknown type"}},
  };
  for (const Case& c : cases) {
    testing_support::RecordingConsole console;
    run_with_last_resort(console, c.body);
    EXPECT_EQ(console.lines, c.lines);
  }
  FailingConsole failing;  // even a failing console lets nothing escape
  run_with_last_resort(failing, [] { throw std::runtime_error("x"); });
}

}  // namespace
}  // namespace keldor::engine
