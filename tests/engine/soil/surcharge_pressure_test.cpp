#include "soil/surcharge_pressure.h"

#include <gtest/gtest.h>

#include <sstream>

#include "model/run_stop.h"
#include "soil/earth_pressure_report.h"

namespace keldor::engine {
namespace {

SurchargeRow row(int KSUR, double Q, double X, double W = 0) { return {KSUR, Q, X, W}; }

// H = 10. Depth 5.05 lies just below the grid depth 5.0 (K = 25), so the
// pressure is evaluated at n = 0.5.
struct SurchargeCase {
  const char* name;
  SurchargeRow load;
  double D;
  double expected;
};

class SurchargeFormulas : public ::testing::TestWithParam<SurchargeCase> {};

TEST_P(SurchargeFormulas, MatchHandComputation) {
  const SurchargeCase& c = GetParam();
  EXPECT_NEAR(surcharge_pressure({c.load}, 10, c.D), c.expected, 1e-5 * c.expected) << c.name;
}

// Hand computations (n = 0.5, H = 10):
//  point 100 at X = 2, m = 0.2:  0.28*100*0.25 / (100*0.41^3)          = 1.015656
//  point 100 at X = 4, m = 0.4 (still the near formula): 0.28*100*0.25/(100*0.41^3)
//  point 100 at X = 6, m = 0.6:  1.77*100*0.36*0.25 / (100*0.61^3)     = 0.701821
//  line 50 at X = 2:             0.203*50*0.5 / (10*0.41^2)             = 3.019036
//  line 50 at X = 6:             4*50*0.36*0.5 / (pi*10*0.61^2)         = 3.079590
//  strip 30, X = 0, W = 2 at z = 2 (D = 2.05): 2a = 0, b = 2 atan(1/2), sin b = 0.8:
//                                (60/pi)(0.9272952 - 0.8)               = 2.431160
//  strip 30, X = 3, W = 2 at z = 2: edges at atan 1 and atan 2 from the vertical,
//                                b = atan 2 - atan 1 = 0.3217506, sin b = 1/sqrt(10),
//                                2a = atan 1 + atan 2, cos 2a = (1 - 2)/sqrt(2*5) = -1/sqrt(10):
//                                (60/pi)(0.3217506 + 0.1)               = 8.054841
//  point 100 at X = 2, far below the excavation: n = 1: 28/(100*1.16^3) = 0.179384
//  an unknown code is a point load.
INSTANTIATE_TEST_SUITE_P(
    HandComputed, SurchargeFormulas,
    ::testing::Values(SurchargeCase{"point near", row(1, 100, 2), 5.05, 1.015656},
                      SurchargeCase{"point at 0.4H", row(1, 100, 4), 5.05, 1.015656},
                      SurchargeCase{"point far", row(1, 100, 6), 5.05, 0.701821},
                      SurchargeCase{"line near", row(2, 50, 2), 5.05, 3.019036},
                      SurchargeCase{"line far", row(2, 50, 6), 5.05, 3.079590},
                      SurchargeCase{"strip on the wall line", row(3, 30, 0, 2), 2.05, 2.431160},
                      SurchargeCase{"strip off the wall", row(3, 30, 3, 2), 2.05, 8.054841},
                      SurchargeCase{"below the excavation", row(1, 100, 2), 50, 0.179384},
                      SurchargeCase{"unknown code", row(7, 100, 2), 5.05, 1.015656}));

// sigma = (2q/pi)(b - sin b cos 2a), a the angle of the bisector of b from
// the vertical. A 20 kPa strip from the wall to 3 m (X = 1.5, W = 3), H = 10:
//  z = 1: edges at 0 and atan 3; b = 1.2490458, a = b/2, cos 2a = cos b = 0.3162278,
//         sin b = 0.9486833: (40/pi)(1.2490458 - 0.3)       = 12.083626
//  z = 2: b = atan 1.5 = 0.9827937, sin b = 0.8320503, cos b = 0.5547002:
//         (40/pi)(0.9827937 - 0.4615385)                   = 6.636828
TEST(StripLoad, HandWorkedDepthsOfAStripFromTheWall) {
  EXPECT_NEAR(surcharge_pressure({row(3, 20, 1.5, 3)}, 10, 1.05), 12.083626, 1e-4);
  EXPECT_NEAR(surcharge_pressure({row(3, 20, 1.5, 3)}, 10, 2.05), 6.636828, 1e-4);
}

TEST(StripLoad, StripFromTheWallToFarAwayGivesItsPressure) {
  // beta -> pi/2 and 2a -> pi/2: sigma -> q on a rigid wall at every depth.
  for (double D : {0.45, 2.05, 5.05, 9.95}) {
    EXPECT_NEAR(surcharge_pressure({row(3, 10, 5e5, 1e6)}, 10, D), 10, 1e-3) << D;
  }
}

TEST(StripLoad, EqualsTheIntegralOfLineLoadsOverItsWidth) {
  // A 20 kPa strip from 5 to 9 (beyond 0.4 H, so the line loads use the
  // elastic formula) against 400 line loads of 20 * 0.01 at the slice centres.
  std::vector<SurchargeRow> slices;
  for (int i = 0; i < 400; ++i) slices.push_back(row(2, 20 * 0.01, 5.005 + 0.01 * i));
  for (double D : {2.05, 5.05, 9.05}) {
    const double strip = surcharge_pressure({row(3, 20, 7, 4)}, 10, D);
    EXPECT_NEAR(strip, surcharge_pressure(slices, 10, D), 0.01 * strip) << D;
  }
}

TEST(StripLoad, SublayerForcesAddUpToTheResultantOnTheWall) {
  // Resultant of a strip from the wall to b on a rigid wall of height h:
  // (2q/pi) h atan(b/h); for q = 20, b = h = 3 it is 1.5 q = 30 kN/m.
  // One hundred sublayers of ten slices each approach the integral.
  SingleSurcharge surcharge;
  surcharge.XSUR = 1.5;
  surcharge.QSTRIP = 20;
  surcharge.WSTRIP = 3;
  double resultant = 0;
  for (int i = 0; i < 100; ++i) resultant += sublayer_surcharge_force(surcharge, 3, i * 0.03, 0.03);
  EXPECT_NEAR(resultant, 30, 0.005 * 30);
}

TEST(SurchargePressure, ZeroAtAndAboveTheFirstGridDepth) {
  EXPECT_EQ(surcharge_pressure({row(2, 50, 2)}, 10, 0.19), 0.0);
  EXPECT_EQ(surcharge_pressure({row(2, 50, 2)}, 10, 0.0), 0.0);
  EXPECT_EQ(surcharge_pressure({}, 10, 5), 0.0);
}

TEST(SurchargePressure, RowsAdd) {
  EXPECT_NEAR(surcharge_pressure({row(1, 100, 2), row(2, 50, 2)}, 10, 5.05), 1.015656 + 3.019036, 1e-4);
}

TEST(SurchargePressure, NoHeightWithRowsIsAReportedStop) {
  EXPECT_THROW(surcharge_pressure({row(1, 100, 2)}, 0, 5), ReportedStop);
  EXPECT_EQ(surcharge_pressure({}, 0, 5), 0.0);
}

TEST(SublayerSurchargeForce, IsTheTenSliceSumOfTheLoad) {
  // Line load 50 at X = 6 (m = 0.6), H = 10, sublayer 5 to 6 (n 0.5 to 0.6).
  // Integral: 1.273*50*m^2 * [1/(2(m^2+n^2))] from 0.6 to 0.5 = 2.869467.
  // The sum takes each slice at its lower depth: it falls short of the
  // integral by (f(5) - f(6))*0.1/2 with f(z) = 1.273*50*0.36*n/(10(0.36+n^2)^2):
  // f(5) = 3.07895, f(6) = 2.65190, so about 2.869467 - 0.021353 = 2.848114.
  SingleSurcharge surcharge;
  surcharge.XSUR = 6;
  surcharge.QLINE = 50;
  EXPECT_NEAR(sublayer_surcharge_force(surcharge, 10, 5, 1), 2.848114, 2e-4);
}

SingleSurcharge echoed(const SurchargeRecord& record, const std::vector<SurchargeRow>& rows) {
  std::ostringstream text;
  ReportWriter report(text);
  return write_surcharge_information(report, record, rows, UnitLabels(-1));
}

TEST(SingleSurcharge, TheEchoLeavesTheLastRowAndTheLastStripWidth) {
  SurchargeRecord record{0, 1, 2, 3, 4, 5};  // QU X QP QL QS WS
  const SingleSurcharge s = echoed(record, {row(3, 30, 7, 1.5), row(1, 100, 2, 9)});
  EXPECT_EQ(s.XSUR, 2);
  EXPECT_EQ(s.QPOINT, 100);
  EXPECT_EQ(s.QLINE, 0);
  EXPECT_EQ(s.QSTRIP, 0);
  EXPECT_EQ(s.WSTRIP, 1.5);  // a point row leaves the strip width alone

  const SingleSurcharge untouched = echoed(record, {});
  EXPECT_EQ(untouched.XSUR, 1);
  EXPECT_EQ(untouched.QSTRIP, 4);
  EXPECT_EQ(untouched.WSTRIP, 5);
}

}  // namespace
}  // namespace keldor::engine
