// Start-up with a file named on the command line: ".kd4d" is appended to a
// name without any point; a missing file leaves the new problem. The file
// is read quietly (no message, not put into the recent list); a staged
// file is split into its stage files as Open does, so that saving works.
#include <filesystem>

#include "main_form_model.h"
#include "main_menu_states.h"
#include "staged_files.h"

namespace keldor::gui {

void TMainFormModel::OpenAtStartup(const std::string& argument) {
  if (argument.empty()) return;
  const std::string file_name = argument.find('.') == std::string::npos ? argument + ".kd4d" : argument;
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(file_name, ignored)) return;
  ReplaceProblem(nullptr);
  data_ = TProgramData::CreateFromFile(context_, file_name, TFileLayout::Current);
  RefreshCaption();
  const std::string plot_file = DerivedFileName(file_name, ".kd4p");
  if (std::filesystem::exists(plot_file, ignored)) LoadPlotFile(plot_file);
  ShowStageStatus();
  if (data_->StageCount > 1) {
    data_->StageFileName = StageFileNameOf(data_->FileName, data_->CurrentStage);
    Reported([&] { SplitStagedFile(data_->FileName, data_->StageCount); });
  }
}

}  // namespace keldor::gui
