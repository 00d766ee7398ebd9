// Everything of the main window that is not drawing: the current problem
// with its tables and modified state, the result graphs, the file commands
// with the recent-file list and settings, and the stage commands. The Qt
// layer wires menus, buttons and dialogs to these operations; it learns
// what to show again from the problem's observers (Problem().AddObserver)
// and from the tables' observers.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "commands/current_problem.h"
#include "commands/dynamic_library.h"
#include "commands/engine_library.h"
#include "commands/process_launcher.h"
#include "tables/main_window_tables.h"
#include "problem/modified_state.h"
#include "problem/program_data.h"
#include "results/result_graphs.h"

namespace keldor::gui {

class TPrompt;
class TSettingsStore;

// The editor used while the "Word Processor" setting is empty: the
// desktop's default opener for the file's type.
inline constexpr const char* kDefaultWordProcessor = "xdg-open";

// The name shown in captions: no folder; a ".kdd" name loses everything
// from its first point; the first letter is made upper case.
std::string DisplayName(const std::string& file_name);

struct TStageMenuState {
  bool stage_enabled[5] = {};
  bool stage_checked[5] = {};
  bool copy_previous_enabled = false;
};

struct TStageButtonsState {
  bool visible = false;
  bool enabled[5] = {};
  bool down[5] = {};
};

class TMainFormModel {
 public:
  TMainFormModel(TPrompt& prompt, TSettingsStore& settings);

  // The current problem; views keep this handle, never the object behind it.
  TCurrentProblem& Problem() { return problem_; }
  const TCurrentProblem& Problem() const { return problem_; }
  TMainWindowTables& Tables() { return tables_; }
  TModifiedState& Modified() { return modified_; }
  TResultGraphs& Graphs() { return graphs_; }
  TProgramContext& Context() { return context_; }
  bool ResultsLoaded() const { return results_loaded_; }
  const std::string& Caption() const { return caption_; }
  const std::string& StatusText() const { return status_text_; }
  bool StageMenuVisible() const { return stage_menu_visible_; }

  // Settings and recent files.
  void ReadSettings(const std::string& default_word_processor);
  void UpdateRegistry();
  void UpdatePrevFile(const std::string& file_name);
  const std::array<std::string, 10>& RecentFiles() const { return recent_; }
  int RecentCount() const { return recent_count_; }
  std::string WordProcessor;
  // The input, run-notes and report texts go to the program's own
  // read-only viewer (OnViewText) instead of the editor.
  bool BuiltInViewer = false;

  // File commands.
  bool ConfirmSave();
  void FileNewClick();
  void FileOpenClick();
  void OpenFileName(const std::string& file_name, bool from_dialog, int filter_index = 1);
  void FileSaveClick();
  void FileSaveAsClick();
  bool LoadPlotFile(const std::string& file_name);
  // Forgets the loaded results: no graphs, the Graphics commands off.
  void ClearResults();
  // The results of a data file from its plot-data file; none without one.
  void LoadResultsOf(const std::string& data_file);
  // The file named on the command line (main_form_startup.cpp).
  void OpenAtStartup(const std::string& argument);

  // Stage commands.
  void SelectStage(int stage);
  void StoreCurrentStage();
  // False when the stage file does not read: the error is shown and the
  // tables keep what they held.
  bool LoadCurrentStage();
  void CopyPreviousStageClick();
  // OK of the Staged Construction Options dialog with the count entered.
  void ApplyStageCount(int new_count);
  void ConvertOlderStages();
  TStageMenuState StageMenu() const;
  // Short-term and long-term analyses exclude staging: the toggle works
  // only while the problem is not staged, and staging is offered only
  // while the toggle is off.
  void OptionsLongClick();
  bool LongTermEnabled() const { return Current().StageCount == 1; }
  bool StagedOptionsEnabled() const { return !Current().LongTerm; }
  TStageButtonsState StageButtons() const;

  // Computation menu: Run Analysis and the three editor commands.
  void CompRunClick();
  void CompInputClick();
  void CompKernelClick();
  void CompOutputClick();
  // The command line an editor command starts (extension nullptr: the data file).
  TCommandLine EditorCommand(const char* extension) const;
  // Opens any file as the editor commands open theirs (a table's values file).
  void EditFile(const std::string& file_name);
  // Where Run Analysis looks for the engine library, in order.
  TLibraryFolders LibraryFolders = DefaultLibraryFolders();
  // The operating system's services; tests put in fakes.
  void SetLibraryLoader(std::unique_ptr<TLibraryLoader> loader) { library_loader_ = std::move(loader); }
  void SetProcessLauncher(std::unique_ptr<TProcessLauncher> launcher) { process_launcher_ = std::move(launcher); }

  // Called by the window when it closes its children (dialogs, tables, plots).
  std::function<void()> OnCloseAllChildren;
  // Shows a text file in the program's own viewer.
  std::function<void(const std::string& file_name)> OnViewText;
  // The busy (hourglass) cursor on and off around the engine call.
  std::function<void(bool busy)> OnBusy;

 private:
  TProgramData& Current() { return problem_.Data(); }
  const TProgramData& Current() const { return *problem_; }
  // Raises the changes of what is derived from the problem: caption,
  // stages and modified state, compared with what observers were told.
  void RaiseDerivedChanges();
  bool Save();
  bool SaveAs();
  // Replaces the problem by the one in the file, with its results when
  // their plot-data file is there.
  void ReadProblem(const std::string& file_name, const std::string& text, TFileLayout layout);
  // The text of a data file that reads as a whole in `layout`; nothing
  // after an error, which was shown. Only such a text replaces the problem.
  std::optional<std::string> ReadableDataText(const std::string& file_name, TFileLayout layout);
  // A staged problem's stage files from its data file; false after an error, which was shown.
  bool SplitStages();
  // Runs a file operation; a read or write error is shown and gives false.
  bool Reported(const std::function<void()>& operation);
  void ShowStageStatus();
  void RefreshCaption();
  void OpenInEditor(const char* extension);

  TPrompt& prompt_;
  TSettingsStore& settings_;
  TMainWindowTables tables_;
  TModifiedState modified_{tables_};
  TProgramContext context_;
  TCurrentProblem problem_;
  TResultGraphs graphs_;
  bool results_loaded_ = false;
  std::array<std::string, 10> recent_;
  int recent_count_ = 0;
  std::string caption_;
  std::string status_text_;
  bool stage_menu_visible_ = false;
  int told_stage_count_ = 1;
  int told_current_stage_ = 1;
  bool told_modified_ = false;
  std::unique_ptr<TLibraryLoader> library_loader_;
  std::unique_ptr<TProcessLauncher> process_launcher_;
  bool running_ = false;  // the engine is being called
};

}  // namespace keldor::gui
