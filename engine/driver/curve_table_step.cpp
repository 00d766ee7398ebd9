/*
 * Fills a block's p-y curve table in one of three ways chosen by KPYOP and NPYSET. With KPYOP 2,
 * curves are generated and read back from the scratch file. Otherwise the user's curve sets are
 * used, or the table stays empty. Each path writes its own section to the plot data, and user sets
 * are read from the data file only here, so this step must run where R14 falls in the block.
 */
#include "driver/curve_table_step.h"

#include <string>
#include <vector>

#include "output/user_data_echo.h"
#include "pycurves/py_curve_set_assembly.h"
#include "pycurves/soil_data_file.h"
#include "text/unit_labels.h"

namespace keldor::engine {

namespace {

// Generated curves (with any user sets ahead of them) through SOILDATA.
void build_generated_curves(ProblemState& state, BlockReader& block, RunContext& run, CurveTable& curves) {
  const ControlRecord& c = state.control;
  if (c.NPYSET > 0) {
    block.read_py_sets();
    write_user_curve_echo(run.report, UnitLabels(c.label_code()), state.py_sets, state.geometry, true);
  }
  generate_py_curves(state, state.SIGVP_excavation, run.report, run.console, run.scratch);
  const std::vector<SoilDataCurve> read =
      read_soil_data(run.scratch, std::max(c.NPYSET, 0), state.geometry.H, run.console);
  // When no curves come back, the report gets a blank line and a line of 20 spaces.
  if (read.empty()) {
    run.report.blank();
    run.report.line(std::string(20, ' '));
  }
  const double H = state.geometry.H;
  for (const SoilDataCurve& curve : read) {
    std::vector<double> per_station(curve.p.size());
    // Each p value is multiplied by H before it enters the table.
    for (std::size_t i = 0; i < curve.p.size(); ++i) per_station[i] = H * curve.p[i];
    // Generated curves are added with flag 1 and user curves with 0.
    curves.add(curve.station, curve.generated ? 1 : 0, curve.y, per_station);
  }
  run.plot.generated_curve_section(c.IUNITS, read, c.NPYSET > 0);
}

}  // namespace

void build_curve_table(ProblemState& state, BlockReader& block, RunContext& run, CurveTable& curves) {
  const ControlRecord& c = state.control;
  curves.clear();
  if (c.KPYOP == 2) {
    build_generated_curves(state, block, run, curves);
  } else if (c.NPYSET > 0 && c.KPYOP <= 1) {
    block.read_py_sets();
    write_user_curve_echo(run.report, UnitLabels(c.label_code()), state.py_sets, state.geometry, false);
    run.plot.user_curve_section(c.IUNITS, state.py_sets);
    build_curves_from_user_sets(curves, state.py_sets, state.geometry);
  } else if (c.KPYOP == 0 && c.NPYSET <= 0) {
    run.plot.empty_curve_section(c.IUNITS);
  }
}

}  // namespace keldor::engine
