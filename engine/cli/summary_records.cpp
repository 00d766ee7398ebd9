#include "cli/summary_records.h"

#include "cli/block_labels.h"

namespace keldor::engine::cli {
namespace {

// The reason a file could not be used: keldor-run's message without its prefix.
std::string unusable_reason(const std::string& errors) {
  std::string reason = errors.substr(0, errors.find('\n'));
  if (reason.rfind("keldor-run: ", 0) == 0) reason.erase(0, 12);
  return reason;
}

}  // namespace

std::vector<SummaryRecord> summary_records(const FileOutcome& outcome) {
  std::vector<SummaryRecord> records;
  const std::string file = outcome.data_file.string();
  if (!outcome.analysed) {
    records.push_back({file, outcome.status, std::nullopt, "", "", 0, 0, false, {unusable_reason(outcome.errors)}, {}});
    return records;
  }
  const RunResult& result = outcome.result;
  for (std::size_t b = 0; b < result.blocks.size(); ++b) {
    const BlockSummary& block = result.blocks[b];
    SummaryRecord record{file,
                         outcome.status,
                         static_cast<int>(b + 1),
                         case_label(block),
                         block.title,
                         block.IUNITS,
                         block.iterations,
                         block.messages.empty(),
                         block.messages,
                         BlockExtremes{block.deflection, block.moment, block.shear}};
    records.push_back(std::move(record));
  }
  if (result.input_error || result.internal_error) {
    // A stop after a block's solution belongs to that block; any other to
    // the next block, which was not solved.
    const int stopped_block = result.blocks_read + 1;
    if (static_cast<int>(records.size()) == stopped_block) {
      records.back().messages.push_back(result.error_message);
    } else {
      records.push_back({file, outcome.status, stopped_block, "", "", 0, 0, false, {result.error_message}, {}});
    }
  }
  return records;
}

}  // namespace keldor::engine::cli
