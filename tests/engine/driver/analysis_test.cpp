// Whole analyses through the data file: the solution reaches the report,
// the plot-data file and the run notes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_fixture.h"

namespace keldor::engine {
namespace {

using testing_support::run_data_text;

using testing_support::lines_of;

// The free records " KPLOT NPLOT IUNITS" that open the results sections.
std::vector<std::string> results_records(const std::string& plot) {
  std::vector<std::string> records;
  for (const std::string& line : lines_of(plot)) {
    std::istringstream in(line);
    int a, b, c;
    std::string rest;
    if ((in >> a >> b >> c) && !(in >> rest) && line.find('.') == std::string::npos) records.push_back(line);
  }
  return records;
}

// A 200 in cantilever fixed at its tip (station 20: deflection and slope 0)
// with P = 1000 lb at its free top; EI = 1e9 lb-in².
const std::string kTipLoadedCantilever =
    "TIP LOAD\n1 1 1 0 0 0 0 1 0\n20 10.0 100.0 0.000001 0.0\n3 20 0.0 0.0\n0 20 1 1.0E9\n"
    "1\n1 0 0 1000.0 0.0 0.0\n0\n0\n";

TEST(Analysis, TipLoadedCantileverMatchesBeamTheory) {
  const auto out = run_data_text(kTipLoadedCantilever);
  ASSERT_FALSE(out.result.input_error) << out.result.error_message;
  // Top deflection P·L³/(3·EI) = 1000·200³/(3·1e9) = 2.6667 in; the
  // difference scheme adds O(H²): within 0.5 % at 20 increments.
  const std::vector<std::string> lines = lines_of(out.plot);
  const auto at = std::find(lines.begin(), lines.end(), " 1 22 1");
  ASSERT_NE(at, lines.end()) << out.plot;
  std::istringstream top(*(at + 1));
  double depth, deflection, moment, shear;
  top >> depth >> deflection >> moment >> shear;
  EXPECT_DOUBLE_EQ(depth, 0.0);
  EXPECT_NEAR(deflection, 2.6667, 2.6667 * 0.005);
  // Moment P·x at x = 100 in (station 10): 1e5 lb-in; shear P inside the wall.
  std::istringstream middle(*(at + 11));
  middle >> depth >> deflection >> moment >> shear;
  EXPECT_DOUBLE_EQ(depth, 100.0);
  EXPECT_NEAR(std::fabs(moment), 1.0e5, 1.0e5 * 0.005);
  EXPECT_NEAR(std::fabs(shear), 1000.0, 5.0);

  // A linear problem closes in the second iteration.
  EXPECT_NE(out.report.find("     RESULTS -- ITERATION  2\n"), std::string::npos);
  ASSERT_EQ(out.result.blocks.size(), 1u);
  EXPECT_EQ(out.result.blocks[0].iterations, 2);
  EXPECT_TRUE(out.result.blocks[0].messages.empty());
  EXPECT_NEAR(out.result.blocks[0].deflection.value, 2.6667, 2.6667 * 0.005);
  EXPECT_DOUBLE_EQ(out.result.blocks[0].deflection.depth, 0.0);
  // The largest moment is the fixed-end moment P·L = 2e5 lb-in at the tip.
  EXPECT_NEAR(std::fabs(out.result.blocks[0].moment.value), 2.0e5, 2.0e5 * 1e-6);
  EXPECT_DOUBLE_EQ(out.result.blocks[0].moment.depth, 200.0);
  // The run notes: heading, then one line per iteration; the second closes.
  const std::vector<std::string> notes = lines_of(out.notes);
  ASSERT_EQ(notes.size(), 7u);
  EXPECT_EQ(notes[3], "     ITERATION MONITOR DATA");
  EXPECT_EQ(notes[6].substr(0, 27), "      2       NO          0");
}

TEST(Analysis, DeflectionLimitStopsAndIsReported) {
  std::string data = kTipLoadedCantilever;
  data.replace(data.find("100.0 0.000001"), 5, "1.0  ");  // YMAX 1 in, exceeded near the top
  const auto out = run_data_text(data);
  EXPECT_NE(out.report.find("     RESULTS -- ITERATION  1\n"), std::string::npos);
  EXPECT_NE(out.report.find("     ***** MAX ALLOWABLE DEFLECTION EXCEEDED AT ***"), std::string::npos);
}

std::string simple_block(const std::string& control, int knext) {
  return "T\n1 0 1 0 0 0 0 " + control + "\n10 12.0 5.0 0.001 60.0\n0 10 1 1.0E9\n1\n1 5 5 100.0 0.0 0.0\n"
         "2\n0 0 1 1000.0 0.0\n10 10 1 1.0E6 0.0\n" + std::to_string(knext) + "\n";
}

TEST(Analysis, ResultsBlocksCarryTheRunKind) {
  const auto single = run_data_text(simple_block("1 0", 0));
  EXPECT_EQ(results_records(single.plot), (std::vector<std::string>{" 1 12 1"}));

  const auto short_long = run_data_text(simple_block("1 0", 9) + simple_block("1 0", 0));
  EXPECT_EQ(results_records(short_long.plot), (std::vector<std::string>{" 2 12 1", " 2 12 1"}));

  const auto staged = run_data_text(simple_block("3 0", 1) + simple_block("3 0", 2) + simple_block("3 0", 3));
  EXPECT_EQ(results_records(staged.plot), (std::vector<std::string>{" 3 12 1", " 3 12 1", " 3 12 1"}));
}

// The results record after an error stop carries the units code of the
// block that stopped, with the rows kept last (none in a first block).
TEST(Analysis, ErrorStopStillWritesAResultsBlockInItsUnits) {
  const auto english = run_data_text("T\n1 0 1 0 0 0 0 1 0\n10 12.0 5.0 0.001 60.0\n0 11 1 1.0E9\n0\n0\n0\n");
  EXPECT_NE(english.report.find("ERROR -- NON-ZERO TABLE 4 DATA BEYOND END"), std::string::npos);
  EXPECT_EQ(results_records(english.plot), (std::vector<std::string>{" 1 0 1"}));

  const std::string si_stop = "iunits after error stop\n2 2 1 0 0 0 0 1 0\n10 0.5 1 1E-5 2\n1 5 0 0\n1 3 0 0\n"
                              "0 10 1 1000\n0\n0\n0\n";
  const auto si = run_data_text(si_stop);
  EXPECT_NE(si.report.find("ERROR STOP -- STATIONS NOT IN ORDER"), std::string::npos);
  EXPECT_EQ(results_records(si.plot), (std::vector<std::string>{" 1 0 2"}));

  // An SI block that stops after an English one: the English rows, kept
  // from the first block, come again under the SI code.
  const auto later = run_data_text(simple_block("1 0", 9) + si_stop);
  EXPECT_EQ(results_records(later.plot), (std::vector<std::string>{" 2 12 1", " 2 12 2"}));
}

// Uniform dry sand behind a 60 in retained height: unit weight 0.0694 pci,
// phi 30 degrees, so Ka = tan²(30°) = 1/3 and the generated pressure is
// Ka·γ·z = 0.023133·z psi; times WA = 12 in it is 0.27760·z lb/in.
const std::string kGeneratedSandEnglish =
    "GEN\n1 0 1 0 2 0 0 1 0\n20 6.0 10.0 0.001 60.0\n0 20 1 5.0E9\n0\n0\n"
    "60.0 12.0 12.0 600.0 600.0 1.0 0 0.0\n0 0 0 0 0 0\n0\n1\n4 120.0\n"
    "0.0694 0 30 0 25 0\n0.0694 0 30 0 25 0\n0\n";

TEST(Analysis, GeneratedPressureIsAppliedTimesWAAndPrintedEverySixthPoint) {
  const auto out = run_data_text(kGeneratedSandEnglish);
  ASSERT_FALSE(out.result.input_error) << out.result.error_message;
  // 61 points (one per inch down to 60 in), English units: every sixth is
  // written, points 1, 7, ..., 61: 11 rows at depths 0, 6, ..., 60 in.
  const std::vector<std::string> lines = lines_of(out.plot);
  ASSERT_GE(lines.size(), 12u);
  EXPECT_EQ(lines[0], " 11");
  for (int row = 0; row <= 10; ++row) {
    std::istringstream in(lines[static_cast<std::size_t>(row) + 1]);
    double depth, total, soil, surcharge;
    in >> depth >> total >> soil >> surcharge;
    EXPECT_DOUBLE_EQ(depth, 6.0 * row);
    // The scratch file keeps three significant digits of the pressure.
    EXPECT_NEAR(total, 0.27760 * depth, 0.005 * 0.27760 * depth + 1e-9) << "depth " << depth;
    EXPECT_DOUBLE_EQ(surcharge, 0.0);
  }
  EXPECT_EQ(lines[1], "   0.000E+00   0.000E+00   0.100E-06   0.000E+00");  // zero soil part as 1.0E-07
  // The report lists the same printed points after the generation's boxes.
  EXPECT_NE(out.report.find("       0.600E+02           0.167E+02\n"), std::string::npos);
}

TEST(Analysis, SurchargeRowsAddToAUserTable) {
  // User table with KPYOP 2 brings the surcharge table: a line load of 10
  // kN/m at 2 m from the wall; wall height HWALL 4 m, WA 1.
  // The surcharge part is reported separately in the plot file's fourth column.
  const auto with_rows = run_data_text(
      "T\n2 0 1 0 1 2 0 1 0\n16 0.5 1.0 0.0001 4.0\n0 16 1 1.0E5\n0\n0\n2\n0.0 0.0\n4.0 20.0\n"
      "4.0 1.0 1.0 10.0 10.0 1.0 0 0.0\n0 0 0 0 0 0\n1\n2 10.0 2.0 0.0\n1\n4 8.0\n"
      "18 0 30 0 20000 0\n18 0 30 0 20000 0\n0\n");
  const std::vector<std::string> lines = lines_of(with_rows.plot);
  ASSERT_GE(lines.size(), 3u);
  std::istringstream deep(lines[2]);
  double depth, total, soil, surcharge;
  deep >> depth >> total >> soil >> surcharge;
  EXPECT_DOUBLE_EQ(depth, 4.0);
  EXPECT_DOUBLE_EQ(soil, 20.0);
  EXPECT_GT(surcharge, 0.0);
  EXPECT_NEAR(total, soil + surcharge, 0.01);
}

// A cantilever in one soft clay layer (c = 30 kPa) below a 3 m excavation;
// five curves are generated, the first 0.1 below the excavation.
std::string soft_clay_block(int user_sets) {
  std::string data = "SOFT CLAY\n2 0 1 0 1 2 " + std::to_string(user_sets) +
                     " 1 0\n40 0.25 0.3 0.00001 3.0\n0 40 1 73080.0\n0\n0\n3\n0.0 0.0\n1.5 7.5\n3.0 15.0\n"
                     "3.0 1.0 1.0 3.0 3.0 1.0 0 0.0\n0.0 0.0 0.0 0.0 0.0 0.0\n0\n1\n1 15.0\n"
                     "17.0 30.0 0.0 0.02 0.0 0.0\n17.5 45.0 0.0 0.01 0.0 0.0\n";
  if (user_sets > 0) data += "14 3 1.0 1.0\n-0.1 50.0\n0.0 0.0\n0.1 -50.0\n";
  return data + "0\n";
}

// The p-y section of the plot-data file: the lines after the pressure section.
std::vector<std::string> curve_section(const std::string& plot) {
  std::vector<std::string> lines = lines_of(plot);
  const std::size_t pressure_points = static_cast<std::size_t>(std::stoi(lines.at(0)));
  return {lines.begin() + 1 + static_cast<long>(pressure_points), lines.end()};
}

TEST(Analysis, GeneratedCurvesReachThePlotFileAsFallingCurves) {
  const auto out = run_data_text(soft_clay_block(0));
  ASSERT_FALSE(out.result.input_error) << out.result.error_message;
  const std::vector<std::string> section = curve_section(out.plot);
  ASSERT_GE(section.size(), 2u + 5u * 34u);
  EXPECT_EQ(section[0], " 2 5");
  // Each curve: its depth below the top in F10.2 (3 + 0.25 / 10 = 3.025
  // for the first, just below 3.025 in binary) and 33 points, then the
  // points of the merged curve.
  EXPECT_EQ(section[1], "       3.02    33");
  std::vector<double> y, p;
  for (int i = 0; i < 33; ++i) {
    std::istringstream point(section[2 + static_cast<std::size_t>(i)]);
    double a, b;
    point >> a >> b;
    y.push_back(a);
    p.push_back(b);
  }
  for (std::size_t i = 1; i < y.size(); ++i) {
    EXPECT_GT(y[i], y[i - 1]) << i;
    EXPECT_LE(p[i], p[i - 1]) << i;  // the reaction falls from left to right
  }
  EXPECT_EQ(y[16], 0.0);
  EXPECT_NE(out.report.find("P-Y CURVES DATA"), std::string::npos);
  EXPECT_TRUE(out.result.blocks.at(0).messages.empty());
}

TEST(Analysis, UserSetsComeFirstAmongGeneratedCurves) {
  const auto out = run_data_text(soft_clay_block(1));
  ASSERT_FALSE(out.result.input_error) << out.result.error_message;
  const std::vector<std::string> section = curve_section(out.plot);
  EXPECT_EQ(section.at(0), " 2 6");
  EXPECT_EQ(section.at(1), " 14 3");  // the user set, by station
  EXPECT_EQ(section.at(2), " -0.1 50.0");
  // The first generated curve, at 3.025 / 0.25 = 12.1, station 12.
  EXPECT_EQ(section.at(5), " 12 33");
  // Shown among the user sets with code 0, in the layout for runs that also generate.
  EXPECT_NE(out.report.find("\n           14  0          0.100E+01     0.100E+01            3\n"), std::string::npos);
}

// A steel pipe pile, 0.6 m wide with a 12 mm wall (EI = 2e8 kPa ·
// π/64·(0.6⁴ − 0.576⁴) = 191 683 kN·m²), 20 m long, its head at the ground
// (HFREE 0) under 50 kN, in dry soft clay: c = 25 kPa, γ = 17 kN/m³, E50 =
// 0.01, down to 20 m. WA = 2 m makes WA/WP ≥ 3.1, so no p-multiplier applies.
std::string soft_clay_pile(int NI) {
  return "SOFT CLAY PILE\n2 0 1 0 0 2 0 1 0\n" + std::to_string(NI) + " " + std::to_string(20.0 / NI) +
         " 1.0 0.000001 0.0\n0 " + std::to_string(NI) + " 1 191683.0\n1\n1 0 0 50.0 0.0 0.0\n0\n"
         "0.0 2.0 0.6 30.0 30.0 1.0 0 0.0\n0.0 0.0 0.0 0.0 0.0 0.0\n0\n1\n"
         "1 20.0\n17.0 25.0 0.0 0.01 0.0 0.0\n17.0 25.0 0.0 0.01 0.0 0.0\n0\n";
}

// The soil springs start at the ground surface whatever the increment: the
// head deflection converges as the increment is halved from 0.4 to 0.05 m.
// Independent check: the same curve law (the 17-point soft-clay curves at
// 0, 5, 10, 15 and 19.9 m, interpolated in depth) on a beam of 400 Hermite
// cubic elements with springs integrated by 3-point Gauss quadrature and
// secant iteration gives 4.9025 mm (4.9027 with 100 elements). The curve
// file keeps three digits of each point, which moves the result by some
// 0.1 %.
TEST(Analysis, SoftClayPileConvergesWithTheIncrement) {
  std::vector<double> head;
  for (int NI : {50, 100, 200, 400}) {
    const auto out = run_data_text(soft_clay_pile(NI));
    ASSERT_FALSE(out.result.input_error) << out.result.error_message;
    ASSERT_EQ(out.result.blocks.size(), 1u);
    EXPECT_DOUBLE_EQ(out.result.blocks[0].deflection.depth, 0.0);
    head.push_back(out.result.blocks[0].deflection.value);
  }
  const double finest = head.back();
  EXPECT_NEAR(finest, 4.9025e-3, 0.005 * 4.9025e-3);
  for (std::size_t i = 1; i + 1 < head.size(); ++i) {
    EXPECT_NEAR(head[i], finest, 0.01 * finest) << "H = " << 20.0 / (50 << i);
    // Each halving of the increment comes closer to the finest result.
    EXPECT_LT(std::fabs(head[i] - finest), std::fabs(head[i - 1] - finest)) << "H = " << 20.0 / (50 << i);
  }
}

// An SI cantilever about 10 m long, 4 m excavation in medium dense sand with
// a dense sand seam of thickness t from 5 m down.
std::string sand_seam_wall(double t, double H) {
  const int NI = static_cast<int>(std::lround(10.0 / H));
  const std::string sand = "19.0 0.0 32.0 0.0 16300.0 0.0\n19.0 0.0 32.0 0.0 16300.0 0.0\n";
  return "SAND SEAM\n2 0 1 0 2 2 0 1 0\n" + std::to_string(NI) + " " + std::to_string(H) + " 0.3 0.00001 4.0\n0 " +
         std::to_string(NI) + " 1 116571.0\n0\n0\n4.0 1.0 1.0 7.0 7.0 1.0 0 0.0\n10.0 0.0 0.0 0.0 0.0 0.0\n0\n3\n"
         "4 5.0\n" + sand + "4 " + std::to_string(5.0 + t) + "\n20.0 0.0 38.0 0.0 30000.0 0.0\n"
         "20.0 0.0 38.0 0.0 30000.0 0.0\n4 20.0\n" + sand + "0\n";
}

// Seams thinner than 0.4 m put their curve insets past the quarter points;
// taken in order, they analyse and close at every increment (before, the
// outcome depended on how the depths rounded to stations). Below 0.1 m the
// neighbouring layers take the curves that lie in them.
TEST(Analysis, ThinSeamsAnalyseAtEveryIncrement) {
  for (double t : {0.25, 0.3, 0.39, 0.15, 0.05}) {
    for (double H : {0.03, 0.045, 0.11}) {
      const auto out = run_data_text(sand_seam_wall(t, H));
      EXPECT_FALSE(out.result.input_error) << "t " << t << ", H " << H << ": " << out.result.error_message;
      ASSERT_EQ(out.result.blocks.size(), 1u) << "t " << t << ", H " << H;
      EXPECT_TRUE(out.result.blocks[0].messages.empty()) << "t " << t << ", H " << H;
    }
  }
}

// A 10 m SI cantilever, 3 m excavation, under a user pressure table, in soft
// clay whose cohesion grows with depth, c = 5 + 4z kPa down to 15 m, entered
// as layers with their bottoms at `bottoms`.
std::string clay_growing_with_depth(const std::vector<double>& bottoms) {
  std::string layers = std::to_string(bottoms.size()) + "\n";
  double top = 0;
  for (double bottom : bottoms) {
    layers += "1 " + std::to_string(bottom) + "\n17.0 " + std::to_string(5 + 4 * top) + " 0.0 0.02 0.0 0.0\n17.0 " +
              std::to_string(5 + 4 * bottom) + " 0.0 0.02 0.0 0.0\n";
    top = bottom;
  }
  return "CLAY C = 5 + 4Z\n2 0 1 0 1 2 0 1 0\n40 0.25 0.3 0.00001 3.0\n0 40 1 73080.0\n0\n0\n3\n0.0 0.0\n"
         "1.5 7.5\n3.0 15.0\n3.0 1.0 1.0 30.0 30.0 1.0 0 0.0\n0.0 0.0 0.0 0.0 0.0 0.0\n0\n" + layers + "0\n";
}

// The same soil gives the same answer however it is cut into layers. Cut
// at the excavation level the profile is the same as uncut. Cut below it,
// or in 2 m layers, the layered-soil rule of the generators gives each
// deeper layer an equivalent depth from the resistance of the layers above,
// which for a cohesion growing with depth lies a little above the real
// depth: the head deflection grows by 0.8 % and 2.1 %, the moment stays
// within 0.5 %.
TEST(Analysis, OneSoilCutIntoLayersGivesTheSameResult) {
  const auto one = run_data_text(clay_growing_with_depth({15}));
  ASSERT_FALSE(one.result.input_error) << one.result.error_message;
  const BlockSummary& uncut = one.result.blocks.at(0);
  struct Case {
    std::vector<double> bottoms;
    double deflection_tolerance;
  };
  for (const Case& c : {Case{{3, 15}, 1e-12}, Case{{5, 15}, 0.01}, Case{{2, 4, 6, 8, 10, 12, 14, 15}, 0.025}}) {
    const auto out = run_data_text(clay_growing_with_depth(c.bottoms));
    ASSERT_FALSE(out.result.input_error) << out.result.error_message;
    const BlockSummary& cut = out.result.blocks.at(0);
    EXPECT_NEAR(cut.deflection.value, uncut.deflection.value, c.deflection_tolerance * uncut.deflection.value)
        << c.bottoms.size() << " layers";
    EXPECT_NEAR(cut.moment.value, uncut.moment.value, 0.01 * std::fabs(uncut.moment.value)) << c.bottoms.size() << " layers";
  }
}

}  // namespace
}  // namespace keldor::engine
