/*
 * Provides the shared frame around each soil family's generator. generate_layer walks a layer's
 * depths in order and asks the generator for soil values, running values and the offset. For each
 * curve it then builds the excavation face and the backfill face through generate_face.
 * generate_face applies the multipliers and the offset, checks the points are finite, prints them
 * and writes them to SOILDATA. Between curves, the excavation-side ultimate resistance is
 * integrated over depth per layer, and deeper layers sum the earlier integrals to set their
 * equivalent top depth.
 */
#include "pycurves/py_generator_frame.h"

#include <cmath>
#include <numeric>
#include <string>

#include "model/run_stop.h"
#include "text/fixed_format.h"
#include "text/single_precision.h"

namespace keldor::engine {
namespace {

std::string depth_text(double depth) {
  const std::string text = format_fixed_point(depth, 14, 3);
  return text.substr(text.find_first_not_of(' '));
}

bool all_finite(const std::array<double, kFacePoints>& values) {
  for (double v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

// One report row: 21 blanks and y and p in fields of width 20.
std::string point_row(const RowFormat& format, double y, double p) {
  std::string row(21, ' ');
  for (double value : {y, p}) {
    if (format.kind == 'F') {
      append_fixed_point(row, value, 20, format.decimals);
    } else {
      append_exponent(row, value, 20, format.decimals, format.kind);
    }
  }
  return row;
}

}  // namespace

// PHI, sixth, CA and the running-mean fields stay 0 here.
CurveSoil strength_soil_values(const PySoilProfile& profile, int layer, double XC, Console& console) {
  CurveSoil soil;
  soil.XC = XC;
  soil.b = profile.width();
  soil.S = profile.strength_at(XC, console);
  soil.gamma = profile.mean_unit_weight(XC);
  soil.E50 = profile.e50_at(XC);
  soil.k = profile.subgrade_modulus_at(layer, XC);
  return soil;
}

FaceDepths face_depths(WallFace face, double XC, double HFREE, bool first_layer, double layer_top, double ZEQTOP) {
  // Example with HFREE 10 and XC 2: the excavation ZGS is 2 and the backfill ZGS is 12. In a
  // deeper layer with top 5 and ZEQTOP 3, XC 6 on the excavation side gives ZEQ 4.
  const double ZGS = face == WallFace::excavation ? XC : HFREE + XC;
  const double ZEQ = first_layer ? ZGS : ZGS - layer_top + ZEQTOP;
  return {ZGS, ZEQ};
}

PyGenerationRun::PyGenerationRun(const PySoilProfile& profile, const PyMultipliers& multipliers,
                                 OffsetInputs offsets, double HFREE, ReportWriter& report, Console& console,
                                 const UnitLabels& units, SoilDataFile& file)
    : profile_(profile),
      multipliers_(multipliers),
      offsets_(offsets),
      HFREE_(HFREE),
      report_(report),
      console_(console),
      units_(units),
      file_(file),
      PUINT_(profile.layers.size(), 0.0),
      ZEQTOP_(profile.layers.size(), 0.0) {}

void PyGenerationRun::generate_layer(const PyCurveGenerator& generator, int layer, const std::vector<double>& XC) {
  const auto L = static_cast<std::size_t>(layer);
  double previous_XC = 0, previous_PU = 0;
  CurveSoil previous_soil;
  for (std::size_t i = 0; i < XC.size(); ++i) {
    CurveSoil soil = generator.soil_values(profile_, layer, XC[i], console_);
    // previous_soil is passed only from the second curve on, so running values restart with each
    // layer.
    generator.running_values(profile_, layer, i == 0 ? nullptr : &previous_soil, soil, report_, console_);
    if (i == 0) {
      PUINT_[L] = 0;
      // FA sums PUINT_ of the layers above, so those layers must already have been generated for
      // FA to include them; layer 0 keeps ZEQTOP 0.
      if (layer > 0) {
        const double FA = std::accumulate(PUINT_.begin(), PUINT_.begin() + layer, 0.0);
        ZEQTOP_[L] = generator.equivalent_top_depth(FA, soil, profile_.layers[L].top);
      }
    }
    const double POFF = generator.offset(soil, offsets_);
    // The heading depth is measured from the top of the wall, as HFREE plus XC.
    file_.write_curve_heading(HFREE_ + XC[i]);
    // Excavation points take indices 1 to 17, and backfill points take 18 to 34.
    const FaceCurve excavation = generate_face(generator, soil, WallFace::excavation, layer, POFF, 1);
    // This is a trapezoid step on the excavation-side PU: XC 1 then 3 with PU 10 then 20 adds 2 ×
    // 15 = 30, times integral_factor.
    if (i > 0) PUINT_[L] += (XC[i] - previous_XC) * (previous_PU + excavation.PU) / 2 * excavation.integral_factor;
    // At the layer's last curve, the generator extends the integral down to the layer bottom.
    if (i + 1 == XC.size()) PUINT_[L] += generator.layer_integral_tail(profile_.layers[L].bottom - XC[i], excavation.PU);
    generate_face(generator, soil, WallFace::backfill, layer, POFF, kFacePoints + 1);
    previous_XC = XC[i];
    previous_PU = excavation.PU;
    previous_soil = soil;
  }
}

FaceCurve PyGenerationRun::generate_face(const PyCurveGenerator& generator, const CurveSoil& soil, WallFace face,
                                         int layer, double POFF, int first_index) {
  const auto L = static_cast<std::size_t>(layer);
  const double D = HFREE_ + soil.XC;
  const double pm = multipliers_.p_multiplier(D);
  const double ym = multipliers_.y_multiplier(D);
  FaceDepths depths = face_depths(face, soil.XC, HFREE_, layer == 0, profile_.layers[L].top, ZEQTOP_[L]);
  depths.face = face;
  depths.p_multiplier = pm;
  if (generator.prints_face_line()) {
    report_.blank(2);
    report_.line(std::string(9, ' ') +
                 (face == WallFace::excavation ? "AT THE EXCAVATION SIDE" : "AT THE BACKFILL SIDE"));
  }
  const FaceCurve raw = generator.face_curve(soil, depths, report_, units_);

  // Output: multiplied points, shifted by the offset (down on the
  // excavation side, up on the backfill side).
  const double shift = face == WallFace::excavation ? -POFF : POFF;
  FaceCurve out = raw;
  for (int k = 0; k < kFacePoints; ++k) {
    out.y[k] = ym * raw.y[k];
    // Rock curves arrive already multiplied, so pm is not applied to them again.
    out.p[k] = (raw.p_multiplied ? raw.p[k] : pm * raw.p[k]) + shift;
  }
  // The check runs after scaling, so a non-finite multiplier or offset also stops the run.
  if (!all_finite(out.y) || !all_finite(out.p)) {
    throw ReportedStop({"ERROR -- THE P-Y CURVE AT DEPTH " + depth_text(D) + " (P-Y LAYER " + std::to_string(layer + 1) +
                            ") CANNOT BE COMPUTED:",
                        "THE SOIL DATA OF THE LAYER GIVE NO FINITE RESISTANCE (CHECK ITS STRENGTH, UNIT WEIGHT, E50 "
                        "AND MODULUS)"});
  }

  // The threshold is the single-precision value of 1e-14, widened to double.
  constexpr double kSmallDeflection = sp(1.0e-14f);
  const RowFormat row_format = generator.row_format();
  for (int k = 0; k < kFacePoints; ++k) {
    report_.line(point_row(row_format, out.y[k], out.p[k]));
    // Each point is written p first, then y, with the generator's record spacing.
    file_.write_point(first_index + k, out.p[k], out.y[k], generator.point_spacing());
    if (k > 0 && raw.small_deflection_modulus && out.y[k] < kSmallDeflection) {
      report_.message("**** WARNING ****" + std::string(29, ' '));
      report_.message("DEFLECTION IS LESS THAN 1.0E-14.  THE PROGRAM");
      report_.message("USED A SOIL MODULUS OF " + format_exponent(*raw.small_deflection_modulus, 12, 4));
    }
  }
  if (generator.prints_multiplier_line()) {
    report_.blank();
    report_.line(std::string(21, ' ') + " P-Multiplier = " + format_exponent(pm, 10, 3) + " Y-Multiplier = " +
                 format_exponent(ym, 10, 3));
  }
  // Returns the raw points; generate_layer reads only PU and integral_factor from them.
  return raw;
}

}  // namespace keldor::engine
