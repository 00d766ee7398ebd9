// Start-up with a file named on the command line: ".kd4d" is appended to a
// name without any point; a missing file leaves the new problem. The file
// is read quietly (no message, not put into the recent list) unless it does
// not read, which is shown and leaves the new problem; a staged file is
// split into its stage files as Open does, so that saving works.
#include <filesystem>

#include "commands/main_form_model.h"

namespace keldor::gui {

void TMainFormModel::OpenAtStartup(const std::string& argument) {
  if (argument.empty()) return;
  const std::string file_name = argument.find('.') == std::string::npos ? argument + ".kd4d" : argument;
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(file_name, ignored)) return;
  TCurrentProblem::TBatch batch(problem_);
  const auto text = ReadableDataText(file_name, TFileLayout::Current);
  if (!text) return;
  ReadProblem(file_name, *text, TFileLayout::Current);
  SplitStages();
}

}  // namespace keldor::gui
