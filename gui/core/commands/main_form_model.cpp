/*
 * Runs the main window's problem-wide services: caption, stage status, settings with the
 * recent-file list, and loading or clearing plot results. Changes are raised on the current
 * problem. RaiseDerivedChanges runs as BeforeTelling before each flush and compares caption,
 * stages and modified state with what observers last heard, so one command gives at most one event
 * of each. Operations that throw file errors go through Reported, which shows the message and
 * returns false.
 */
#include "commands/main_form_model.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "commands/main_menu_states.h"
#include "commands/system_library_loader.h"
#include "commands/system_process_launcher.h"
#include "problem/staged_files.h"
#include "text/atomic_file.h"
#include "text/in_out_error.h"
#include "toolkit/prompt.h"
#include "toolkit/settings_store.h"

namespace keldor::gui {

namespace {

std::string LowerCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

std::string DisplayName(const std::string& file_name) {
  const std::filesystem::path path(file_name);
  std::string name = path.filename().string();
  // For a .kdd file everything from the first dot is cut, so "old.wall.kdd" gives "old"; other
  // extensions stay. A one-character name is not capitalised.
  if (LowerCase(path.extension().string()) == ".kdd") name = name.substr(0, name.find('.'));
  if (name.size() > 1) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

TMainFormModel::TMainFormModel(TPrompt& prompt, TSettingsStore& settings)
    : prompt_(prompt),
      settings_(settings),
      context_{tables_, modified_, prompt_,
               [this] {
                 if (OnCloseAllChildren) OnCloseAllChildren();
               },
               [this] { problem_.Raise(TProblemChange::Units); }},
      library_loader_(std::make_unique<TSystemLibraryLoader>()),
      process_launcher_(std::make_unique<TSystemProcessLauncher>()) {
  // Whether the modified state changed is decided when the command ends.
  modified_.OnChange = [this] { problem_.Raise({}); };
  problem_.BeforeTelling = [this] { RaiseDerivedChanges(); };
  // The first problem is created inside a batch, so its replacement and derived changes are told
  // in one flush.
  TCurrentProblem::TBatch batch(problem_);
  problem_.Replace(std::make_unique<TProgramData>(context_));
}

bool TMainFormModel::Reported(const std::function<void()>& operation) {
  try {
    operation();
    return true;
  } catch (const EFileWriteError& error) {
    prompt_.Information(error.what());
  } catch (const EInOutError& error) {
    prompt_.Information(error.what());
  }
  return false;
}

void TMainFormModel::RefreshCaption() {
  std::string caption = "KELDOR 2013.4.11 - " + DisplayName(Current().FileName);
  // Title is raised only when the text differs, for example after Save As under a new name.
  if (caption != caption_) problem_.Raise(TProblemChange::Title);
  caption_ = std::move(caption);
}

void TMainFormModel::RaiseDerivedChanges() {
  RefreshCaption();
  if (Current().StageCount != told_stage_count_ || Current().CurrentStage != told_current_stage_) {
    told_stage_count_ = Current().StageCount;
    told_current_stage_ = Current().CurrentStage;
    problem_.Raise(TProblemChange::Stages);
  }
  if (modified_.IsModified() != told_modified_) {
    // Flipping is enough, since told_modified_ has just been found to differ from IsModified.
    told_modified_ = !told_modified_;
    problem_.Raise(TProblemChange::Modified);
  }
}

void TMainFormModel::ShowStageStatus() {
  stage_menu_visible_ = Current().StageCount > 1;
  status_text_ = stage_menu_visible_ ? "Construction Stage Number: " + std::to_string(Current().CurrentStage) : "";
}

void TMainFormModel::ReadSettings(const std::string& default_word_processor) {
  // Any exception while reading resets all three: no word processor, no built-in viewer, an empty
  // recent list.
  try {
    const auto editor = settings_.Read(kSettingsKey, kWordProcessorValue);
    WordProcessor = editor && !editor->empty() ? *editor : default_word_processor;
    BuiltInViewer = settings_.Read(kSettingsKey, kTextViewerValue).value_or("") == kBuiltInViewer;
    for (int i = 0; i < 10; ++i) {
      recent_[static_cast<std::size_t>(i)] =
          settings_.Read(kSettingsKey, kRecentFileValue + std::to_string(i + 1)).value_or("");
    }
  } catch (const std::exception&) {
    WordProcessor.clear();
    BuiltInViewer = false;
    recent_.fill("");
  }
  recent_count_ = static_cast<int>(std::count_if(recent_.begin(), recent_.end(), [](auto& f) { return !f.empty(); }));
}

void TMainFormModel::UpdateRegistry() {
  try {
    settings_.Write(kSettingsKey, kWordProcessorValue, WordProcessor);
    settings_.Write(kSettingsKey, kTextViewerValue, BuiltInViewer ? kBuiltInViewer : "");
    for (int i = 0; i < 10; ++i) {
      settings_.Write(kSettingsKey, kRecentFileValue + std::to_string(i + 1), recent_[static_cast<std::size_t>(i)]);
    }
  } catch (const std::exception&) {
    // Settings that cannot be written are not worth interrupting the user.
  }
}

void TMainFormModel::UpdatePrevFile(const std::string& file_name) {
  if (recent_[0] == file_name) return;
  // Moves file_name to the front of the ten names, shifting the entries before it down by one; a
  // name not in the list pushes out the last entry. For example, A,B,C with C reopened gives
  // C,A,B. A name already first returns early without writing settings.
  std::size_t from = recent_.size() - 1;
  for (std::size_t i = 1; i < recent_.size(); ++i) {
    if (recent_[i] == file_name) {
      from = i;
      break;
    }
  }
  for (std::size_t i = from; i > 0; --i) recent_[i] = recent_[i - 1];
  recent_[0] = file_name;
  UpdateRegistry();
  recent_count_ = static_cast<int>(std::count_if(recent_.begin(), recent_.end(), [](auto& f) { return !f.empty(); }));
}

bool TMainFormModel::LoadPlotFile(const std::string& file_name) {
  TCurrentProblem::TBatch batch(problem_);
  // Results is raised before loading, so observers hear it even when the load is incomplete.
  problem_.Raise(TProblemChange::Results);
  TPlotProblem problem;
  problem.units = Current().Units;
  problem.long_term = Current().LongTerm;
  problem.increments = Current().Increments;
  problem.increment_length = Current().IncrementLength;
  problem.free_height = Current().FreeHeight;
  problem.soil_layers = &tables_.Table("NewSoil");
  const TPlotLoadResult result = keldor::gui::LoadPlotFile(file_name, problem, graphs_, prompt_);
  // The pressure-point count and results_loaded_ are taken from the result whether or not the load
  // completed.
  Current().PressurePointCount = result.pressure_point_count;
  results_loaded_ = result.complete;
  return result.complete;
}

void TMainFormModel::ClearResults() {
  TCurrentProblem::TBatch batch(problem_);
  // Results is raised only when there was something to clear.
  if (results_loaded_ || graphs_.HasPoints()) problem_.Raise(TProblemChange::Results);
  graphs_.ClearLines();
  results_loaded_ = false;
}

void TMainFormModel::LoadResultsOf(const std::string& data_file) {
  const std::string plot_file = DerivedFileName(data_file, ".kd4p");
  // A data file's results live in its .kd4p file; without one, earlier results are cleared so none
  // of an old problem stay on screen.
  if (FileExists(plot_file)) {
    LoadPlotFile(plot_file);
  } else {
    ClearResults();
  }
}

}  // namespace keldor::gui
