// The results table of every solved block of a data file, for spreadsheets
// and scripts: station, depth, deflection, slope, moment, shear, soil
// reaction per station and EI.
#pragma once

#include <filesystem>
#include <ostream>
#include <vector>

#include "cli/cli_options.h"
#include "driver/run_analysis.h"

namespace keldor::engine::cli {

// CSV: one header line naming the columns with the units of the first
// block, then one line per station of every block. Returns false when the
// blocks do not share one units system (the header then fits only the first).
bool write_results_csv(std::ostream& out, const std::vector<BlockSummary>& blocks);

// JSON: the data file and an array of blocks, each with its columns (with
// units) and its rows.
void write_results_json(std::ostream& out, const std::filesystem::path& data_file,
                        const std::vector<BlockSummary>& blocks);

}  // namespace keldor::engine::cli
