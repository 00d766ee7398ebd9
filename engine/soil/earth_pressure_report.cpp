/*
 * Formats the earth-pressure report sections from the wall record, the surcharge rows and an
 * earth-pressure column whose coefficients and forces are already computed. Each section opens
 * with a boxed title and continues with fixed-width lines. Those lines are built either by joining
 * strings behind a six-blank indent or by passing Fortran-style layouts to
 * ReportWriter::formatted. Only the surcharge echo produces data: it folds each row into a
 * SingleSurcharge and returns it. The per-sublayer force tables list sublayers 1 to LEXC-1 only,
 * while the soil, overburden and coefficient tables list the whole column.
 */
#include "soil/earth_pressure_report.h"

#include <string>

namespace keldor::engine {
namespace {

const std::string kSixBlanks(6, ' ');

// For force label F and length label L this gives "F/L**2", the pressure unit used by several
// sections.
std::string pressure_label(const UnitLabels& labels) { return labels.F4() + "/" + labels.L2() + "**" + "2"; }
// Unit weight "F/L**3" followed by two blanks that pad the unit text.
std::string unit_weight_label(const UnitLabels& labels) { return labels.F4() + "/" + labels.L2() + "**" + "3  "; }

// Six blanks, the label (which ends in "= "), the value in E10.3 and its unit.
void value_line(ReportWriter& report, const char* label, double value, const std::string& unit) {
  // format_exponent(value, 10, 3) is the E10.3 field, so every value line has the same width
  // before its unit.
  report.line(kSixBlanks + label + format_exponent(value, 10, 3) + unit);
}

}  // namespace

void write_wall_information(ReportWriter& report, const WallRecord& wall, double GAMW, const UnitLabels& labels) {
  report.box("WALL INFORMATION");
  value_line(report, "FREE HEIGHT OF WALL                    = ", wall.HWALL, labels.L3());
  value_line(report, "WIDTH FOR EARTH PRESSURE, WA           = ", wall.WA, labels.L3());
  value_line(report, "WIDTH FOR SOIL RESISTANCE, WP          = ", wall.WP, labels.L3());
  value_line(report, "DEPTH TO THE WATER TABLE AT BACKFILL   = ", wall.DWB, labels.L3());
  value_line(report, "DEPTH TO THE WATER TABLE AT EXCAVATION = ", wall.DWE, labels.L3());
  // GAMW is passed in separately because the wall record does not hold it.
  value_line(report, "UNIT WEIGHT OF WATER                   = ", GAMW, unit_weight_label(labels));
  value_line(report, "SLOPE OF THE BACKFILL (deg.)           = ", wall.BETA, "");
  value_line(report, "MODIFICATION FOR ACTIVE EARTH PRESSURE = ", wall.AMOD, "");
}

SingleSurcharge write_surcharge_information(ReportWriter& report, const SurchargeRecord& record,
                                            const std::vector<SurchargeRow>& rows, const UnitLabels& labels) {
  report.box("SURCHARGE INFORMATION");
  value_line(report, "UNIFORM SURFACE PRESSURE     =", record.QU, pressure_label(labels));
  // With an empty row table, the record's own point, line and strip values are returned unchanged.
  SingleSurcharge surcharge = SingleSurcharge::from_record(record);
  int I = 0;
  for (const SurchargeRow& row : rows) {
    // The row is taken before the lines are written, so each block shows that row's values: two of
    // the three magnitudes print as 0, and a non-strip row shows the strip width left by an
    // earlier row or by the record.
    surcharge.take_row(row);
    // The pre-increment numbers the loadings from 1.
    report.line(kSixBlanks + "SURCHARGE LOADING NO.        = " + format_integer(++I, 10));
    value_line(report, "POINT LOAD                   = ", surcharge.QPOINT, labels.F4());
    value_line(report, "LINE LOAD                    = ", surcharge.QLINE, labels.force_per_length());
    value_line(report, "STRIP LOAD                   = ", surcharge.QSTRIP, pressure_label(labels));
    value_line(report, "WIDTH OF THE STRIP LOAD      = ", surcharge.WSTRIP, labels.L3());
    value_line(report, "HORIZONTAL DISTANCE BETWEEN  = ", surcharge.XSUR, labels.L3());
    report.line(kSixBlanks + "THE WALL AND SURCHARGE         ");
  }
  // The last row decides what is returned. For example, a point row followed by a strip row
  // returns QSTRIP and WSTRIP set and QPOINT 0.
  return surcharge;
}

void write_soil_information(ReportWriter& report, Console& console, const EarthPressureColumn& column, int IUNITS) {
  static const char* const kHeading[] = {
      "                                      TOTAL",
      "                                    TOTAL UNIT",
      "      LAYER THICKNESS COHESION  PHI   WEIGHT   DRAINED  ZTOP",
  };
  static const char* const kEnglishUnits = "       NO.     IN       PSI     DEG     PCI     T OR F    IN";
  static const char* const kSiUnits = "               M        kPa     DEG    kN/M^3   T OR F    M ";
  static const char* const kGenericUnits = "       NO.      L       F/L2    DEG    F/L3     T OR F    L ";

  // The report's unit line follows the block's units (an English line over
  // SI values would mislabel every column).
  report.box("SOIL INFORMATION");
  for (const char* line : kHeading) report.line(line);
  // IUNITS 1 selects English units, 2 selects SI, and any other code selects the generic F/L line.
  report.line(IUNITS == 1 ? kEnglishUnits : IUNITS == 2 ? kSiUnits : kGenericUnits);

  // The console gets the same heading, but a unit line only for codes 1 and 2; generic units leave
  // it out there.
  for (const char* line : kHeading) console.line(line);
  if (IUNITS == 1) console.line(kEnglishUnits);
  if (IUNITS == 2) console.line(kSiUnits);

  // Sublayers are numbered from 1 to NL, matching the numbering of the coefficient and force
  // tables.
  for (int I = 1; I <= column.NL(); ++I) {
    const Sublayer& sub = column.sublayer(I);
    report.formatted("7X,I3,F9.1,F11.1,F6.1,F9.3,5X,A1,F10.2",
                     {std::int64_t{I}, sub.THICK, sub.COH, sub.PHI, sub.GAMMA,
                      std::string_view(sub.DRAINED ? "T" : "F"), sub.ZTOP});
  }
}

void write_layer_change_warnings(ReportWriter& report, const std::vector<SoilLayer>& layers, double HWALL) {
  bool first = true;
  double top = 0;
  // top is advanced after each layer, so it always holds the depth of the current layer's top.
  for (std::size_t l = 0; l < layers.size(); top += layers[l].THICK, ++l) {
    const SoilLayer& layer = layers[l];
    // Depths only grow, so the first layer starting at or below HWALL ends the scan. For example,
    // with HWALL 10 and thicknesses 4 and 6, a third layer starts at 10 and is never checked.
    if (!(top < HWALL - kDepthTolerance)) break;  // the retained soil ends above this layer
    // A bottom unit weight of 0 is a slot left empty, as in the p-y profile.
    const bool weight_changes = layer.VBOT[0] != 0.0 && layer.VBOT[0] != layer.VTOP[0];
    if (!weight_changes && layer.VBOT[1] == layer.VTOP[1] && layer.VBOT[2] == layer.VTOP[2]) continue;
    // The blank line that separates the warnings from the previous output is written once, before
    // the first warning.
    if (first) report.blank();
    first = false;
    // l is zero-based, so the layer number in the message is l + 1.
    report.message("WARNING -- THE EARTH PRESSURE TAKES THE TOP VALUES OF SOIL LAYER " + std::to_string(l + 1) +
                   " THROUGHOUT; SPLIT THE LAYER TO FOLLOW ITS CHANGE WITH DEPTH");
  }
}

void write_overburden_stress(ReportWriter& report, const EarthPressureColumn& column, const UnitLabels& labels) {
  report.box("EFFECTIVE OVERBURDEN STRESS");
  report.blank();
  report.line(kSixBlanks + "          DEPTH                     STRESS       ");
  report.line(std::string(16, ' ') + labels.L3() + std::string(22, ' ') + pressure_label(labels));
  report.blank();
  // Every sublayer is listed here, including those below the excavation level.
  for (const Sublayer& sub : column.sublayers) report.formatted("12X,E10.3,17X,E10.3", {sub.ZTOP, sub.SIGVP});
}

void write_slope_warning(ReportWriter& out) {
  out.message("**** WARNING ******");
  out.message("THE BACKFILL SLOPE ANGLE SHOULD BE LESS THAN THE 'INTERNAL FRICTION ANGLE OF SAND.");
}

void write_pressure_coefficients(ReportWriter& report, const EarthPressureColumn& column) {
  report.box("ACTIVE AND PASSIVE EARTH PRESSURE COEFFICIENT");
  report.line(kSixBlanks + "  LAYER         ACTIVE EARTH     PASSIVE EARTH   ");
  report.line(kSixBlanks + "   NO.          COEFFICIENT      COEFFICIENT     ");
  for (int I = 1; I <= column.NL(); ++I) {
    const Sublayer& sub = column.sublayer(I);
    // KA and KP are read from the column, so compute_pressure_coefficients must run before this
    // table.
    report.formatted("10X,I2,9X,E10.3,8X,E10.3", {std::int64_t{I}, sub.KA, sub.KP});
  }
}

void write_active_pressures(ReportWriter& report, const EarthPressureColumn& column,
                            const EarthPressureForces& forces, const UnitLabels& labels) {
  const std::string P = pressure_label(labels);
  const std::string& L = labels.L3();
  report.box("ACTIVE EARTH PRESSURE OF EACH LAYER");
  report.blank();
  report.line(kSixBlanks + " LAYER    PA1     Z1       PA2     Z2         PA3     Z3" + "        PA4");
  report.line(kSixBlanks + "  NO" + " " + P + "  " + L + "  " + P + "  " + L + "    " + P + "  " + L + "    " + P);
  report.blank();
  // Only sublayers above the excavation level have forces; with LEXC 1 the table has a heading and
  // no rows.
  for (int I = 1; I <= column.LEXC - 1; ++I) {
    const SublayerForces& f = forces.of(I);
    report.formatted("6X,I2,3(1X,F10.2,1X,F6.2),1X,F10.2",
                     {std::int64_t{I}, f.PA1, f.Z1, f.PA2, f.Z2, f.PA3, f.Z3, f.PA4});
  }
}

void write_water_pressures(ReportWriter& report, const EarthPressureColumn& column, const EarthPressureForces& forces) {
  report.box("ACTIVE WATER PRESSURE OF EACH LAYER");
  report.blank();
  report.line(kSixBlanks + " LAYER    PW1     Z1       PW2     Z2                ");
  report.line(kSixBlanks + "  NO             ");
  report.blank();
  for (int I = 1; I <= column.LEXC - 1; ++I) {
    const SublayerForces& f = forces.of(I);
    // Sublayers without water are skipped but keep their own numbers, so the listed numbers can
    // have gaps.
    if (!f.carries_water) continue;
    // PW1 and PW2 are printed negated, and they share the depths Z1 and Z2 with the
    // active-pressure table.
    report.formatted("6X,I2,2(1X,F10.2,1X,F6.2)", {std::int64_t{I}, -f.PW1, f.Z1, -f.PW2, f.Z2});
  }
}

}  // namespace keldor::engine
