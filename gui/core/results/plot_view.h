// What a plot window shows of its graph: the full axis ranges of each
// panel, the ranges currently shown (zoom), the mapping between data and
// device pixels, and the zoom arithmetic of the rubber band and the right
// button.
#pragma once

#include <array>
#include <cstddef>

#include "results/axis_scale.h"
#include "results/graph_plot.h"

namespace keldor::gui {

struct TPixelRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

struct TPanelRanges {
  TAxisRange x;
  TAxisRange y;
  // Both ranges have a step: the panel can be scaled and drawn.
  bool Usable() const { return x.step > 0 && y.step > 0 && x.max > x.min && y.max > y.min; }
};

// Data to pixels and back within one panel. With XOnTop the Y values grow
// downwards (depth plots), otherwise upwards; an inverted axis runs the
// other way.
class TAxisMapping {
 public:
  TAxisMapping(const TPanelRanges& ranges, const TPixelRect& panel, bool x_on_top, bool invert_x = false,
               bool invert_y = false)
      : r_(ranges), p_(panel), invert_x_(invert_x), y_down_(x_on_top != invert_y) {}
  double ScreenX(double x) const;
  double ScreenY(double y) const;
  double DataX(double sx) const;
  double DataY(double sy) const;

 private:
  TPanelRanges r_;
  TPixelRect p_;
  bool invert_x_;
  bool y_down_;
};

// The panels of a graph: 1, or 3 with ShowThree; panel i draws Lines(PanelList(i)).
int PanelCount(const TGraphPlot& plot);
TLineList PanelList(int panel);

// How many of its points a curve of a panel with `curves` curves draws:
// all, except that the three-panel layout leaves out the last point of
// each of several curves.
std::size_t DrawnPointCount(const TGraphPlot& plot, std::size_t curves, std::size_t points);

struct TPlotView {
  std::array<TPanelRanges, 3> full;
  std::array<TPanelRanges, 3> shown;
};

// The ranges of every panel from its curves, shown in full; with
// `active_only` from the curves active in panel 1 alone (a picture of some
// of the curves is scaled to them).
TPlotView InitialView(const TGraphPlot& plot, bool active_only = false);

// Rubber band from `press` to `release` (pixels, release clamped into the
// panel by the caller): the shown ranges become the band, none narrower
// than 1/20 of the full range. A band no more than one pixel across in
// either direction is a click and does not zoom (false).
bool ZoomToBand(TPanelRanges& shown, const TPanelRanges& full, const TAxisMapping& mapping, double press_x,
                double press_y, double release_x, double release_y);

// Right button at data point (x, y): zoom out about it, keeping inside the
// full ranges.
void ZoomOut(TPanelRanges& shown, const TPanelRanges& full, double x, double y);

}  // namespace keldor::gui
