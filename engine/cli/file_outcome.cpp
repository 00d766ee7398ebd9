#include "cli/file_outcome.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "cli/results_table.h"
#include "cli/run_outcome.h"

namespace fs = std::filesystem;

namespace keldor::engine::cli {
namespace {

// Keeps the engine's console lines for keldor-run to print in file order,
// or drops them when the user asked for quiet.
class CollectingConsole : public Console {
 public:
  CollectingConsole(std::vector<std::string>& lines, bool quiet) : lines_(lines), quiet_(quiet) {}
  void line(std::string_view text) override {
    if (!quiet_) lines_.emplace_back(text);
  }

 private:
  std::vector<std::string>& lines_;
  bool quiet_;
};

// Removes the output file of an earlier run before it is written again. A
// new file costs far less than truncating the old one on file systems that
// give freed blocks back to the disk at once (truncating waits for that).
// Only a plain file with one name is removed: a link keeps being written
// through.
void remove_earlier_output(const fs::path& file) {
  std::error_code error;
  if (fs::symlink_status(file, error).type() == fs::file_type::regular && fs::hard_link_count(file, error) == 1) {
    fs::remove(file, error);  // when it cannot be removed, it is truncated as before
  }
}

// Writes the results table beside the report; false (with the reason in
// errors) when the file cannot be written.
bool write_results_file(const FileOutcome& outcome, ResultsFormat format, std::string& errors, const std::string& who) {
  std::ofstream out(outcome.outputs.results, std::ios::trunc);
  bool one_system = true;
  if (format == ResultsFormat::csv) {
    one_system = write_results_csv(out, outcome.result.blocks);
  } else {
    write_results_json(out, outcome.data_file, outcome.result.blocks);
  }
  out.close();
  if (!one_system) {
    errors += who + "the blocks use different units systems; the header of " + outcome.outputs.results.string() +
              " gives the units of the first block\n";
  }
  if (!out) {
    errors += who + "cannot write the results table '" + outcome.outputs.results.string() + "'\n";
    return false;
  }
  return true;
}

}  // namespace

FileOutcome analyse_file(const fs::path& data_file, const CliOptions& options, bool name_file_in_errors) {
  FileOutcome outcome;
  outcome.data_file = data_file;
  outcome.outputs = output_paths_for(data_file, options);
  const std::string who = "keldor-run: " + (name_file_in_errors ? data_file.string() + ": " : std::string());
  try {
    if (!std::ifstream(data_file)) {
      outcome.errors = "keldor-run: cannot open data file '" + data_file.string() + "'\n";
      outcome.status = kExitUnusable;
      return outcome;
    }
    const OutputPaths& out = outcome.outputs;
    for (const fs::path* file : {&out.report, &out.plot, &out.notes}) remove_earlier_output(*file);
    if (options.results != ResultsFormat::none) remove_earlier_output(out.results);
    CollectingConsole console(outcome.console, options.quiet);
    RunPaths paths{data_file, outcome.outputs.report, outcome.outputs.plot, outcome.outputs.notes};
    paths.scratch_in_memory = true;  // nobody reads them after the run
    outcome.result = run_analysis(paths, console);
    outcome.analysed = true;
    std::ostringstream errors;
    outcome.status = finish_run(outcome.result, errors, name_file_in_errors ? data_file.string() : "");
    outcome.errors = errors.str();
    if (options.results != ResultsFormat::none && !write_results_file(outcome, options.results, outcome.errors, who)) {
      outcome.status = std::max(outcome.status, kExitUnusable);
    }
  } catch (const std::exception& error) {
    outcome.errors += who + error.what() + "\n";
    outcome.status = std::max(outcome.status, kExitUnusable);
  }
  return outcome;
}

}  // namespace keldor::engine::cli
