// The report sections of the earth-pressure generation: the echo of the
// wall, surcharge and soil data and the tables of the earth-pressure column.
#pragma once

#include <vector>

#include "model/console.h"
#include "model/problem_state.h"
#include "soil/earth_pressure_column.h"
#include "soil/earth_pressure_forces.h"
#include "soil/surcharge_pressure.h"
#include "text/report_writer.h"
#include "text/unit_labels.h"

namespace keldor::engine {

void write_wall_information(ReportWriter& report, const WallRecord& wall, double GAMW, const UnitLabels& labels);

// Echoes the uniform pressure and the surcharge rows; each row is taken
// into the single surcharge before it is shown. Returns the single
// surcharge as the echo leaves it.
SingleSurcharge write_surcharge_information(ReportWriter& report, const SurchargeRecord& record,
                                            const std::vector<SurchargeRow>& rows, const UnitLabels& labels);

// The sublayer table; its heading goes to the console as well, there with
// the unit line of the unit system.
void write_soil_information(ReportWriter& report, Console& console, const EarthPressureColumn& column, int IUNITS);

// The column takes each layer's top values throughout: a WARNING line for
// each layer above the excavation level (HWALL) whose unit weight, cohesion
// or friction angle at its bottom differs from its top.
void write_layer_change_warnings(ReportWriter& report, const std::vector<SoilLayer>& layers, double HWALL);

void write_overburden_stress(ReportWriter& report, const EarthPressureColumn& column, const UnitLabels& labels);

// The warning for a backfill slope not below a sublayer's friction angle.
void write_slope_warning(ReportWriter& out);

void write_pressure_coefficients(ReportWriter& report, const EarthPressureColumn& column);

void write_active_pressures(ReportWriter& report, const EarthPressureColumn& column,
                            const EarthPressureForces& forces, const UnitLabels& labels);

void write_water_pressures(ReportWriter& report, const EarthPressureColumn& column, const EarthPressureForces& forces);

inline constexpr const char* kNetActivePressureNegative = "Net active pressure is negative.";

}  // namespace keldor::engine
