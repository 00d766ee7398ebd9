/*
 * Turns plot data into rounded axis ranges and tick marks. RangeOf scans the finite coordinates of
 * every curve, starting from 0, and hands the extremes to RoundedAxisRange. AxisTicks then takes a
 * major step from MajorTickStep and lists the multiples of a fifth of it. SnapQuotient keeps
 * floating-point noise from adding or losing a step wherever a quotient is floored, ceiled or
 * truncated.
 */
#include "results/axis_scale.h"

#include <algorithm>
#include <cmath>

namespace keldor::gui {

namespace {

// Quotients within rounding noise of a whole number count as that number,
// so 2.5 / 0.1 does not round up to 26 steps.
double SnapQuotient(double quotient) {
  const double nearest = std::round(quotient);
  // The tolerance grows with the size of the whole number, so large quotients snap as readily as
  // small ones.
  return std::fabs(quotient - nearest) < 1e-9 * std::max(1.0, std::fabs(nearest)) ? nearest : quotient;
}

template <typename Coordinate>
TAxisRange RangeOf(const std::vector<TLine>& lines, Coordinate coordinate) {
  // With no finite points the range stays (0, 0), which RoundedAxisRange widens to -0.01 .. 0.01.
  double low = 0;
  double high = 0;
  for (const TLine& line : lines) {
    for (const TFloatPoint& point : line.Points) {
      const double value = coordinate(point);
      if (!std::isfinite(value)) continue;  // a run that did not close; drawn as a gap
      low = std::min(low, value);
      high = std::max(high, value);
    }
  }
  return RoundedAxisRange(low, high);
}

}  // namespace

TAxisRange RoundedAxisRange(double data_min, double data_max) {
  double low = std::min(0.0, data_min);
  double high = std::max(0.0, data_max);
  if (low == high) {
    low -= 0.01;
    high += 0.01;
  }
  // For 0 to 2500 the decades are 3.398, giving step 1000; the fraction 0.398 is below log10(3) =
  // 0.477, so the step becomes 100 and the range stays 0 to 2500. For 0 to 37 the fraction 0.568
  // keeps step 10, and the top rounds up to 40.
  const double decades = std::log10(high - low);
  // An infinite extreme makes the logarithm infinite, and the range comes back with step 0.
  if (!std::isfinite(decades)) return {low, high, 0};
  const double whole = std::floor(decades);
  double step = std::pow(10.0, whole);
  if (decades - whole < std::log10(3.0)) step /= 10;
  if (!(step > 0) || !std::isfinite(step)) return {low, high, 0};
  return {step * std::floor(SnapQuotient(low / step)), step * std::ceil(SnapQuotient(high / step)), step};
}

TAxisRange AxisRangeX(const std::vector<TLine>& lines) {
  return RangeOf(lines, [](const TFloatPoint& p) { return p.X; });
}

TAxisRange AxisRangeY(const std::vector<TLine>& lines) {
  return RangeOf(lines, [](const TFloatPoint& p) { return p.Y; });
}

std::vector<TAxisTick> AxisTicks(const TAxisRange& range, int pixel_length, int text_height) {
  std::vector<TAxisTick> ticks;
  if (text_height <= 0) return ticks;
  // This is integer division: 600 pixels with 16-pixel text give 600 / 96 = 6 parts, while under
  // 96 pixels give 0 parts and no ticks.
  const int parts = pixel_length / (6 * text_height);
  // For 0 to 2500 in 6 parts the major step is 200 and the minor step is 40. That gives ticks 0,
  // 40, ... 2480, with majors at 0, 200, ... 2400.
  const double major = MajorTickStep(range.max - range.min, parts);
  if (!(major > 0) || !std::isfinite(major)) return ticks;
  const double minor = major / 5;
  const double first = std::ceil(SnapQuotient(range.min / minor));
  const double last = std::floor(SnapQuotient(range.max / minor));
  if (!(last - first < 10000)) return ticks;  // a range too wide for its own step
  for (double i = first; i <= last; ++i) {
    const double value = i * minor;
    // Every fifth minor index, counted from 0 on either side, is a multiple of the major step.
    const bool is_major = std::fmod(std::fabs(i), 5.0) == 0;
    // Values within rounding noise of zero are stored as exactly 0, so the label is not a tiny
    // number or a negative zero.
    ticks.push_back({std::fabs(value) < minor * 1e-9 ? 0.0 : value, is_major});
  }
  return ticks;
}

double MajorTickStep(double range, int count) {
  if (count <= 0 || !(range > 0)) return 0;
  const double raw = range / count;
  const double g = std::pow(10.0, std::floor(std::log10(raw)));
  // q is the leading digit of raw; snapping stops 2.9999... from truncating to 2. A raw of 416.67
  // gives g = 100, q = 4 and a step of 200.
  const int q = static_cast<int>(std::trunc(SnapQuotient(raw / g)));
  if (q < 2) return g;
  if (q <= 4) return 2 * g;
  if (q <= 8) return 5 * g;
  return 10 * g;
}

}  // namespace keldor::gui
