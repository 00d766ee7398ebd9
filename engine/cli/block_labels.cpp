/*
 * Labels a block's units by its units code and names its case; case_label's checks run in order,
 * so a staged block is always named by its stage number.
 */
#include "cli/block_labels.h"

namespace keldor::engine::cli {

ResultUnits result_units(int iunits) {
  if (iunits == 1) return {"lb, in", "in", "lb-in", "lb", "lb-in2"};
  if (iunits == 2) return {"kN, m", "m", "kN-m", "kN", "kN-m2"};
  return {"F, L", "L", "F-L", "F", "F-L2"};
}

std::string case_label(const BlockSummary& block) {
  if (block.NSTAGE > 1) return "stage " + std::to_string(block.problem);
  if (block.problem > 1) return "long term";
  if (block.KNEXT == 9) return "short term";
  return "single";
}

}  // namespace keldor::engine::cli
