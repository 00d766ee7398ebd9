#include "results/table_chart_graph.h"

#include <gtest/gtest.h>

#include "results/chart_axis_label.h"
#include "results/plot_legend.h"
#include "tables/grid_table_chart.h"
#include "tables/main_window_tables.h"

namespace keldor::gui {
namespace {

std::vector<double> Xs(const TLine& line) {
  std::vector<double> xs;
  for (const TFloatPoint& point : line.Points) xs.push_back(point.X);
  return xs;
}

TEST(TableChartGraph, ExternalPyCurveIsOneRedDiamondSeriesInAscendingX) {
  TMainWindowTables tables;
  auto& curve = dynamic_cast<TGridTableChart&>(tables.Table("PYCurve2"));
  curve.SetRowCount(3);
  const double rows[3][2] = {{0.5, -20}, {-0.5, 20}, {0, 0}};
  for (int row = 0; row < 3; ++row) {
    curve.Cell(0, row).SetFloat(rows[row][0]);
    curve.Cell(1, row).SetFloat(rows[row][1]);
  }
  const TGraphPlot plot = TableChartGraph(curve);
  const std::vector<TLine>& lines = plot.Lines(TLineList::Curves);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(Xs(lines[0]), (std::vector<double>{-0.5, 0, 0.5}));
  EXPECT_EQ(lines[0].Points[0].Y, 20);  // each y stays with its x
  EXPECT_FALSE(plot.ShowLegend);
  EXPECT_FALSE(plot.XOnTop);  // X along the bottom, Y upwards
  EXPECT_EQ(plot.XCaption, "Lateral Deflection, y (*) (in)");
  EXPECT_EQ(plot.YCaption, "Soil Resistance, p (lbs/in)");
  // Colour 2 of the plot colours is red (0x0000FF as BGR); marker 3 is a diamond (4 corners, one up).
  EXPECT_EQ(CurveColour(CurveColourOrdinal(plot, 0, 0)), 0x0000FFu);
  const auto diamond = MarkerVertices(CurveMarkerShape(plot, 0), 1);
  ASSERT_EQ(diamond.size(), 4u);
  EXPECT_NEAR(diamond[0].X, 0, 1e-12);
  EXPECT_NEAR(diamond[0].Y, -1, 1e-12);
  EXPECT_EQ(plot.XLabelFormat, "#,##0.###");
}

// Moment 0..1000 against EI 2.5E9: the Y axis runs up to 2.5E9, beyond
// 100000, so it is labelled in exponent form; the X axis is not.
TEST(TableChartGraph, LargeValuesGetExponentLabelsAndInversionFollowsTheTable) {
  TMainWindowTables tables;
  auto& rows = dynamic_cast<TGridTableChart&>(tables.Table("Rows2"));
  rows.SetRowCount(2);
  rows.Cell(0, 1).SetFloat(1000);
  rows.Cell(1, 0).SetFloat(2.5e9);
  rows.Cell(1, 1).SetFloat(2.4e9);
  rows.SetInvertedYAxis(true);
  const TGraphPlot plot = TableChartGraph(rows);
  EXPECT_EQ(plot.XLabelFormat, "#,##0.###");
  EXPECT_EQ(plot.YLabelFormat, "#.0##E-0");
  EXPECT_TRUE(plot.InvertY);
  EXPECT_FALSE(plot.InvertX);
}

// A three-column chart table charting columns 0 and 1 adds columns 0 and 2
// as a green square series, and the legend names both by their captions.
TEST(TableChartGraph, ThreeColumnTableGetsASecondSeriesAndALegend) {
  TMainWindowTables tables(
      "object T: TGridTableChart\n  Identifier = 950\n  Caption = 'T'\n  MinRows = 2\n"
      "  Col = { 3 2 ('x' 'second line') True False False 'FLOATCOLUMN2' '' 0.0"
      " 2 ('upper') True False False 'FLOATCOLUMN2' '' 0.0 2 ('lower') True False False 'FLOATCOLUMN2' '' 0.0"
      " True False 0 1 0 0 }\nend\n");
  auto& table = dynamic_cast<TGridTableChart&>(tables.Table("T"));
  table.SetRowCount(2);
  table.Cell(1, 0).SetFloat(3);
  table.Cell(2, 0).SetFloat(-3);
  TGraphPlot plot = TableChartGraph(table);
  const std::vector<TLine>& lines = plot.Lines(TLineList::Curves);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].Points[0].Y, -3);
  EXPECT_TRUE(plot.ShowLegend);
  EXPECT_EQ(plot.LegendText(0), "upper");
  EXPECT_EQ(plot.LegendText(1), "lower");
  EXPECT_EQ(plot.XCaption, "x");
  EXPECT_EQ(CurveColour(CurveColourOrdinal(plot, 1, 1)), 0x008000u);  // green
  EXPECT_EQ(MarkerVertices(CurveMarkerShape(plot, 1), 1).size(), 4u);

  // Charting columns 0 and 2 is no longer the pair that gets a second series.
  table.SetGraphicParameters({true, false, 0, 2, 0, 0});
  plot = TableChartGraph(table);
  EXPECT_EQ(plot.Lines(TLineList::Curves).size(), 1u);
  EXPECT_EQ(plot.YCaption, "lower");
  // A column outside the table charts nothing (and does not fail).
  table.SetGraphicParameters({true, false, 0, 7, 0, 0});
  EXPECT_TRUE(TableChartGraph(table).Lines(TLineList::Curves).empty());
}

TEST(ChartAxisLabel, BothPatterns) {
  struct Case {
    double value;
    const char* format;
    const char* text;
  };
  const Case cases[] = {
      {1234567.8912, "#,##0.###", "1,234,567.891"},
      {-1500, "#,##0.###", "-1,500"},
      {0.5, "#,##0.###", "0.5"},
      {999.9999, "#,##0.###", "1,000"},   // rounding carries into a new group
      {-0.0004, "#,##0.###", "0"},        // no "-0"
      {2.5e9, "#.0##E-0", "2.5E9"},
      {2e9, "#.0##E-0", "2.0E9"},         // one decimal always shown
      {123456, "#.0##E-0", "1.235E5"},
      {0.0005, "#.0##E-0", "5.0E-4"},
      {-2e5, "#.0##E-0", "-2.0E5"},
      {9.9996e5, "#.0##E-0", "1.0E6"},    // mantissa 9.9996 rounds to 10.000
      {0, "#.0##E-0", "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatAxisLabel(c.value, c.format), c.text) << c.value << " " << c.format;
}

}  // namespace
}  // namespace keldor::gui
