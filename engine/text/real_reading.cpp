/*
 * Reads a real item in two tries: a hand parse of plain decimal text into an integer mantissa and
 * a power of ten, answered by exact_decimal when both are exact doubles, and otherwise
 * std::from_chars on the text with D or d turned into E. Anything the first try declines,
 * including valid text it does not handle, goes on to the second.
 */
#include "text/real_reading.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "text/exact_powers.h"

namespace keldor::engine {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// [-]digits[.digits][(E|e|D|d)[+|-]digits] whose digits make an exact
// decimal (below). Nothing for any other text (which the general
// conversion then reads or rejects).
std::optional<double> read_simple_decimal(std::string_view text) {
  const char* p = text.data();
  const char* end = p + text.size();
  const bool negative = p != end && *p == '-';
  if (negative) ++p;
  std::uint64_t mantissa = 0;
  int digits = 0;        // significant digits in the mantissa (leading zeros not counted)
  int any_digits = 0;    // mantissa digits of any kind
  int scale = 0;         // power of ten of the mantissa's last digit
  bool after_point = false;
  for (; p != end; ++p) {
    if (*p == '.' && !after_point) {
      after_point = true;
      continue;
    }
    if (!is_digit(*p)) break;
    ++any_digits;
    // Leading zeros stay out of the mantissa but still move the scale after the point: "0.05"
    // gives mantissa 5, scale -2.
    if (mantissa == 0 && *p == '0') {
      if (after_point) --scale;
      continue;
    }
    // Nineteen digits always fit in 64 bits, since 10^19 is below 2^64; a twentieth could
    // overflow.
    if (++digits > 19) return std::nullopt;
    mantissa = mantissa * 10 + static_cast<std::uint64_t>(*p - '0');
    if (after_point) --scale;
  }
  // Text with no mantissa digit, such as "-", "." or "E5", is left to the general conversion.
  if (any_digits == 0) return std::nullopt;
  if (p != end) {
    if (*p != 'E' && *p != 'e' && *p != 'D' && *p != 'd') return std::nullopt;
    ++p;
    const bool negative_exponent = p != end && *p == '-';
    if (p != end && (*p == '-' || *p == '+')) ++p;
    if (p == end) return std::nullopt;
    int exponent = 0;
    for (int n = 0; p != end; ++p, ++n) {
      // A fifth exponent digit, or any character after the exponent, declines, which also keeps
      // the int from overflowing.
      if (!is_digit(*p) || n == 4) return std::nullopt;
      exponent = exponent * 10 + (*p - '0');
    }
    // "1.25E2" gives mantissa 125 and scale -2 + 2 = 0, so the value 125.
    scale += negative_exponent ? -exponent : exponent;
  }
  const std::optional<double> magnitude = exact_decimal(mantissa, scale);
  if (!magnitude) return std::nullopt;
  return negative ? -*magnitude : *magnitude;
}

}  // namespace

std::optional<double> exact_decimal(std::uint64_t mantissa, int scale) {
  constexpr std::uint64_t kLargestExactInteger = std::uint64_t{1} << 53;
  // Beyond these bounds the mantissa or the power of ten is not an exact double, so one scaling
  // could round twice.
  if (mantissa > kLargestExactInteger || scale > kLargestExactPowerOfTen || scale < -kLargestExactPowerOfTen) {
    return std::nullopt;
  }
  return scale_by_exact_power_of_ten(static_cast<double>(mantissa), scale);
}

std::optional<double> read_real_item(std::string_view text) {
  // A single leading '+' is dropped before both tries.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (const std::optional<double> value = read_simple_decimal(text)) return value;
  std::string normalised(text);
  std::replace_if(normalised.begin(), normalised.end(), [](char c) { return c == 'D' || c == 'd'; }, 'E');
  const char* first = normalised.data();
  const char* last = first + normalised.size();
  double value = 0;
  const auto result = std::from_chars(first, last, value, std::chars_format::general);
  // Empty text, text with characters left over, a parse error or a non-finite result such as "inf"
  // gives nothing.
  if (first == last || result.ec != std::errc() || result.ptr != last || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace keldor::engine
