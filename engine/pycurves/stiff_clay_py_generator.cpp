/*
 * Builds stiff clay p-y curves for two cases. Below water, the curve rises as a square root,
 * softens after AS Y50 and falls linearly to a residual, and every point is capped by the initial
 * line KZ y. Above water, it follows a quarter-power curve up to 16 Y50 and is flat at PU beyond
 * that. Both generators require E50, and the below-water one also requires k. Before each curve,
 * running_values sets the mean strength CA. Above water it is taken from the profile every time.
 * Below water the profile supplies it only for the first layer, and afterwards a trapezoidal
 * running integral of S over XC is kept across successive curves. Both generators share
 * clay_offset, and the above-water one reuses soft clay's equivalent depth.
 */
#include "pycurves/stiff_clay_py_generator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/run_stop.h"
#include "pycurves/soft_clay_py_generator.h"
#include "text/single_precision.h"

namespace keldor::engine {
namespace {

// The AS table runs from 0 to 5 widths and stays at 0.60 beyond 4; the
// ten-point lookup extends it with that value.
constexpr TenPointTable kRatios{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
// The table is looked up by z/b, so at z/b = 0.5 AS lies between 0.223 and 0.46.
constexpr TenPointTable kAS{sp(0.223f), sp(0.46f), sp(0.55f), sp(0.59f), sp(0.60f),
                            sp(0.60f),  sp(0.60f), sp(0.60f), sp(0.60f), sp(0.60f)};

// Deflections of the clay below the water table, in multiples of AS Y50.
constexpr std::array<double, kFacePoints> kBelowWaterDeflections{
    0, sp(0.5f), 1, sp(1.5f), 2, sp(2.5f), 3, sp(3.5f), 4, sp(4.5f), 5, sp(5.5f), 6, 10, 14, 18, 200};

// Deflections of the clay above the water table, in multiples of Y16 =
// 16 Y50 (the last two are 18 and 20 Y50).
constexpr std::array<double, kFacePoints - 2> kAboveWaterDeflections{
    0,          sp(1.0e-5f), sp(5.0e-5f), sp(1.0e-4f), sp(5.0e-4f), sp(0.001f), sp(0.005f), sp(0.01f),
    sp(0.025f), sp(0.05f),   sp(0.075f),  sp(0.1f),    sp(0.25f),   sp(0.5f),   1};

// Width, strength, mean unit weight, E50 and modulus at XC. Y50 divides the
// curves, so a clay without E50 ends the run.
CurveSoil clay_values(const PySoilProfile& profile, int layer, double XC, Console& console, const char* clay) {
  CurveSoil soil = strength_soil_values(profile, layer, XC, console);
  if (!(soil.E50 > 0)) {
    throw ReportedStop({"ERROR -- THE " + std::string(clay) + " OF P-Y LAYER " + std::to_string(layer + 1) +
                            " HAS NO STRAIN AT 50 PER CENT OF STRENGTH (E50 <= 0);",
                        "ITS P-Y CURVES CANNOT BE GENERATED"});
  }
  return soil;
}

std::string pressure_label(const UnitLabels& units) { return units.F3() + "/" + units.L2() + "**2"; }
std::string unit_weight_label(const UnitLabels& units) { return units.F3() + "/" + units.L2() + "**3"; }

}  // namespace

double stiff_clay_factor_AS(double ratio) { return interpolate_ten_point(kRatios, kAS, ratio); }

StiffClayBelowWaterValues stiff_clay_below_water_values(const CurveSoil& soil, double z) {
  const double b = soil.b, CA = soil.CA;
  StiffClayBelowWaterValues v;
  v.AS = stiff_clay_factor_AS(z / b);
  // Below water Y50 is E50 b, without the 2.5 factor used above water.
  v.Y50 = soil.E50 * b;
  // With CA = S = 1, b = 2, gamma = 0.05 and z = 10: PCT = 4 + 1 + 28.3 = 33.3 and PCD = 22, so PC
  // = 22.
  v.PCT = 2 * CA * b + soil.gamma * b * z + sp(2.83f) * CA * z;
  v.PCD = 11 * soil.S * b;
  v.PC = std::min(v.PCT, v.PCD);
  v.KZ = soil.k * z;
  // At AS = 0.6 this gives about 0.949 - 0.45 - 0.411 = 0.088. The value is carried as the curve's
  // integral_factor.
  v.RES = sp(1.225f) * std::sqrt(v.AS) - sp(0.75f) * v.AS - sp(0.411f);
  return v;
}

FaceCurve stiff_clay_below_water_curve(const CurveSoil& soil, double z) {
  const StiffClayBelowWaterValues v = stiff_clay_below_water_values(soil, z);
  const double PC = v.PC, Y50 = v.Y50, AS = v.AS;
  const double ASY = AS * Y50;
  // The level reached at 6 AS Y50, from which the curve falls linearly.
  const double softened = sp(0.5f) * PC * std::sqrt(6 * AS) - sp(0.411f) * PC;
  FaceCurve curve;
  curve.PU = PC;
  curve.integral_factor = v.RES;
  for (int k = 0; k < kFacePoints; ++k) {
    const double y = kBelowWaterDeflections[static_cast<std::size_t>(k)] * ASY;
    double p = 0;
    if (y <= ASY) {
      p = sp(0.5f) * PC * std::pow(y / Y50, sp(0.5f));
    } else if (y <= 6 * ASY) {
      // At y = 6 AS Y50 the subtracted term is 0.055 * 5^1.25 PC, which is about 0.411 PC, so this
      // branch meets softened continuously.
      p = sp(0.5f) * PC * std::pow(y / Y50, sp(0.5f)) - sp(0.055f) * PC * std::pow((y - ASY) / ASY, sp(1.25f));
    } else if (y <= 18 * ASY) {
      // The slope is 0.0625 PC / Y50. By 18 AS Y50 the drop is 0.0625 * 12 AS PC = 0.75 AS PC,
      // which equals the constant of the last branch.
      p = softened - (sp(0.0625f) / Y50) * PC * (y - 6 * ASY);
    } else {
      p = softened - sp(0.75f) * PC * AS;
    }
    curve.y[k] = y;
    // The first point is held at zero, and each other point is capped by the initial line KZ y.
    curve.p[k] = k == 0 ? 0 : std::min(v.KZ * y, p);
  }
  return curve;
}

CurveSoil StiffClayBelowWaterPyGenerator::soil_values(const PySoilProfile& profile, int layer, double XC,
                                                      Console& console) const {
  CurveSoil soil = clay_values(profile, layer, XC, console, "STIFF CLAY");
  // k must be positive because the initial line KZ y caps the curve.
  if (!(soil.k > 0)) {
    throw ReportedStop({"ERROR -- THE STIFF CLAY OF P-Y LAYER " + std::to_string(layer + 1) +
                            " HAS NO MODULUS OF SUBGRADE REACTION (K <= 0);",
                        "ITS P-Y CURVES CANNOT BE GENERATED"});
  }
  return soil;
}

void StiffClayBelowWaterPyGenerator::running_values(const PySoilProfile& profile, int layer,
                                                    const CurveSoil* previous, CurveSoil& soil, ReportWriter& report,
                                                    Console&) const {
  if (layer == 0) {
    // The first layer takes its mean strength from the profile at XC.
    soil.CA = profile.mean_strength(layer, soil.XC, report);
    return;
  }
  if (previous == nullptr) {
    soil.CA = soil.S;
    return;
  }
  // A trapezoidal running integral of S over depth. With previous XC = 2, S = 1, integral 2 and
  // span 2, a curve at XC = 4 with S = 3 gives integral 6, span 4 and CA = 1.5.
  soil.S_integral = previous->S_integral + (soil.XC - previous->XC) * (previous->S + soil.S) / 2;
  soil.S_span = previous->S_span + (soil.XC - previous->XC);
  // A zero span, such as a repeated depth, falls back to the local strength.
  soil.CA = soil.S_span != 0 ? soil.S_integral / soil.S_span : soil.S;
}

double StiffClayBelowWaterPyGenerator::offset(const CurveSoil& soil, const OffsetInputs& in) const {
  return clay_offset(soil, in);
}

FaceCurve StiffClayBelowWaterPyGenerator::face_curve(const CurveSoil& soil, const FaceDepths& depths,
                                                     ReportWriter& report, const UnitLabels& units) const {
  const std::string length = units.L3();
  const std::string pressure = pressure_label(units);
  report.blank(2);
  report.line("         DEPTH BELOW GS      DIAM        C         CAVG    GAMMA AVG      E50");
  report.line(std::string(15, ' ') + length + std::string(13, ' ') + length + std::string(3, ' ') + pressure + " " +
              pressure + "  " + unit_weight_label(units));
  report.formatted("9X,F10.2,5X,F10.3,1X,D10.2,1X,D10.2,1X,D10.2,D12.4",
                   {depths.ZGS, soil.b, soil.S, soil.CA, soil.gamma, soil.E50});
  // Unlike the other face curves, this one is built at ZGS rather than ZEQ.
  return stiff_clay_below_water_curve(soil, depths.ZGS);
}

StiffClayAboveWaterValues stiff_clay_above_water_values(const CurveSoil& soil, double z) {
  const double b = soil.b, CA = soil.CA;
  StiffClayAboveWaterValues v;
  // The ultimate resistance is the smaller of 9 S b and a wedge term built from the mean strength
  // CA.
  v.PU = std::min(9 * soil.S * b, 3 * CA * b + soil.gamma * b * z + sp(0.5f) * CA * z);
  v.Y50 = sp(2.5f) * soil.E50 * b;
  return v;
}

FaceCurve stiff_clay_above_water_curve(const CurveSoil& soil, double z) {
  const StiffClayAboveWaterValues v = stiff_clay_above_water_values(soil, z);
  const double Y16 = 16 * v.Y50;
  FaceCurve curve;
  curve.PU = v.PU;
  for (int k = 0; k < kFacePoints; ++k) {
    double y = 0;
    if (k < kFacePoints - 2) y = kAboveWaterDeflections[static_cast<std::size_t>(k)] * Y16;
    if (k == kFacePoints - 2) y = 18 * v.Y50;
    if (k == kFacePoints - 1) y = 20 * v.Y50;
    curve.y[k] = y;
    // At y = Y16, 0.5 * 16^0.25 = 1, so the quarter-power curve reaches PU there and stays flat
    // beyond it.
    curve.p[k] = y > Y16 ? v.PU : sp(0.5f) * v.PU * std::pow(y / v.Y50, sp(0.25f));
  }
  return curve;
}

CurveSoil StiffClayAboveWaterPyGenerator::soil_values(const PySoilProfile& profile, int layer, double XC,
                                                      Console& console) const {
  return clay_values(profile, layer, XC, console, "STIFF CLAY");
}

void StiffClayAboveWaterPyGenerator::running_values(const PySoilProfile& profile, int layer, const CurveSoil*,
                                                    CurveSoil& soil, ReportWriter& report, Console&) const {
  // Every curve, in every layer, takes CA from the profile; no running integral is kept.
  soil.CA = profile.mean_strength(layer, soil.XC, report);
}

double StiffClayAboveWaterPyGenerator::equivalent_top_depth(double FA, const CurveSoil& soil,
                                                            double layer_top) const {
  // Without strength the resistance does not grow with depth: the layer
  // keeps its own depth.
  if (!(soil.S > 0)) return layer_top;
  // Uses soft clay's closed form with the local strength S, not CA.
  return soft_clay_equivalent_depth(FA, soil.S, soil.gamma, soil.b);
}

double StiffClayAboveWaterPyGenerator::offset(const CurveSoil& soil, const OffsetInputs& in) const {
  return clay_offset(soil, in);
}

FaceCurve StiffClayAboveWaterPyGenerator::face_curve(const CurveSoil& soil, const FaceDepths& depths,
                                                     ReportWriter& report, const UnitLabels& units) const {
  const std::string length = units.L3();
  const std::string pressure = pressure_label(units);
  report.blank(2);
  report.line("          DEPTH BELOW GS     DIAM        C       CAVG    GAMMA AVG     E50");
  report.line(std::string(16, ' ') + length + std::string(13, ' ') + length + " " + pressure + " " + pressure + " " +
              unit_weight_label(units));
  report.formatted("10X,F10.2,5X,F10.3,3D10.2,D12.4", {depths.ZGS, soil.b, soil.S, soil.CA, soil.gamma, soil.E50});
  report.line(std::string(38, ' ') + "Y" + std::string(19, ' ') + "P");
  report.line(std::string(36, ' ') + length + std::string(13, ' ') + units.force_per_length());
  // The curve is built at ZEQ, while the report prints ZGS.
  return stiff_clay_above_water_curve(soil, depths.ZEQ);
}

}  // namespace keldor::engine
