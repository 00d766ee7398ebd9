// What keldor-run prints on standard output for each data file: by default
// the output paths and a few lines per block; with --summary, only the
// summary records as text, one JSON array or CSV with a header line.
#pragma once

#include <ostream>

#include "cli/cli_options.h"
#include "cli/file_outcome.h"

namespace keldor::engine::cli {

class SummaryOutput {
 public:
  SummaryOutput(std::ostream& out, const CliOptions& options);
  void begin();
  void file(const FileOutcome& outcome);
  void end();

 private:
  std::ostream& out_;
  const CliOptions& options_;
  bool first_record_ = true;
};

}  // namespace keldor::engine::cli
