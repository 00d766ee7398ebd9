// The engine's data-file reader alone: every block's records in the order
// the run reads them, without the analysis. It either reads every block or
// stops with a report message.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "driver/block_reader.h"
#include "fuzz_check.h"
#include "model/problem_state.h"
#include "model/run_stop.h"
#include "text/data_file_reader.h"
#include "text/report_writer.h"

namespace {

using namespace keldor::engine;

// The tests below read state.control after the earlier reads, so which optional record groups are
// read follows the values those reads stored.
void ReadBlock(BlockReader& block, ProblemState& state) {
  block.read_title();
  state.start_block();
  block.read_control();
  block.read_geometry();
  block.read_restraints();
  block.read_stiffness_and_loads();
  const ControlRecord& c = state.control;
  if (c.NEIS > 0) {
    block.read_py_modifications();
    if (c.KOUTPT == 1) block.read_user_pressure_table();
    if (c.KOUTPT >= 2 || c.KPYOP == 2) block.read_wall_and_soil();
  }
  if (c.NPYSET > 0 && c.KPYOP <= 2) block.read_py_sets();
  block.read_moment_ei_curves();
  block.read_continuation();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The fuzz input is the whole data file, read through a string stream.
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::ostringstream report_text;
  ReportWriter report(report_text);
  DataFileReader reader(in, "wall.kd4d");
  auto state = std::make_unique<ProblemState>();
  BlockReader block(reader, *state, report);
  try {
    // Blocks repeat while KNEXT is nonzero after a block; a stop leaves the loop by exception.
    do {
      ReadBlock(block, *state);
    } while (state->KNEXT != 0);
  } catch (const ReportedStop& stop) {
    // Only these two stop kinds are expected; any other exception escapes the harness and the
    // fuzzer reports it.
    keldor::fuzz::Check(!stop.lines().empty() && !stop.lines().front().empty(), "a data stop says what stopped");
  } catch (const SoilStop& stop) {
    keldor::fuzz::Check(!stop.reason().empty(), "a soil stop gives its reason");
  }
  return 0;
}
