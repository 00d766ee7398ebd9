// The same cantilever entered in SI and in English units gives the same
// wall, and a water table rising above the excavation loads it steadily
// more: the generated earth pressure follows the soil, not the units or
// the layering.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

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
// curves; the English file holds the same values converted to lb and in
// (8 digits).
//
// The soil below the excavation reaches two increments below the tip, 8.5 m,
// so two of its p-y curves, 2.125 m and 6.375 m below the excavation, lie
// exactly halfway between stations (8.5 and 25.5 increments). A curve there
// goes to the deeper station. The English numbers (wall height 157.48031 in,
// increment 9.8425197 in) miss the half by 4e-7 of an increment and send both
// curves to the station above: the chain from the excavation station to the
// next curve spans 8 increments instead of 9, up to an eighth more soil
// resistance in the top 2 m, and 6 % less head deflection. That is where the
// curves' stations fall, not the units, so the SI twin is analysed with the
// English file's wall height and increment (3.999999874 m, 0.2500000004 m),
// which put its curves on the same stations. Left between them:
// - The first curve below the excavation lies H/10 = 25 mm below it in SI and
//   0.1 in = 2.5 mm in English units (increments of 1 in and more keep 0.1).
//   Near the surface the sand's resistance grows with depth: net of the
//   active pressure its curve gives 2.0 kN/m at 25 mm against 0.2 kN/m at
//   2.5 mm, and its share spreads over 1 m of wall (half at the excavation
//   station, then 7/8 to 1/8 down the 8 increments to the next curve): up to
//   1.8 kN less of the 53 kN of net soil reaction in the top 2 m below the
//   excavation, an English wall softer by at most 3 % there and by 1.1 % in
//   head deflection and 1.0 % in moment when that curve is moved to 25 mm.
// - Water weighs 10 kN/m3 in SI against 0.036 pci (9.77 kN/m3) in English
//   units: below the water table the English soil is 2.9 % heavier
//   submerged (8.23 against 8.00 kN/m3), so its curves are stiffer and its
//   active pressure larger, and its water pressure 2.3 % lower: up to 3 % on
//   the stiffer side, against the 1 % of the first curve.
// The tolerances hold these and the few tenths of a percent left once both
// are set alike (0.25 % in dry sand), which these runs do not separate
// further.
struct Twin {
  const char* name;
  double deflection_tolerance, moment_tolerance;  // relative
};

// The SI twin with the wall height and increment that the English file
// gives, converted back to metres.
std::string at_english_digits(std::string data) {
  for (const auto& [entered, english] :
       {std::pair<std::string, std::string>{"48 0.25 0.3 1e-05 4", "48 0.2500000004 0.3 1e-05 3.999999874"},
        {"\n4 1 1 ", "\n3.999999874 1 1 "}}) {
    const std::size_t at = data.find(entered);
    EXPECT_NE(at, std::string::npos) << entered;
    if (at != std::string::npos) data.replace(at, entered.size(), english);
  }
  return data;
}

class UnitTwins : public ::testing::TestWithParam<Twin> {};

TEST_P(UnitTwins, SiAndEnglishGiveTheSameWall) {
  const Twin& twin = GetParam();
  const std::string name = twin.name;
  const std::string si_data = read_file(kTwins / (name + "_si.kd4d"));
  const WallResult si = analyse(at_english_digits(si_data), 1.0, 1.0);
  const WallResult english =
      analyse(read_file(kTwins / (name + "_english.kd4d")), kMetresPerInch, kKilonewtonsPerPound);
  EXPECT_NEAR(english.head_deflection, si.head_deflection, twin.deflection_tolerance * si.head_deflection) << name;
  EXPECT_NEAR(english.largest_moment, si.largest_moment, twin.moment_tolerance * si.largest_moment) << name;

  // The SI numbers as entered put the two curves a station deeper: softer.
  const WallResult si_as_entered = analyse(si_data, 1.0, 1.0);
  EXPECT_GT(si_as_entered.head_deflection, si.head_deflection) << name;
  EXPECT_GT(si_as_entered.largest_moment, si.largest_moment) << name;
}

INSTANTIATE_TEST_SUITE_P(Walls, UnitTwins,
                         ::testing::Values(Twin{"dry_sand", 0.015, 0.015},
                                           // A 20 kPa strip from the wall to 3 m.
                                           Twin{"strip_surcharge", 0.015, 0.015},
                                           // Water table 0.4 m above the
                                           // excavation: the lighter English
                                           // water, up to 3 % stiffer.
                                           Twin{"water_above_excavation", 0.04, 0.025}));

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
