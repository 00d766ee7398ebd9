// The engine's whole run on one data file, in a private folder: the report
// always ends with its closing line, and no NaN or infinity reaches the
// report or the plot data unless the report says why.
#include <cstddef>
#include <cstdint>
#include <regex>
#include <sstream>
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

// A NaN or infinity as the engine writes one ("NaN", "Infinity" in fixed
// columns, "nan", "inf" in free records), on a line that is not an echo of
// the title (which may hold any text).
bool HoldsNonFinite(const std::string& text, const std::string& title) {
  static const std::regex non_finite(R"((^|\s)[-+]?(NaN|Infinity|nan|inf)(\s|$))");
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t first = line.find_first_not_of(' ');
    const std::size_t last = line.find_last_not_of(" \r");
    if (first == std::string::npos) continue;
    if (title.find(line.substr(first, last + 1 - first)) != std::string::npos) continue;
    if (std::regex_search(line, non_finite)) return true;
  }
  return false;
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
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::string title = input.substr(0, input.find('\n'));
  const bool non_finite = HoldsNonFinite(report, title) || HoldsNonFinite(fuzz::ReadAll(paths.plot), title);
  fuzz::Check(!non_finite || SaysWhy(report), "a NaN or infinity in the output comes with a message");
  return 0;
}
