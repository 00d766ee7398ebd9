// How keldor-run ends after an analysis: its exit status and, for a run
// that did not complete, the line that tells the user why.
#pragma once

#include <ostream>
#include <string_view>

#include "driver/run_analysis.h"

namespace keldor::engine::cli {

inline constexpr int kExitCompleted = 0;
inline constexpr int kExitInputError = 1;
inline constexpr int kExitUnusable = 2;  // the command or the data file could not be used
inline constexpr int kExitInternalError = 3;

// Writes the explanation of a failed run to err and returns the exit status.
// A batch names the data file after the program's name.
int finish_run(const RunResult& result, std::ostream& err, std::string_view data_file = {});

}  // namespace keldor::engine::cli
