// The stage-file splitter and the stage reader: the first byte gives the
// stage count and the layout; every stage text is read into the problem.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "problem/staged_files.h"
#include "problem_context.h"
#include "read_outcome_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace keldor;
  if (size < 1) return 0;
  const int stage_count = 1 + data[0] % gui::kMaxStages;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const auto stages = gui::SplitStageTexts(text, stage_count);
  fuzz::Check(stages.size() == static_cast<std::size_t>(stage_count), "one text per stage");

  fuzz::ProblemContext problem;
  gui::TProgramData read(problem.context);
  read.CurrentLayout = (data[0] / gui::kMaxStages) % 2 == 0;
  for (const std::string& stage : stages) {
    problem.prompt.messages.clear();
    fuzz::CheckReadOutcome(read.ReadStageText(stage), problem.prompt.messages);
  }
  return 0;
}
