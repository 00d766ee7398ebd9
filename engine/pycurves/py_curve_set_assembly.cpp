/*
 * Runs the p-y generation of one block in a fixed order. It first validates the wall widths and
 * the modification table, then builds the soil profile and curve depths and reports the profile.
 * It then writes SOILDATA: a total count, the user sets and the generated curves layer by layer.
 * The count is written first and must equal what follows, so it is computed from the same layer
 * ranges the generation loop walks.
 */
#include "pycurves/py_curve_set_assembly.h"

#include <string>
#include <vector>

#include "model/run_stop.h"
#include "pycurves/py_generator_frame.h"
#include "pycurves/py_generator_registry.h"
#include "pycurves/py_multipliers.h"
#include "pycurves/py_profile_builder.h"
#include "pycurves/py_profile_report.h"
#include "pycurves/soil_data_file.h"
#include "text/fixed_format.h"
#include "text/unit_labels.h"

namespace keldor::engine {
namespace {

// Formats the value in fixed point with 4 decimals and drops the leading blanks, for use inside a
// message.
std::string value_text(double value) {
  const std::string text = format_fixed_point(value, 16, 4);
  return text.substr(text.find_first_not_of(' '));
}

// The widths divide the resistance formulas and form the p-multiplier of
// closely spaced walls.
void check_wall_widths(const WallRecord& wall, bool has_modification_table) {
  // The test is written as !(x > 0) so that zero, negatives and NaN all stop the run.
  if (!(wall.WP > 0)) {
    throw ReportedStop({"ERROR -- THE WIDTH OF THE WALL FOR SOIL RESISTANCE (WP = " + value_text(wall.WP) +
                        ") MUST BE POSITIVE TO GENERATE P-Y CURVES"});
  }
  // WA is checked only when there is no table, because PyMultipliers then derives the p-multiplier
  // from WA/WP.
  if (!has_modification_table && !(wall.WA > 0)) {
    throw ReportedStop({"ERROR -- THE WIDTH OF THE WALL FOR EARTH PRESSURE (WA = " + value_text(wall.WA) +
                            ") MUST BE POSITIVE:",
                        "IT SETS THE P-MULTIPLIER OF THE GENERATED P-Y CURVES"});
  }
}

void check_modification_order(const std::vector<PyModification>& table) {
  // Depths must not decrease; equal depths are allowed and table_factor reads them as a step. Row
  // numbers in the message are 1-based.
  for (std::size_t i = 1; i < table.size(); ++i) {
    if (table[i].PMDEPTH < table[i - 1].PMDEPTH) {
      throw stations_not_in_order_stop("P-Y MODIFICATION ROW " + std::to_string(i + 1) + " AT DEPTH " +
                                       value_text(table[i].PMDEPTH) + " LIES ABOVE THE ROW BEFORE IT");
    }
  }
}

}  // namespace

int generate_py_curves(ProblemState& state, double SIGVP_LEXC, ReportWriter& report, Console& console,
                       const ScratchPlace& scratch) {
  console.line(" READ SOIL DATA....");
  // HFREE is set here, before the profile, the report and the multipliers read it.
  state.geometry.HFREE = state.wall.HWALL;
  const double HFREE = state.geometry.HFREE;
  const WallRecord& wall = state.wall;
  check_wall_widths(wall, !state.py_modifications.empty());
  check_modification_order(state.py_modifications);

  const PySoilProfile profile = build_py_soil_profile(state);
  const std::vector<double> depths = py_curve_depths(profile, state.geometry.H);
  const std::vector<LayerCurves> layer_curves = assign_curves_to_layers(profile, depths);

  const UnitLabels units(state.control.label_code());
  write_py_profile_report(report, units, profile, HFREE, state.py_modifications);

  SoilDataFile file(scratch);
  int curves = static_cast<int>(state.py_sets.size());
  // Each layer adds last - first curves: 2 user sets and two ranges of 5 give 12.
  for (const LayerCurves& range : layer_curves) curves += range.last - range.first;
  file.write_count(curves);
  for (const PyCurveSet& set : state.py_sets) file.write_user_set(set);

  // The multipliers hold a reference to state.py_modifications, which must outlive run.
  const PyMultipliers multipliers(state.py_modifications, wall.WA, wall.WP, HFREE);
  const OffsetInputs offsets{SIGVP_LEXC, state.PAEXC, py_width_ratio(wall.WA, wall.WP)};
  PyGenerationRun run(profile, multipliers, offsets, HFREE, report, console, units, file);
  for (const LayerCurves& range : layer_curves) {
    // This layer's depths [first, last), in the order they are generated.
    const std::vector<double> XC(depths.begin() + range.first, depths.begin() + range.last);
    run.generate_layer(py_generator_for(profile.layers[static_cast<std::size_t>(range.layer)].KSOIL),
                       range.layer, XC);
  }
  file.close();
  return curves;
}

}  // namespace keldor::engine
