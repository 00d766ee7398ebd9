// Axis ticks, the data-to-pixel mapping, zoom, layout and legend texts of the plots.
#include "results/plot_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "results/plot_layout.h"
#include "results/plot_legend.h"

namespace keldor::gui {
namespace {

// 0..2.5 on 600 pixels with text 20 high: 600 div 120 = 5 parts, raw step
// 0.5 (g = 0.1, q = 5) so the major step is 0.5 and the minor 0.1: 26 ticks
// 0, 0.1, ..., 2.5 of which 0, 0.5, ..., 2.5 are major.
TEST(AxisTicks, MinorTicksEveryFifthOfTheMajorStep) {
  const std::vector<TAxisTick> ticks = AxisTicks(RoundedAxisRange(0, 2.5), 600, 20);
  ASSERT_EQ(ticks.size(), 26u);
  int majors = 0;
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    EXPECT_NEAR(ticks[i].value, 0.1 * static_cast<double>(i), 1e-12);
    EXPECT_EQ(ticks[i].major, i % 5 == 0) << i;
    majors += ticks[i].major;
  }
  EXPECT_EQ(majors, 6);
  // -40..120 on 300 pixels, text 10: 5 parts, raw 32 (g = 10, q = 3) ->
  // major 20, minor 4: 41 ticks from -40, majors -40, -20, 0, ...
  const std::vector<TAxisTick> wide = AxisTicks(RoundedAxisRange(-37, 120), 300, 10);
  ASSERT_EQ(wide.size(), 41u);
  EXPECT_EQ(wide.front().value, -40);
  EXPECT_TRUE(wide.front().major);
  EXPECT_FALSE(wide[1].major);
  EXPECT_TRUE(wide[10].major);
  EXPECT_EQ(wide[10].value, 0);
  // No room for one part of 6 text heights: no ticks.
  EXPECT_TRUE(AxisTicks(RoundedAxisRange(0, 2.5), 100, 20).empty());
}

TEST(AxisRange, ValuesThatAreNotFiniteAreLeftOut) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  std::vector<TLine> lines(1);
  lines[0].Points = {{nan, -inf}, {inf, 2}, {3, nan}, {-1, 0.5}};
  const TAxisRange x = AxisRangeX(lines);
  const TAxisRange y = AxisRangeY(lines);
  EXPECT_EQ(x.min, -1);
  EXPECT_EQ(x.max, 3);
  EXPECT_EQ(y.min, 0);
  EXPECT_EQ(y.max, 2);
  EXPECT_GT(y.step, 0);
}

// Panel 100..300 across, 50..250 down; X 0..10, Y 0..20.
// x 5 -> 100 + 200 / 2 = 200; y 5 -> a quarter of 200 = 50 pixels from the
// top (depth plot) or from the bottom.
TEST(AxisMapping, DepthPlotsGrowDownwards) {
  const TPanelRanges ranges{{0, 10, 1}, {0, 20, 1}};
  const TPixelRect panel{100, 50, 300, 250};
  const TAxisMapping depth(ranges, panel, true);
  const TAxisMapping upward(ranges, panel, false);
  EXPECT_EQ(depth.ScreenX(5), 200);
  EXPECT_EQ(depth.ScreenY(5), 100);
  EXPECT_EQ(upward.ScreenY(5), 200);
  EXPECT_EQ(depth.ScreenY(0), 50);  // depth 0 at the top
  EXPECT_DOUBLE_EQ(depth.DataY(100), 5);
  EXPECT_DOUBLE_EQ(upward.DataY(200), 5);
  EXPECT_DOUBLE_EQ(upward.DataX(300), 10);
  // Inverted axes: x = 2 lies 2/10 of 200 px in from the right (300 - 40);
  // an inverted upward Y grows downwards, a depth Y upwards.
  const TAxisMapping inverted(ranges, panel, false, true, true);
  EXPECT_EQ(inverted.ScreenX(2), 260);
  EXPECT_EQ(inverted.ScreenY(20), 250);  // the largest Y at the bottom
  EXPECT_DOUBLE_EQ(inverted.DataX(260), 2);
  EXPECT_DOUBLE_EQ(inverted.DataY(100), 5);
  EXPECT_EQ(TAxisMapping(ranges, panel, true, false, true).ScreenY(20), 50);
}

