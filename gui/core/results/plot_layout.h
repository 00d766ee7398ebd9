// Where a graph's panels and its soil-layer strip lie on a device of a
// given size and resolution, with h the scaled text height in pixels.
#pragma once

#include <optional>
#include <vector>

#include "results/graph_plot.h"
#include "results/plot_view.h"

namespace keldor::gui {

struct TPlotLayout {
  bool drawable = false;  // the area is at least an inch each way
  std::vector<TPixelRect> panels;
  std::optional<TPixelRect> soil_strip;
};

// Text height of a plot: the base font height scaled by SizeFont tenths.
int ScaledTextHeight(int base_font_height, int size_font);

TPlotLayout ComputePlotLayout(const TGraphPlot& plot, int width, int height, int ppi, int text_height);

}  // namespace keldor::gui
