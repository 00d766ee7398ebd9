// keldor-run for scripts: several files, parallel jobs, quiet runs, and the
// summary and results tables read back with Python's json and csv modules.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_command.h"
#include "support/temp_dir.h"

namespace keldor::engine {
namespace {

namespace fs = std::filesystem;
using testing_support::read_file;
using testing_support::run_keldor;
using testing_support::run_shell;
using testing_support::TempDir;
using testing_support::write_file;

using testing_support::lines_of;

std::vector<std::string> split(const std::string& line, char separator = '|') {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, separator);) fields.push_back(field);
  return fields;
}

// A 200 in cantilever fixed at its tip, P = 1000 lb at its free top,
// EI = 1e9 lb-in², 20 increments. Its title holds a comma, quotes and a
// backslash, which the JSON and CSV writers must escape.
const char* kCantilever =
    "TIP, \"LOAD\" \\ A\n1 1 1 0 0 0 0 1 0\n20 10.0 100.0 0.000001 0.0\n3 20 0.0 0.0\n0 20 1 1.0E9\n"
    "1\n1 0 0 1000.0 0.0 0.0\n0\n0\n";
const char* kCantileverTitle = "TIP, \"LOAD\" \\ A";
// Top deflection P·L³/(3·EI) = 1000·200³/(3·1e9) = 2.6667 in (the difference
// scheme is within 0.5 % at 20 increments); fixed-end moment P·L = 2e5 lb-in
// at depth 200 in.
constexpr double kTopDeflection = 2.6667;
constexpr double kFixedEndMoment = 2.0e5;

const char* kInputError = "WALL\n1 0 1 0 0 0 0 1 0\n408 12.0 5.0 0.001 60.0\n";

// Prints the summary records of a JSON or CSV summary, one line each:
// file name|status|block|case|title|units|iterations|closed|messages|
// deflection|its depth|moment|its depth.
const char* kSummaryReader = R"(
import csv, json, os, sys
kind, path = sys.argv[1], sys.argv[2]
def show(file, status, block, case, title, units, iterations, closed, messages, values):
    print("|".join([os.path.basename(file), str(status), str(block), case, title, units, str(iterations),
                    str(closed), "/".join(messages)] + [repr(float(v)) if v not in (None, "") else "-" for v in values]))
with open(path, newline="") as f:
    if kind == "json":
        for r in json.load(f):
            ext = [r[k][p] if r[k] else None for k in ("max_deflection", "max_moment") for p in ("value", "depth")]
            show(r["file"], r["status"], r["block"] if r["block"] is not None else "", r["case"], r["title"],
                 r["units"], r["iterations"], r["closed"], r["messages"], ext)
    else:
        for r in csv.DictReader(f):
            show(r["file"], r["status"], r["block"], r["case"], r["title"], r["units"], r["iterations"],
                 r["closed"] == "yes", [m for m in r["messages"].split(" | ") if m],
                 [r["max_deflection"], r["max_deflection_depth"], r["max_moment"], r["max_moment_depth"]])
)";

// Prints the header of a results CSV, then station|depth|deflection|moment
// of every row, read with csv.reader.
const char* kResultsCsvReader = R"(
import csv, sys
with open(sys.argv[1], newline="") as f:
    rows = list(csv.reader(f))
print("|".join(rows[0]))
for r in rows[1:]:
    print("|".join([r[2], r[3], r[4], r[6]]))
)";

std::string python(const TempDir& dir, const char* script, const std::string& arguments) {
  write_file(dir / "reader.py", script);
  const auto result = run_shell("python3 " + (dir / "reader.py").string() + " " + arguments + " 2>&1");
  EXPECT_EQ(result.exit_code, 0) << result.output;
  return result.output;
}

