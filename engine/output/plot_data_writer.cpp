/*
 * Writes one problem block's plot-data sections as text records to the stream it holds by
 * reference. Each section starts with a count record so the reader knows how many rows follow. P-y
 * sections add IUNITS, and each curve carries its own heading and point count. Counts and y-p
 * pairs are written as free-format records; pressure and result rows use fixed layouts.
 */
#include "output/plot_data_writer.h"

#include <cstdint>

#include "text/fixed_format.h"
#include "text/free_format.h"

namespace keldor::engine {

namespace {
constexpr double kZeroSoilPressure = 1.0e-7;
}

void PlotDataWriter::no_pressure_section() { out_ << format_free_record({std::int64_t{0}}) << '\n'; }

void PlotDataWriter::pressure_section(std::vector<PressurePoint>& points, int print_step) {
  // A print_step below 1 is taken as 1, so the loop always advances.
  const std::size_t step = static_cast<std::size_t>(print_step < 1 ? 1 : print_step);
  // This is size/step rounded up, which matches the loop's indices: 10 points with step 3 give 4
  // rows (0, 3, 6, 9).
  const std::size_t printed = (points.size() + step - 1) / step;
  out_ << format_free_record({static_cast<std::int64_t>(printed)}) << '\n';
  for (std::size_t i = 0; i < points.size(); i += step) {
    PressurePoint& p = points[i];
    // This changes the caller's point, not only the value written.
    if (p.EPACT == 0.0) p.EPACT = kZeroSoilPressure;
    // The layout is parsed once and shared by every later call.
    static const FixedLayout kRow("4(2X,E10.3)");
    out_ << kRow.format({p.EPDEPTH, p.EPTOTAL, p.EPACT, p.EPSUR}) << '\n';
  }
}

void PlotDataWriter::empty_curve_section(int iunits) {
  out_ << format_free_record({std::int64_t{iunits}, std::int64_t{0}}) << '\n';
}

void PlotDataWriter::user_curve_section(int iunits, const std::vector<PyCurveSet>& sets) {
  out_ << format_free_record({std::int64_t{iunits}, static_cast<std::int64_t>(sets.size())}) << '\n';
  for (const PyCurveSet& set : sets) {
    out_ << format_free_record({std::int64_t{set.CSTA}, static_cast<std::int64_t>(set.Y.size())}) << '\n';
    for (std::size_t i = 0; i < set.Y.size(); ++i) {
      // Y is scaled by YMULT and P by PMULT; P is indexed over Y's size.
      out_ << format_free_record({set.YMULT * set.Y[i], set.PMULT * set.P[i]}) << '\n';
    }
  }
}

void PlotDataWriter::generated_curve_section(int iunits, const std::vector<SoilDataCurve>& curves,
                                             bool with_user_sets) {
  out_ << format_free_record({std::int64_t{iunits}, static_cast<std::int64_t>(curves.size())}) << '\n';
  for (const SoilDataCurve& curve : curves) {
    const auto points = static_cast<std::int64_t>(curve.y.size());
    if (with_user_sets) {
      out_ << format_free_record({std::int64_t{curve.station}, points}) << '\n';
    } else {
      // Both heading forms carry the point count of the rows the loop below writes.
      out_ << format_fixed("1X,F10.2,1X,I5", {curve.depth, points}) << '\n';
    }
    for (std::size_t i = 0; i < curve.y.size(); ++i) out_ << format_free_record({curve.y[i], curve.p[i]}) << '\n';
  }
}

void PlotDataWriter::results_section(int KPLOT, int iunits, const std::vector<ResultRow>& rows) {
  std::int64_t plotted = 0;
  // This counts the same rows the loop below writes, those with a station of 0 or more, so the
  // count record matches them.
  for (const ResultRow& row : rows) plotted += row.station >= 0 ? 1 : 0;
  out_ << format_free_record({std::int64_t{KPLOT}, plotted, std::int64_t{iunits}}) << '\n';
  for (const ResultRow& row : rows) {
    if (row.station < 0) continue;
    static const FixedLayout kRow("5(1X,E13.4)");
    out_ << kRow.format({row.depth, row.deflection, row.moment, row.shear, row.net_reaction}) << '\n';
  }
}

}  // namespace keldor::engine