// Curve 2 (inactive) reaches x = 50: the window's ranges take it in, a
// picture of the active curves does not. Panels 2 and 3 follow panel 1.
TEST(PlotView, RangesOfAllOrOfTheActiveCurves) {
  TGraphPlot plot;
  plot.ShowThree = true;
  for (TLineList list : {TLineList::Curves, TLineList::Curves2, TLineList::Curves3}) {
    plot.SetCurveCount(list, 2);
    plot.Lines(list)[0].Points = {{0, 0}, {2, 10}};
    plot.Lines(list)[1].Points = {{0, 0}, {50, 10}};
  }
  plot.Lines(TLineList::Curves)[1].Active = false;
  EXPECT_EQ(InitialView(plot).full[2].x.max, 50);
  const TPlotView active = InitialView(plot, true);
  for (const TPanelRanges& panel : active.full) EXPECT_EQ(panel.x.max, 2);
  EXPECT_EQ(active.shown[1].x.max, 2);
}

// Full range 0..100 both ways on a panel 0..1000 pixels: 10 pixels per unit.
struct ZoomFixture : testing::Test {
  TPanelRanges full{{0, 100, 10}, {0, 100, 10}};
  TPanelRanges shown = full;
  TAxisMapping mapping{full, TPixelRect{0, 0, 1000, 1000}, true};
};

TEST_F(ZoomFixture, BandsOfOnePixelDoNotZoom) {
  EXPECT_FALSE(ZoomToBand(shown, full, mapping, 100, 100, 101, 500));
  EXPECT_FALSE(ZoomToBand(shown, full, mapping, 100, 100, 400, 100));
  EXPECT_EQ(shown.x.min, 0);
  EXPECT_EQ(shown.x.max, 100);
}

// x band 10..40 is wide enough and kept; y band 10..12 is under 1/20 of
// 100 = 5, so it becomes 11 +- 2.5.
TEST_F(ZoomFixture, NarrowBandsZoomToOneTwentieth) {
  ASSERT_TRUE(ZoomToBand(shown, full, mapping, 400, 100, 100, 120));
  EXPECT_DOUBLE_EQ(shown.x.min, 10);
  EXPECT_DOUBLE_EQ(shown.x.max, 40);
  EXPECT_DOUBLE_EQ(shown.y.min, 8.5);
  EXPECT_DOUBLE_EQ(shown.y.max, 13.5);
}

// Band 0..1 at the edge: 0.5 +- 2.5 = -2..3, moved back inside to 0..5.
TEST_F(ZoomFixture, WidenedBandsStayInsideTheFullRange) {
  ASSERT_TRUE(ZoomToBand(shown, full, mapping, 0, 990, 10, 1000));
  EXPECT_DOUBLE_EQ(shown.x.min, 0);
  EXPECT_DOUBLE_EQ(shown.x.max, 5);
  EXPECT_DOUBLE_EQ(shown.y.min, 95);
  EXPECT_DOUBLE_EQ(shown.y.max, 100);
}

// Shown 40..60: half-width min(20, 50) = 20, centre 95 clamped to 80:
// 60..100. From 0..100 the half-width is 50 and the centre 50: unchanged.
TEST_F(ZoomFixture, RightButtonZoomsOutInsideTheFullRange) {
  shown = {{40, 60, 10}, {0, 100, 10}};
  ZoomOut(shown, full, 95, 30);
  EXPECT_DOUBLE_EQ(shown.x.min, 60);
  EXPECT_DOUBLE_EQ(shown.x.max, 100);
  EXPECT_DOUBLE_EQ(shown.y.min, 0);
  EXPECT_DOUBLE_EQ(shown.y.max, 100);
}

