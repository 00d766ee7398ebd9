// Texts and symbols of a graph that the painter and the plot window share:
// which curves are active, the legend rows, axis titles and curve markers.
#pragma once

#include <string>
#include <vector>

#include "results/graph_plot.h"
#include "results/plot_view.h"

namespace keldor::gui {

// Most curves active when a graph with the limit flag opens.
inline constexpr int kActiveCurveLimit = 20;

// Opening a graph: every curve of panel 1 becomes active; with the limit
// flag set only the first kActiveCurveLimit do.
void ActivateCurves(TGraphPlot& plot);

struct TLegendRow {
  int curve = 0;    // index in panel 1
  int ordinal = 0;  // position among the active curves: its colour
  std::string text;
  bool shown = true;
};

// One row per active curve of panel 1, in order.
std::vector<TLegendRow> LegendRows(const TGraphPlot& plot);

// A legend row as the window's legend shows it: " *" after a shown curve.
std::string WindowLegendText(const TLegendRow& row);

// "Caption (units)" with the units code rendered for the plot; the caption
// alone when there is no code.
std::string AxisTitle(const std::string& caption, const std::string& units_code, int units);

// Screen points of the curves panel 1 draws (active and shown), one list
// per unbroken run of finite points, in curve order: what a legend keeps
// clear of. None when the panel's ranges are unusable.
std::vector<std::vector<TFloatPoint>> DrawnCurvePoints(const TGraphPlot& plot, const TPanelRanges& ranges,
                                                       const TPixelRect& panel);

// Where a legend box of the given size goes in a panel: the corner whose
// box is crossed by the fewest curve segments (screen points of each
// drawn curve, in order), bottom-right first, then top-right, bottom-left
// and top-left on a tie. Returns the box's top-left corner.
TFloatPoint ChooseLegendCorner(const TPixelRect& panel, int width, int height,
                               const std::vector<std::vector<TFloatPoint>>& curves);

// Marker of curve `curve` about (0, 0), Y downwards: curve 0 a triangle
// with one vertex straight down, curve 1 a square with its corners on the
// diagonals, curve i >= 2 a regular polygon of i + 1 vertices, one straight up.
std::vector<TFloatPoint> MarkerVertices(int curve, double radius);

// The colour ordinal and the marker shape (the `curve` of MarkerVertices)
// of curve `curve` of panel 1 that is the `ordinal`-th active one: the
// graph's own choice where it makes one, else by position.
int CurveColourOrdinal(const TGraphPlot& plot, int curve, int ordinal);
int CurveMarkerShape(const TGraphPlot& plot, int curve);

}  // namespace keldor::gui
