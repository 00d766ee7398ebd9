#include "text/rounded_digits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace keldor::engine {
namespace {

// The C library's "%.*e", taken apart into digits and the exponent of the
// 0.ddd form: the independent reference for the digits.
std::string reference_significant(double magnitude, int significant) {
  char text[128];
  std::snprintf(text, sizeof text, "%.*e", significant - 1, magnitude);
  std::string digits(1, text[0]);
  const char* e = text + 1;
  if (*e == '.') {
    const char* start = e + 1;
    e = start;
    while (*e != 'e') ++e;
    digits.append(start, e);
  }
  return digits + " E" + std::to_string(std::atoi(e + 1) + 1);
}

std::string computed_significant(double magnitude, int significant) {
  char digits[40];
  const int exponent = significant_digits(magnitude, significant, digits);
  return std::string(digits, static_cast<std::size_t>(significant)) + " E" + std::to_string(exponent);
}

std::string reference_fixed(double magnitude, int decimals) {
  std::vector<char> text(400);
  std::snprintf(text.data(), text.size(), "%.*f", decimals, magnitude);
  return text.data();
}

std::string computed_fixed(double magnitude, int decimals) {
  char buffer[400];
  return std::string(buffer, fixed_point_text(magnitude, decimals, buffer));
}

void expect_as_c_library(double magnitude) {
  for (int significant = 1; significant <= 17; ++significant) {
    ASSERT_EQ(computed_significant(magnitude, significant), reference_significant(magnitude, significant))
        << "magnitude " << magnitude << " to " << significant << " significant digits";
  }
  for (int decimals = 0; decimals <= 17; ++decimals) {
    ASSERT_EQ(computed_fixed(magnitude, decimals), reference_fixed(magnitude, decimals))
        << "magnitude " << magnitude << " to " << decimals << " decimals";
  }
}

TEST(RoundedDigits, HandPickedValues) {
  EXPECT_EQ(computed_significant(9.9996, 3), "100 E2");   // carries into the exponent
  EXPECT_EQ(computed_significant(0.000123456, 3), "123 E-3");
  EXPECT_EQ(computed_significant(2.5, 1), "2 E1");        // exact tie, to even
  EXPECT_EQ(computed_significant(0.375, 2), "38 E0");     // exact tie, to even
  EXPECT_EQ(computed_fixed(9.9995, 3), "9.999");          // stored as 9.99949999...
  EXPECT_EQ(computed_fixed(0.5, 0), "0");
  EXPECT_EQ(computed_fixed(1.5, 0), "2");
  EXPECT_EQ(computed_fixed(0.0004, 3), "0.000");
  EXPECT_EQ(computed_fixed(0.0006, 3), "0.001");
  EXPECT_EQ(computed_fixed(123.0, 2), "123.00");
}

// Decimal ties as written in data (2.675, 1.005, 0.1235, ...) are never
// exact in binary: they round by the stored value's side of the tie, which
// is where a shortcut through the decimal text would go wrong.
TEST(RoundedDigits, DecimalAndBinaryTiesRoundAsTheCLibrary) {
  const char* decimal_ties[] = {"2.675", "1.005", "0.1235", "9.9995", "0.045", "1234.5", "0.00015", "8.345e-7",
                                "5e-324", "0.5", "1.5", "2.5", "0.125", "0.375", "4503599627370495.5",
                                "1.25e22", "7.5e-22", "99.995", "0.95", "999.5"};
  for (const char* text : decimal_ties) {
    const double value = std::strtod(text, nullptr);
    for (double v : {value, std::nextafter(value, 0.0), std::nextafter(value, 1e308)}) expect_as_c_library(v);
  }
}

TEST(RoundedDigits, PowersOfTenAndTheirNeighbours) {
  for (int power = -40; power <= 40; ++power) {
    const double value = std::strtod(("1e" + std::to_string(power)).c_str(), nullptr);
    for (double v : {value, std::nextafter(value, 0.0), std::nextafter(value, 1e308)}) expect_as_c_library(v);
  }
}

TEST(RoundedDigits, RandomMagnitudesAcrossTheRange) {
  std::mt19937_64 random(20131);
  std::uniform_real_distribution<double> log_magnitude(-30.0, 30.0);
  for (int i = 0; i < 20000; ++i) expect_as_c_library(std::pow(10.0, log_magnitude(random)));
  // Values with few decimal digits, as engineers type them, land near ties.
  std::uniform_int_distribution<int> mantissa(1, 99999);
  std::uniform_int_distribution<int> power(-8, 8);
  for (int i = 0; i < 20000; ++i) {
    expect_as_c_library(std::strtod((std::to_string(mantissa(random)) + "5e" + std::to_string(power(random))).c_str(),
                                    nullptr));
  }
  expect_as_c_library(1e300);
  expect_as_c_library(4.9e-324);
  expect_as_c_library(1.7976931348623157e308);
}

}  // namespace
}  // namespace keldor::engine
