// A user pressure table on cantilevers without soil: the finite-difference
// deflections converge to beam theory at second order as the increment is
// halved, also where the pressure ends at a station.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/run_fixture.h"

namespace keldor::engine {
namespace {

using testing_support::run_data_text;

constexpr double kL = 10.0, kEI = 1.0e5, kW = 10.0;  // m, kN-m², kN/m

struct Cantilever {
  const char* name;
  bool fixed_at_top;     // else fixed at the tip
  double loaded_depth;   // the table runs from 0 to here
  double beam_theory;    // largest deflection, at the free end
};

// SI block: NI increments over kL, no soil, table of kW from 0 to the
// loaded depth, deflection and slope 0 at the fixed end.
std::string cantilever_data(const Cantilever& c, int NI) {
  const std::string ni = std::to_string(NI);
  const std::string fixed = c.fixed_at_top ? "0" : ni;
  return "CANTILEVER UNDER A USER PRESSURE\n2 1 1 0 1 0 0 1 0\n" + ni + " " + std::to_string(kL / NI) +
         " 100.0 1e-12 0.0\n3 " + fixed + " 0.0 0.0\n0 " + ni + " 1 " + std::to_string(kEI) + "\n0\n0\n2\n0.0 " +
         std::to_string(kW) + "\n" + std::to_string(c.loaded_depth) + " " + std::to_string(kW) + "\n0\n";
}

double free_end_deflection(const Cantilever& c, int NI) {
  const auto out = run_data_text(cantilever_data(c, NI));
  EXPECT_FALSE(out.result.input_error) << out.result.error_message;
  if (out.result.blocks.empty()) return 0;
  return std::fabs(out.result.blocks.front().deflection.value);
}

// Beam theory for a cantilever of length L with w over length a from the
// fixed end: free-end deflection w a³ (4L - a) / (24 EI); a = L gives
// w L⁴ / (8 EI) = 10 * 10⁴ / 8e5 = 0.125 m.
constexpr double partial_load(double a) { return kW * a * a * a * (4 * kL - a) / (24 * kEI); }

class PressureLoadConvergence : public ::testing::TestWithParam<Cantilever> {};

TEST_P(PressureLoadConvergence, HalvingTheIncrementQuartersTheError) {
  const Cantilever& c = GetParam();
  double previous_error = 0;
  for (int NI : {10, 20, 40, 80}) {
    const double error = std::fabs(free_end_deflection(c, NI) - c.beam_theory);
    EXPECT_LT(error, 4.0 / (NI * NI) * c.beam_theory) << c.name << ", NI " << NI;
    if (previous_error > 0) {
      EXPECT_GT(std::log2(previous_error / error), 1.8) << c.name << ", NI " << NI;
    }
    previous_error = error;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cantilevers, PressureLoadConvergence,
    ::testing::Values(Cantilever{"fixed top, load to the tip", true, kL, partial_load(kL)},
                      Cantilever{"fixed tip, load from the top", false, kL, partial_load(kL)},
                      Cantilever{"fixed top, load ending at mid-height", true, kL / 2, partial_load(kL / 2)}));

}  // namespace
}  // namespace keldor::engine
