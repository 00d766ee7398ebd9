// Analyses the data files of a command, up to options.jobs at once, and
// hands each file's outcome over in the order the files were given.
#pragma once

#include <functional>

#include "cli/cli_options.h"
#include "cli/file_outcome.h"

namespace keldor::engine::cli {

void analyse_files(const CliOptions& options, const std::function<void(const FileOutcome&)>& emit);

}  // namespace keldor::engine::cli
