/*
 * Implements the pixel mapping and the zoom steps of a plot window. InitialView fills each panel's
 * full ranges from its curves and copies them to the shown ranges. ZoomToBand converts a rubber
 * band into data through a TAxisMapping and narrows the shown ranges. ZoomOut widens them about a
 * data point, and both keep the result inside the full ranges.
 */
#include "results/plot_view.h"

#include <algorithm>
#include <cmath>

namespace keldor::gui {

double TAxisMapping::ScreenX(double x) const {
  // Offsets are rounded to whole pixels: with the range 0 to 10 over 200 pixels, x = 2.5 maps to
  // left + 50.
  const double offset = std::round((x - r_.x.min) / (r_.x.max - r_.x.min) * p_.Width());
  return invert_x_ ? p_.right - offset : p_.left + offset;
}

double TAxisMapping::ScreenY(double y) const {
  const double offset = std::round((y - r_.y.min) / (r_.y.max - r_.y.min) * p_.Height());
  // Y growing downwards is counted from the panel's top edge; growing upwards, from its bottom
  // edge.
  return y_down_ ? p_.top + offset : p_.bottom - offset;
}

double TAxisMapping::DataX(double sx) const {
  // This is the unrounded inverse of ScreenX, so a round trip returns x only to within half a
  // pixel.
  const double offset = invert_x_ ? p_.right - sx : sx - p_.left;
  return r_.x.min + offset / p_.Width() * (r_.x.max - r_.x.min);
}

double TAxisMapping::DataY(double sy) const {
  const double offset = y_down_ ? sy - p_.top : p_.bottom - sy;
  return r_.y.min + offset / p_.Height() * (r_.y.max - r_.y.min);
}

int PanelCount(const TGraphPlot& plot) { return plot.ShowThree ? 3 : 1; }

std::size_t DrawnPointCount(const TGraphPlot& plot, std::size_t curves, std::size_t points) {
  // Only three panels with more than one curve of more than one point drop a point: 50 points then
  // draw 49.
  return PanelCount(plot) == 3 && curves > 1 && points > 1 ? points - 1 : points;
}

TLineList PanelList(int panel) {
  static constexpr TLineList kLists[] = {TLineList::Curves, TLineList::Curves2, TLineList::Curves3};
  // Panel numbers outside 0 to 2 clamp to the first or third list.
  return kLists[std::clamp(panel, 0, 2)];
}

TPlotView InitialView(const TGraphPlot& plot, bool active_only) {
  TPlotView view;
  const std::vector<TLine>& first = plot.Lines(TLineList::Curves);
  for (int panel = 0; panel < PanelCount(plot); ++panel) {
    // A copy, so pruning inactive curves leaves the graph's own lines untouched.
    std::vector<TLine> lines = plot.Lines(PanelList(panel));
    if (active_only) {
      // Erasing from the back keeps lower indices valid; activity is looked up in panel 1 by
      // index, and curves beyond panel 1's count stay.
      for (std::size_t i = lines.size(); i-- > 0;) {
        if (i < first.size() && !first[i].Active) lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
      }
    }
    view.full[static_cast<std::size_t>(panel)] = {AxisRangeX(lines), AxisRangeY(lines)};
  }
  view.shown = view.full;
  return view;
}

namespace {

// The band [a, b] of one axis, widened about its centre to at least 1/20 of
// the full range and moved back inside it.
TAxisRange ZoomAxis(double a, double b, const TAxisRange& full) {
  double low = std::min(a, b);
  double high = std::max(a, b);
  // Example: full 0 to 100 needs at least 5; the band 1 to 2 widens about 1.5 to -1 to 4, then
  // shifts inside the full range to 0 to 5.
  const double least = (full.max - full.min) / 20;
  if (high - low < least) {
    const double centre = (low + high) / 2;
    low = centre - least / 2;
    high = centre + least / 2;
    if (low < full.min) high += full.min - low, low = full.min;
    if (high > full.max) low -= high - full.max, high = full.max;
  }
  return {low, high, full.step};
}

TAxisRange ZoomOutAxis(double at, const TAxisRange& shown, const TAxisRange& full) {
  // Half the new span equals the old span, so the window doubles, capped at the full range: shown
  // 40 to 60 of 0 to 100, clicked at 90, gives half 20, centre clamped to 80, and so 60 to 100.
  const double half = std::min(shown.max - shown.min, (full.max - full.min) / 2);
  const double centre = std::clamp(at, full.min + half, full.max - half);
  return {centre - half, centre + half, full.step};
}

}  // namespace

bool ZoomToBand(TPanelRanges& shown, const TPanelRanges& full, const TAxisMapping& mapping, double press_x,
                double press_y, double release_x, double release_y) {
  // A move of one pixel or less on either axis counts as a click, and the shown ranges stay as
  // they are.
  if (std::fabs(release_x - press_x) <= 1 || std::fabs(release_y - press_y) <= 1) return false;
  // Press and release can come in either order, because ZoomAxis sorts the two ends.
  shown.x = ZoomAxis(mapping.DataX(press_x), mapping.DataX(release_x), full.x);
  shown.y = ZoomAxis(mapping.DataY(press_y), mapping.DataY(release_y), full.y);
  return true;
}

void ZoomOut(TPanelRanges& shown, const TPanelRanges& full, double x, double y) {
  shown.x = ZoomOutAxis(x, shown.x, full.x);
  shown.y = ZoomOutAxis(y, shown.y, full.y);
}

}  // namespace keldor::gui
