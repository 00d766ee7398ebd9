/*
 * Derives legend and symbol data from panel 1's curves. ActivateCurves sets the Active flags,
 * which LegendRows and DrawnCurvePoints then read. DrawnCurvePoints maps active, shown curves to
 * screen runs through a TAxisMapping, and ChooseLegendCorner scores four corner boxes against
 * those runs. Colour and marker choices fall back to the curve's position when the graph stores
 * none for it.
 */
#include "results/plot_legend.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace keldor::gui {

void ActivateCurves(TGraphPlot& plot) {
  int index = 0;
  for (TLine& line : plot.Lines(TLineList::Curves)) {
    // Without the limit flag every curve is active; with it, indices 0 to 19 are, so index 20, the
    // 21st curve, starts inactive.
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
    // The ordinal is the row count before the push, so it counts active curves only: with curves 0
    // and 2 active and curve 1 inactive, the ordinals are 0 and 1.
    rows.push_back({index, static_cast<int>(rows.size()), plot.LegendText(index), curves[i].Shown});
  }
  return rows;
}

std::string WindowLegendText(const TLegendRow& row) { return row.shown ? row.text + " *" : row.text; }

std::string AxisTitle(const std::string& caption, const std::string& units_code, int units) {
  if (units_code.empty()) return caption;
  return caption + " (" + RenderPlotUnits(units_code, units) + ")";
}

std::vector<std::vector<TFloatPoint>> DrawnCurvePoints(const TGraphPlot& plot, const TPanelRanges& ranges,
                                                       const TPixelRect& panel) {
  std::vector<std::vector<TFloatPoint>> drawn;
  const std::vector<TLine>& lines = plot.Lines(TLineList::Curves);
  // A first curve with fewer than two points yields no runs for any curve.
  if (!ranges.Usable() || lines.empty() || lines.front().Points.size() < 2) return drawn;
  const TAxisMapping map(ranges, panel, plot.XOnTop, plot.InvertX, plot.InvertY);
  for (const TLine& line : lines) {
    if (!line.Active || !line.Shown) continue;
    // In the three-panel layout with several curves, each curve's last point is left out.
    const std::size_t count = DrawnPointCount(plot, lines.size(), line.Points.size());
    drawn.emplace_back();
    for (std::size_t j = 0; j < count; ++j) {
      const TFloatPoint& point = line.Points[j];
      if (std::isfinite(point.X) && std::isfinite(point.Y)) {
        drawn.back().push_back({map.ScreenX(point.X), map.ScreenY(point.Y)});
      } else if (!drawn.back().empty()) {
        drawn.emplace_back();  // the line breaks at a point without a value
      }
    }
  }
  // A curve ending in a break, or one with no finite point, leaves an empty run behind, which is
  // removed here.
  std::erase_if(drawn, [](const std::vector<TFloatPoint>& run) { return run.empty(); });
  return drawn;
}

namespace {

// Whether the segment a-b meets the box (parametric clipping).
bool SegmentMeetsBox(TFloatPoint a, TFloatPoint b, double left, double top, double right, double bottom) {
  // t0 and t1 bound the part of the segment, as a fraction from a to b, that lies inside every
  // edge tested so far.
  double t0 = 0;
  double t1 = 1;
  const double dx = b.X - a.X;
  const double dy = b.Y - a.Y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.X - left, right - a.X, a.Y - top, bottom - a.Y};
  for (int i = 0; i < 4; ++i) {
    // A segment parallel to this edge can meet the box only if it lies on the inner side of it.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    // A negative p means the segment enters across this edge at t, which raises the entry bound; a
    // positive p means it leaves there, which lowers the exit bound.
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
  }
  return true;
}

}  // namespace

TFloatPoint ChooseLegendCorner(const TPixelRect& panel, int width, int height,
                               const std::vector<std::vector<TFloatPoint>>& curves) {
  const double left = panel.left;
  // Right and bottom are shifted back by the box size, so every candidate is a top-left corner
  // whose box stays inside the panel.
  const double right = panel.right - width;
  const double top = panel.top;
  const double bottom = panel.bottom - height;
  const TFloatPoint corners[] = {{right, bottom}, {right, top}, {left, bottom}, {left, top}};
  TFloatPoint best = corners[0];
  long fewest = -1;
  for (const TFloatPoint& corner : corners) {
    long crossings = 0;
    for (const std::vector<TFloatPoint>& curve : curves) {
      for (std::size_t i = 0; i < curve.size(); ++i) {
        const TFloatPoint& a = curve[i];
        // For the last point the segment collapses to that point, so a lone-point run counts when
        // it lies in the box.
        const TFloatPoint& b = i + 1 < curve.size() ? curve[i + 1] : a;
        crossings += SegmentMeetsBox(a, b, corner.X, corner.Y, corner.X + width, corner.Y + height);
      }
    }
    // fewest starts at -1 so the first corner is always taken; the strict less-than keeps the
    // earlier corner on ties.
    if (fewest < 0 || crossings < fewest) fewest = crossings, best = corner;
  }
  return best;
}

std::vector<TFloatPoint> MarkerVertices(int curve, double radius) {
  // First vertex angle measured from straight up, clockwise on the screen.
  int count = curve + 1;
  double first = 0;
  // Example: curve 3 keeps count 4 and first 0, giving a square with a vertex straight up, unlike
  // curve 1's square.
  if (curve == 0) count = 3, first = std::numbers::pi;
  if (curve == 1) count = 4, first = std::numbers::pi / 4;
  std::vector<TFloatPoint> vertices;
  for (int k = 0; k < count; ++k) {
    const double angle = first + 2 * std::numbers::pi * k / count;
    // x = r sin, y = -r cos puts angle 0 at (0, -r), which is up with Y downwards; angle pi/2
    // gives (r, 0), so angles turn clockwise.
    vertices.push_back({radius * std::sin(angle), -radius * std::cos(angle)});
  }
  return vertices;
}

namespace {

int ChosenOr(const std::vector<int>& chosen, int curve, int otherwise) {
  // A negative curve, or one past the end of the graph's list, falls back to the given default.
  return curve >= 0 && curve < static_cast<int>(chosen.size()) ? chosen[static_cast<std::size_t>(curve)] : otherwise;
}

}  // namespace

int CurveColourOrdinal(const TGraphPlot& plot, int curve, int ordinal) {
  return ChosenOr(plot.CurveColours, curve, ordinal);
}

// Without a stored choice the shape is the curve index itself, so curve 5 draws a hexagon.
int CurveMarkerShape(const TGraphPlot& plot, int curve) { return ChosenOr(plot.CurveMarkers, curve, curve); }

}  // namespace keldor::gui
