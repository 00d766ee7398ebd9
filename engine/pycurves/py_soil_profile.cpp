/*
 * Answers the p-y generators' queries against the profile's piecewise-linear weight and strength
 * distributions. For a strength field, bracket first finds where X falls: inside a segment, on a
 * point, on a layer boundary (two consecutive points at the same X) or past the last point.
 * value_in, mean_across_boundary or point_strength then reads or interpolates the value. A pointer
 * to member picks the field, so one routine serves PHI, E50 and sixth. Below the profile,
 * strength, friction angle and unit weight stop the run, while E50 and sixth return the last
 * point's value.
 */
#include "pycurves/py_soil_profile.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "model/run_stop.h"
#include "text/fixed_format.h"
#include "text/single_precision.h"

namespace keldor::engine {
namespace {

constexpr double kNegligibleValue = sp(1.0e-20f);

// Where a depth falls in the strength distribution.
struct StrengthBracket {
  enum Kind { interpolate, exact, boundary, beyond } kind = beyond;
  std::size_t k = 0;  // first point from the second on with X <= X(k)
};

// Example with points at X 0, 2, 2, 5 (two layers). X = 1 gives interpolate with k = 1, and X = 2
// gives boundary with k = 1. X = 5 gives exact with k = 3, and X = 6 gives beyond. An X at or
// above the first point is handled from k = 1 on, and a one-point list is always beyond.
StrengthBracket bracket(const std::vector<StrengthPoint>& points, double X) {
  for (std::size_t k = 1; k < points.size(); ++k) {
    if (X > points[k].X) continue;
    if (X == points[k].X) {
      const bool at_boundary = k + 1 < points.size() && points[k + 1].X == points[k].X;
      return {at_boundary ? StrengthBracket::boundary : StrengthBracket::exact, k};
    }
    return {StrengthBracket::interpolate, k};
  }
  return {};
}

double linear(double x0, double v0, double x1, double v1, double x) {
  // A segment of zero length returns the upper value instead of dividing by zero.
  if (x1 == x0) return v1;
  return v0 + (v1 - v0) * (x - x0) / (x1 - x0);
}

double value_in(const std::vector<StrengthPoint>& points, const StrengthBracket& at, double X,
                double StrengthPoint::*field) {
  const StrengthPoint& lower = points[at.k - 1];
  const StrengthPoint& upper = points[at.k];
  if (at.kind == StrengthBracket::interpolate) return linear(lower.X, lower.*field, upper.X, upper.*field, X);
  return upper.*field;
}

// At a layer boundary: the mean of the values on both sides, or the one
// side's value when the other is nil.
double mean_across_boundary(double above, double below) {
  // A side below 1e-20 counts as nil, and negative values count as nil too. For example, 0 above
  // and 0.6 below give 0.6, but 0.5 and 0.3 give 0.4.
  if (above < kNegligibleValue) return below;
  if (below < kNegligibleValue) return above;
  return (above + below) / 2;
}

double averaged_value(const std::vector<StrengthPoint>& points, double X, double StrengthPoint::*field) {
  if (points.empty()) throw std::logic_error("empty p-y strength distribution");
  const StrengthBracket at = bracket(points, X);
  switch (at.kind) {
    case StrengthBracket::beyond:
      return points.back().*field;
    case StrengthBracket::boundary:
      return mean_across_boundary(points[at.k].*field, points[at.k + 1].*field);
    default:
      return value_in(points, at, X, field);
  }
}

// Strength inside the distribution; at a boundary the value just below it,
// unless that is nil.
double point_strength(const std::vector<StrengthPoint>& points, const StrengthBracket& at, double X) {
  if (at.kind == StrengthBracket::boundary) {
    const double below = points[at.k + 1].S;
    // points[k] is the bottom of the layer above and points[k+1] is the top of the layer below.
    // For example, a nil clay strength below a boundary leaves the upper layer's S in force.
    return below < kNegligibleValue ? points[at.k].S : below;
  }
  return value_in(points, at, X, &StrengthPoint::S);
}

void warn_beyond_profile(Console& console, double X, const char* extent_text, const char* curve_text) {
  console.line("**** WARNING ****");
  console.line("THE VALUE OF X =" + format_exponent(X, 9, 1, 'D') + extent_text);
  console.line(curve_text);
}

}  // namespace

double PySoilProfile::strength_at(double X, Console& console) const {
  const StrengthBracket at = bracket(strength, X);
  if (at.kind == StrengthBracket::beyond) {
    warn_beyond_profile(console, X, "IS BEYOND THE EXTENT OF", "THE INPUT STRENGTH CURVE");
    throw SoilStop("1", "THE STRENGTH IS NEEDED AT X =" + format_exponent(X, 10, 3) +
                            " BELOW THE EXCAVATION, BEYOND THE STRENGTH DISTRIBUTION OF THE SOIL LAYERS");
  }
  return point_strength(strength, at, X);
}

double PySoilProfile::mean_strength(int layer, double X, ReportWriter& report) const {
  // The builder pushes exactly two strength points per p-y layer, in layer order. So layer n's top
  // and bottom sit at 2n and 2n+1.
  const std::size_t top_index = 2 * static_cast<std::size_t>(layer);
  if (top_index + 1 >= strength.size()) throw std::logic_error("p-y layer outside the strength distribution");
  const StrengthPoint& top = strength[top_index];
  const StrengthPoint& bottom = strength[top_index + 1];
  // At the layer top: the point strength there (the top lies inside the
  // distribution, so no warning can arise).
  if (std::fabs(X - top.X) <= sp(1.0e-5f)) return point_strength(strength, bracket(strength, X), X);
  // Below the profile the run goes on: only a warning is written, and the layer's line is
  // extrapolated.
  if (X > strength.back().X) {
    report.message("**** WARNING ****");
    report.message("THE VALUE OF X =" + format_exponent(X, 9, 2) + "IS BEYOND THE EXTENT OF THE");
    report.message("INPUT CURVE FOR STRENGTH");
  }
  const double S = linear(top.X, top.S, bottom.X, bottom.S, X);
  // Example: S is 1.0 at the top X = 0 and 2.0 at the bottom X = 4. At X = 2 the line gives 1.5,
  // and the mean is (1.0 + 1.5) / 2 = 1.25.
  return (top.S + S) / 2;
}

double PySoilProfile::friction_angle_at(double X, Console& console) const {
  if (strength.empty() || X > strength.back().X) {
    warn_beyond_profile(console, X, " IS BEYOND THE EXTENT OF", "THE INPUT PHI CURVE");
    throw SoilStop("", "THE FRICTION ANGLE IS NEEDED AT X =" + format_exponent(X, 10, 3) +
                           " BELOW THE EXCAVATION, BEYOND THE DISTRIBUTION OF THE SOIL LAYERS");
  }
  return averaged_value(strength, X, &StrengthPoint::PHI);
}

double PySoilProfile::e50_at(double X) const { return averaged_value(strength, X, &StrengthPoint::E50); }

double PySoilProfile::sixth_at(double X) const { return averaged_value(strength, X, &StrengthPoint::sixth); }

double PySoilProfile::mean_unit_weight(double X) const {
  if (weight.empty()) throw std::logic_error("empty p-y weight distribution");
  constexpr double kTiny = sp(1.0e-6f);
  const double z = X;
  // The mean is divided by z, so near the excavation level it returns the first positive weight
  // instead. If no weight is positive, it returns the last point's weight.
  if (z < kTiny) {
    for (const WeightPoint& point : weight) {
      if (point.gamma > 0) return point.gamma;
    }
    return weight.back().gamma;
  }
  if (X > weight.back().X) {
    throw SoilStop("4", "THE MEAN UNIT WEIGHT IS NEEDED AT X =" + format_exponent(X, 10, 3) +
                            " BELOW THE EXCAVATION, BEYOND THE WEIGHT DISTRIBUTION OF THE SOIL LAYERS");
  }
  double mean = 0;
  // Trapezoids are weighted by their share of the depth. Example: points (0,100), (2,100), (2,50),
  // (6,50) and X = 4. The first segment adds 2/4·100 = 50, the zero-length boundary segment adds
  // 0, and the partial segment adds 2/4·(50+50)/2 = 25, so the mean is 75.
  for (std::size_t k = 1; k < weight.size(); ++k) {
    const WeightPoint& lower = weight[k - 1];
    const WeightPoint& upper = weight[k];
    if (X >= upper.X) {
      mean += (upper.X - lower.X) / z * (upper.gamma + lower.gamma) / 2;
      continue;
    }
    // A piece shorter than 1e-6 below the last whole segment adds nothing.
    if (X - lower.X >= kTiny) {
      const double gamma_at_X = linear(lower.X, lower.gamma, upper.X, upper.gamma, X);
      mean += (X - lower.X) / z * (gamma_at_X + lower.gamma) / 2;
    }
    break;
  }
  return mean;
}

// ratios must increase. Example with the sand ratios: ratio 1.2 first falls below ratios[3] = 1.5,
// so it is interpolated between 1 and 1.5. A ratio of 5 or more uses the segment from 5 to 6,
// extended. A ratio below 0 is extrapolated along the first segment.
double interpolate_ten_point(const TenPointTable& ratios, const TenPointTable& values, double ratio) {
  std::size_t upper = 9;
  for (std::size_t k = 1; k <= 8; ++k) {
    if (ratios[k] > ratio) {
      upper = k;
      break;
    }
  }
  return linear(ratios[upper - 1], values[upper - 1], ratios[upper], values[upper], ratio);
}

double PySoilProfile::subgrade_modulus_at(int layer, double X) const {
  const PyLayer& l = layers.at(static_cast<std::size_t>(layer));
  // Out-of-range indices throw from at(). X is not limited to the layer.
  return l.subgrade_modulus + l.subgrade_modulus_gradient * (X - l.top);
}

}  // namespace keldor::engine
