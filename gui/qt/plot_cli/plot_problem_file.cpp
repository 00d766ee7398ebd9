/*
 * Loads a plot-data file into result graphs for the command-line plotter without opening any
 * window. A prompt that only collects messages stands in for the dialogs, so problems during
 * reading become notes returned to the caller. The problem settings come from the data file when
 * one exists. Otherwise the plot file is read once with units 2; if that read completes and the
 * file's own flag says units 1, it is read again from scratch with units 1. Load errors and counts
 * of non-finite values are also added as notes.
 */
#include "plot_problem_file.h"

#include <filesystem>

#include "problem/modified_state.h"
#include "problem/program_data.h"
#include "tables/main_window_tables.h"
#include "toolkit/prompt.h"

namespace keldor::gui {

namespace {

// Keeps the messages instead of showing them; answers every question No.
class TCollectingPrompt : public TPrompt {
 public:
  void Information(const std::string& text) override { messages.push_back(text); }
  bool YesNo(const std::string&) override { return false; }
  TAnswer YesNoCancel(const std::string&) override { return TAnswer::Cancel; }
  std::optional<TChosenFile> ChooseFileToOpen(const TFileDialogRequest&) override { return std::nullopt; }
  std::optional<TChosenFile> ChooseFileToSave(const TFileDialogRequest&) override { return std::nullopt; }
  std::vector<std::string> messages;
};

}  // namespace

TLoadedPlotData LoadPlotData(const std::string& plot_file, std::string data_file, TResultGraphs& graphs) {
  TLoadedPlotData loaded;
  TMainWindowTables tables;
  TModifiedState modified(tables);
  TCollectingPrompt prompt;
  TProgramContext context{tables, modified, prompt, {}, {}};
  TPlotProblem problem;
  std::unique_ptr<TProgramData> data;
  // An empty data-file name becomes the plot file's path with its extension replaced; for example,
  // "run/wall.plt" gives "run/wall.kd4d".
  if (data_file.empty()) data_file = std::filesystem::path(plot_file).replace_extension(".kd4d").string();
  std::error_code error;
  // The error_code overload makes a missing or unreadable path return false instead of throwing.
  if (std::filesystem::is_regular_file(data_file, error)) {
    data = TProgramData::CreateFromFile(context, data_file, TFileLayout::Current);
    // Any message collected by the prompt while reading marks the read as incomplete; only the
    // first message is quoted in the note.
    if (!prompt.messages.empty()) {
      loaded.notes.push_back("the data file " + data_file + " could not be read in full (" + prompt.messages.front() +
                             "); the soil layers and the wall may be missing");
    }
    problem = {data->Units, data->LongTerm, data->Increments, data->IncrementLength, data->FreeHeight,
               &tables.Table("NewSoil")};
  } else {
    problem.units = 2;
  }
  TPlotLoadResult result = LoadPlotFile(plot_file, problem, graphs, prompt);
  // Without a data file the problem's units system is taken from the plot
  // data's own units flag.
  if (!data && result.complete && graphs.pltDef.Units() == 1) {
    problem.units = 1;
    // The graphs are cleared before the second read so that nothing from the first pass remains.
    graphs = TResultGraphs();
    result = LoadPlotFile(plot_file, problem, graphs, prompt);
  }
  loaded.complete = result.complete;
  if (result.non_finite_values > 0) loaded.notes.push_back(NonFiniteValuesMessage(result.non_finite_values));
  if (!result.complete) {
    std::string error = result.error;
    for (std::size_t at = error.find('\r'); at != std::string::npos; at = error.find('\r')) error.replace(at, 1, ": ");
    loaded.notes.push_back("the plot data could not be read in full (" + error + "); what was read before is drawn");
  }
  return loaded;
}

}  // namespace keldor::gui
