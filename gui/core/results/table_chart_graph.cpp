/*
 * Builds a plot-painter graph from a chart table. It takes the visible X and Y columns named by
 * the table's graphic parameters, reads every row as a pair of reals and sorts the points by X.
 * Axis captions come from the columns, and label formats from the data range that results. Series
 * returns nothing, rather than raising, when a column index is outside the visible columns or a
 * cell cannot be read as a real, so the graph is simply left without that curve.
 */
#include "results/table_chart_graph.h"

#include <algorithm>
#include <optional>

#include "results/axis_scale.h"
#include "tables/grid_table_chart.h"
#include "tables/table_error.h"

namespace keldor::gui {

namespace {

// Colour ordinals and marker shapes of the plot tables.
constexpr int kRed = 2;
constexpr int kGreen = 3;
constexpr int kDiamond = 3;
constexpr int kSquare = 1;

// Column indices here count visible columns only, the same way VisibleColumn counts them.
bool IsColumn(const TGridTable& table, int column) { return column >= 0 && column < table.VisibleColumnCount(); }

std::string FirstCaptionLine(const TGridTable& table, int column) {
  std::string line = table.VisibleColumn(column).CaptionLine(0);
  // Trailing blanks are cut, so a caption such as "Depth (m)  " becomes "Depth (m)"; an all-blank
  // line becomes empty, because npos + 1 wraps to 0.
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

// The series of two visible columns, in ascending X; nothing when a
// column holds no reals.
std::optional<TLine> Series(const TGridTable& table, int x_column, int y_column) {
  if (!IsColumn(table, x_column) || !IsColumn(table, y_column)) return std::nullopt;
  TLine line;
  line.LineName = FirstCaptionLine(table, y_column);
  try {
    for (int row = 0; row < table.RowCount(); ++row) {
      line.Points.push_back(
          {table.VisibleColumn(x_column).AsFloat(row), table.VisibleColumn(y_column).AsFloat(row)});
    }
  } catch (const ETableError&) {
    return std::nullopt;
  }
  // The sort is stable, so rows with equal X keep their table order.
  std::stable_sort(line.Points.begin(), line.Points.end(),
                   [](const TFloatPoint& a, const TFloatPoint& b) { return a.X < b.X; });
  return line;
}

}  // namespace

TGraphPlot TableChartGraph(const TGridTableChart& table) {
  const TGraphicParameters& chart = table.GraphicParameters();
  TGraphPlot plot;
  plot.XOnTop = false;
  plot.ShowLegend = false;
  plot.WidthLine = 2;
  plot.Markers = 1;
  plot.InvertX = table.InvertedXAxis();
  plot.InvertY = table.InvertedYAxis();
  plot.CurveColours = {kRed, kGreen};
  plot.CurveMarkers = {kDiamond, kSquare};
  std::vector<TLine>& curves = plot.Lines(TLineList::Curves);
  if (auto first = Series(table, chart.XColumn, chart.YColumn)) curves.push_back(std::move(*first));
  if (IsColumn(table, chart.XColumn)) plot.XCaption = FirstCaptionLine(table, chart.XColumn);
  if (IsColumn(table, chart.YColumn)) plot.YCaption = FirstCaptionLine(table, chart.YColumn);
  // The second series needs exactly three visible columns, the chart set to columns 0 against 1,
  // and a first series that was built; only then is the legend shown.
  const bool two_series = table.VisibleColumnCount() == 3 && chart.XColumn == 0 && chart.YColumn == 1;
  if (two_series && curves.size() == 1) {
    if (auto second = Series(table, 0, 2)) {
      curves.push_back(std::move(*second));
      plot.ShowLegend = true;
    }
  }
  // The ranges span all curves, so both series share one scale.
  const TAxisRange x = AxisRangeX(curves);
  const TAxisRange y = AxisRangeY(curves);
  plot.XLabelFormat = AxisLabelFormat(x.min, x.max);
  plot.YLabelFormat = AxisLabelFormat(y.min, y.max);
  return plot;
}

}  // namespace keldor::gui
