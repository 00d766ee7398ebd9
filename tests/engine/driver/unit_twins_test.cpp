// The same cantilever entered in SI and in English units gives the same
// wall, and a water table rising above the excavation loads it steadily
// more: the generated earth pressure follows the soil, not the units or
// the layering.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/run_fixture.h"

namespace keldor::engine {
namespace {

using testing_support::read_file;
using testing_support::run_data_text;

const std::filesystem::path kTwins = std::filesystem::path(KELDOR_FIXTURES_DIR) / "twins";

constexpr double kMetresPerInch = 0.0254;
constexpr double kKilonewtonsPerPound = 0.0044482216152605;

struct WallResult {
  double head_deflection;  // m
  double largest_moment;   // kN-m
};

WallResult analyse(const std::string& data, double metres_per_length, double kilonewtons_per_force) {
  const auto out = run_data_text(data);
  EXPECT_FALSE(out.result.input_error) << out.result.error_message;
  if (out.result.blocks.empty()) return {0, 0};
  const BlockSummary& block = out.result.blocks.front();
  EXPECT_EQ(block.deflection.depth, 0.0);  // a cantilever deflects most at its head
  return {block.deflection.value * metres_per_length,
          block.moment.value * kilonewtons_per_force * metres_per_length};
}

// The twins: 12 m AZ26 cantilever (48 increments of 0.25 m), 4 m excavation,
// sand gamma 18 kN/m3, phi 32, k 20000 kN/m3, generated pressure and p-y
// curves; the English file holds the same values converted to lb and in.
// Left between them: the p-y curves nearest the excavation and the tip lie
// 0.1 length unit inside their layer (0.1 m against 0.1 in), and water
// weighs 10 kN/m3 in SI against 0.036 pci (9.77 kN/m3) in English units.
struct Twin {
  const char* name;
  double deflection_tolerance, moment_tolerance;  // relative
};

class UnitTwins : public ::testing::TestWithParam<Twin> {};

TEST_P(UnitTwins, SiAndEnglishGiveTheSameWall) {
  const Twin& twin = GetParam();
  const std::string name = twin.name;
  const WallResult si = analyse(read_file(kTwins / (name + "_si.kd4d")), 1.0, 1.0);
  const WallResult english =
      analyse(read_file(kTwins / (name + "_english.kd4d")), kMetresPerInch, kKilonewtonsPerPound);
  EXPECT_NEAR(english.head_deflection, si.head_deflection, twin.deflection_tolerance * si.head_deflection) << name;
  EXPECT_NEAR(english.largest_moment, si.largest_moment, twin.moment_tolerance * si.largest_moment) << name;
}

INSTANTIATE_TEST_SUITE_P(Walls, UnitTwins,
                         ::testing::Values(Twin{"dry_sand", 0.04, 0.01},
                                           // A 20 kPa strip from the wall to 3 m.
                                           Twin{"strip_surcharge", 0.04, 0.01},
                                           // Water table 0.4 m above the excavation;
                                           // the lighter English water adds 3 %.
                                           Twin{"water_above_excavation", 0.10, 0.05}));

// The SI twin with the backfill water table at depth DWB (the excavation at
// 4 m, the water in front of the wall at the excavation level).
std::string with_water_table(double DWB) {
  std::string data = read_file(kTwins / "water_above_excavation_si.kd4d");
  const std::string wall_record = "4 1 1 3.6 4 1.0 0 0.0";
  const std::size_t at = data.find(wall_record);
  EXPECT_NE(at, std::string::npos);
  if (at == std::string::npos) return data;
  return data.replace(at, wall_record.size(), "4 1 1 " + std::to_string(DWB) + " 4 1.0 0 0.0");
}

TEST(RisingWaterTable, LoadsTheWallMoreAtEveryStep) {
  // From the excavation level up to 0.7 m above it, in 0.1 m steps that
  // leave a sublayer thinner than half a metre above the excavation.
  WallResult previous = analyse(with_water_table(4.0), 1.0, 1.0);
  for (double DWB : {3.9, 3.8, 3.7, 3.6, 3.5, 3.4, 3.3}) {
    const WallResult now = analyse(with_water_table(DWB), 1.0, 1.0);
    EXPECT_GT(now.head_deflection, previous.head_deflection) << "water table at " << DWB << " m";
    EXPECT_GT(now.largest_moment, previous.largest_moment) << "water table at " << DWB << " m";
    EXPECT_LT(now.head_deflection, 1.05 * previous.head_deflection) << "water table at " << DWB << " m";
    previous = now;
  }
}

}  // namespace
}  // namespace keldor::engine
