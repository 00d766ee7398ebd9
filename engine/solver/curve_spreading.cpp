/*
 * Builds the working load and spring tables for one solution. It copies the station tables Q and
 * S, then adds the secant lines of the Q-W curves read at the current deflections. The curve table
 * is walked once, tracking where the open chain starts and the previous continuation code.
 * Spreader accumulates the lines into Qwork and Swork and records whether any deflection fell off
 * its curve.
 */
#include "solver/curve_spreading.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "model/run_stop.h"

namespace keldor::engine {
namespace {

class Spreader {
 public:
  Spreader(const StationTable<double>& Y, StationTable<double>& Qwork, StationTable<double>& Swork)
      : Y_(Y), Qwork_(Qwork), Swork_(Swork) {}

  int NOFF() const { return NOFF_; }

  // The whole line of one curve at its station.
  void add_single(const QwCurve& curve, int station) { add(station, line(curve, station), 1.0); }

  // The segment between curve `start` and curve `end`, over stations first
  // to last; the interpolation runs over the full segment.
  void add_segment(const QwCurve& start, const QwCurve& end, int first, int last) {
    // The caller only passes segments whose end station is past the start station. For example,
    // stations 4 and 8 give 0.25 per station.
    const double per_station = 1 / (static_cast<double>(end.CSTA) - start.CSTA);
    for (int j = first; j <= last; ++j) {
      const SecantLine top = line(start, j);
      const SecantLine bottom = line(end, j);
      // At station 6 of a 4-to-8 segment, fraction is 0.5, so the two curves' lines are mixed half
      // and half.
      const double fraction = (j - static_cast<double>(start.CSTA)) * per_station;
      const SecantLine mixed{top.SSEG + (bottom.SSEG - top.SSEG) * fraction,
                             top.QSEG + (bottom.QSEG - top.QSEG) * fraction};
      // End stations get weight 0.5 and inner stations weight 1. The next segment, say from 8 to
      // 12, adds the other half at station 8.
      const double share = (j == first ? 0.5 : 0.0) + (j == last ? 0.5 : 0.0);
      add(j, mixed, 1.0 - share);
    }
  }

 private:
  SecantLine line(const QwCurve& curve, int station) {
    const SecantLine found = QW(curve, Y_[station]);
    // Once set, NOFF stays 1 for the rest of the spreading.
    if (found.off_curve) NOFF_ = 1;
    return found;
  }
  void add(int station, const SecantLine& soil, double weight) {
    Qwork_[station] += weight * soil.QSEG;
    Swork_[station] += weight * soil.SSEG;
  }

  const StationTable<double>& Y_;
  StationTable<double>& Qwork_;
  StationTable<double>& Swork_;
  int NOFF_ = 0;
};

}  // namespace

int spread_curves(const CurveTable& curves, const Geometry& geometry, const StationTables& tables,
                  const StationTable<double>& Y, StationTable<double>& Qwork, StationTable<double>& Swork) {
  const int NI = geometry.NI;
  // The end pointer is one past NI + 1, so stations −1 to NI + 1 are all copied.
  std::copy(&tables.Q[-1], &tables.Q[NI + 1] + 1, &Qwork[-1]);
  std::copy(&tables.S[-1], &tables.S[NI + 1] + 1, &Swork[-1]);

  Spreader spreader(Y, Qwork, Swork);
  const std::vector<QwCurve>& table = curves.curves();
  int previous_code = 0;
  std::size_t start = 0;
  for (std::size_t c = 0; c < table.size(); ++c) {
    const QwCurve& curve = table[c];
    // A previous code of 0 means no chain is open, so this curve starts a new one.
    if (previous_code == 0) {
      start = c;
      // The chain's first curve adds nothing alone; it is used with the next curve.
      if (curve.KCONTC == 1) {  // a chain starts here
        previous_code = 1;
        continue;
      }
    }
    const int a = table[start].CSTA;
    const int b = curve.CSTA;
    const std::int64_t n = static_cast<std::int64_t>(b) - a;
    // A curve that is its own start gives n = 0, so only a later curve at a lower station reaches
    // this stop.
    if (n < 0)
      throw stations_not_in_order_stop("p-y curve " + std::to_string(c + 1) + " at station " + std::to_string(b) +
                                       " follows curve " + std::to_string(start + 1) + " at station " +
                                       std::to_string(a));
    if (n == 0) {
      if (c != start) continue;  // a second curve at the chain's station
      // A lone curve acts only if its station lies from 0 to NI.
      if (a >= 0 && a <= NI) spreader.add_single(curve, a);
    } else if (a < NI && b > 0) {
      spreader.add_segment(table[start], curve, std::max(a, 0), std::min(b, NI));
    }
    // A curve coded 1 becomes the start of the next segment; code 0 closes the chain, so the next
    // curve starts afresh.
    if (curve.KCONTC == 1) start = c;
    previous_code = curve.KCONTC;
  }
  return spreader.NOFF();
}

}  // namespace keldor::engine
