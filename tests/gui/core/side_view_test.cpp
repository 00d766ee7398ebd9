#include "problem/side_view.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "problem_harness.h"

namespace keldor::gui {
namespace {

using testing_support::ProblemHarness;

// A 40 ft wall (100 increments of 4.8 in = 480 in) with 16 ft (192 in) of
// free height, sand down to `sand_bottom` (shown units) over soft clay to
// 480 in (40 ft), in an 800 x 600 window.
//
// Hand computation: half-width a = 192 / 40 = 4.8; the wall runs from
// y = 48 to 528; data extents x +-5.04, y 0..554.4. r = (800/600) /
// (10.08/554.4) = 73.33, so x spans +-369.6 and one unit is 800/739.2 =
// 600/554.4 = 1.08225 px both ways. Wall top y 48 -> 51.9 -> 52; tip 528
// -> 571.4 -> 571; wall x -4.8 -> 394.8 -> 395, +4.8 -> 405.2 -> 405;
// excavation y 240 -> 259.7 -> 260; sand bottom 10 ft = 120 in -> y 168
// -> 181.8 -> 182.
class SideViewFixture : public ::testing::Test {
 protected:
  void SetUpProblem(int units, double sand_bottom, double clay_bottom) {
    TProgramData& data = *h.data;
    data.Units = units;
    data.Increments = 100;
    data.IncrementLength = 4.8;
    data.FreeHeight = 192;
    data.KPYOP = 2;
    h.Table("PileSect").SetRowCount(1);
    TGridTable& layers = h.Table("NewSoil");
    layers.SetUnits(units);
    layers.SetRowCount(2);
    layers.Cell(0, 0).SetInteger(4);
    layers.Cell(1, 0).SetFloat(sand_bottom);
    layers.Cell(0, 1).SetInteger(1);
    layers.Cell(1, 1).SetFloat(clay_bottom);
    TGridTable& sand = *layers.Cell(2, 0).AsTable();
    sand.Cell(0, 1).SetFloat(120);  // unit weight
    sand.Cell(1, 1).SetFloat(32);   // friction angle
    view.Activate(data);
    view.Resize(800, 600);
  }
  TSideDrawing Draw(bool printed = false) { return DrawSideView(*h.data, view, {16, printed}); }

