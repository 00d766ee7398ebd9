#include "results/plot_legend.h"

#include <cmath>
#include <numbers>

namespace keldor::gui {

void ActivateCurves(TGraphPlot& plot) {
  int index = 0;
  for (TLine& line : plot.Lines(TLineList::Curves)) {
    line.Active = !plot.LimitActiveCurves || index < kActiveCurveLimit;
    ++index;
  }
}

std::vector<TLegendRow> LegendRows(const TGraphPlot& plot) {
  std::vector<TLegendRow> rows;
  const std::vector<TLine>& curves = plot.Lines(TLineList::Curves);
  for (std::size_t i = 0; i < curves.size(); ++i) {
    if (!curves[i].Active) continue;
    const int index = static_cast<int>(i);
    rows.push_back({index, static_cast<int>(rows.size()), plot.LegendText(index), curves[i].Shown});
  }
  return rows;
}

std::string WindowLegendText(const TLegendRow& row) { return row.shown ? row.text + " *" : row.text; }

std::string AxisTitle(const std::string& caption, const std::string& units_code, int units) {
  if (units_code.empty()) return caption;
  return caption + " (" + RenderPlotUnits(units_code, units) + ")";
}

std::vector<TFloatPoint> MarkerVertices(int curve, double radius) {
  // First vertex angle measured from straight up, clockwise on the screen.
  int count = curve + 1;
  double first = 0;
  if (curve == 0) count = 3, first = std::numbers::pi;
  if (curve == 1) count = 4, first = std::numbers::pi / 4;
  std::vector<TFloatPoint> vertices;
  for (int k = 0; k < count; ++k) {
    const double angle = first + 2 * std::numbers::pi * k / count;
    vertices.push_back({radius * std::sin(angle), -radius * std::cos(angle)});
  }
  return vertices;
}

}  // namespace keldor::gui
