/*
 * Builds the soil column behind the wall and its vertical stresses. build_earth_pressure_column
 * stacks the input layers from depth 0 and cuts them at the excavation level and the backfill
 * water table. It truncates the column at kMaxSublayers, setting the overflow flag, and finds the
 * sublayers that start at those two depths. compute_overburden runs on the finished column,
 * because it builds up stress from the top sublayer down.
 */
#include "soil/earth_pressure_column.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "model/run_stop.h"
#include "text/fixed_format.h"

namespace keldor::engine {
namespace {

// The depths at which the column is cut, ascending: the excavation level and
// the backfill water table, once when they coincide.
std::vector<double> split_depths(double HWALL, double DWB) {
  // HWALL enters twice, so a coincident pair always exists. HWALL 10 with DWB 4 sorts to 4,10,10
  // and gives 4,10. HWALL 4 with DWB 10 sorts to 4,4,10; the duplicate is overwritten, giving
  // 4,10. Equal depths give one split.
  std::array<double, 3> s{HWALL, DWB, HWALL};
  std::sort(s.begin(), s.end());
  int count = 3;
  const bool first_two_coincide = s[1] - s[0] < kDepthTolerance;
  if (first_two_coincide) --count;
  if (s[2] - s[1] < kDepthTolerance) --count;
  if (first_two_coincide) s[1] = s[2];
  return std::vector<double>(s.begin(), s.begin() + count);
}

Sublayer sublayer_from(const SoilLayer& layer, double ZTOP, double AMOD) {
  Sublayer sub;
  sub.THICK = layer.THICK;
  sub.GAMMA = layer.VTOP[0];
  sub.COH = layer.VTOP[1];
  sub.PHI = layer.VTOP[2];
  // Layer types 4 and 5 count as drained; only these have pore pressure removed below the water
  // table.
  sub.DRAINED = layer.KSOIL == 4 || layer.KSOIL == 5;
  sub.ZTOP = ZTOP;
  sub.AMODF = AMOD;
  sub.PMODF = 1.0;
  return sub;
}

void require_in_column(double depth, const char* what) {
  if (depth < -kDepthTolerance) {
    throw ReportedStop({std::string(what) + " LIES ABOVE THE BACKFILL SURFACE",
                        "(DEPTH =" + format_exponent(depth, 10, 3) + ")"});
  }
}

// Last sublayer whose top lies at the given depth; 0 if none.
int sublayer_at(const EarthPressureColumn& column, double depth) {
  int found = 0;
  for (int K = 1; K <= column.NL(); ++K) {
    // The loop does not break, so when several tops lie within tolerance the last one wins.
    if (std::fabs(column.sublayer(K).ZTOP - depth) <= kDepthTolerance) found = K;
  }
  return found;
}

}  // namespace

double unit_weight_of_water(int IUNITS) { return IUNITS == 2 ? 10.0 : sp(0.036f); }

EarthPressureColumn build_earth_pressure_column(const ProblemState& state) {
  const WallRecord& wall = state.wall;
  require_in_column(wall.HWALL, "THE EXCAVATION LEVEL (FREE HEIGHT OF WALL)");
  require_in_column(wall.DWB, "THE WATER TABLE AT THE BACKFILL");

  EarthPressureColumn column;
  column.GAMW = unit_weight_of_water(state.control.IUNITS);

  std::vector<double> splits = split_depths(wall.HWALL, wall.DWB);
  // A split at the surface needs no cut, so it is skipped.
  std::size_t next_split = std::fabs(splits.front()) < kDepthTolerance ? 1 : 0;

  std::vector<Sublayer>& out = column.sublayers;
  double ZTOP = 0;
  for (const SoilLayer& layer : state.layers) {
    // The first layer without positive thickness ends the column, and any later layers are
    // ignored.
    if (!(layer.THICK > 0)) break;
    out.push_back(sublayer_from(layer, ZTOP, wall.AMOD));
    const double ZBOT = ZTOP + layer.THICK;
    while (next_split < splits.size()) {
      const double split = splits[next_split];
      // A split at the layer bottom is already a boundary, so it is consumed and the loop moves to
      // the next layer.
      if (std::fabs(split - ZBOT) < kDepthTolerance) {
        ++next_split;
        break;
      }
      if (split >= ZBOT) break;
      // The split falls inside the sublayer: cut it in two.
      Sublayer lower = out.back();
      out.back().THICK = split - out.back().ZTOP;
      lower.THICK = ZBOT - split;
      lower.ZTOP = split;
      out.push_back(lower);
      ++next_split;
    }
    ZTOP = ZBOT;
  }
  column.base_depth = ZTOP;

  if (column.NL() > kMaxSublayers) {
    column.overflow = true;
    // The base becomes the top of the first dropped sublayer, which is the bottom of the last kept
    // one.
    column.base_depth = out[kMaxSublayers].ZTOP;
    out.resize(kMaxSublayers);
  }
  // These are looked up after truncation, so a level lying in a dropped sublayer gives 0.
  column.LEXC = sublayer_at(column, wall.HWALL);
  column.LWT = sublayer_at(column, wall.DWB);
  return column;
}

void compute_overburden(EarthPressureColumn& column, double DWB, double QU) {
  double SIGVP = QU;
  for (Sublayer& sub : column.sublayers) {
    // A top lying on the water table within tolerance counts as below it.
    sub.BELOWWT = std::fabs(sub.ZTOP - DWB) < kDepthTolerance || sub.ZTOP > DWB;
    sub.SIGVP = SIGVP;
    // Total stress accumulates downward: with QU 0, THICK 2 and GAMMA 18 the first top gets 0 and
    // the second gets 36.
    SIGVP += sub.THICK * sub.GAMMA;
  }
  for (Sublayer& sub : column.sublayers) {
    // Pore pressure is subtracted only after all tops are summed, so lower sublayers still carry
    // the full total weight. For example, a drained top 3 below DWB with GAMW 10 loses 30.
    if (sub.DRAINED && sub.BELOWWT) sub.SIGVP -= (sub.ZTOP - DWB) * column.GAMW;
  }
}

}  // namespace keldor::engine
