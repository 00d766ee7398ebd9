// Command line of keldor-run.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace keldor::engine::cli {

enum class SummaryFormat { none, text, json, csv };
enum class ResultsFormat { none, csv, json };

struct CliOptions {
  bool help = false;
  std::vector<std::filesystem::path> data_files;  // in the order given
  std::optional<std::filesystem::path> out_dir;
  int jobs = 1;
  bool quiet = false;
  SummaryFormat summary = SummaryFormat::none;
  ResultsFormat results = ResultsFormat::none;
};

inline constexpr int kMaxJobs = 256;

// Parses the arguments after the program name; throws std::invalid_argument
// with a message for the user when they do not make a command.
CliOptions parse_cli_options(const std::vector<std::string>& args);

std::string cli_usage();

// The report, plot-data and run-notes paths of a data file: its name with
// the extensions .kd4o, .kd4p and .kd4r, beside it or in out_dir; and the
// results table (.results.csv or .results.json) beside the report.
struct OutputPaths {
  std::filesystem::path report, plot, notes, results;
};
OutputPaths output_paths_for(const std::filesystem::path& data_file, const CliOptions& options);

// Throws std::invalid_argument when two data files of the command would
// write the same output files (the same file given twice, or files of one
// name from several folders with --out-dir), or when a data file is one of
// its own outputs (a data file named FILE.kd4o).
void check_distinct_outputs(const CliOptions& options);

}  // namespace keldor::engine::cli
