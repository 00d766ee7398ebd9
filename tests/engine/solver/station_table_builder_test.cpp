#include "solver/station_table_builder.h"

#include <gtest/gtest.h>

#include "model/run_stop.h"

namespace keldor::engine {
namespace {

TEST(FromToRows, UniformWallHasHalfValuesAtTopAndTip) {
  StationTable<double> ei;
  FromToDistributor rows({&ei});
  EXPECT_EQ(rows.add_row(0, 10, 1, {2.0}), FromToCase::Constant);
  EXPECT_DOUBLE_EQ(ei[0], 1.0);
  EXPECT_DOUBLE_EQ(ei[5], 2.0);
  EXPECT_DOUBLE_EQ(ei[10], 1.0);
  EXPECT_DOUBLE_EQ(ei[11], 0.0);
  EXPECT_DOUBLE_EQ(ei[-1], 0.0);
}

TEST(FromToRows, ChainInterpolatesFromFirstRowStartToClosingRowEnd) {
  // Rows 1..10 code 2 with a = 100 and 20..30 code 1 with b = 300: a straight
  // line from 100 at station 1 to 300 at station 30 (n = 29); the first
  // row's TO and the closing row's FROM are not used.
  StationTable<double> ei;
  FromToDistributor rows({&ei});
  EXPECT_EQ(rows.add_row(1, 10, 2, {100.0}), FromToCase::ChainStarts);
  EXPECT_DOUBLE_EQ(ei[1], 0.0);  // nothing added until the chain closes
  EXPECT_EQ(rows.add_row(20, 30, 1, {300.0}), FromToCase::ChainEnds);
  EXPECT_DOUBLE_EQ(ei[1], 50.0);                               // half of 100
  EXPECT_DOUBLE_EQ(ei[2], 100.0 + 200.0 * 1 / 29);            // full
  EXPECT_DOUBLE_EQ(ei[15], 100.0 + 200.0 * 14 / 29);
  EXPECT_DOUBLE_EQ(ei[29], 100.0 + 200.0 * 28 / 29);
  EXPECT_DOUBLE_EQ(ei[30], 150.0);                             // half of 300
  EXPECT_DOUBLE_EQ(ei[31], 0.0);
  EXPECT_FALSE(rows.ends_with_unclosed_chain());
}

TEST(FromToRows, InnerChainRowsJoinSegmentsToFullValues) {
  // 0..(code 2, 10) -> ..4 (code 2, 20) -> ..8 (code 1, 20): station 4 is the
  // end of one segment and the start of the next, so its halves sum to 20.
  StationTable<double> q;
  StationTable<double> t;
  FromToDistributor rows({&q, &t});
  rows.add_row(0, 0, 2, {10.0, 1.0});
  EXPECT_EQ(rows.add_row(3, 4, 2, {20.0, 1.0}), FromToCase::ChainGoesOn);
  rows.add_row(5, 8, 1, {20.0, 1.0});
  EXPECT_DOUBLE_EQ(q[0], 5.0);
  EXPECT_DOUBLE_EQ(q[2], 15.0);
  EXPECT_DOUBLE_EQ(q[4], 20.0);
  EXPECT_DOUBLE_EQ(q[6], 20.0);
  EXPECT_DOUBLE_EQ(q[8], 10.0);
  EXPECT_DOUBLE_EQ(t[4], 1.0);  // the second table follows the same rule
}

TEST(FromToRows, SingleStationRowAddsItsFullValue) {
  StationTable<double> s;
  FromToDistributor rows({&s});
  rows.add_row(6, 6, 1, {1500.0});
  rows.add_row(6, 6, 1, {500.0});  // overlapping rows sum
  EXPECT_DOUBLE_EQ(s[6], 2000.0);
  EXPECT_DOUBLE_EQ(s[5], 0.0);
}

TEST(FromToRows, UnclosedChainAndReversedSegment) {
  StationTable<double> ei;
  FromToDistributor last_starts_chain({&ei});
  last_starts_chain.add_row(0, 10, 1, {1.0});
  last_starts_chain.add_row(10, 20, 2, {5.0});
  EXPECT_TRUE(last_starts_chain.ends_with_unclosed_chain());
  EXPECT_DOUBLE_EQ(ei[15], 0.0);

  FromToDistributor reversed({&ei});
  EXPECT_THROW(reversed.add_row(10, 5, 1, {1.0}), ReportedStop);
  FromToDistributor chain_ends_early({&ei});
  chain_ends_early.add_row(10, 12, 2, {1.0});
  EXPECT_THROW(chain_ends_early.add_row(2, 8, 1, {1.0}), ReportedStop);
}

TEST(RestraintCodes, CodesPerCase) {
  StationTables tables;
  tables.clear_codes(20);
  std::vector<RestraintRow> rows{{1, 0, 0.0, 0.0}, {3, 5, 0.1, 0.0}, {2, 12, 0.0, 0.01}};
  apply_restraint_codes(tables, rows, 20);
  EXPECT_EQ(tables.KODE[0], 2);
  EXPECT_EQ(tables.KODE[4], 3);
  EXPECT_EQ(tables.KODE[5], 4);
  EXPECT_EQ(tables.KODE[6], 5);
  EXPECT_EQ(tables.KODE[11], 3);
  EXPECT_EQ(tables.KODE[12], 1);
  EXPECT_EQ(tables.KODE[13], 5);
  EXPECT_EQ(tables.KROW[13], 2);
  EXPECT_EQ(tables.KODE[1], 1);
}

TEST(RestraintCodes, RejectsRowsThatBreakASlopeConditionOrLeaveTheWall) {
  StationTables tables;
  tables.clear_codes(20);
  // A deflection row one station above a slope row's centre replaces its code 3.
  EXPECT_THROW(apply_restraint_codes(tables, {{2, 5, 0, 0}, {1, 4, 0, 0}}, 20), ReportedStop);
  tables.clear_codes(20);
  EXPECT_THROW(apply_restraint_codes(tables, {{2, 21, 0, 0}}, 20), ReportedStop);
  tables.clear_codes(20);
  // A deflection row at the slope row's own station is fine.
  EXPECT_NO_THROW(apply_restraint_codes(tables, {{2, 5, 0, 0.01}, {1, 5, 0.2, 0}}, 20));
}

TEST(BeyondTip, AnyNonZeroSumBelowTheTipStops) {
  StationTables tables;
  tables.clear_loads(10);
  EXPECT_NO_THROW(check_data_beyond_tip(tables, 10));
  tables.S[12] = 5.0;  // S is checked at NI+1 only
  EXPECT_NO_THROW(check_data_beyond_tip(tables, 10));
  tables.P[12] = 1.0;
  EXPECT_THROW(check_data_beyond_tip(tables, 10), ReportedStop);
}

StationTables pressure_loads(double H, const std::vector<PressurePoint>& points) {
  StationTables tables;
  tables.clear_loads(10);
  Geometry g;
  g.NI = 10;
  g.H = H;
  apply_pressure_table(tables, g, points);
  return tables;
}

TEST(PressureTable, InterpolatedAtStationDepthsTimesH) {
  // H = 2; table (0, 0), (5, 10), (9, 10). Stations 0..N with N = round(9/2)
  // = 5 (4.5 rounds away from zero).
  //   z=0: 0, the table starts here -> half of 0
  //   z=2: 0 + 10*2/5 = 4    -> Q = 8
  //   z=4: 10*4/5 = 8        -> Q = 16
  //   z=6: between (5,10) and (9,10) = 10 -> Q = 20
  //   z=8: 10 -> 20 (its increment, 7 to 9, ends where the table ends)
  //   z=10: below the table, keeps 10, but the table covers none of its
  //         increment (9 to 11) -> Q = 0
  // Sum 64 against the table's integral 25 + 40 = 65.
  const StationTables tables = pressure_loads(2.0, {{0, 0}, {5, 10}, {9, 10}});
  EXPECT_DOUBLE_EQ(tables.Q[0], 0.0);
  EXPECT_DOUBLE_EQ(tables.Q[1], 8.0);
  EXPECT_DOUBLE_EQ(tables.Q[2], 16.0);
  EXPECT_DOUBLE_EQ(tables.Q[3], 20.0);
  EXPECT_DOUBLE_EQ(tables.Q[4], 20.0);
  EXPECT_DOUBLE_EQ(tables.Q[5], 0.0);
  EXPECT_DOUBLE_EQ(tables.Q[6], 0.0);
}

TEST(PressureTable, NoPressureAboveTheFirstTabulatedDepth) {
  // Stations 3 (z = 3, tributary 2.5..3.5) and 4 (the table's end, 3.5..4).
  const StationTables tables = pressure_loads(1.0, {{2.5, 4}, {4, 10}});
  EXPECT_DOUBLE_EQ(tables.Q[2], 0.0);
  EXPECT_DOUBLE_EQ(tables.Q[3], 4.0 + 6.0 * 0.5 / 1.5);
  EXPECT_DOUBLE_EQ(tables.Q[4], 0.5 * 10.0);
}

TEST(PressureTable, EndStationsCarryHalfTheirIncrement) {
  // Uniform 6 from 0 to 3 (H = 1): the trapezoidal rule, 3 + 6 + 6 + 3 = 18
  // = 6 * 3. Ending between stations, at 3.4: station 3 carries 0.9 of its
  // increment (2.5 to 3.4); at 3.6 station 4 carries 3.5 to 3.6.
  const StationTables on_station = pressure_loads(1.0, {{0, 6}, {3, 6}});
  const double expected[] = {3, 6, 6, 3, 0};
  for (int j = 0; j <= 4; ++j) EXPECT_DOUBLE_EQ(on_station.Q[j], expected[j]) << j;

  const StationTables continues_past = pressure_loads(1.0, {{0, 6}, {3.4, 6}});
  EXPECT_DOUBLE_EQ(continues_past.Q[2], 6.0);
  EXPECT_NEAR(continues_past.Q[3], 0.9 * 6, 1e-12);
  EXPECT_DOUBLE_EQ(continues_past.Q[4], 0.0);

  const StationTables ends_below = pressure_loads(1.0, {{0, 6}, {3.6, 6}});
  EXPECT_DOUBLE_EQ(ends_below.Q[3], 6.0);
  EXPECT_NEAR(ends_below.Q[4], 0.1 * 6, 1e-12);
}

}  // namespace
}  // namespace keldor::engine
