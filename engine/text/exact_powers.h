// Powers of ten that are exact as doubles (10^0 to 10^22): multiplying or
// dividing by one of them rounds once, correctly.
#pragma once

namespace keldor::engine {

inline constexpr int kLargestExactPowerOfTen = 22;

// value x 10^power with one correctly rounded operation; |power| <= 22.
inline double scale_by_exact_power_of_ten(double value, int power) {
  constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  return power >= 0 ? value * kPowers[power] : value / kPowers[-power];
}

}  // namespace keldor::engine
