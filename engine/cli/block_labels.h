// How keldor-run names a problem block's units and its place in the run.
#pragma once

#include <string>

#include "driver/run_analysis.h"

namespace keldor::engine::cli {

struct ResultUnits {
  const char* system;  // "lb, in", "kN, m" or "F, L"
  const char *length, *moment, *force, *stiffness;
};

// English (1), SI (2), or the generic labels of any other code.
ResultUnits result_units(int iunits);

// "stage N" in a staged run, "short term" and "long term" for the two
// blocks of a short/long-term pair, "single" otherwise.
std::string case_label(const BlockSummary& block);

}  // namespace keldor::engine::cli
