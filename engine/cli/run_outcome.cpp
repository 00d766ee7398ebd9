#include "cli/run_outcome.h"

namespace keldor::engine::cli {

int finish_run(const RunResult& result, std::ostream& err) {
  if (result.internal_error) {
    err << "keldor-run: the analysis failed internally: " << result.error_message
        << "\n            (see the report)\n";
    return kExitInternalError;
  }
  if (result.input_error) {
    err << "keldor-run: the analysis stopped on an input error: " << result.error_message
        << "\n            (see the report)\n";
    return kExitInputError;
  }
  return kExitCompleted;
}

}  // namespace keldor::engine::cli