  ProblemHarness h;
  TSideView view;
};

bool HasLine(const TSideDrawing& drawing, TViewPoint from, TViewPoint to, int width = 1) {
  return std::any_of(drawing.lines.begin(), drawing.lines.end(), [&](const TSideLine& line) {
    return line.from == from && line.to == to && line.width == width;
  });
}

TEST_F(SideViewFixture, WallAndLayersOfAnEnglishProblemSitAtTheirDepths) {
  SetUpProblem(1, 10, 40);
  const TSideDrawing drawing = Draw();
  ASSERT_TRUE(drawing.wall);
  EXPECT_EQ(drawing.wall->left, 395);
  EXPECT_EQ(drawing.wall->right, 405);
  EXPECT_EQ(drawing.wall->top, 52);
  EXPECT_EQ(drawing.wall->bottom, 571);
  ASSERT_EQ(drawing.fills.size(), 3u);
  // Sand lies above the excavation level: backfill side only, boundary to the middle.
  EXPECT_EQ(drawing.fills[0].rect.bottom, 182);
  EXPECT_EQ(drawing.fills[0].rect.right, 395);
  EXPECT_EQ(drawing.fills[0].pattern, 7);
  EXPECT_TRUE(HasLine(drawing, {0, 182}, {400, 182}));
  // Clay reaches below it: both sides, the excavation side from the excavation level.
  EXPECT_EQ(drawing.fills[2].rect.left, 405);
  EXPECT_EQ(drawing.fills[2].rect.top, 260);
  EXPECT_EQ(drawing.fills[2].rect.bottom, 571);
  EXPECT_EQ(drawing.fills[2].pattern, 1);
  EXPECT_TRUE(HasLine(drawing, {0, 571}, {800, 571}));
  // Surfaces: the excavation from the middle to the right edge; a level
  // backfill gets its hatch strokes.
  EXPECT_TRUE(HasLine(drawing, {400, 260}, {800, 260}));
  EXPECT_TRUE(HasLine(drawing, {0, 52}, {400, 52}));
  EXPECT_EQ(std::count_if(drawing.lines.begin(), drawing.lines.end(),
                          [](const TSideLine& l) { return l.from.y == 52 && l.to.y == 57; }),
            5);
  ASSERT_GE(drawing.texts.size(), 3u);
  EXPECT_EQ(drawing.texts[0].text, "Sand");
  EXPECT_EQ(drawing.texts[0].at.y, 54);
  EXPECT_EQ(drawing.texts[1].text, "ø= 32; gamma= 120");
  EXPECT_EQ(drawing.texts[1].at.y, 70);  // one 16 px line lower
  EXPECT_EQ(drawing.texts[2].text, "Soft clay");
  EXPECT_EQ(drawing.texts[2].at.y, 184);  // 2 px below the sand's bottom at 182
}

// Sand only 0.25 ft (3 in, 3.2 px) thick: the clay's name goes below the
// sand's second line (54 + 2 x 16 = 86), not over it.
TEST_F(SideViewFixture, ThinLayerTextsDoNotOverlap) {
  SetUpProblem(1, 0.25, 40);
  const TSideDrawing drawing = Draw();
  ASSERT_GE(drawing.texts.size(), 3u);
  EXPECT_EQ(drawing.texts[2].text, "Soft clay");
  EXPECT_EQ(drawing.texts[2].at.y, 86);
}

// The same pixels whatever the units: English layer depths are in feet,
// SI and other depths in the wall's own unit.
TEST_F(SideViewFixture, LayerDepthsFollowTheUnitsSystem) {
  for (const auto& [units, sand_bottom, clay_bottom] : {std::tuple{1, 10.0, 40.0}, std::tuple{2, 120.0, 480.0},
                                                        std::tuple{3, 120.0, 480.0}}) {
    SetUpProblem(units, sand_bottom, clay_bottom);
    const TSideDrawing drawing = Draw();
    ASSERT_EQ(drawing.fills.size(), 3u) << units;
    EXPECT_EQ(drawing.fills[0].rect.bottom, 182) << units;
    EXPECT_EQ(drawing.fills[1].rect.bottom, 571) << units;
  }
}

// Depth under the pointer: pixel 260 -> y = 260 * 554.4 / 600 = 240.24,
// minus the wall top 48 -> 192.24.
TEST_F(SideViewFixture, DepthReadOut) {
  SetUpProblem(1, 10, 40);
  EXPECT_EQ(view.DepthCaption(100, 260), "  Depth: 192.2");
  EXPECT_EQ(view.DepthCaption(100, 0), "  Depth: -48.0");
  view.Resize(800, 0);  // a minimised window maps nothing
  EXPECT_EQ(view.DepthCaption(100, 260), "");
  EXPECT_TRUE(Draw().lines.empty());
}

// Restraint at node 50: depth 240 -> y 288 -> 311.7 -> 312; strokes from
// x 400 to 416 (0.52 W) and 8 px (0.01 W) up and down. Springs: node 10
// (48 in, y 96 -> 103.9 -> 104) lies above the excavation and is drawn 5 px
// wide to 480 (0.6 W);
// node 60 (288 in) lies below it and is not. External p-y set at node 50:
// strokes 400-360 and 344-304, arrow head to 320 +-8.
TEST_F(SideViewFixture, RestraintsSpringsAndPyCurvePositions) {
  SetUpProblem(1, 10, 40);
  TProgramData& data = *h.data;
  data.Restraints = true;
  h.Table("Soillayer").SetRowCount(1);
  h.Table("Soillayer").Cell(1, 0).SetInteger(50);
  data.LateralSprings = true;
  h.Table("SoilStrength").SetRowCount(2);
  h.Table("SoilStrength").Cell(1, 0).SetInteger(10);
  h.Table("SoilStrength").Cell(1, 1).SetInteger(60);
  h.Table("PYCurves2").SetRowCount(2);
  h.Table("PYCurves2").Cell(0, 0).SetInteger(50);
  h.Table("PYCurves2").Cell(0, 1).SetInteger(50);
  data.PressurePointCount = 2;  // results are loaded

  TSideDrawing drawing = Draw();
  EXPECT_TRUE(HasLine(drawing, {400, 312}, {416, 312}, 2));
  EXPECT_TRUE(HasLine(drawing, {400, 312}, {416, 304}, 2));
  EXPECT_TRUE(HasLine(drawing, {400, 312}, {416, 320}, 2));
  EXPECT_TRUE(HasLine(drawing, {400, 104}, {480, 104}, 5));
  EXPECT_TRUE(HasLine(drawing, {344, 312}, {304, 312}));
  EXPECT_TRUE(HasLine(drawing, {304, 312}, {320, 304}));
  EXPECT_EQ(std::count_if(drawing.lines.begin(), drawing.lines.end(), [](const TSideLine& l) { return l.width == 5; }),
            1);
  // Printed, the p-y positions follow the external-curves switch alone.
  EXPECT_FALSE(HasLine(Draw(true), {344, 312}, {304, 312}));
  data.ExternalPYCurves = true;
  EXPECT_TRUE(HasLine(Draw(true), {344, 312}, {304, 312}));
}

// 45 degrees: the backfill rises from the wall top (400, 52) one pixel per
// pixel and leaves the window at its top edge, 52 px to the left.
TEST_F(SideViewFixture, SlopedBackfillAndTopView) {
  SetUpProblem(1, 10, 40);
  h.data->BackfillSlope = 45;
  // Top view: span 4 * 24 + 12 = 108; scale min(0.3 * 600 / 108, 0.08 * 800 / 12) = 1.667;
  // radius 10; first circle centred at (680, 5 + 24 + 10 = 39).
  h.data->WidthActive = 24;
  h.data->WidthPY = 12;
  const TSideDrawing drawing = Draw();
  EXPECT_TRUE(HasLine(drawing, {400, 52}, {348, 0}));
  EXPECT_FALSE(HasLine(drawing, {0, 52}, {400, 52}));
  ASSERT_EQ(drawing.circles.size(), 5u);
  EXPECT_EQ(drawing.circles[0].left, 670);
  EXPECT_EQ(drawing.circles[0].top, 29);
  EXPECT_EQ(drawing.circles[0].bottom, 49);
  EXPECT_EQ(drawing.circles[4].bottom, 209);  // 39 + 4 * 40 + 10
  EXPECT_EQ(drawing.texts.back().text, "side view");
}

TEST_F(SideViewFixture, NoWallRowsOrLengthBuildsNoWall) {
  SetUpProblem(1, 10, 40);
  ASSERT_TRUE(view.Wall());
  h.Table("PileSect").SetRowCount(0);
  view.Activate(*h.data);
  EXPECT_FALSE(view.Wall());
  EXPECT_EQ(view.DataExtents().x_min, -10);
  EXPECT_FALSE(Draw().wall);
  // A new problem with no increments: default extents, still mapped.
  h.Renew();
  h.Table("PileSect").SetRowCount(1);
  view.Activate(*h.data);
  EXPECT_FALSE(view.Wall());
  EXPECT_FALSE(view.Degenerate());
}

// The layers are drawn when the codes say soil layers are used: a problem
// read from a file has its codes; a new one gets them when it is written.
TEST(SideViewCodes, LayersFollowTheFileCodes) {
  ProblemHarness h;
  ASSERT_TRUE(h.Read(KELDOR_EXAMPLES_DIR "/cantilever_layered_sand_si.kd4d"));
  TSideView view;
  view.Activate(*h.data);
  view.Resize(800, 600);
  EXPECT_GE(DrawSideView(*h.data, view, {}).fills.size(), 2u);

  h.Renew();
  h.Table("PileSect").SetRowCount(1);
  h.Table("NewSoil").SetRowCount(1);
  h.data->Increments = 10;
  h.data->IncrementLength = 1;
  h.data->FreeHeight = 3;
  h.Table("NewSoil").Cell(1, 0).SetFloat(5);
  view.Activate(*h.data);
  EXPECT_TRUE(DrawSideView(*h.data, view, {}).fills.empty());
  h.data->DeriveFileCodes(TBlockKind::ShortTerm);  // as a Save does
  EXPECT_FALSE(DrawSideView(*h.data, view, {}).fills.empty());
}

TEST(SoilLayerTexts, EveryType) {
  const std::vector<double> p{120, 30, 2};
  EXPECT_EQ(SoilLayerTexts(1, p), (std::vector<std::string>{"Soft clay", "c= 30; gamma= 120"}));
  EXPECT_EQ(SoilLayerTexts(3, p)[0], "Stiff clay w/o free water");
  EXPECT_EQ(SoilLayerTexts(5, p)[1], "ø= 30; c= 2; gamma= 120");
  EXPECT_EQ(SoilLayerTexts(7, p), (std::vector<std::string>{"Weak Rock", "compressive strength= 30; gamma= 120"}));
  EXPECT_EQ(SoilLayerTexts(4, {}), (std::vector<std::string>{"Sand"}));
  EXPECT_TRUE(SoilLayerTexts(9, p).empty());
}

}  // namespace
}  // namespace keldor::gui
