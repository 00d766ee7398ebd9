// Edit Input Text, Edit Processor-Run Notes and Edit Output Text: the data
// file, its run notes (.kd4r) or its report (.kd4o) opened in the text
// editor of the "Word Processor" setting, or the desktop's default opener,
// or shown in the program's own viewer when that is chosen or when the
// desktop has no opener.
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

void TMainFormModel::EditFile(const std::string& file_name) {
  if (BuiltInViewer && OnViewText) {
    OnViewText(file_name);
    return;
  }
  const TCommandLine command{WordProcessor.empty() ? kDefaultWordProcessor : WordProcessor, {file_name}};
  const bool desktop_opener = command.program == kDefaultWordProcessor;
  if (process_launcher_->StartDetached(command)) return;
  // A desktop without an opener (no xdg-open) still gets to read the text;
  // an editor the user named and that fails is reported.
  if (desktop_opener && OnViewText) {
    OnViewText(file_name);
    return;
  }
  prompt_.Information("An error occurred in running the Word Processor");
}

void TMainFormModel::OpenInEditor(const char* extension) { EditFile(EditorCommand(extension).arguments.front()); }

void TMainFormModel::CompInputClick() { OpenInEditor(nullptr); }
void TMainFormModel::CompKernelClick() { OpenInEditor(".kd4r"); }
void TMainFormModel::CompOutputClick() { OpenInEditor(".kd4o"); }

}  // namespace keldor::gui
