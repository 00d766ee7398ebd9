/*
 * Writes the report's section on the p-y soil profile: a boxed title, the X of the excavation-side
 * surface, the layer list with soil types, the effective-unit-weight and strength distributions,
 * any modification factors, and finally the heading for the curve tables. Depths are stored below
 * the excavation level, and each printed X has HFREE added back. write_py_profile_report calls the
 * helpers in a fixed order, and that order is the order of the sections in the report.
 */
#include "pycurves/py_profile_report.h"

#include <string>

#include "pycurves/py_generator_registry.h"
#include "text/fixed_format.h"
#include "text/single_precision.h"

namespace keldor::engine {
namespace {

const std::string kIndent(9, ' ');

void write_layers(ReportWriter& report, const PySoilProfile& profile) {
  report.blank();
  // The count keeps its one column up to nine layers and widens beyond.
  report.line(kIndent + std::to_string(profile.layers.size()) + " LAYER(S) OF SOIL");
  for (std::size_t n = 0; n < profile.layers.size(); ++n) {
    const int KSOIL = profile.layers[n].KSOIL;
    report.blank();
    report.line(kIndent + "LAYER" + format_integer(static_cast<std::int64_t>(n + 1), 3));
    report.line(kIndent + soil_type_line(KSOIL));
    // Any soil type outside 1 to 7 gets an extra line saying it is treated as soft clay. The type
    // line above is written for every layer.
    if (KSOIL < 1 || KSOIL > 7) {
      report.line(kIndent + "(SOIL TYPE " + std::to_string(KSOIL) + " IS NOT KNOWN; IT IS TREATED AS A SOFT CLAY)");
    }
  }
}

void write_distribution_heading(ReportWriter& report, const char* title, std::size_t points) {
  report.blank(2);
  report.line(kIndent + title);
  report.line(std::string(27, ' ') + format_integer(static_cast<std::int64_t>(points), 2) + " POINTS");
  report.blank();
}

void write_weight(ReportWriter& report, const UnitLabels& units, const PySoilProfile& profile, double HFREE) {
  write_distribution_heading(report, "DISTRIBUTION OF EFFECTIVE UNIT WEIGHT WITH DEPTH", profile.weight.size());
  report.line(std::string(21, ' ') + "X," + units.L2() + "   WEIGHT," + units.F3() + "/" + units.L2() + "**3");
  // Each X is printed as a depth from the top. For example, X = 2.5 with HFREE = 10 prints 12.5.
  for (const WeightPoint& point : profile.weight) report.formatted("10X,F15.4,D15.4", {point.X + HFREE, point.gamma});
}

void write_strength(ReportWriter& report, const UnitLabels& units, const PySoilProfile& profile, double HFREE) {
  write_distribution_heading(report, "DISTRIBUTION OF STRENGTH PARAMETERS WITH DEPTH", profile.strength.size());
  report.line(std::string(21, ' ') + "X," + units.L2() + "     S," + units.F3() + "/" + units.L2() +
              "**2      PHI,DEGREES      E50");
  for (const StrengthPoint& point : profile.strength) {
    // PHI is stored in radians. It is turned back to degrees with the same single-precision pi the
    // builder used to convert it, so 30 degrees in gives 30.000 out.
    std::string row = format_fixed("10X,F15.2,2X,D13.4,2X,F13.3", {point.X + HFREE, point.S, point.PHI * 180 / sp(3.1416f)});
    // An E50 at or below 1e-6 means the soil has none, and dashes are printed in its place.
    row += point.E50 <= sp(1.0e-6f) ? "       -----" : format_exponent(point.E50, 15, 4, 'D');
    report.line(row);
  }
}

void write_modifications(ReportWriter& report, const std::vector<PyModification>& modifications) {
  if (modifications.empty()) return;
  report.blank();
  report.line(kIndent + "REDUCTION FACTORS FOR CLOSELY-SPACED WALL ELEMENTS");
  report.line(std::string(40, ' '));
  report.line("       " + std::string("      DEPTH     P-FACTOR     Y-FACTOR        "));
  report.blank();
  for (const PyModification& row : modifications) {
    report.formatted("12X,F7.2,4X,F6.2,6X,F6.2", {row.PMDEPTH, row.PMFAC, row.YMFAC});
  }
}

}  // namespace

void write_py_profile_report(ReportWriter& report, const UnitLabels& units, const PySoilProfile& profile,
                             double HFREE, const std::vector<PyModification>& modifications) {
  report.blank(2);
  report.box("SOIL LAYERS AND STRENGTH DATA");
  report.blank();
  // The builder puts the first p-y layer's top at X = 0, so this line prints HFREE. front() needs
  // at least one layer, and the builder stops the run when there is none.
  report.line(kIndent + "X AT THE SURFACE OF EXCAVATION SIDE     = " + format_fixed_point(profile.layers.front().top + HFREE, 10, 2) +
              units.L3());
  write_layers(report, profile);
  write_weight(report, units, profile, HFREE);
  write_strength(report, units, profile, HFREE);
  write_modifications(report, modifications);
  report.blank(2);
  report.line("        P-Y CURVES DATA");
  report.blank();
}

}  // namespace keldor::engine
