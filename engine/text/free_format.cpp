#include "text/free_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "text/rounded_digits.h"

namespace keldor::engine {
namespace {

constexpr int kFreeDigits = 15;

// "%.15g" from the 15 correctly rounded significant digits: positional
// notation for decimal exponents -4 to 14, else d.ddde+XX, trailing zeros
// (and a point left bare) removed.
void append_general(std::string& text, double magnitude) {
  char digits[kFreeDigits];
  const int exponent = significant_digits(magnitude, kFreeDigits, digits) - 1;  // d.ddd x 10^exponent
  int kept = kFreeDigits;
  while (kept > 1 && digits[kept - 1] == '0') --kept;
  if (exponent >= -4 && exponent < kFreeDigits) {
    if (exponent < 0) {
      text.append("0.").append(static_cast<std::size_t>(-exponent - 1), '0').append(digits, static_cast<std::size_t>(kept));
      return;
    }
    const auto whole = static_cast<std::size_t>(exponent + 1);
    text.append(digits, whole);
    if (kept > exponent + 1) text.append(1, '.').append(digits + whole, static_cast<std::size_t>(kept) - whole);
    return;
  }
  text.append(1, digits[0]);
  if (kept > 1) text.append(1, '.').append(digits + 1, static_cast<std::size_t>(kept - 1));
  const int magnitude_of_exponent = std::abs(exponent);
  text.append(exponent < 0 ? "e-" : "e+");
  if (magnitude_of_exponent < 10) text.append(1, '0');
  text.append(std::to_string(magnitude_of_exponent));
}

}  // namespace

std::string format_free_real(double value) {
  if (value == 0.0) return "0.0";
  if (!std::isfinite(value)) {
    char buffer[16];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
  }
  std::string text;
  if (value < 0) text += '-';
  append_general(text, std::fabs(value));
  // Keep a decimal point or exponent so the item reads back as a real.
  if (std::none_of(text.begin(), text.end(), [](char c) { return c == '.' || c == 'e'; })) text += ".0";
  return text;
}

std::string format_free_record(std::initializer_list<FieldValue> values) {
  std::string line;
  for (const FieldValue& value : values) {
    line += ' ';
    if (const auto* n = std::get_if<std::int64_t>(&value)) {
      line += std::to_string(*n);
    } else if (const auto* x = std::get_if<double>(&value)) {
      line += format_free_real(*x);
    } else {
      line += std::get<std::string_view>(value);
    }
  }
  return line;
}

}  // namespace keldor::engine