TEST(KeldorRunBatch, JsonAndCsvSummariesParseBackWithTheBeamTheoryFigures) {
  TempDir dir;
  write_file(dir / "tip.kd4d", kCantilever);
  write_file(dir / "bad.kd4d", kInputError);
  const std::string files =
      (dir / "tip.kd4d").string() + " " + (dir / "bad.kd4d").string() + " " + (dir / "absent.kd4d").string();
  // The worst status is the missing file's 2; standard error carries the
  // other files' messages, standard output only the summary.
  for (const char* kind : {"json", "csv"}) {
    const auto run = run_shell(std::string(KELDOR_RUN_PROGRAM) + " --summary " + kind + " " + files + " > " +
                               (dir / (std::string("summary.") + kind)).string() + " 2>/dev/null");
    EXPECT_EQ(run.exit_code, 2) << kind;
  }
  const std::string from_json = python(dir, kSummaryReader, "json " + (dir / "summary.json").string());
  const std::string from_csv = python(dir, kSummaryReader, "csv " + (dir / "summary.csv").string());
  EXPECT_EQ(from_json, from_csv);

  const std::vector<std::string> records = lines_of(from_json);
  ASSERT_EQ(records.size(), 3u) << from_json;
  const std::vector<std::string> tip = split(records[0]);
  ASSERT_EQ(tip.size(), 13u) << records[0];
  EXPECT_EQ(std::vector<std::string>(tip.begin(), tip.begin() + 9),
            (std::vector<std::string>{"tip.kd4d", "0", "1", "single", kCantileverTitle, "lb, in", "2", "True", ""}));
  EXPECT_NEAR(std::stod(tip[9]), kTopDeflection, kTopDeflection * 0.005);
  EXPECT_EQ(std::stod(tip[10]), 0.0);
  EXPECT_NEAR(std::fabs(std::stod(tip[11])), kFixedEndMoment, kFixedEndMoment * 1e-6);
  EXPECT_EQ(std::stod(tip[12]), 200.0);

  // The input error is a record of the block where the run stopped, without values.
  const std::vector<std::string> bad = split(records[1]);
  ASSERT_EQ(bad.size(), 13u) << records[1];
  EXPECT_EQ(bad[0] + bad[1] + bad[2] + bad[7], "bad.kd4d11False");
  EXPECT_NE(bad[8].find("FOUND 408"), std::string::npos) << bad[8];
  EXPECT_EQ(bad[9], "-");
  EXPECT_EQ(records[2].substr(0, 16), "absent.kd4d|2|||");  // no block, no case
  EXPECT_NE(records[2].find("cannot open data file"), std::string::npos);
}

TEST(KeldorRunBatch, ResultsCsvHasNamedColumnsWithUnitsAndTheBeamTheoryFigures) {
  TempDir dir;
  write_file(dir / "tip.kd4d", kCantilever);
  const auto run = run_keldor((dir / "tip.kd4d").string() + " --results csv --out-dir " + (dir / "out").string());
  ASSERT_EQ(run.exit_code, 0) << run.output;
  EXPECT_NE(run.output.find("results:    " + (dir / "out" / "tip.results.csv").string()), std::string::npos);
  const std::vector<std::string> rows =
      lines_of(python(dir, kResultsCsvReader, (dir / "out" / "tip.results.csv").string()));
  ASSERT_EQ(rows.size(), 22u);  // header, stations 0 to 20
  EXPECT_EQ(rows[0],
            "block|case|station|depth [in]|deflection [in]|slope [rad]|moment [lb-in]|shear [lb]|"
            "soil_reaction [lb]|EI [lb-in2]");
  const std::vector<std::string> top = split(rows[1]), fixed_end = split(rows[21]);
  EXPECT_EQ(top[0] + "@" + top[1], "0@0");
  EXPECT_NEAR(std::stod(top[2]), kTopDeflection, kTopDeflection * 0.005);
  EXPECT_EQ(fixed_end[0] + "@" + fixed_end[1], "20@200");
  EXPECT_NEAR(std::stod(fixed_end[2]), 0.0, 1e-9);
  EXPECT_NEAR(std::fabs(std::stod(fixed_end[3])), kFixedEndMoment, kFixedEndMoment * 1e-6);
  // Midway the moment is P·x = 1000·100 = 1e5 lb-in.
  EXPECT_NEAR(std::fabs(std::stod(split(rows[11])[3])), 1.0e5, 1.0e5 * 0.005);
}

TEST(KeldorRunBatch, ResultsJsonParsesWithOneBlockPerSolvedBlock) {
  TempDir dir;
  fs::copy_file(fs::path(KELDOR_EXAMPLES_DIR) / "short_long_term_english.kd4d", dir / "pair.kd4d");
  ASSERT_EQ(run_keldor((dir / "pair.kd4d").string() + " --results json").exit_code, 0);
  const std::string blocks = python(dir, R"(
import json, sys
for b in json.load(open(sys.argv[1]))["blocks"]:
    print(b["block"], b["case"], b["units"], len(b["columns"]), len(b["rows"]) > 2, b["rows"][0][0])
)",
                                    (dir / "pair.results.json").string());
  EXPECT_EQ(blocks, "1 short term lb, in 8 True 0\n2 long term lb, in 8 True 0\n");
}

