// The p-y scratch file reader ("SOILDATA"): a file it cannot read as
// written is a report message; curves it returns fit their tables.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "model/problem_state.h"
#include "model/run_stop.h"
#include "pycurves/soil_data_file.h"
#include "quiet_console.h"
#include "scratch_dir.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace keldor;
  if (size < 1) return 0;
  // The first byte: how many of the curves are user sets.
  const int user_sets = data[0] % 4;
  fuzz::ScratchDir folder;
  folder.Write(engine::kSoilDataFileName, std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  fuzz::QuietConsole console;
  try {
    const auto curves = engine::read_soil_data(engine::ScratchPlace(folder.Path()), user_sets, 0.5, console);
    fuzz::Check(curves.size() <= static_cast<std::size_t>(engine::kMaxCurves), "no more curves than the table holds");
    for (const auto& curve : curves) {
      fuzz::Check(curve.y.size() == curve.p.size(), "a curve has as many p as y values");
      fuzz::Check(curve.y.size() <= static_cast<std::size_t>(engine::kMaxCurvePoints), "a curve fits its table");
    }
  } catch (const engine::ReportedStop& stop) {
    fuzz::Check(!stop.lines().empty(), "a stop says what stopped");
  }
  return 0;
}
