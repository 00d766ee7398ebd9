// Staged construction: switching between stages kept in their stage files,
// copying the previous stage, and changing the number of stages.
#include <algorithm>

#include "commands/main_form_model.h"
#include "toolkit/prompt.h"
#include "problem/older_file_conversion.h"
#include "problem/staged_files.h"
#include "text/word_reader.h"

namespace keldor::gui {

void TMainFormModel::StoreCurrentStage() {
  TCurrentProblem::TBatch batch(problem_);
  // The stage file name is set first because WriteStageFile writes to it. Callers wrap this in
  // Reported, which shows a write error and gives false.
  Current().StageFileName = StageFileNameOf(Current().FileName, Current().CurrentStage);
  Current().WriteStageFile();
}

bool TMainFormModel::LoadCurrentStage() {
  TCurrentProblem::TBatch batch(problem_);
  const std::string stage_file = StageFileNameOf(Current().FileName, Current().CurrentStage);
  Current().StageFileName = stage_file;
  // A missing stage file is no error: the tables keep what they hold, which is how a new stage
  // starts as a copy.
  if (!FileExists(stage_file)) return true;
  // Checked as a whole first: a stage file that stops half-way changes nothing.
  std::string text;
  if (!Reported([&] { text = TWordReader::FileText(stage_file); })) return false;
  if (const auto error = StageTextReadError(stage_file, text, Current())) {
    prompt_.Information(*error);
    return false;
  }
  Current().ReadStageText(text);
  problem_.RaiseReplaced();  // every field may hold the other stage's value
  return true;
}

void TMainFormModel::SelectStage(int stage) {
  TCurrentProblem::TBatch batch(problem_);
  // Picking the current stage, or one outside 1..StageCount, does nothing.
  if (stage == Current().CurrentStage || stage < 1 || stage > Current().StageCount) return;
  // Storing and loading may change the modified state, so it is saved here and put back
  // afterwards.
  const bool modified = modified_.IsModified();
  // A stage that cannot be stored is not left, and the current number and tables stay.
  if (!Reported([&] { StoreCurrentStage(); })) return;
  const int previous = Current().CurrentStage;
  Current().CurrentStage = stage;
  if (!LoadCurrentStage()) {
    // The tables still hold the previous stage, and so does its file.
    Current().CurrentStage = previous;
    Current().StageFileName = StageFileNameOf(Current().FileName, previous);
  }
  modified_.SetModified(modified);
  ShowStageStatus();
}

void TMainFormModel::CopyPreviousStageClick() {
  TCurrentProblem::TBatch batch(problem_);
  const int stage = Current().CurrentStage;
  if (Current().StageCount < 2 || stage < 2) return;
  if (!prompt_.YesNo("Do you want to copy all information from Stage " + std::to_string(stage - 1) + " to Stage " +
                     std::to_string(stage))) {
    return;
  }
  // Loading with the number set to the previous stage fills the tables from that stage's file. The
  // number and file name are then put back, so the store below writes those tables as the current
  // stage; for example, stage 3 of 4 receives stage 2's contents.
  Current().CurrentStage = stage - 1;
  const bool copied = LoadCurrentStage();
  Current().CurrentStage = stage;
  Current().StageFileName = StageFileNameOf(Current().FileName, stage);
  if (!copied) return;  // the current stage stays as it was
  Reported([&] { StoreCurrentStage(); });
  // The current stage file now matches the tables, so the problem counts as unmodified.
  modified_.SetModified(false);
}

void TMainFormModel::ApplyStageCount(int new_count) {
  TCurrentProblem::TBatch batch(problem_);
  // The count is kept in 1..kMaxStages, so 0 becomes 1.
  new_count = std::clamp(new_count, 1, kMaxStages);
  const int old_count = Current().StageCount;
  Current().StageCount = new_count;
  // Going to or from a single stage, or to fewer stages, returns to stage 1; growing from 2 to 4
  // stages keeps the current stage.
  if (new_count == 1 || old_count == 1 || new_count < old_count) Current().CurrentStage = 1;
  ShowStageStatus();
  if (new_count == 1) {
    DeleteStageFiles(Current().FileName);
    return;
  }
  if (new_count != old_count) {
    const int remembered = Current().CurrentStage;
    // A stage without a file starts as a copy of the tables as they are.
    for (int stage = 1; stage <= new_count; ++stage) {
      Current().CurrentStage = stage;
      // A stage file that does not read is left as it is, not overwritten.
      if (!LoadCurrentStage()) break;
      // Reading a stage can replace any field, so the new count is set again before the stage is
      // stored.
      Current().StageCount = new_count;
      if (!Reported([&] { StoreCurrentStage(); })) break;
    }
    Current().CurrentStage = remembered;
    LoadCurrentStage();
    Current().StageCount = new_count;
    modified_.SetModified(true);
  }
  DeleteStageFiles(Current().FileName, new_count);
}

void TMainFormModel::ConvertOlderStages() {
  TCurrentProblem::TBatch batch(problem_);
  for (int stage = 1; stage <= Current().StageCount; ++stage) {
    Current().CurrentStage = stage;
    // Each stage is read with CurrentLayout off and then stored again, stopping at the first stage
    // that fails. Afterwards CurrentLayout is on and stage 1 is in the tables.
    Current().CurrentLayout = false;
    if (!LoadCurrentStage() || !Reported([&] { StoreCurrentStage(); })) break;
    status_text_ = "Construction Stage Number: " + std::to_string(stage);
  }
  Current().CurrentLayout = true;
  Current().CurrentStage = 1;
  LoadCurrentStage();
  ShowStageStatus();
}

void TMainFormModel::OptionsLongClick() {
  TCurrentProblem::TBatch batch(problem_);
  // The toggle is ignored while the problem has more than one stage.
  if (!LongTermEnabled()) return;
  Current().LongTerm = !Current().LongTerm;
  problem_.Raise(TProblemChange::Options);
  modified_.SetModified(true);
}

TStageMenuState TMainFormModel::StageMenu() const {
  TStageMenuState state;
  const int count = Current().StageCount;
  for (int k = 1; k <= kMaxStages; ++k) {
    // Stage 1 is enabled only when the problem is staged; with 3 stages, items 1 to 3 are enabled
    // and items 4 and 5 are not.
    state.stage_enabled[k - 1] = k == 1 ? count > 1 : count >= k;
    state.stage_checked[k - 1] = count > 1 && Current().CurrentStage == k;
  }
  state.copy_previous_enabled = count > 1 && Current().CurrentStage > 1;
  return state;
}

TStageButtonsState TMainFormModel::StageButtons() const {
  TStageButtonsState state;
  const int count = Current().StageCount;
  state.visible = count > 1;
  for (int k = 1; k <= kMaxStages; ++k) {
    state.enabled[k - 1] = k == 1 ? count > 1 : count >= k;
    // Unlike the menu's checks, the current stage's button is down even when the buttons are
    // hidden.
    state.down[k - 1] = Current().CurrentStage == k;
  }
  return state;
}

}  // namespace keldor::gui
