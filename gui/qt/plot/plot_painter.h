// The one plot painter: draws a graph onto any paint device (window,
// printer, image, SVG, PDF) by the plot layout rules. It only draws; the
// arithmetic is in gui/core/results.
#pragma once

#include <QPainter>

#include "results/graph_plot.h"
#include "results/plot_layout.h"
#include "results/plot_view.h"

namespace keldor::gui {

struct TPlotPaintOptions {
  int width = 0;   // device pixels of the drawing area, whose top left is the painter's origin
  int height = 0;
  int ppi = 96;    // pixels per inch of the device
  bool hard_copy = false;  // print and picture files: the legend is drawn into the graph
};

// Point size of the plot's base font ("Times New Roman") before SizeFont.
inline constexpr double kPlotBasePointSize = 10;

// Base font of the plots at `tenths` tenths of the base size, in device pixels.
QFont PlotFont(int tenths, int ppi, bool bold = false);

// Colour of the k-th active curve.
QColor PlotColour(int ordinal);

// Text height of the plot's scaled font on the device: h of the layout rules.
int PlotTextHeight(const TGraphPlot& plot, int ppi);

// Where the panels and the soil strip lie when the graph is painted with
// these options (the plot window maps the mouse by it).
TPlotLayout PlotLayoutOn(const TGraphPlot& plot, const TPlotPaintOptions& options);

void PaintPlot(QPainter& painter, const TGraphPlot& plot, const TPlotView& view, const TPlotPaintOptions& options);

}  // namespace keldor::gui
