// The File menu: New, Open, Save and Save As, and when to ask to save.
#include <filesystem>

#include "commands/main_form_model.h"
#include "commands/main_menu_states.h"
#include "toolkit/prompt.h"
#include "problem/older_file_conversion.h"
#include "problem/staged_files.h"
#include "text/word_reader.h"

namespace keldor::gui {

namespace {

bool HasOlderExtension(const std::string& file_name) {
  std::string extension = std::filesystem::path(file_name).extension().string();
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension == ".kdd";
}

std::vector<TFileFilter> DataFileFilters() {
  return {{"Keldor 2013 (*.kd4d)", "*.kd4d"},
          {"Keldor 3.0 (*.kdd)", "*.kdd"},
          {"Keldor 2.0 (*.kdd)", "*.kdd"},
          {"All Files (*.*)", "*.*"}};
}

}  // namespace

bool TMainFormModel::ConfirmSave() {
  TCurrentProblem::TBatch batch(problem_);
  if (!modified_.IsModified()) return true;
  switch (prompt_.YesNoCancel("Do you want to save any changes?")) {
    case TAnswer::Cancel: return false;
    case TAnswer::No: return true;
    case TAnswer::Yes: break;
  }
  return Save() && Current().FileName != kNewFileName;
}

void TMainFormModel::FileNewClick() {
  TCurrentProblem::TBatch batch(problem_);
  if (!ConfirmSave()) return;
  problem_.Free();  // the old problem goes before the new one resets the tables
  problem_.Replace(std::make_unique<TProgramData>(context_));
  ClearResults();  // the old problem's results are no results of the new one
  RefreshCaption();
  ShowStageStatus();
}

void TMainFormModel::FileOpenClick() {
  TCurrentProblem::TBatch batch(problem_);
  if (!ConfirmSave()) return;
  TFileDialogRequest request{"Open", "", DataFileFilters(), ".kdd"};
  const auto chosen = prompt_.ChooseFileToOpen(request);
  if (!chosen) return;
  OpenFileName(chosen->file_name, true, chosen->filter_index);
}

void TMainFormModel::OpenFileName(const std::string& file_name, bool from_dialog, int filter_index) {
  TCurrentProblem::TBatch batch(problem_);
  const TFileLayout layout = from_dialog              ? LayoutFromIndex(filter_index)
                             : HasOlderExtension(file_name) ? TFileLayout::V30
                                                            : TFileLayout::Current;
  const auto text = ReadableDataText(file_name, layout);
  if (!text) return;  // the problem on screen stays as it was
  ReadProblem(file_name, *text, layout);
  UpdatePrevFile(Current().FileName);
  prompt_.Information("Data file: " + DisplayName(Current().FileName) + ", has been read by KELDOR 2013");
  if (SplitStages() && Current().StageCount > 1 && HasOlderExtension(file_name)) ConvertOlderStages();
}

std::optional<std::string> TMainFormModel::ReadableDataText(const std::string& file_name, TFileLayout layout) {
  std::string text;
  if (!Reported([&] { text = TWordReader::FileText(file_name); })) return std::nullopt;
  if (const auto error = DataTextReadError(file_name, text, layout)) {
    prompt_.Information(*error);
    return std::nullopt;
  }
  return text;
}

void TMainFormModel::ReadProblem(const std::string& file_name, const std::string& text, TFileLayout layout) {
  problem_.Free();
  problem_.Replace(TProgramData::CreateFromText(context_, file_name, text, layout));
  RefreshCaption();
  LoadResultsOf(file_name);
  ShowStageStatus();
}

bool TMainFormModel::SplitStages() {
  if (Current().StageCount < 2) return true;
  Current().StageFileName = StageFileNameOf(Current().FileName, Current().CurrentStage);
  return Reported([&] { SplitStagedFile(Current().FileName, Current().StageCount); });
}

void TMainFormModel::FileSaveClick() {
  TCurrentProblem::TBatch batch(problem_);
  Save();
}

void TMainFormModel::FileSaveAsClick() {
  TCurrentProblem::TBatch batch(problem_);
  SaveAs();
}

bool TMainFormModel::Save() {
  if (Current().StageCount > 1 && !Reported([&] { StoreCurrentStage(); })) return false;
  // Older files are never overwritten, and a new problem needs a name.
  if (Current().FileName == kNewFileName || HasOlderExtension(Current().FileName)) return SaveAs();
  return Reported([&] {
    if (Current().StageCount < 2) {
      Current().WriteDataFile();
    } else {
      AssembleStagedFile(Current().FileName, Current().FileName, Current().StageCount);
      modified_.SetModified(false);
    }
  });
}

bool TMainFormModel::SaveAs() {
  // The current stage's edits go into its file before the files are assembled.
  if (Current().StageCount > 1) {
    if (!Reported([&] { StoreCurrentStage(); })) return false;
    Current().PreviousFileName = Current().FileName;
  }
  const std::string proposed =
      HasOlderExtension(Current().FileName) ? DerivedFileName(Current().FileName, ".kd4d") : Current().FileName;
  // A name typed without extension gets ".kd4d", the extension of the file
  // written below: the dialog's overwrite question is then about that file.
  TFileDialogRequest request{"Save " + DisplayName(proposed) + " As", proposed, DataFileFilters(), ".kd4d"};
  const auto chosen = prompt_.ChooseFileToSave(request);
  if (!chosen) return false;
  // Whatever the filter, the file holds the current layout: an older
  // extension would make it read as an older layout later.
  std::string name = chosen->file_name;
  if (std::filesystem::path(name).extension().empty() || HasOlderExtension(name)) {
    name = DerivedFileName(name, ".kd4d");
  }
  Current().FileName = name;
  RefreshCaption();
  const bool saved = Reported([&] {
    if (Current().StageCount < 2) {
      Current().WriteDataFile();
    } else {
      AssembleStagedFile(Current().FileName, Current().PreviousFileName, Current().StageCount);
      Current().StageFileName = StageFileNameOf(Current().FileName, Current().CurrentStage);
      modified_.SetModified(false);
    }
  });
  UpdatePrevFile(Current().FileName);
  if (context_.close_all_children) context_.close_all_children();
  problem_.Raise(TProblemChange::Toolbar);  // the report of the new name may exist
  return saved;
}

}  // namespace keldor::gui
