// Decimal digits of a finite non-negative double, rounded exactly as the
// standard conversions round (the exact binary value, ties to even). Most
// values are decided by one scaling with an exact power of ten whose
// rounding error cannot reach a rounding boundary; the rest (near-ties,
// extreme magnitudes, many digits) go through std::to_chars.
#pragma once

namespace keldor::engine {

// Writes the first `significant` digits (1 to 30) of magnitude (> 0)
// rounded to that many digits and returns the exponent of the form
// 0.ddd x 10^exponent (9.9996 to three digits: "100", exponent 2).
int significant_digits(double magnitude, int significant, char* digits);

// Writes magnitude rounded to `decimals` places as "%.*f" writes it
// ("0.500", "12" for no decimals) and returns the end of the text. The
// buffer must hold 400 characters.
char* fixed_point_text(double magnitude, int decimals, char* buffer);

}  // namespace keldor::engine
