/*
 * Computes each sublayer's active and passive earth-pressure coefficients from its friction angle
 * and the backfill slope. The passive coefficient is always tan²(45+PHI/2). The active coefficient
 * uses the sloping-backfill formula only when the slope is nonzero and smaller in magnitude than
 * PHI; otherwise it is tan²(45−PHI/2). compute_pressure_coefficients stores the values in the
 * column and returns the sublayers that need a slope warning.
 */
#include "soil/pressure_coefficients.h"

#include <cmath>

#include "model/run_stop.h"
#include "text/fixed_format.h"
#include "text/single_precision.h"

namespace keldor::engine {
namespace {

// Slopes of either sign count: with PHI 30, a BETA of −30 is too steep.
bool slope_too_steep(double PHI, double BETA) { return BETA != 0 && std::fabs(BETA) >= PHI; }

}  // namespace

// Divides by the number of degrees per radian, held as a single-precision value.
double radians(double degrees) { return degrees / sp(57.2958f); }

ActiveCoefficient active_coefficient(double PHI, double BETA) {
  const double SQKA = std::tan(radians(45 - PHI / 2));
  // When the slope is outside this range, the level-ground value is used; for example, PHI 30
  // gives SQKA ≈ 0.577 and KA ≈ 0.333.
  if (std::fabs(BETA) > 0 && std::fabs(BETA) < PHI) {
    const double CB = std::cos(radians(BETA));
    const double CP = std::cos(radians(PHI));
    // cos PHI < cos BETA here for friction angles below 90 degrees.
    const double RT = std::sqrt(std::fmax(0.0, CB * CB - CP * CP));
    // When BETA is 0, CB is 1 and RT is sin PHI, so this reduces to (1−sin PHI)/(1+sin PHI), the
    // level-ground value.
    const double KA = CB * (CB - RT) / (CB + RT);
    return {KA, std::sqrt(KA)};
  }
  return {SQKA * SQKA, SQKA};
}

std::vector<int> compute_pressure_coefficients(EarthPressureColumn& column, double BETA, double HWALL) {
  // The negated test also stops a NaN slope.
  if (!(std::fabs(BETA) < 90)) {
    throw ReportedStop({"THE SLOPE OF THE BACKFILL MUST LIE BETWEEN -90 AND 90 DEGREES",
                        "(SLOPE =" + format_exponent(BETA, 10, 3) + ")"});
  }
  std::vector<int> warned;
  for (int I = 1; I <= column.NL(); ++I) {
    Sublayer& sub = column.sublayer(I);
    const ActiveCoefficient active = active_coefficient(sub.PHI, BETA);
    sub.KA = active.KA;
    sub.SQKA = active.SQKA;
    sub.SQKP = std::tan(radians(45 + sub.PHI / 2));
    sub.KP = sub.SQKP * sub.SQKP;
    // A steep slope is reported only for sublayers whose top lies above HWALL.
    if (slope_too_steep(sub.PHI, BETA) && sub.ZTOP < HWALL) warned.push_back(I);
  }
  return warned;
}

}  // namespace keldor::engine
