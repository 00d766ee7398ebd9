/*
 * Formats a double with a given count of significant digits. RoundToDigits rounds with
 * std::to_chars in scientific form and returns the digits, without trailing zeros, together with
 * the decimal exponent. FormatGeneral then chooses plain or E notation from that exponent and
 * places the point.
 */
#include "text/general_format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace keldor::gui {

namespace {

// Decimal digits (no trailing zeros) and the exponent of the first digit.
struct DecimalDigits {
  std::string digits;
  int exponent = 0;
};

DecimalDigits RoundToDigits(double magnitude, int significant_digits) {
  char buffer[64];
  // The precision counts digits after the point, so one is taken off the significant count for the
  // digit before it.
  auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                              std::chars_format::scientific, significant_digits - 1);
  std::string text(buffer, result.ptr);  // d.ddddde[+-]xx
  DecimalDigits out;
  std::size_t e = text.find('e');
  for (std::size_t i = 0; i < e; ++i) {
    if (text[i] != '.') out.digits += text[i];
  }
  // atoi reads the signed exponent after "e". The loop below drops trailing zeros, so 100 gives
  // the digits "1" with exponent 2.
  out.exponent = std::atoi(text.c_str() + e + 1);
  while (out.digits.size() > 1 && out.digits.back() == '0') out.digits.pop_back();
  return out;
}

}  // namespace

std::string FormatGeneral(double value, int significant_digits) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0) return "0";
  if (significant_digits < 1) significant_digits = 1;
  // The count is clamped to 1..18; 17 significant digits already suffice to round-trip any double.
  if (significant_digits > 18) significant_digits = 18;

  const std::string sign = value < 0 ? "-" : "";
  const DecimalDigits d = RoundToDigits(std::fabs(value), significant_digits);
  const int count = static_cast<int>(d.digits.size());

  // E notation is used when the exponent reaches the digit count or falls below -4. With 6 digits,
  // 1234567 gives "1.23457E6" and 0.00001234 gives "1.234E-5".
  if (d.exponent >= significant_digits || d.exponent < -4) {
    std::string text = sign + d.digits.substr(0, 1);
    if (count > 1) text += "." + d.digits.substr(1);
    return text + "E" + std::to_string(d.exponent);
  }
  if (d.exponent < 0) {
    // 0.0123 has exponent -2, so one zero follows the point: "0.0123".
    return sign + "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
  }
  const int before_point = d.exponent + 1;
  if (count <= before_point) {
    // Whole values get their zeros back: digits "15" with exponent 3 give "1500".
    return sign + d.digits + std::string(static_cast<std::size_t>(before_point - count), '0');
  }
  // Otherwise the point falls inside the digits: "12345" with exponent 1 gives "12.345".
  return sign + d.digits.substr(0, static_cast<std::size_t>(before_point)) + "." +
         d.digits.substr(static_cast<std::size_t>(before_point));
}

}  // namespace keldor::gui
