#include "text/rounded_digits.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

#include "text/exact_powers.h"

namespace keldor::engine {
namespace {

constexpr int kMostFastDigits = 15;
constexpr std::uint64_t kIntegerPowers[] = {1ULL,
                                            10ULL,
                                            100ULL,
                                            1000ULL,
                                            10000ULL,
                                            100000ULL,
                                            1000000ULL,
                                            10000000ULL,
                                            100000000ULL,
                                            1000000000ULL,
                                            10000000000ULL,
                                            100000000000ULL,
                                            1000000000000ULL,
                                            10000000000000ULL,
                                            100000000000000ULL,
                                            1000000000000000ULL,
                                            10000000000000000ULL};

// The integer nearest to magnitude x 10^power, when one correctly rounded
// multiplication or division by the exact power decides it: the scaled
// value is within half an ulp (at most 2^-53 of itself) of the exact
// product, so a fraction farther than that from one half rounds the same
// way as the exact product does. Nothing when that cannot be told.
std::optional<std::uint64_t> nearest_integer(double magnitude, int power) {
  if (power > kLargestExactPowerOfTen || power < -kLargestExactPowerOfTen) return std::nullopt;
  const double scaled = scale_by_exact_power_of_ten(magnitude, power);
  if (!(scaled < 0x1p52)) return std::nullopt;
  const auto whole = static_cast<std::uint64_t>(scaled);       // truncates: the floor of a positive value
  const double fraction = scaled - static_cast<double>(whole);  // exact below 2^52
  if (std::fabs(fraction - 0.5) <= scaled * 0x1p-52) return std::nullopt;
  return whole + (fraction > 0.5 ? 1 : 0);
}

// Writes the `count` decimal digits of value, with leading zeros.
void write_digits(std::uint64_t value, int count, char* out) {
  for (int i = count - 1; i >= 0; --i) {
    out[i] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
}

// A lower bound of the exponent X with 10^X <= magnitude < 10^(X+1), at
// most one below it, from the binary exponent B of a normal magnitude in
// [2^B, 2^(B+1)): floor(B log10 2), as (B * 78913) >> 18 gives it for
// every B of a double.
int decimal_exponent_estimate(double magnitude) {
  const int binary = static_cast<int>((std::bit_cast<std::uint64_t>(magnitude) >> 52) & 0x7ff) - 1023;
  return (binary * 78913) >> 18;
}

std::optional<int> fast_significant_digits(double magnitude, int significant, char* digits) {
  if (significant > kMostFastDigits || !std::isnormal(magnitude)) return std::nullopt;
  const std::uint64_t lowest = kIntegerPowers[significant - 1];
  const std::uint64_t beyond = kIntegerPowers[significant];
  int exponent = decimal_exponent_estimate(magnitude);
  for (int attempt = 0; attempt < 3; ++attempt) {
    const std::optional<std::uint64_t> rounded = nearest_integer(magnitude, significant - 1 - exponent);
    if (!rounded) return std::nullopt;
    if (*rounded < lowest) {
      --exponent;
    } else if (*rounded > beyond) {
      ++exponent;
    } else {
      // Exactly 10^significant: the digits carried into the next power of ten.
      const bool carried = *rounded == beyond;
      write_digits(carried ? lowest : *rounded, significant, digits);
      return exponent + 1 + (carried ? 1 : 0);
    }
  }
  return std::nullopt;
}

int exact_significant_digits(double magnitude, int significant, char* digits) {
  // Scientific to_chars rounds correctly, carrying into the exponent
  // (9.9995 -> 1.000e+01): "d.ddde+XX" gives the digits and the exponent.
  char text[64];
  const char* end =
      std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, significant - 1).ptr;
  const char* e = std::find(static_cast<const char*>(text), end, 'e');
  digits[0] = text[0];
  if (significant > 1) std::copy(static_cast<const char*>(text) + 2, e, digits + 1);
  int exponent = 0;
  std::from_chars(e + (e[1] == '+' ? 2 : 1), end, exponent);
  return exponent + 1;
}

}  // namespace

int significant_digits(double magnitude, int significant, char* digits) {
  if (const std::optional<int> exponent = fast_significant_digits(magnitude, significant, digits)) return *exponent;
  return exact_significant_digits(magnitude, significant, digits);
}

char* fixed_point_text(double magnitude, int decimals, char* buffer) {
  constexpr std::size_t kBufferSize = 400;
  const std::optional<std::uint64_t> rounded =
      decimals <= kMostFastDigits ? nearest_integer(magnitude, decimals) : std::nullopt;
  if (!rounded) {
    return std::to_chars(buffer, buffer + kBufferSize, magnitude, std::chars_format::fixed, decimals).ptr;
  }
  const std::uint64_t unit = kIntegerPowers[decimals];
  char* end = std::to_chars(buffer, buffer + kBufferSize, *rounded / unit).ptr;
  if (decimals == 0) return end;
  *end++ = '.';
  write_digits(*rounded % unit, decimals, end);
  return end + decimals;
}

}  // namespace keldor::engine
