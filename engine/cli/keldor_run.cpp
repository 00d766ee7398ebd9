// keldor-run: analyses data files from the command line.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "cli/batch_run.h"
#include "cli/cli_options.h"
#include "cli/run_outcome.h"
#include "cli/summary_output.h"

namespace fs = std::filesystem;
using namespace keldor::engine;

namespace {

int run(const cli::CliOptions& options) {
  // Clashing outputs are refused before any directory is created or any file is analysed. The
  // invalid_argument reaches main, which prints it with the usage text.
  cli::check_distinct_outputs(options);
  if (options.out_dir) {
    std::error_code error;
    // An output directory that already exists is not an error.
    fs::create_directories(*options.out_dir, error);
    if (error) {
      std::cerr << "keldor-run: cannot create output directory '" << options.out_dir->string()
                << "': " << error.message() << "\n";
      return cli::kExitUnusable;
    }
  }
  int worst = cli::kExitCompleted;
  cli::SummaryOutput summary(std::cout, options);
  summary.begin();
  // The callback runs once per file in the order given, so each file's console lines and messages
  // appear together on standard error, and the summary records keep file order.
  cli::analyse_files(options, [&](const cli::FileOutcome& outcome) {
    for (const std::string& line : outcome.console) std::cerr << line << '\n';
    std::cerr << outcome.errors;
    summary.file(outcome);
    // The exit status is the highest over all files: one file at 1 and another at 3 gives 3.
    worst = std::max(worst, outcome.status);
  });
  summary.end();
  return worst;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const cli::CliOptions options = cli::parse_cli_options(std::vector<std::string>(argv + 1, argv + argc));
    if (options.help) {
      std::cout << cli::cli_usage();
      return cli::kExitCompleted;
    }
    return run(options);
  } catch (const std::invalid_argument& error) {
    std::cerr << "keldor-run: " << error.what() << "\n\n" << cli::cli_usage();
    return cli::kExitUnusable;
  } catch (const std::exception& error) {
    std::cerr << "keldor-run: " << error.what() << "\n";
    return cli::kExitUnusable;
  }
}
