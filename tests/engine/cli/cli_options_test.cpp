// keldor-run's command line: options, values and the commands it refuses.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "cli/cli_options.h"

namespace keldor::engine::cli {
namespace {

TEST(CliOptions, ReadsEveryOptionInBothSpellings) {
  const CliOptions options =
      parse_cli_options({"a.kd4d", "--jobs", "2", "-q", "--summary=csv", "b.kd4d", "--results", "json"});
  EXPECT_EQ(options.data_files, (std::vector<std::filesystem::path>{"a.kd4d", "b.kd4d"}));
  EXPECT_EQ(options.jobs, 2);
  EXPECT_TRUE(options.quiet);
  EXPECT_EQ(options.summary, SummaryFormat::csv);
  EXPECT_EQ(options.results, ResultsFormat::json);
  EXPECT_EQ(output_paths_for("dir/a.kd4d", options).results, "dir/a.results.json");
}

TEST(CliOptions, RefusesWhatIsNotACommand) {
  const std::vector<std::vector<std::string>> refused = {
      {},
      {"--jobs", "0", "a.kd4d"},
      {"--jobs", "257", "a.kd4d"},
      {"--jobs", "2x", "a.kd4d"},
      {"a.kd4d", "--jobs"},
      {"--summary", "xml", "a.kd4d"},
      {"--results", "text", "a.kd4d"},
      {"--quiet=yes", "a.kd4d"},
      {"--bogus", "a.kd4d"},
  };
  for (const auto& args : refused) {
    std::string joined;
    for (const std::string& arg : args) joined += arg + " ";
    EXPECT_THROW(parse_cli_options(args), std::invalid_argument) << joined;
  }
}

// Two files writing one report would overwrite each other (at the same
// time with --jobs): the command is refused before any analysis.
TEST(CliOptions, RefusesFilesThatWouldWriteTheSameOutputs) {
  EXPECT_THROW(check_distinct_outputs(parse_cli_options({"a/wall.kd4d", "./a/wall.kd4d"})), std::invalid_argument);
  EXPECT_THROW(check_distinct_outputs(parse_cli_options({"a/wall.kd4d", "b/wall.kd4d", "--out-dir", "out"})),
               std::invalid_argument);
  EXPECT_NO_THROW(check_distinct_outputs(parse_cli_options({"a/wall.kd4d", "b/wall.kd4d"})));
  // A data file that its own report would replace.
  EXPECT_THROW(check_distinct_outputs(parse_cli_options({"a/wall.kd4o"})), std::invalid_argument);
  EXPECT_THROW(check_distinct_outputs(parse_cli_options({"wall.kd4r", "--out-dir", "."})), std::invalid_argument);
}

}  // namespace
}  // namespace keldor::engine::cli
