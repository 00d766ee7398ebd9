// The plot-data loader: the first bytes give the problem (units, short and
// long term, increments); a read error is the one message of the loader and
// leaves every graph's curves of equal length.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "problem_context.h"
#include "results/result_graphs.h"
#include "scratch_dir.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace keldor;
  if (size < 2) return 0;
  fuzz::ProblemContext context;
  gui::TPlotProblem problem;
  problem.units = 1 + data[0] % 3;
  problem.long_term = (data[0] / 3) % 2 == 1;
  problem.increments = data[1];
  problem.increment_length = 0.5;
  problem.free_height = 2;
  if ((data[0] / 6) % 2 == 1) problem.soil_layers = &context.tables.Table("NewSoil");
  fuzz::ScratchDir folder;
  const auto file = folder.Write("wall.kd4p", std::string_view(reinterpret_cast<const char*>(data) + 2, size - 2));
  gui::TResultGraphs graphs;
  const gui::TPlotLoadResult result = gui::LoadPlotFile(file.string(), problem, graphs, context.prompt);
  if (result.complete) {
    fuzz::Check(context.prompt.messages.empty(), "a complete load shows no message");
    return 0;
  }
  fuzz::Check(context.prompt.messages.size() == 1 &&
                  context.prompt.messages.front() == "An error occured in running the main program.",
              "a failed load shows the loader's one message");
  for (gui::TGraphPlot* graph : graphs.All()) {
    for (gui::TLineList list : {gui::TLineList::Curves, gui::TLineList::Curves2, gui::TLineList::Curves3}) {
      const auto& lines = graph->Lines(list);
      for (const gui::TLine& line : lines) {
        fuzz::Check(line.Points.size() == lines.front().Points.size(), "the curves of a graph are padded alike");
      }
    }
  }
  return 0;
}
