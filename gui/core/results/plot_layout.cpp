/*
 * Turns a graph's flags and a device size into pixel rectangles. It starts from a plot area inset
 * by margins derived from the text height and the resolution, then cuts a soil strip from the
 * right when layers are shown, then splits the rest into one or three panels. The layout counts as
 * drawable only when the device is at least an inch each way and every panel keeps a positive
 * width and height.
 */
#include "results/plot_layout.h"

namespace keldor::gui {

// Integer division truncates: base 16 with SizeFont 12 gives 192 / 10 = 19.
int ScaledTextHeight(int base_font_height, int size_font) { return base_font_height * size_font / 10; }

TPlotLayout ComputePlotLayout(const TGraphPlot& plot, int width, int height, int ppi, int text_height) {
  TPlotLayout layout;
  // Testing ppi > 0 here also stops the inch checks from passing on a zero resolution.
  layout.drawable = width >= ppi && height >= ppi && ppi > 0;
  if (!layout.drawable) return layout;
  const int h = text_height;
  TPixelRect area;
  // The side carrying axis labels gets two text lines plus an eighth inch; the side opposite gets
  // half a line plus a quarter inch.
  area.left = 2 * h + ppi / 8 + h / 8;
  area.right = width - ppi / 4 - h / 2;
  if (plot.XOnTop) {
    area.top = 2 * h + ppi / 8 + h / 8;
    area.bottom = height - ppi / 4 - h / 2;
  } else {
    area.top = h / 2 + ppi / 4;
    area.bottom = height - 2 * h - ppi / 8 - h / 8;
  }
  if (!plot.GraphTitle.empty()) {
    if (plot.TitleAtTop) {
      // A title at the top pushes the area down by a line and an eighth; at the bottom it takes
      // one line.
      area.top += h + h / 8;
    } else {
      area.bottom -= h;
    }
  }
  if (plot.ShowLayers && !plot.Lines(TLineList::LayerLines).empty()) {
    const int old_right = area.right;
    // The strip is an inch wide: it starts a fifth of an inch right of the narrowed area and ends
    // at the old right edge.
    area.right -= ppi;
    layout.soil_strip = TPixelRect{area.right + ppi / 5, area.top, old_right, area.bottom};
  }
  if (PanelCount(plot) == 1) {
    layout.panels.push_back(area);
  } else {
    const int gap = 2 * h + ppi / 4;
    // Example: area width 1000 with gap 60 gives (1000 - 120) / 3 = 293, and the leftover pixel
    // stays unused at the right.
    const int panel_width = (area.Width() - 2 * gap) / 3;
    for (int i = 0; i < 3; ++i) {
      const int left = area.left + i * (panel_width + gap);
      layout.panels.push_back({left, area.top, left + panel_width, area.bottom});
    }
  }
  for (const TPixelRect& panel : layout.panels) {
    if (panel.Width() <= 0 || panel.Height() <= 0) layout.drawable = false;
  }
  return layout;
}

}  // namespace keldor::gui
