/*
 * Turns a run's result into an exit status, writing a message to err first when the run did not
 * complete; the internal error is checked first, so a result with both flags reports that one.
 */
#include "cli/run_outcome.h"

#include <string>

namespace keldor::engine::cli {

int finish_run(const RunResult& result, std::ostream& err, std::string_view data_file) {
  const std::string who = data_file.empty() ? "keldor-run: " : "keldor-run: " + std::string(data_file) + ": ";
  if (result.internal_error) {
    err << who << "the analysis failed internally: " << result.error_message
        << "\n            (see the report)\n";
    return kExitInternalError;
  }
  if (result.input_error) {
    err << who << "the analysis stopped on an input error: " << result.error_message
        << "\n            (see the report)\n";
    return kExitInputError;
  }
  return kExitCompleted;
}

}  // namespace keldor::engine::cli