// 600 x 400 at 96 ppi, h 16: left = 32 + 12 + 2 = 46, right = 600 - 24 - 8
// = 568; depth plot top 46, bottom 400 - 24 - 8 = 368. Three panels: gap
// 32 + 24 = 56, width (522 - 112) div 3 = 136. Soil strip: right moves
// 96 left to 472, the strip runs from 472 + 19 to 568.
TEST(PlotLayout, PanelsAndSoilStrip) {
  TGraphPlot plot;
  TPlotLayout one = ComputePlotLayout(plot, 600, 400, 96, 16);
  ASSERT_TRUE(one.drawable);
  ASSERT_EQ(one.panels.size(), 1u);
  EXPECT_EQ(one.panels[0].left, 46);
  EXPECT_EQ(one.panels[0].right, 568);
  EXPECT_EQ(one.panels[0].top, 46);
  EXPECT_EQ(one.panels[0].bottom, 368);
  EXPECT_FALSE(one.soil_strip);

  plot.ShowThree = true;
  plot.ShowLayers = true;
  plot.SetCurveCount(TLineList::LayerLines, 1);
  plot.GraphTitle = "Wall A";  // at the top: the panels start h + h/8 = 18 lower
  TPlotLayout three = ComputePlotLayout(plot, 600, 400, 96, 16);
  ASSERT_EQ(three.panels.size(), 3u);
  EXPECT_EQ(three.panels[0].top, 64);
  ASSERT_TRUE(three.soil_strip);
  EXPECT_EQ(three.soil_strip->left, 491);
  EXPECT_EQ(three.soil_strip->right, 568);
  EXPECT_EQ(three.panels[1].left - three.panels[0].right, 56);
  EXPECT_EQ(three.panels[0].Width(), (472 - 46 - 112) / 3);

  // An upward plot: top = 8 + 24 = 32, bottom = 400 - 32 - 12 - 2 = 354.
  plot = TGraphPlot{};
  plot.XOnTop = false;
  TPlotLayout upward = ComputePlotLayout(plot, 600, 400, 96, 16);
  EXPECT_EQ(upward.panels[0].top, 32);
  EXPECT_EQ(upward.panels[0].bottom, 354);
}

TEST(PlotLayout, UnderAnInchIsNotDrawn) {
  TGraphPlot plot;
  EXPECT_FALSE(ComputePlotLayout(plot, 95, 400, 96, 16).drawable);
  EXPECT_FALSE(ComputePlotLayout(plot, 400, 95, 96, 16).drawable);
  EXPECT_TRUE(ComputePlotLayout(plot, 96, 96, 96, 8).drawable);
}

TEST(PlotLegend, ActiveCurvesAndRows) {
  TGraphPlot plot;
  plot.CurveName = "Depth";
  plot.LimitActiveCurves = true;
  plot.SetCurveCount(TLineList::Curves, 25);
  ActivateCurves(plot);
  std::vector<TLegendRow> rows = LegendRows(plot);
  ASSERT_EQ(rows.size(), 20u);
  EXPECT_EQ(rows[19].text, "Depth20");
  plot.Lines(TLineList::Curves)[0].Active = false;
  plot.Lines(TLineList::Curves)[2].Shown = false;
  rows = LegendRows(plot);
  EXPECT_EQ(rows[0].curve, 1);
  EXPECT_EQ(rows[0].ordinal, 0);  // the first active curve takes the first colour
  EXPECT_EQ(WindowLegendText(rows[0]), "Depth2 *");
  EXPECT_EQ(WindowLegendText(rows[1]), "Depth3");
  plot.LimitActiveCurves = false;
  ActivateCurves(plot);
  EXPECT_EQ(LegendRows(plot).size(), 25u);
}

TEST(PlotLegend, AxisTitlesRenderTheUnitsCode) {
  EXPECT_EQ(AxisTitle("Deflection", "L", 1), "Deflection (in)");
  EXPECT_EQ(AxisTitle("Soil Resistance, p", "F/L", 2), "Soil Resistance, p (kN/m)");
  EXPECT_EQ(AxisTitle("Depth (m)", "", 2), "Depth (m)");
}

