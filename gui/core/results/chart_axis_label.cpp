/*
 * Formats a chart's tick value according to a number-format pattern. DecimalsOf reads from the
 * pattern how many decimals must appear and how many may appear. FormatAxisLabel uses exponent
 * form when the pattern holds 'E' and fixed form otherwise. Fixed does the rounding and trimming
 * for both forms, and Grouped adds thousands separators when the pattern has a comma. A result
 * that rounds to zero is returned as "0".
 */
#include "results/chart_axis_label.h"

#include <cmath>
#include <charconv>
#include <cstdlib>
#include <string>

namespace keldor::gui {

namespace {

struct TDecimals {
  int least = 0;
  int most = 0;
};

// Digits after the point of the pattern: "0" always shown, "#" when not zero.
TDecimals DecimalsOf(std::string_view format) {
  TDecimals decimals;
  const std::size_t point = format.find('.');
  if (point == std::string_view::npos) return decimals;
  // "#,##0.###" gives least 0 and most 3, and "#.0##" gives least 1 and most 3. The scan stops at
  // the first character other than '0' or '#'.
  for (std::size_t i = point + 1; i < format.size() && (format[i] == '0' || format[i] == '#'); ++i) {
    ++decimals.most;
    if (format[i] == '0') decimals.least = decimals.most;
  }
  return decimals;
}

// `value` rounded to `decimals.most` places, trailing zeros dropped down to `decimals.least`.
std::string Fixed(double value, TDecimals decimals) {
  char buffer[400];
  // The number is printed with exactly `most` decimals, so 2.5 with most 3 gives "2.500", which is
  // trimmed to "2.5" when least is 0.
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals.most);
  std::string text(buffer, written.ptr);
  const std::size_t point = text.find('.');
  if (point == std::string::npos) return text;
  std::size_t keep = text.size();
  while (keep > point + 1 + static_cast<std::size_t>(decimals.least) && text[keep - 1] == '0') --keep;
  if (keep == point + 1) --keep;  // no decimals left: no point either
  return text.substr(0, keep);
}

std::string Grouped(std::string text) {
  // The sign is skipped so that no comma follows it. In "-1234567.5" the integer part ends at 8,
  // and commas go in at 5 and then at 2, giving "-1,234,567.5".
  const std::size_t first = text[0] == '-' ? 1 : 0;
  std::size_t end = text.find('.');
  if (end == std::string::npos) end = text.size();
  for (std::size_t at = end; at > first + 3; at -= 3) text.insert(at - 3, ",");
  return text;
}

std::string Exponent(double value, TDecimals decimals) {
  // The exponent puts the mantissa in [1, 10): 0.00123 gives -3 and 1.23, printed with decimals 1
  // to 3 as "1.23E-3".
  int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
  double mantissa = value / std::pow(10.0, exponent);
  // Rounding may carry into a second digit: 9.9996 -> 10.000 -> 1.000E+1.
  const double places = std::pow(10.0, decimals.most);
  // The test rounds the mantissa the way Fixed will, so the carry is caught before printing.
  if (std::round(std::fabs(mantissa) * places) >= 10 * places) {
    ++exponent;
    mantissa = value / std::pow(10.0, exponent);
  }
  return Fixed(mantissa, decimals) + "E" + (exponent < 0 ? "-" : "") + std::to_string(std::abs(exponent));
}

}  // namespace

std::string FormatAxisLabel(double value, std::string_view format) {
  if (!std::isfinite(value)) return "";
  const std::size_t e = format.find('E');
  // With no 'E', substr keeps the whole pattern.
  const TDecimals decimals = DecimalsOf(format.substr(0, e));
  std::string text;
  if (e != std::string_view::npos) {
    // Zero has no logarithm, so it bypasses Exponent.
    text = value == 0 ? "0" : Exponent(value, decimals);
  } else {
    text = Fixed(value, decimals);
    if (format.find(',') != std::string_view::npos) text = Grouped(text);
  }
  // -0.0004 with three decimals prints "-0.000", which trims to "-0" and is returned as "0".
  if (text.find_first_not_of("-0.,E") == std::string::npos) return "0";  // no "-0" after rounding
  return text;
}

}  // namespace keldor::gui
