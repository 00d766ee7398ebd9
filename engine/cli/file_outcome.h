// What keldor-run learned of one data file: its output paths, exit status,
// the run's result and the text it has to show.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "driver/run_analysis.h"

namespace keldor::engine::cli {

struct FileOutcome {
  std::filesystem::path data_file;
  OutputPaths outputs;
  bool analysed = false;  // false when the file could not be used at all
  int status = 0;
  RunResult result;
  std::vector<std::string> console;  // the engine's console lines, unless quiet
  std::string errors;                // keldor-run's own messages for standard error
};

// Analyses one data file with a private scratch directory, and writes its
// results table when the options ask for one. Never throws.
FileOutcome analyse_file(const std::filesystem::path& data_file, const CliOptions& options, bool name_file_in_errors);

}  // namespace keldor::engine::cli
