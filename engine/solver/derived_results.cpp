#include "solver/derived_results.h"

namespace keldor::engine {

std::vector<ResultRow> derive_results(const Geometry& geometry, const StationTables& tables,
                                      const StationTable<double>& solution) {
  const int NI = geometry.NI;
  const double H = geometry.H, H2 = H * H, twoH = 2 * H;

  StationTable<double> Y = solution;
  Y[-2] = 2 * Y[-1] - Y[0];
  Y[NI + 2] = 2 * Y[NI + 1] - Y[NI];

  // Moments of the difference scheme (stations -2 and -1 stay 0).
  StationTable<double> M;
  for (int j = 0; j <= NI + 2; ++j) M[j] = tables.EI[j] * (Y[j - 1] - 2 * Y[j] + Y[j + 1]) / H2;

  // An end station of the wall (the table empty beyond it) holds half the
  // wall's EI: the half cell of the difference scheme. Its curvature is the
  // wall's, so the wall's moment there is twice the scheme's. The scheme's
  // value, the mean across the end, stays in the differences taken at the
  // end station itself and outside the wall; the differences at the stations
  // inside take the wall's moment, which already holds any couple at the end.
  StationTable<double> wall_M = M;
  StationTable<bool> full_end;
  for (const auto& [end, beyond] : {std::pair{0, -1}, std::pair{NI, NI + 1}}) {
    if (tables.EI[beyond] != 0.0) continue;
    wall_M[end] = 2 * M[end];
    full_end[end] = true;
  }

  std::vector<ResultRow> rows;
  rows.reserve(static_cast<std::size_t>(NI + 3));
  for (int j = -1; j <= NI + 1; ++j) {
    const bool inside = j > 0 && j < NI;
    const StationTable<double>& Md = inside ? wall_M : M;
    ResultRow row;
    row.station = j;
    row.depth = j * H;
    row.deflection = Y[j];
    row.slope = (Y[j + 1] - Y[j - 1]) / twoH;
    row.moment = wall_M[j];
    row.shear = (Md[j + 1] - Md[j - 1]) / twoH;
    row.net_reaction = (Md[j - 1] - 2 * Md[j] + Md[j + 1]) / H;
    // A couple makes the moment jump at its station; the central differences
    // across the jump are corrected by the couple's share.
    for (const Couple& couple : tables.couples) {
      const double t = couple.TCOUP;
      const bool jump_in_neighbour = !(inside && full_end[couple.TSTA]);
      if (couple.TSTA == j) row.shear -= t;
      if (couple.TSTA == j - 1 && jump_in_neighbour) {
        row.shear -= 0.5 * t;
        row.net_reaction += t;
      }
      if (couple.TSTA == j + 1 && jump_in_neighbour) {
        row.shear -= 0.5 * t;
        row.net_reaction -= t;
      }
    }
    row.EI = tables.EI[j];
    rows.push_back(row);
  }
  return rows;
}

}  // namespace keldor::engine
