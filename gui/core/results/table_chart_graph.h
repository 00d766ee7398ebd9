// The live chart of a chart table's editing window as a graph of the plot
// painter: the points (X column, Y column) of every row in ascending X, a
// red line with diamond markers; for a three-column table charting columns
// 0 and 1, a second, green series of columns 0 and 2 with square markers
// and a legend. Axis titles are the columns' first caption lines.
#pragma once

#include "results/graph_plot.h"

namespace keldor::gui {

class TGridTableChart;

TGraphPlot TableChartGraph(const TGridTableChart& table);

}  // namespace keldor::gui
