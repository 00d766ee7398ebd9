// Edit Input Text, Edit Processor-Run Notes and Edit Output Text: the data
// file, its run notes (.kd4r) or its report (.kd4o) opened in the text
// editor of the "Word Processor" setting, or the desktop's default opener,
// or shown in the program's own viewer when that is chosen.
#include <filesystem>

#include "commands/main_form_model.h"
#include "commands/process_launcher.h"
#include "toolkit/prompt.h"

namespace keldor::gui {

TCommandLine TMainFormModel::EditorCommand(const char* extension) const {
  std::filesystem::path file = std::filesystem::absolute(Current().FileName);
  if (extension) file.replace_extension(extension);
  return TCommandLine{WordProcessor.empty() ? kDefaultWordProcessor : WordProcessor, {file.string()}};
}

void TMainFormModel::OpenInEditor(const char* extension) {
  if (BuiltInViewer && OnViewText) {
    OnViewText(EditorCommand(extension).arguments.front());
    return;
  }
  if (!process_launcher_->StartDetached(EditorCommand(extension))) {
    prompt_.Information("An error occurred in running the Word Processor");
  }
}

void TMainFormModel::CompInputClick() { OpenInEditor(nullptr); }
void TMainFormModel::CompKernelClick() { OpenInEditor(".kd4r"); }
void TMainFormModel::CompOutputClick() { OpenInEditor(".kd4o"); }

}  // namespace keldor::gui
