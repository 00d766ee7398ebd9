// The engine's internal entry: one complete analysis of a data file.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "model/console.h"
#include "model/result_row.h"

namespace keldor::engine {

// The files of one run. Scratch files ("ORBEND.001", "SOILDATA",
// "debug.dat") are written in scratch_dir, or kept in memory when
// scratch_in_memory is set (scratch_dir is then not used).
struct RunPaths {
  std::filesystem::path data;
  std::filesystem::path report;
  std::filesystem::path plot;
  std::filesystem::path notes;
  std::filesystem::path scratch_dir = ".";
  bool scratch_in_memory = false;
};

// The largest absolute value of a result along the wall, with its sign,
// and the depth where it occurs.
struct ExtremeValue {
  double value = 0;
  double depth = 0;
};

// What one solved problem block came to, in the block's units.
struct BlockSummary {
  std::string title;  // the block's own title record, without trailing blanks
  int problem = 0;    // 1 for the file's first block
  int NSTAGE = 0;
  int KNEXT = 0;      // the block's continuation code (0 for the last block)
  int IUNITS = 0;
  int iterations = 0;
  std::vector<std::string> messages;  // how the iteration ended, as the report says it
  ExtremeValue deflection, moment, shear;
  std::vector<ResultRow> rows;  // stations 0 to NI, as the report shows them
};

// What a caller learns of a run beyond the files it wrote.
struct RunResult {
  int blocks_read = 0;
  std::vector<BlockSummary> blocks;  // one per solved block
  // Set when the data file could not be opened or read, or held data the
  // engine cannot analyse; the report carries the message.
  bool input_error = false;
  // Set when the run ended on a fault that is not the data's: an
  // unexpected exception inside the engine, or a scratch file that cannot
  // be written. The report says that the analysis failed internally.
  bool internal_error = false;
  std::string error_message;
};

RunResult run_analysis(const RunPaths& paths, Console& console);

}  // namespace keldor::engine
