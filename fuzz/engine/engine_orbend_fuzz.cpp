// The earth-pressure scratch file reader ("ORBEND.001"): a file it cannot
// read as written is a report message; the table it returns fits its limit.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "model/problem_state.h"
#include "model/run_stop.h"
#include "scratch_dir.h"
#include "soil/orbend_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace keldor;
  fuzz::ScratchDir folder;
  folder.Write(engine::kOrbendFileName, std::string_view(reinterpret_cast<const char*>(data), size));
  try {
    const auto points = engine::read_orbend_file(engine::ScratchPlace(folder.Path()), 1.0);
    fuzz::Check(points.size() <= static_cast<std::size_t>(engine::kMaxPressurePoints), "the table fits its limit");
  } catch (const engine::ReportedStop& stop) {
    fuzz::Check(!stop.lines().empty(), "a stop says what stopped");
  }
  return 0;
}
