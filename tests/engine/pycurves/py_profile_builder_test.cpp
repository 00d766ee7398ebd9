// The p-y profile built from the soil layers: skipped layers above the
// excavation, the depth limit at station NI+2, the water table in the weight
// distribution, the curve depths and the rejected data.
#include "pycurves/py_profile_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "model/run_stop.h"
#include "pycurves/py_test_state.h"

namespace keldor::engine {
namespace {

using testing_support::layer;
using testing_support::py_state;

std::string stop_text(const ProblemState& state) {
  try {
    build_py_soil_profile(state);
  } catch (const ReportedStop& stop) {
    std::string text;
    for (const std::string& line : stop.lines()) text += line + "\n";
    return text;
  }
  return "no stop";
}

TEST(PyProfileBuilder, SkipsLayersAboveTheExcavationAndPlacesFiveCurvesPerLayer) {
  // 60 increments of 10 in, excavation at 120 in, layer bottoms at 100, 300
  // and 600 in: the depth limit lies at X = 620 - 120 = 500.
  const ProblemState state = py_state(1, 60, 10, 120, 1000,
                                      {layer(1, 100, 0.07, 5, 0, 0.02, 0), layer(1, 300, 0.07, 5, 0, 0.02, 0),
                                       layer(4, 600, 0.07, 0, 30, 0, 50)});
  const PySoilProfile p = build_py_soil_profile(state);
  ASSERT_EQ(p.layers.size(), 2u);
  EXPECT_DOUBLE_EQ(p.layers[0].top, 0);
  EXPECT_DOUBLE_EQ(p.layers[0].bottom, 180);
  EXPECT_DOUBLE_EQ(p.layers[1].top, 180);
  EXPECT_DOUBLE_EQ(p.layers[1].bottom, 480);
  EXPECT_EQ(p.layers[1].KSOIL, 4);
  EXPECT_DOUBLE_EQ(p.layers[1].subgrade_modulus, 50);
  ASSERT_EQ(p.strength.size(), 4u);
  EXPECT_NEAR(p.strength[2].PHI, 30 * 3.1416 / 180, 1e-7);

  const std::vector<double> depths = py_curve_depths(p, 10);
  ASSERT_EQ(depths.size(), 10u);
  EXPECT_NEAR(depths[0], 0.1, 1e-7);  // 120.1 below the top of the wall
  EXPECT_DOUBLE_EQ(depths[2], 90);
  EXPECT_NEAR(depths[4], 179.9, 1e-6);
  EXPECT_DOUBLE_EQ(depths[6], 180 + 75);
  const std::vector<LayerCurves> ranges = assign_curves_to_layers(p, depths);
  ASSERT_EQ(ranges.size(), 2u);
  EXPECT_EQ(ranges[1].layer, 1);
  EXPECT_EQ(ranges[1].first, 5);
  EXPECT_EQ(ranges[1].last, 10);
}

// The first curve lies min(0.1, H/10) below the excavation level, so that
// the excavation station (depth / H rounds to it) always gets a curve; every
// other inset stays the single-precision 0.1.
TEST(PyProfileBuilder, FirstCurveLiesWithinATenthOfAnIncrementOfTheExcavation) {
  const double inset = static_cast<double>(0.1f);
  struct Case {
    double H, first;
  };
  for (const Case& c : {Case{0.25, 0.025}, Case{0.05, 0.005}, Case{1.0, inset}, Case{10.0, inset}}) {
    // Two layers below an excavation at 3: X = 0 to 2 and 2 to 7, above the
    // depth limit of a 12 length-unit wall.
    const int NI = static_cast<int>(12 / c.H);
    const PySoilProfile p = build_py_soil_profile(py_state(
        2, NI, c.H, 3, 50, {layer(1, 5, 18, 20, 0, 0.02, 0), layer(1, 10, 18, 20, 0, 0.02, 0)}));
    const std::vector<double> depths = py_curve_depths(p, c.H);
    ASSERT_EQ(depths.size(), 10u) << "H " << c.H;
    EXPECT_DOUBLE_EQ(depths[0], c.first) << "H " << c.H;
    EXPECT_DOUBLE_EQ(depths[4], 2 - inset) << "H " << c.H;
    EXPECT_DOUBLE_EQ(depths[5], 2 + inset) << "H " << c.H;
    EXPECT_DOUBLE_EQ(depths[9], 7 - inset) << "H " << c.H;
  }
}

// Below 0.4 thick the insets of 0.1 pass the quarter points: the same five
// depths are taken in increasing order. Below 0.1 the curves 0.1 inside the
// faces lie in the neighbouring layers, which take them.
TEST(PyProfileBuilder, ThinLayersTakeTheSameFiveDepthsInOrder) {
  const double i = static_cast<double>(0.1f);
  struct Case {
    double t;
    std::array<double, 5> offsets;  // below the layer top
    int first, last;                // the curves the layer takes
  };
  // At 0.4 the quarter point 0.1 lies just above the single-precision 0.1.
  for (const Case& c : {Case{0.3, {0.075, i, 0.15, 0.3 - i, 0.225}, 5, 10},
                        Case{0.15, {0.0375, 0.15 - i, 0.075, i, 0.1125}, 5, 10},
                        Case{0.4, {0.1, i, 0.2, 0.4 - i, 0.3}, 5, 10},
                        Case{0.05, {0.05 - i, 0.0125, 0.025, 0.0375, i}, 6, 9}}) {
    // A seam of thickness t from X = 2 below an excavation at 3.
    const PySoilProfile p = build_py_soil_profile(py_state(
        2, 40, 0.25, 3, 50,
        {layer(1, 5, 18, 20, 0, 0.02, 0), layer(4, 5 + c.t, 19, 0, 35, 0, 20000), layer(1, 10, 18, 20, 0, 0.02, 0)}));
    const std::vector<double> depths = py_curve_depths(p, 0.25);
    ASSERT_EQ(depths.size(), 15u);
    for (std::size_t k = 0; k < 5; ++k) EXPECT_NEAR(depths[5 + k], 2 + c.offsets[k], 1e-12) << "t " << c.t;
    EXPECT_TRUE(std::is_sorted(depths.begin(), depths.end())) << "t " << c.t;
    const std::vector<LayerCurves> ranges = assign_curves_to_layers(p, depths);
    ASSERT_EQ(ranges.size(), 3u);
    EXPECT_EQ(ranges[1].first, c.first) << "t " << c.t;
    EXPECT_EQ(ranges[1].last, c.last) << "t " << c.t;
  }
}

TEST(PyProfileBuilder, CutsTheLayerAtStationNIPlusTwoOnItsOwnStraightLine) {
  // As above but the third layer reaches 700 in (X = 180 to 580), cut at 500;
  // a fourth layer is dropped. Cohesion 10 at its top, 50 at its bottom: at
  // X = 500 the straight line gives 10 + 40 * (500 - 180) / (580 - 180) = 42.
  SoilLayer third = layer(1, 700, 0.07, 10, 0, 0.02, 0);
  third.VBOT[1] = 50;
  const ProblemState state = py_state(1, 60, 10, 120, 1000,
                                      {layer(1, 100, 0.07, 5, 0, 0.02, 0), layer(1, 300, 0.07, 5, 0, 0.02, 0), third,
                                       layer(1, 900, 0.07, 5, 0, 0.02, 0)});
  const PySoilProfile p = build_py_soil_profile(state);
  ASSERT_EQ(p.layers.size(), 2u);
  EXPECT_DOUBLE_EQ(p.layers[1].bottom, 500);
  EXPECT_DOUBLE_EQ(p.strength.back().X, 500);
  EXPECT_DOUBLE_EQ(p.strength.back().S, 42);
  EXPECT_DOUBLE_EQ(p.weight.back().X, 500);
}

TEST(PyProfileBuilder, WaterTableInTheWeightDistribution) {
  // SI, excavation at 3 m, unit weight 18 kN/m3 (water 10).
  struct Case {
    const char* name;
    std::vector<double> bottoms;
    double DWB;
    std::vector<WeightPoint> expected;
  };
  const std::vector<Case> cases = {
      // Water table inside the only layer: full weight down to it, then
      // submerged to the base of the profile.
      {"inside", {10}, 5, {{0, 18}, {2, 18}, {2, 8}, {7, 8}}},
      // Water table at the excavation level: submerged from the top.
      {"at the excavation", {10}, 3, {{0, 8}, {7, 8}}},
      // Water table at a layer boundary: a step there.
      {"at a boundary", {5, 10}, 5, {{0, 18}, {2, 18}, {2, 8}, {7, 8}}},
      // Water table inside the first of two layers: the second layer's top
      // point moves up to the water table.
      {"inside the first layer", {6, 10}, 4, {{0, 18}, {1, 18}, {1, 8}, {7, 8}}},
      {"above the excavation", {10}, 1, {{0, 8}, {7, 8}}},
      {"below the profile", {10}, 50, {{0, 18}, {7, 18}}},
  };
  for (const Case& c : cases) {
    std::vector<SoilLayer> layers;
    for (double bottom : c.bottoms) layers.push_back(layer(1, bottom, 18, 20, 0, 0.02, 0));
    const PySoilProfile p = build_py_soil_profile(py_state(2, 40, 0.25, 3, c.DWB, layers));
    ASSERT_EQ(p.weight.size(), c.expected.size()) << c.name;
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_DOUBLE_EQ(p.weight[i].X, c.expected[i].X) << c.name << " point " << i;
      EXPECT_DOUBLE_EQ(p.weight[i].gamma, c.expected[i].gamma) << c.name << " point " << i;
    }
  }
}

// A clay layer from the surface to 15 m, excavation at 3 m, depth limit at
// X = 7.5 (10.5 m): unit weight 17 -> 17.5, cohesion 30 -> 45, E50 0.02 ->
// 0.01, k 10000 -> 25000 kN/m3 from top to bottom. Every value follows the
// layer's straight line: at 3 m, 3/15 of the way down, gamma 17.1, c 33,
// E50 0.018, k 13000; at 10.5 m (7/10 of the way) 17.35, 40.5, 0.013, 20500.
// The same soil split at the excavation level gives the same profile.
TEST(PyProfileBuilder, ALayerStraddlingTheExcavationFollowsItsValuesBelowIt) {
  SoilLayer clay = layer(1, 15, 17, 30, 0, 0.02, 10000);
  clay.VBOT = {17.5, 45, 0, 0.01, 25000, 0};
  SoilLayer upper = clay, lower = clay;
  upper.ZBOT = 3;
  upper.VBOT = {17.1, 33, 0, 0.018, 13000, 0};
  lower.VTOP = upper.VBOT;
  for (const std::vector<SoilLayer>& layers : {std::vector<SoilLayer>{clay}, std::vector<SoilLayer>{upper, lower}}) {
    const PySoilProfile p = build_py_soil_profile(py_state(2, 40, 0.25, 3, 50, layers));
    ASSERT_EQ(p.layers.size(), 1u);
    ASSERT_EQ(p.strength.size(), 2u);
    EXPECT_NEAR(p.strength[0].S, 33, 1e-12);
    EXPECT_NEAR(p.strength[0].E50, 0.018, 1e-15);
    EXPECT_NEAR(p.strength[1].S, 40.5, 1e-12);
    EXPECT_NEAR(p.strength[1].E50, 0.013, 1e-15);
    ASSERT_EQ(p.weight.size(), 2u);
    EXPECT_NEAR(p.weight[0].gamma, 17.1, 1e-12);
    EXPECT_NEAR(p.weight[1].gamma, 17.35, 1e-12);
    EXPECT_NEAR(p.subgrade_modulus_at(0, 0), 13000, 1e-8);
    EXPECT_NEAR(p.subgrade_modulus_at(0, 7.5), 20500, 1e-8);
  }
  // Water table at 5 m: full weight down to it (17 + 0.5 * 5/15 = 17 1/6
  // there), submerged below it to the depth limit (17.35 - 10).
  const PySoilProfile wet = build_py_soil_profile(py_state(2, 40, 0.25, 3, 5, {clay}));
  const double at_water = 17 + 1.0 / 6;
  const std::vector<WeightPoint> expected = {{0, 17.1}, {2, at_water}, {2, at_water - 10}, {7.5, 7.35}};
  ASSERT_EQ(wet.weight.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(wet.weight[i].X, expected[i].X, 1e-12) << "point " << i;
    EXPECT_NEAR(wet.weight[i].gamma, expected[i].gamma, 1e-12) << "point " << i;
  }
  // A bottom unit weight or k of 0 is a slot left empty: the top value holds.
  clay.VBOT[0] = clay.VBOT[4] = 0;
  const PySoilProfile empty_slots = build_py_soil_profile(py_state(2, 40, 0.25, 3, 50, {clay}));
  EXPECT_DOUBLE_EQ(empty_slots.weight[1].gamma, 17);
  EXPECT_DOUBLE_EQ(empty_slots.subgrade_modulus_at(0, 7.5), 10000);
}

TEST(PyProfileBuilder, EnglishWaterWeightIsTheSinglePrecisionConstant) {
  const PySoilProfile p = build_py_soil_profile(py_state(1, 60, 10, 120, 0, {layer(4, 600, 0.07, 0, 30, 0, 50)}));
  EXPECT_DOUBLE_EQ(p.weight.front().gamma, 0.07 - static_cast<double>(0.036f));
}

TEST(PyProfileBuilder, RejectsDataThatCannotGiveCurvesInsideTheirLayers) {
  // A layer ending 0.08 m below the excavation: its last curve, 0.1 above
  // its bottom, would lie above the excavation level.
  EXPECT_NE(stop_text(py_state(2, 40, 0.25, 3, 50, {layer(1, 3.08, 18, 20, 0, 0.02, 0), layer(1, 10, 18, 20, 0, 0.02, 0)}))
                .find("P-Y LAYER 1 (SOIL LAYER 1) IS 0.0800 THICK BELOW THE EXCAVATION LEVEL;\n"
                      "ITS LAST P-Y CURVE, 0.1 LENGTH UNITS ABOVE ITS BOTTOM, WOULD LIE ABOVE THE EXCAVATION:\n"
                      "THE FIRST LAYER BELOW THE EXCAVATION LEVEL MUST BE THICKER THAN 0.1 LENGTH UNITS\n"),
            std::string::npos);
  // A layer without thickness deeper down.
  EXPECT_NE(stop_text(py_state(2, 40, 0.25, 3, 50,
                               {layer(1, 5, 18, 20, 0, 0.02, 0), layer(1, 5, 18, 20, 0, 0.02, 0),
                                layer(1, 10, 18, 20, 0, 0.02, 0)}))
                .find("P-Y LAYER 2 (SOIL LAYER 2) IS 0.0000 THICK BELOW THE EXCAVATION LEVEL;\n"
                      "ITS BOTTOM MUST LIE BELOW ITS TOP\n"),
            std::string::npos);
  // No soil below the excavation.
  EXPECT_NE(stop_text(py_state(2, 40, 0.25, 3, 50, {layer(1, 2, 18, 20, 0, 0.02, 0)})).find("NO SOIL LAYER REACHES"),
            std::string::npos);
  // A unit weight below that of water under the water table.
  EXPECT_NE(stop_text(py_state(2, 40, 0.25, 3, 0, {layer(4, 10, 8, 0, 30, 0, 10000)})).find("IS NEGATIVE"),
            std::string::npos);
}

TEST(PyProfileBuilder, ALayerEndingAtTheDepthLimitEndsTheProfile) {
  // Depth limit X = 40 * 0.25 + 0.5 - 3 = 7.5; the first layer ends exactly there.
  const PySoilProfile p = build_py_soil_profile(
      py_state(2, 40, 0.25, 3, 50, {layer(1, 10.5, 18, 20, 0, 0.02, 0), layer(4, 20, 19, 0, 32, 0, 20000)}));
  ASSERT_EQ(p.layers.size(), 1u);
  EXPECT_DOUBLE_EQ(p.layers[0].bottom, 7.5);
}

}  // namespace
}  // namespace keldor::engine
