/*
 * Fills the per-station tables. FromToDistributor spreads FROM-TO rows as linear segments, joined
 * into chains by their KCONT codes. apply_restraint_codes writes KODE and KROW and checks that
 * slope codes stay paired. check_data_beyond_tip rejects stiffness or load past the tip, and
 * apply_pressure_table adds earth pressure to Q. Except for the codes, every write is an addition,
 * so values from different rows and from the pressure table sum.
 */
#include "solver/station_table_builder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/run_stop.h"

namespace keldor::engine {

FromToCase FromToDistributor::add_row(int ifrom, int ito, int kcont, const Values& values) {
  const int code = kcont - 1;
  // Since each code is 0 or 1, this gives a distinct value from 1 to 4 for each pair of codes; the
  // previous row thus decides whether this row stands alone, opens, continues or closes a chain.
  const auto row_case = static_cast<FromToCase>(2 * previous_code_ + code + 1);
  switch (row_case) {
    case FromToCase::Constant:
      distribute(ifrom, ito, values, values);
      break;
    case FromToCase::ChainStarts:
      segment_start_ = ifrom;
      start_values_ = values;
      chain_has_one_row_ = true;
      break;
    case FromToCase::ChainEnds:
      // The closing row's FROM is not used: the segment runs from the chain's start to this row's
      // TO. In a continuing chain, too, each row's TO and values become the next segment's start.
      distribute(segment_start_, ito, start_values_, values);
      break;
    case FromToCase::ChainGoesOn:
      distribute(segment_start_, ito, start_values_, values);
      segment_start_ = ito;
      start_values_ = values;
      chain_has_one_row_ = false;
      break;
  }
  previous_code_ = code;
  return row_case;
}

void FromToDistributor::distribute(int start, int end, const Values& from, const Values& to) {
  const int n = end - start;
  if (n < 0) {
    throw stations_not_in_order_stop("SEGMENT FROM STATION " + std::to_string(start) + " TO STATION " +
                                     std::to_string(end));
  }
  for (std::size_t v = 0; v < targets_.size(); ++v) {
    StationTable<double>& table = *targets_[v];
    if (n == 0) {
      // A one-station segment adds the full FROM value once, not two halves.
      table[start] += from[v];
      continue;
    }
    for (int i = start; i <= end; ++i) table[i] += from[v] + (to[v] - from[v]) * (i - start) / n;
    // Example: start 2, end 4, from 10, to 20. The loop adds 10, 15, 20, and the halving leaves 5,
    // 15, 10. A following segment starting at station 4 with 20 adds another 10 there, which
    // restores the full 20.
    table[start] -= 0.5 * from[v];
    table[end] -= 0.5 * to[v];
  }
}

namespace {

ReportedStop restraint_error(std::size_t row, const std::string& problem) {
  return ReportedStop({"ERROR IN SPECIFIED DEFLECTIONS AND SLOPES, ROW " + std::to_string(row + 1) + ":", problem});
}

}  // namespace

void apply_restraint_codes(StationTables& tables, const std::vector<RestraintRow>& rows, int NI) {
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const RestraintRow& row = rows[r];
    const int k = row.STA;
    const bool slope = row.KASE >= 2;
    // A slope row codes both neighbours k-1 and k+1, so its own station must lie in 0 to NI to
    // keep them within -1 to NI+1.
    const int lowest = slope ? 0 : -1;
    const int highest = slope ? NI : NI + 1;
    if (k < lowest || k > highest) {
      throw restraint_error(r, "STATION " + std::to_string(k) + " OUTSIDE THE STATIONS " + std::to_string(lowest) +
                                   " TO " + std::to_string(highest) + " THAT A " +
                                   (slope ? "SLOPE" : "DEFLECTION") + " CAN BE SPECIFIED AT");
    }
    const int row_index = static_cast<int>(r);
    auto set = [&](int station, int code) {
      tables.KODE[station] = code;
      tables.KROW[station] = row_index;
    };
    if (row.KASE == 1) set(k, 2);
    if (row.KASE == 2) set(k - 1, 3), set(k + 1, 5);
    if (row.KASE == 3) set(k - 1, 3), set(k, 4), set(k + 1, 5);
  }
  // A slope row's codes 3 and 5 (and 4) work together; a later row that
  // replaced one of them would leave the other without its partner.
  for (int j = -1; j <= NI + 1; ++j) {
    const int code = tables.KODE[j];
    const int row = tables.KROW[j];
    // Example: a slope row at station 5 writes 3 at 4 and 5 at 6. A later deflection row at 6
    // writes 2 there, so station 4's code 3 finds no 5 two stations on, and the error names the
    // slope row.
    const bool paired = (code == 3 && tables.KODE[j + 2] == 5 && tables.KROW[j + 2] == row) ||
                        (code == 5 && tables.KODE[j - 2] == 3 && tables.KROW[j - 2] == row) ||
                        (code == 4 && tables.KODE[j - 1] == 3 && tables.KROW[j - 1] == row) || code <= 2;
    if (!paired) {
      throw restraint_error(static_cast<std::size_t>(row),
                            "ITS SLOPE CONDITION AT STATION " + std::to_string(rows[row].STA) +
                                " IS OVERLAPPED BY A LATER ROW CLOSER THAN TWO STATIONS");
    }
  }
}

