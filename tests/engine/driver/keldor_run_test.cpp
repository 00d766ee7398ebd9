// The command-line front end, run as a user runs it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/run_command.h"
#include "support/temp_dir.h"

namespace keldor::engine {
namespace {

using testing_support::read_file;
// run_command takes the arguments as one string and returns a result whose exit_code and output
// the tests check.
const auto run_command = testing_support::run_keldor;
using testing_support::TempDir;
using testing_support::write_file;

// One block of 10 increments with a single constant stiffness row, no loads and KNEXT 0, so it
// analyses without error.
const char* kGoodData = "WALL\n1 0 1 0 0 0 0 1 0\n10 12.0 5.0 0.001 60.0\n0 10 1 1.0E9\n0\n0\n0\n";

TEST(KeldorRun, WritesTheThreeFilesIntoTheOutputDirectory) {
  TempDir dir;
  write_file(dir / "wall.kd4d", kGoodData);
  // The three outputs take the data file's stem with the extensions .kd4o, .kd4p and .kd4r, and
  // the command's output must name each by its full path.
  const auto result = run_command((dir / "wall.kd4d").string() + " --out-dir " + (dir / "out").string());
  EXPECT_EQ(result.exit_code, 0) << result.output;
  for (const char* name : {"wall.kd4o", "wall.kd4p", "wall.kd4r"}) {
    EXPECT_TRUE(std::filesystem::exists(dir / "out" / name)) << name;
    EXPECT_NE(result.output.find((dir / "out" / name).string()), std::string::npos) << result.output;
  }
  EXPECT_NE(read_file(dir / "out" / "wall.kd4o").find("END OF ANALYSIS"), std::string::npos);
  // Scratch files never land beside the data or in the output directory.
  EXPECT_FALSE(std::filesystem::exists(dir / "ORBEND.001"));
  EXPECT_FALSE(std::filesystem::exists(dir / "out" / "ORBEND.001"));
}

TEST(KeldorRun, OutputsGoBesideTheDataFileByDefault) {
  TempDir dir;
  write_file(dir / "wall.kd4d", kGoodData);
  EXPECT_EQ(run_command((dir / "wall.kd4d").string()).exit_code, 0);
  EXPECT_TRUE(std::filesystem::exists(dir / "wall.kd4o"));
}

TEST(KeldorRun, InputErrorExitsOneAndSaysSo) {
  TempDir dir;
  // NI of 408 exceeds the limit of 407 on record R3, so the run stops with an input error. The
  // exit status is 1, and the output quotes the offending value.
  write_file(dir / "bad.kd4d", "WALL\n1 0 1 0 0 0 0 1 0\n408 12.0 5.0 0.001 60.0\n");
  const auto result = run_command((dir / "bad.kd4d").string());
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_NE(result.output.find("input error"), std::string::npos) << result.output;
  EXPECT_NE(result.output.find("408"), std::string::npos) << result.output;
}

TEST(KeldorRun, MissingFileAndBadCommandLines) {
  TempDir dir;
  // A data file that cannot be opened gives status 2, not the input-error status 1, and no report
  // is written beside it.
  const auto missing = run_command((dir / "absent.kd4d").string());
  EXPECT_EQ(missing.exit_code, 2);
  EXPECT_NE(missing.output.find("cannot open data file '" + (dir / "absent.kd4d").string() + "'"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir / "absent.kd4o"));

  // An empty command line and an unknown option both give status 2, while --help prints the usage
  // line and exits 0.
  EXPECT_EQ(run_command("").exit_code, 2);
  EXPECT_EQ(run_command("a.kd4d --bogus").exit_code, 2);
  const auto help = run_command("--help");
  EXPECT_EQ(help.exit_code, 0);
  EXPECT_NE(help.output.find("Usage: keldor-run FILE.kd4d [--out-dir DIR]"), std::string::npos);
}

}  // namespace
}  // namespace keldor::engine