// Panel 0..100 square, legend 30 x 20. A curve down the right edge crosses
// both right corners: the legend goes bottom-left. A second curve along the
// bottom leaves only top-left free.
TEST(PlotLegend, GoesWhereTheCurvesAreNot) {
  const TPixelRect panel{0, 0, 100, 100};
  std::vector<std::vector<TFloatPoint>> curves = {{{90, 0}, {90, 100}}};
  TFloatPoint corner = ChooseLegendCorner(panel, 30, 20, curves);
  EXPECT_EQ(corner.X, 0);
  EXPECT_EQ(corner.Y, 80);
  curves.push_back({{0, 95}, {100, 95}});
  corner = ChooseLegendCorner(panel, 30, 20, curves);
  EXPECT_EQ(corner.X, 0);
  EXPECT_EQ(corner.Y, 0);
  EXPECT_EQ(ChooseLegendCorner(panel, 30, 20, {}).X, 70);  // nothing drawn: bottom-right
}

// Data 0..10 both ways on the panel 100..200 x 50..150, depth downwards
// (XOnTop): (x, y) lands on (100 + 10 x, 50 + 10 y).
TEST(PlotLegend, DrawnCurvePointsAreTheShownCurvesOnScreen) {
  TGraphPlot plot;
  plot.XOnTop = true;
  plot.SetCurveCount(TLineList::Curves, 3);
  std::vector<TLine>& curves = plot.Lines(TLineList::Curves);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  curves[0].Points = {{0, 0}, {nan, 5}, {10, 10}};
  curves[1].Points = {{5, 5}, {6, 6}};
  curves[1].Shown = false;
  curves[2].Points = {{2, 3}, {4, 5}};
  const TPanelRanges ranges{{0, 10, 1}, {0, 10, 1}};
  const TPixelRect panel{100, 50, 200, 150};
  const std::vector<std::vector<TFloatPoint>> drawn = DrawnCurvePoints(plot, ranges, panel);
  // Curve 1 breaks at its point without a value into two runs of one
  // point; the hidden curve 2 is not drawn.
  ASSERT_EQ(drawn.size(), 3u);
  ASSERT_EQ(drawn[0].size(), 1u);
  EXPECT_EQ(drawn[0][0].X, 100);
  EXPECT_EQ(drawn[0][0].Y, 50);
  ASSERT_EQ(drawn[1].size(), 1u);
  EXPECT_EQ(drawn[1][0].X, 200);
  EXPECT_EQ(drawn[1][0].Y, 150);
  ASSERT_EQ(drawn[2].size(), 2u);
  EXPECT_EQ(drawn[2][1].X, 140);
  EXPECT_EQ(drawn[2][1].Y, 100);
  EXPECT_TRUE(DrawnCurvePoints(plot, TPanelRanges{}, panel).empty());  // a panel that cannot be scaled
}

// Side by side, several curves each lose their last point; one curve, or
// one panel, keeps them all.
TEST(PlotLegend, DrawnPointCountOfThePanels) {
  TGraphPlot plot;
  EXPECT_EQ(DrawnPointCount(plot, 2, 10), 10u);
  plot.ShowThree = true;
  EXPECT_EQ(DrawnPointCount(plot, 2, 10), 9u);
  EXPECT_EQ(DrawnPointCount(plot, 1, 10), 10u);
  EXPECT_EQ(DrawnPointCount(plot, 2, 1), 1u);
}

TEST(PlotLegend, Markers) {
  const double r = 4;
  const std::vector<TFloatPoint> triangle = MarkerVertices(0, r);
  ASSERT_EQ(triangle.size(), 3u);
  EXPECT_NEAR(triangle[0].X, 0, 1e-12);
  EXPECT_NEAR(triangle[0].Y, r, 1e-12);  // straight down on the screen
  const std::vector<TFloatPoint> square = MarkerVertices(1, r);
  ASSERT_EQ(square.size(), 4u);
  EXPECT_NEAR(std::fabs(square[0].X), r / std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(std::fabs(square[0].Y), r / std::sqrt(2.0), 1e-12);
  const std::vector<TFloatPoint> pentagon = MarkerVertices(4, r);
  ASSERT_EQ(pentagon.size(), 5u);
  EXPECT_NEAR(pentagon[0].X, 0, 1e-12);
  EXPECT_NEAR(pentagon[0].Y, -r, 1e-12);
}

}  // namespace
}  // namespace keldor::gui
