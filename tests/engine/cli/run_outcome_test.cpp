// keldor-run's exit status and message after an analysis.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "cli/cli_options.h"
#include "cli/run_outcome.h"

namespace keldor::engine::cli {
namespace {

// Each case pairs the two error flags with the status finish_run must return and the exact text it
// must write to the error stream. A clean run writes nothing and returns 0, an input error returns
// 1 and an internal error returns 3.
TEST(RunOutcome, EachClassOfEndHasItsExitStatusAndSaysSo) {
  struct Case {
    bool input_error, internal_error;
    int status;
    std::string message;
  };
  const Case cases[] = {
      {false, false, 0, ""},
      {true, false, 1,
       "keldor-run: the analysis stopped on an input error: WHY\n            (see the report)\n"},
      {false, true, 3, "keldor-run: the analysis failed internally: WHY\n            (see the report)\n"},
  };
  for (const Case& c : cases) {
    RunResult result;
    result.input_error = c.input_error;
    result.internal_error = c.internal_error;
    // Only a failing run carries a message, so the expected text can quote "WHY" right after its
    // colon.
    result.error_message = c.input_error || c.internal_error ? "WHY" : "";
    std::ostringstream err;
    EXPECT_EQ(finish_run(result, err), c.status);
    EXPECT_EQ(err.str(), c.message);
  }
}

TEST(RunOutcome, HelpListsEveryExitStatus) {
  const std::string usage = cli_usage();
  // Each status phrase must appear verbatim in the usage text, so the newline inside status 3's
  // phrase fixes where the help wraps it.
  for (const char* status : {"0 analysis completed", "1 the report carries an input error",
                             "2 the command or the data file could not be used", "3 the analysis failed\ninternally"}) {
    EXPECT_NE(usage.find(status), std::string::npos) << status;
  }
}

}  // namespace
}  // namespace keldor::engine::cli
