/*
 * Handles the command-line graph choice. It looks up a graph by name as a member of TResultGraphs,
 * says why a graph has nothing to draw, and restricts a graph to one block's curve. It also lists
 * notes about data that will not be drawn.
 */
#include "graph_choice.h"

#include <cmath>

#include "results/plot_view.h"

namespace keldor::gui {

const TGraphChoice* FindGraph(const std::string& name) {
  // py and combined show the curves of one block only, so --block is refused for them.
  static const TGraphChoice kGraphs[] = {
      {"deflection", &TResultGraphs::pltDef, true}, {"moment", &TResultGraphs::pltMom, true},
      {"shear", &TResultGraphs::pltShear, true},    {"reaction", &TResultGraphs::pltSoil, true},
      {"py", &TResultGraphs::pltPY, false},         {"pressure", &TResultGraphs::pltLD, true},
      {"combined", &TResultGraphs::PltCombine, false}, {"dms", &TResultGraphs::pltDMS, true}};
  for (const TGraphChoice& graph : kGraphs) {
    if (name == graph.name) return &graph;
  }
  return nullptr;
}

std::string GraphDataProblem(const TGraphPlot& plot) {
  const std::vector<TLine>& curves = plot.Lines(TLineList::Curves);
  if (curves.empty()) return "the file has no curves for it";
  for (const TLine& curve : curves) {
    // One curve with any points is enough to draw.
    if (!curve.Points.empty()) return {};
  }
  return "its curves have no points";
}

std::string SelectBlock(TGraphPlot& plot, const TGraphChoice& choice, int block) {
  if (!choice.one_curve_per_block) {
    return std::string("--block does not apply to the ") + choice.name +
           " graph, which shows the curves of one block only";
  }
  std::vector<TLine>& curves = plot.Lines(TLineList::Curves);
  // Blocks count from 1, so block equal to the curve count selects the last curve; callers pass
  // only blocks of 1 or more.
  if (block > static_cast<int>(curves.size())) {
    return "--block " + std::to_string(block) + " is beyond the " + std::to_string(curves.size()) +
           " block(s) of the file";
  }
  // Only the curve at index block - 1 stays active: block 2 activates curves[1].
  for (std::size_t i = 0; i < curves.size(); ++i) curves[i].Active = static_cast<int>(i) == block - 1;
  return {};
}

std::vector<std::string> DrawingNotes(const TGraphPlot& plot, const std::string& graph) {
  std::vector<std::string> notes;
  const std::vector<TLine>& curves = plot.Lines(TLineList::Curves);
  int inactive = 0;
  for (const TLine& curve : curves) inactive += !curve.Active;
  // The note appears only when the plot limits its active curves and some curve is inactive.
  if (inactive > 0 && plot.LimitActiveCurves) {
    notes.push_back("the " + graph + " graph has " + std::to_string(curves.size()) + " curves; the first " +
                    std::to_string(curves.size() - static_cast<std::size_t>(inactive)) + " are drawn");
  }
  long not_finite = 0;
  // Non-finite values are counted over the line lists of every panel, not just the first.
  for (int panel = 0; panel < PanelCount(plot); ++panel) {
    for (const TLine& line : plot.Lines(PanelList(panel))) {
      for (const TFloatPoint& point : line.Points) not_finite += !std::isfinite(point.X) || !std::isfinite(point.Y);
    }
  }
  if (not_finite > 0) {
    notes.push_back(std::to_string(not_finite) +
                    " values that are not finite numbers are left out (did the analysis close?)");
  }
  // Only the first curve is tested, as the painter's "No data" check also looks at the first line
  // of a list.
  if (curves.front().Points.size() < 2) notes.push_back("the curves have a single point: no curve is drawn");
  return notes;
}

}  // namespace keldor::gui
