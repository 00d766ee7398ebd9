// Saving a graph as a picture file, drawn by the plot painter in hard-copy
// mode: PNG, BMP, SVG (QSvgGenerator) or PDF (QPdfWriter), by the file's
// extension.
#pragma once

#include <QString>

#include "results/graph_plot.h"
#include "results/plot_view.h"

namespace keldor::gui {

struct TPictureSize {
  double width_inches = 6;
  double height_inches = 4;
  int ppi = 72;
};

// The picture formats by extension ("png", "bmp", "svg", "pdf"); empty
// for any other.
QString PictureFormat(const QString& file_name);

// Writes the picture; returns an empty string on success, else what went wrong.
QString SavePlotPicture(const TGraphPlot& plot, const TPlotView& view, const QString& file_name,
                        const TPictureSize& size);

}  // namespace keldor::gui
