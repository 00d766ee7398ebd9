// Staged construction: switching between stages kept in their stage files,
// copying the previous stage, and changing the number of stages.
#include <algorithm>

#include "commands/main_form_model.h"
#include "toolkit/prompt.h"
#include "problem/staged_files.h"

namespace keldor::gui {

void TMainFormModel::StoreCurrentStage() {
  TCurrentProblem::TBatch batch(problem_);
  Current().StageFileName = StageFileNameOf(Current().FileName, Current().CurrentStage);
  Current().WriteStageFile();
}

void TMainFormModel::LoadCurrentStage() {
  TCurrentProblem::TBatch batch(problem_);
  Current().StageFileName = StageFileNameOf(Current().FileName, Current().CurrentStage);
  if (!FileExists(Current().StageFileName)) return;
  Current().ReadStageFile(Current().StageFileName);
  problem_.RaiseReplaced();  // every field may hold the other stage's value
}

void TMainFormModel::SelectStage(int stage) {
  TCurrentProblem::TBatch batch(problem_);
  if (stage == Current().CurrentStage || stage < 1 || stage > Current().StageCount) return;
  const bool modified = modified_.IsModified();
  if (!Reported([&] { StoreCurrentStage(); })) return;
  Current().CurrentStage = stage;
  LoadCurrentStage();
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
  Current().CurrentStage = stage - 1;
  LoadCurrentStage();
  Current().CurrentStage = stage;
  Reported([&] { StoreCurrentStage(); });
  modified_.SetModified(false);
}

void TMainFormModel::ApplyStageCount(int new_count) {
  TCurrentProblem::TBatch batch(problem_);
  new_count = std::clamp(new_count, 1, kMaxStages);
  const int old_count = Current().StageCount;
  Current().StageCount = new_count;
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
      if (FileExists(StageFileNameOf(Current().FileName, stage))) LoadCurrentStage();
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
    Current().CurrentLayout = false;
    LoadCurrentStage();
    if (!Reported([&] { StoreCurrentStage(); })) break;
    status_text_ = "Construction Stage Number: " + std::to_string(stage);
  }
  Current().CurrentLayout = true;
  Current().CurrentStage = 1;
  LoadCurrentStage();
  ShowStageStatus();
}

void TMainFormModel::OptionsLongClick() {
  TCurrentProblem::TBatch batch(problem_);
  if (!LongTermEnabled()) return;
  Current().LongTerm = !Current().LongTerm;
  problem_.Raise(TProblemChange::Options);
  modified_.SetModified(true);
}

TStageMenuState TMainFormModel::StageMenu() const {
  TStageMenuState state;
  const int count = Current().StageCount;
  for (int k = 1; k <= kMaxStages; ++k) {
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
    state.down[k - 1] = Current().CurrentStage == k;
  }
  return state;
}

}  // namespace keldor::gui