TEST(KeldorRunBatch, AnInputErrorAmongGoodFilesLeavesThemAnalysedAndExitsOne) {
  TempDir dir;
  write_file(dir / "a.kd4d", kCantilever);
  write_file(dir / "bad.kd4d", kInputError);
  write_file(dir / "c.kd4d", kCantilever);
  // A glob as the shell expands it: a.kd4d bad.kd4d c.kd4d.
  const auto run = run_keldor("--jobs 2 " + (dir.path() / "*.kd4d").string());
  EXPECT_EQ(run.exit_code, 1) << run.output;
  EXPECT_NE(run.output.find("keldor-run: " + (dir / "bad.kd4d").string() + ": the analysis stopped on an input error"),
            std::string::npos)
      << run.output;
  for (const char* name : {"a.kd4o", "c.kd4o"}) {
    EXPECT_NE(read_file(dir / name).find("END OF ANALYSIS"), std::string::npos) << name;
  }
}

TEST(KeldorRunBatch, TwoJobsWriteTheSameFilesAndOutputAsOne) {
  TempDir dir;
  std::string files;
  for (const auto& example : fs::directory_iterator(KELDOR_EXAMPLES_DIR)) {
    if (example.path().extension() == ".kd4d") files += " " + example.path().string();
  }
  std::string printed[2];
  for (int jobs : {1, 2}) {
    const std::string out = (dir / ("out" + std::to_string(jobs))).string();
    const auto run = run_shell(std::string(KELDOR_RUN_PROGRAM) + " --jobs " + std::to_string(jobs) +
                               " --results csv --out-dir " + out + files + " 2>&1");
    EXPECT_EQ(run.exit_code, 0);
    printed[jobs - 1] = run.output;
  }
  // The printed paths name the output directory; otherwise the same text.
  std::string one = printed[0];
  for (std::size_t at; (at = one.find("/out1/")) != std::string::npos;) one.replace(at, 6, "/out2/");
  EXPECT_EQ(one, printed[1]);
  std::size_t compared = 0;
  for (const auto& file : fs::directory_iterator(dir / "out1")) {
    EXPECT_EQ(read_file(file.path()), read_file(dir / "out2" / file.path().filename())) << file.path();
    ++compared;
  }
  EXPECT_EQ(compared, static_cast<std::size_t>(std::distance(fs::directory_iterator(dir / "out2"), {})));
  EXPECT_GT(compared, 4u * 10);
}

// Earlier outputs are replaced; a report reached through a link is written
// through it, and a results table not asked for this time is left alone.
TEST(KeldorRunBatch, EarlierOutputsAreReplacedAndLinksWrittenThrough) {
  TempDir dir;
  write_file(dir / "tip.kd4d", kCantilever);
  write_file(dir / "kept.kd4o", "old report\n");
  fs::create_symlink(dir / "kept.kd4o", dir / "tip.kd4o");
  write_file(dir / "tip.kd4p", "old plot data\n");
  write_file(dir / "tip.results.csv", "earlier table\n");
  ASSERT_EQ(run_keldor((dir / "tip.kd4d").string()).exit_code, 0);
  EXPECT_TRUE(fs::is_symlink(dir / "tip.kd4o"));
  EXPECT_NE(read_file(dir / "kept.kd4o").find("END OF ANALYSIS"), std::string::npos);
  EXPECT_EQ(read_file(dir / "tip.kd4p").find("old plot data"), std::string::npos);
  EXPECT_EQ(read_file(dir / "tip.results.csv"), "earlier table\n");
}

TEST(KeldorRunBatch, QuietSilencesTheEngineConsoleOnly) {
  TempDir dir;
  const std::string example = (fs::path(KELDOR_EXAMPLES_DIR) / "cantilever_sand_si.kd4d").string();
  const std::string out = " --out-dir " + (dir / "out").string();
  const auto loud = run_shell(std::string(KELDOR_RUN_PROGRAM) + " " + example + out + " 2>&1 >/dev/null");
  EXPECT_NE(loud.output.find("READ SOIL DATA"), std::string::npos) << loud.output;
  const auto quiet = run_shell(std::string(KELDOR_RUN_PROGRAM) + " -q " + example + out + " 2>&1 >/dev/null");
  EXPECT_EQ(quiet.exit_code, 0);
  EXPECT_EQ(quiet.output, "");
}

}  // namespace
}  // namespace keldor::engine
