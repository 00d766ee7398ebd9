// Printing a graph: the page area lies inside the page-setup margins
// (thousandths of an inch from the paper edges, never inside the printer's
// unprintable edge) and the graph is painted there once, in hard-copy mode
// (its legend drawn into the page).
#pragma once

#include <QString>

#include "results/graph_plot.h"
#include "results/page_setup.h"
#include "results/plot_view.h"

class QPrinter;

namespace keldor::qt {

// Empty on success, else what went wrong.
QString PrintPlot(QPrinter& printer, const keldor::gui::TGraphPlot& plot, const keldor::gui::TPlotView& view,
                  const keldor::gui::TPageSetup& page);

}  // namespace keldor::qt
