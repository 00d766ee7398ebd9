/*
 * Turns a block's earth-pressure data into its pressure table. With KOUTPT 2 or more it runs the
 * generation and reads the resulting table back from the scratch file. Otherwise it keeps the
 * user's table and adds the block's surcharges to it. Either way, the print step is set before the
 * table goes to the plot-data file, and the table is then applied to the station tables.
 */
#include "driver/earth_pressure_step.h"

#include "output/user_data_echo.h"
#include "soil/earth_pressure_generation.h"
#include "soil/orbend_file.h"
#include "soil/surcharge_pressure.h"
#include "solver/station_table_builder.h"
#include "text/unit_labels.h"

namespace keldor::engine {

namespace {

constexpr int kEnglishPrintStep = 6;
constexpr int kLongTableForPrintStep = 50;

void add_surcharges_to_user_table(ProblemState& state) {
  for (PressurePoint& p : state.pressure) {
    // EPSUR is recomputed from EPACT each time, so EPTOTAL never piles up surcharge; the surcharge
    // pressure is multiplied by the wall's WA.
    p.EPSUR = state.wall.WA * surcharge_pressure(state.surcharges, state.wall.HWALL, p.EPDEPTH);
    p.EPTOTAL = p.EPACT + p.EPSUR;
  }
}

}  // namespace

void apply_earth_pressure(ProblemState& state, RunContext& run) {
  const UnitLabels units(state.control.label_code());
  if (state.control.KOUTPT >= 2) {
    const GeneratedEarthPressure generated =
        generate_earth_pressure(state, run.report, run.notes_stream, run.console, run.scratch);
    state.SIGVP_excavation = generated.SIGVP_excavation;
    state.pressure = read_orbend_file(run.scratch, state.wall.WA);
    state.PAEXC = state.pressure.empty() ? 0.0 : state.pressure.back().EPTOTAL;
    // Only English-unit tables longer than 50 rows are thinned: 51 rows print every sixth row, 50
    // rows print all.
    const bool long_english_table =
        state.control.IUNITS == 1 && static_cast<int>(state.pressure.size()) > kLongTableForPrintStep;
    state.pressure_print_step = long_english_table ? kEnglishPrintStep : 1;
    write_pressure_rows(run.report, units, state.pressure, state.pressure_print_step);
  } else {
    state.pressure_print_step = 1;
    if (!state.surcharges.empty()) add_surcharges_to_user_table(state);
  }
  run.plot.pressure_section(state.pressure, state.pressure_print_step);
  apply_pressure_table(state.tables, state.geometry, state.pressure);
}

}  // namespace keldor::engine
