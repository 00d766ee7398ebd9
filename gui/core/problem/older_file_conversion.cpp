#include "problem/older_file_conversion.h"

#include <functional>
#include <vector>

#include "problem/data_file_schema.h"
#include "text/in_out_error.h"
#include "tables/main_window_tables.h"
#include "problem/modified_state.h"
#include "toolkit/prompt.h"
#include "problem/staged_files.h"
#include "text/word_reader.h"

namespace keldor::gui {

namespace {

// Keeps the first message of the readers; nothing here asks questions.
class TCollectingPrompt : public TPrompt {
 public:
  void Information(const std::string& text) override {
    if (first.empty()) first = text;
  }
  bool YesNo(const std::string&) override { return false; }
  TAnswer YesNoCancel(const std::string&) override { return TAnswer::Cancel; }
  std::optional<TChosenFile> ChooseFileToOpen(const TFileDialogRequest&) override { return std::nullopt; }
  std::optional<TChosenFile> ChooseFileToSave(const TFileDialogRequest&) override { return std::nullopt; }
  std::string first;
};

std::string ReaderMessage(std::string message) {
  const std::size_t line_break = message.find('\r');
  if (line_break != std::string::npos) message.replace(line_break, 1, ": ");
  return message;
}

// A problem of its own, away from the main window's tables.
struct TScratchProblem {
  TMainWindowTables tables;
  TModifiedState modified{tables};
  TCollectingPrompt prompt;
  TProgramContext context{tables, modified, prompt, {}, {}};
  TProgramData data{context};
};

}  // namespace

namespace {

// The first block of a data file's text read into the scratch problem;
// an EInOutError naming the file when it does not read.
void ReadFirstBlock(TScratchProblem& scratch, const std::string& file_name, const std::string& text,
                    TFileLayout layout) {
  if (!scratch.data.ReadDataText(file_name, text, layout)) {
    throw EInOutError(file_name + ": " + ReaderMessage(scratch.prompt.first));
  }
}

// Every stage block of a staged data file's text read in turn into the
// scratch problem (its first block read already), `each` after each one;
// an EInOutError naming the file and stage when one does not read.
void ReadStageBlocks(TScratchProblem& scratch, const std::string& file_name, const std::string& text,
                     TFileLayout layout, const std::function<void()>& each) {
  TProgramData& data = scratch.data;
  const int stage_count = data.StageCount;
  const std::vector<std::string> stages = SplitStageTexts(text, stage_count);
  for (int stage = 1; stage <= stage_count; ++stage) {
    data.CurrentStage = stage;
    data.CurrentLayout = layout == TFileLayout::Current;
    if (!data.ReadStageText(stages[static_cast<std::size_t>(stage - 1)])) {
      throw EInOutError(file_name + ", stage " + std::to_string(stage) + ": " + ReaderMessage(scratch.prompt.first));
    }
    data.StageCount = stage_count;
    each();
  }
}

}  // namespace

std::optional<std::string> DataTextReadError(const std::string& file_name, const std::string& text,
                                             TFileLayout layout) {
  try {
    TScratchProblem scratch;
    ReadFirstBlock(scratch, file_name, text, layout);
    if (scratch.data.StageCount > 1) ReadStageBlocks(scratch, file_name, text, layout, [] {});
  } catch (const EInOutError& error) {
    return error.what();
  }
  return std::nullopt;
}

std::optional<std::string> StageTextReadError(const std::string& file_name, const std::string& text,
                                              const TProgramData& current) {
  TScratchProblem scratch;
  scratch.data.CurrentLayout = current.CurrentLayout;
  scratch.data.MomentEICurves = current.MomentEICurves;
  const char* curves = data_file::kMomentEICurves.TableFor(TBlockKind::Stage);
  scratch.data.Table(curves).SetRowCount(current.Table(curves).RowCount());
  if (scratch.data.ReadStageText(text)) return std::nullopt;
  return file_name + ": " + ReaderMessage(scratch.prompt.first);
}

std::string ConvertToCurrentLayout(const std::string& old_file, TFileLayout layout) {
  const std::string old_text = TWordReader::FileText(old_file);
  TScratchProblem scratch;
  ReadFirstBlock(scratch, old_file, old_text, layout);
  if (scratch.data.StageCount < 2) return scratch.data.DataFileText();
  std::string text;
  ReadStageBlocks(scratch, old_file, old_text, layout, [&] { text += scratch.data.StageFileText(); });
  return text;
}

}  // namespace keldor::gui