void check_data_beyond_tip(const StationTables& tables, int NI) {
  double sum = 0;
  for (int j : {NI + 1, NI + 2}) sum += tables.EI[j] + tables.T[j] + tables.R[j] + tables.P[j];
  sum += tables.Q[NI + 1] + tables.S[NI + 1];
  if (sum != 0.0) throw ReportedStop({"ERROR -- NON-ZERO TABLE 4 DATA BEYOND END"});
}

namespace {

// Share of a station's tributary length, from H/2 above it to H/2 below it,
// that the table covers: 1 where the pressure continues on both sides, 1/2
// at a station where the table starts or ends (the trapezoidal rule).
double covered_share(double z, double H, double top, double bottom) {
  const double from = z - H / 2, to = z + H / 2;
  if (from >= top && to <= bottom) return 1.0;
  // Example with H = 1 and a table from 0 to 10: station 0 covers -0.5 to 0.5 and gets 0.5,
  // station 3 gets 1, and station 10 gets 0.5.
  return std::clamp((std::min(to, bottom) - std::max(from, top)) / H, 0.0, 1.0);
}

}  // namespace

void apply_pressure_table(StationTables& tables, const Geometry& geometry, const std::vector<PressurePoint>& points) {
  if (points.empty()) return;
  const double H = geometry.H;
  const double top = points.front().EPDEPTH, bottom = points.back().EPDEPTH;
  const long deepest = std::lround(bottom / H);  // halves away from zero
  // Rounding lets the station nearest the deepest depth take its share; the loop never goes past
  // NI+2.
  const int last = static_cast<int>(std::min<long>(deepest, geometry.NI + 2));
  double load = 0;
  for (int j = 0; j <= last; ++j) {
    const double z = j * H;
    for (std::size_t i = 0; i < points.size(); ++i) {
      // This finds the first point at or below the station's depth, taking the points in
      // increasing depth, as top and bottom do.
      if (z > points[i].EPDEPTH) continue;
      if (i == 0) {
        // Above the first tabulated depth the table gives no pressure.
        load = z == points[0].EPDEPTH ? points[0].EPTOTAL : 0.0;
      } else {
        const PressurePoint& a = points[i - 1];
        const PressurePoint& b = points[i];
        load = a.EPTOTAL + (b.EPTOTAL - a.EPTOTAL) * (z - a.EPDEPTH) / (b.EPDEPTH - a.EPDEPTH);
      }
      break;
    }
    // EPTOTAL·H turns a load per length into one per station. Only the last station can lie below
    // the deepest point, by less than H/2. No point then matches, so it reuses the load left from
    // the previous station, scaled by its small share.
    tables.Q[j] += load * H * covered_share(z, H, top, bottom);
  }
}

}  // namespace keldor::engine
