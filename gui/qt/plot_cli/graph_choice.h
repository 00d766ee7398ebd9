// The graphs keldor-plot draws, by name, and the checks and notes about
// what of a graph's data can be drawn.
#pragma once

#include <string>
#include <vector>

#include "results/result_graphs.h"

namespace keldor::gui {

struct TGraphChoice {
  const char* name;
  TGraphPlot TResultGraphs::*plot;
  bool one_curve_per_block;  // --block selects one of its curves
};

// The graph of that name; nullptr for an unknown name.
const TGraphChoice* FindGraph(const std::string& name);

// Why the graph cannot be drawn at all (no curves, or no points); empty
// when there is something to draw.
std::string GraphDataProblem(const TGraphPlot& plot);

// Leaves only the curve of block `block` (from 1) active; the reason when
// that is not possible.
std::string SelectBlock(TGraphPlot& plot, const TGraphChoice& choice, int block);

// What of the graph will not be drawn: inactive curves, values that are
// not finite, curves of a single point.
std::vector<std::string> DrawingNotes(const TGraphPlot& plot, const std::string& graph);

}  // namespace keldor::gui
