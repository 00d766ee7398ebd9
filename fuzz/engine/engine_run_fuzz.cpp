// The engine's whole run on one data file, in a private folder: the report
// always ends with its closing line, and no NaN or infinity reaches the
// report or the plot data unless the report says why.
#include <cstddef>
#include <cstdint>
#include <regex>
#include <string>
#include <string_view>

#include "driver/run_analysis.h"
#include "fuzz_check.h"
#include "quiet_console.h"
#include "scratch_dir.h"

namespace {

bool EndsWithClosingLine(const std::string& report) {
  const std::size_t end = report.find_last_not_of(" \r\n");
  const std::string_view closing = "END OF ANALYSIS";
  return end != std::string::npos && end + 1 >= closing.size() &&
         std::string_view(report).substr(end + 1 - closing.size(), closing.size()) == closing;
}

bool HoldsNonFinite(const std::string& text) {
  static const std::regex non_finite("(^|[^A-Za-z])[-+]?(nan|inf)([^A-Za-z]|$)", std::regex::icase);
  return std::regex_search(text, non_finite);
}

bool SaysWhy(const std::string& report) {
  return report.find("ERROR") != std::string::npos || report.find("WARNING") != std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace keldor;
  fuzz::ScratchDir folder;
  engine::RunPaths paths;
  paths.data = folder.Write("wall.kd4d", std::string_view(reinterpret_cast<const char*>(data), size));
  paths.report = folder.Path() / "wall.kd4o";
  paths.plot = folder.Path() / "wall.kd4p";
  paths.notes = folder.Path() / "wall.kd4r";
  paths.scratch_dir = folder.Path();
  fuzz::QuietConsole console;
  engine::run_analysis(paths, console);

  const std::string report = fuzz::ReadAll(paths.report);
  fuzz::Check(EndsWithClosingLine(report), "the report ends with END OF ANALYSIS");
  const bool non_finite = HoldsNonFinite(report) || HoldsNonFinite(fuzz::ReadAll(paths.plot));
  fuzz::Check(!non_finite || SaysWhy(report), "a NaN or infinity in the output comes with a message");
  return 0;
}
