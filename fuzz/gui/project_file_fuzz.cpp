// The project-file reader in the current layout and both older ones (the
// first byte chooses): a complete problem, or one read error naming line
// and item; the tables stay within their limits either way.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "problem_context.h"
#include "read_outcome_check.h"
#include "scratch_dir.h"
#include "tables/grid_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace keldor;
  if (size < 1) return 0;
  const gui::TFileLayout layout = gui::LayoutFromIndex(1 + data[0] % 3);
  fuzz::ScratchDir folder;
  const auto file = folder.Write("wall.kd4d", std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  fuzz::ProblemContext problem;
  gui::TProgramData read(problem.context);
  const bool complete = read.ReadDataFile(file.string(), layout);
  fuzz::CheckReadOutcome(complete, problem.prompt.messages);
  for (const gui::TNamedTable& named : problem.tables.Tables()) {
    fuzz::Check(named.table->RowCount() >= 0, "a table's row count is not negative");
  }
  fuzz::Check(read.StageCount >= 1 && read.StageCount <= 5, "the stage count is 1 to 5");
  return 0;
}
