/*
 * Runs the earth-pressure step in a fixed order. It reports the wall and surcharge data, builds
 * the column, and stops on overflow or a missing excavation sublayer. It then computes overburden,
 * coefficients and forces, samples the distribution, optionally redistributes it, and writes the
 * point file. Each stage writes its report section before the next one reads the column. The
 * result is the points plus the vertical stress at the excavation level.
 */
#include "soil/earth_pressure_generation.h"

#include <string>
#include <utility>

#include "model/run_stop.h"
#include "soil/earth_pressure_column.h"
#include "soil/earth_pressure_distribution.h"
#include "soil/earth_pressure_forces.h"
#include "soil/earth_pressure_report.h"
#include "soil/orbend_file.h"
#include "soil/pressure_coefficients.h"
#include "text/unit_labels.h"

namespace keldor::engine {
namespace {

void require_room_for_points(const EarthPressureColumn& column, double H) {
  const double count = distribution_point_count(column, H);
  // The count is checked as a double before sampling, so an oversized distribution is refused
  // before any point is built.
  if (count > kMaxPressurePoints) {
    // A tiny increment length asks for more points than an integer holds.
    const std::string needed = count < 1e9 ? std::to_string(static_cast<long long>(count)) : "OVER 1000000000";
    throw storage_stop("EARTH-PRESSURE DISTRIBUTION NEEDS " + needed + " POINTS, AT MOST " +
                       std::to_string(kMaxPressurePoints));
  }
}

}  // namespace

GeneratedEarthPressure generate_earth_pressure(const ProblemState& state, ReportWriter& report,
                                               std::ostream& run_notes, Console& console,
                                               const ScratchPlace& scratch) {
  // The debug file is emptied at the start of every run.
  create_empty_file(scratch, kDebugFileName);
  const WallRecord& wall = state.wall;
  const UnitLabels labels(state.control.label_code());

  write_wall_information(report, wall, unit_weight_of_water(state.control.IUNITS), labels);
  const SingleSurcharge surcharge = write_surcharge_information(report, state.surcharge, state.surcharges, labels);

  EarthPressureColumn column = build_earth_pressure_column(state);
  write_soil_information(report, console, column, state.control.IUNITS);
  // Soil tables and warnings are written before the overflow and level checks, so the report shows
  // the column that failed.
  write_layer_change_warnings(report, state.layers, wall.HWALL);
  if (column.overflow) {
    throw SoilStop("2", "THE SOIL LAYERS NEED MORE SUBLAYERS THAN THE EARTH PRESSURE COLUMN HOLDS (" +
                            std::to_string(kMaxSublayers) + ")");
  }
  // Without a sublayer starting at the excavation level there are no retained sublayers, and the
  // final return would ask for sublayer 0.
  if (column.LEXC == 0) {
    throw SoilStop("1", "NO SUBLAYER OF THE EARTH PRESSURE COLUMN STARTS AT THE EXCAVATION LEVEL (THE SOIL LAYERS "
                        "MAY END ABOVE IT)");
  }

  compute_overburden(column, wall.DWB, state.surcharge.QU);
  write_overburden_stress(report, column, labels);

  ReportWriter notes(run_notes);
  // For each entry the coefficient step returns, one slope warning goes to the run notes and one
  // to the report. This step runs before the forces, which read KA and SQKA.
  for ([[maybe_unused]] int I : compute_pressure_coefficients(column, wall.BETA, wall.HWALL)) {
    write_slope_warning(notes);
    write_slope_warning(report);
  }
  write_pressure_coefficients(report, column);

  const EarthPressureForces forces = compute_earth_pressure_forces(column, surcharge, wall);
  write_active_pressures(report, column, forces, labels);
  if (forces.water_box) write_water_pressures(report, column, forces);
  // A net push below 1e-5 only produces a warning; the run continues.
  if (forces.net_force_negative()) {
    console.line(kNetActivePressureNegative);
    report.message(kNetActivePressureNegative);
  }

  const double H = state.geometry.H;
  require_room_for_points(column, H);
  EarthPressureDistribution distribution = triangular_distribution(column, forces, wall, state.surcharges, H);
  // KOUTPT 3 selects the trapezoidal redistribution.
  if (state.control.KOUTPT == 3) {
    redistribute_as_trapezoid(distribution, state.NSPR, state.XANCH1, state.XANCH2);
  }
  write_orbend_file(scratch, distribution.points);
  // The top stress of sublayer LEXC is the vertical stress at the excavation level.
  return {std::move(distribution.points), column.sublayer(column.LEXC).SIGVP};
}

}  // namespace keldor::engine
