// The summary of a data file's run as records, one per problem block: the
// solved blocks, and the block where the run stopped (or, when the file
// could not be used, one record without a block) carrying the error.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/file_outcome.h"

namespace keldor::engine::cli {

struct BlockExtremes {
  ExtremeValue deflection, moment, shear;
};

struct SummaryRecord {
  std::string file;
  int status = 0;                 // the file's exit status
  std::optional<int> block;       // 1-based; none when the file could not be used
  std::string case_label;         // empty for a block that was not solved
  std::string title;
  int IUNITS = 0;
  int iterations = 0;
  bool closed = false;
  std::vector<std::string> messages;
  std::optional<BlockExtremes> extremes;  // of a solved block
};

std::vector<SummaryRecord> summary_records(const FileOutcome& outcome);

}  // namespace keldor::engine::cli
