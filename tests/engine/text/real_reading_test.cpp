/*
 * Checks read_real_item, which turns one text item into a double or into nothing. A table of
 * hand-picked items fixes which shapes are accepted and which are refused. Accepted shapes have a
 * sign, an optional point and an exponent letter E, e, D or d. Refused items include blanks,
 * partial numbers, doubled numbers, out-of-range exponents and the words inf and nan. A second
 * test compares 100000 random decimal texts bit for bit with strtod, after D and d are turned into
 * E.
 */
#include "text/real_reading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace keldor::engine {
namespace {

// "0e500" is accepted as zero even though its exponent is far outside the double range, while
// "1e-400" and "1e400" must be refused. Any item with text left over, such as "1.2.3", is refused
// as a whole.
TEST(RealReading, ItemsAcceptedAndRejected) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  const Case cases[] = {
      {"1.5D3", 1500.0}, {"+2", 2.0},        {"-.5e-1", -0.05}, {"1.", 1.0},       {".5", 0.5},
      {"00012.5000", 12.5}, {"0.100E+02", 10.0}, {"-0.123E-04", -0.123e-4}, {"7d+00", 7.0}, {"0e500", 0.0},
      // Not a number, or not all of the item:
      {"", std::nullopt},  {".", std::nullopt},   {"-", std::nullopt},  {"5e+", std::nullopt},
      {"1e", std::nullopt}, {"1.2.3", std::nullopt}, {"0.123E+02-0.456E-01", std::nullopt},
      {"**********", std::nullopt}, {"1e-400", std::nullopt}, {"1e400", std::nullopt}, {"inf", std::nullopt},
      {"nan", std::nullopt}, {"12,5", std::nullopt}};
  for (const Case& c : cases) {
    const std::optional<double> value = read_real_item(c.text);
    // Presence is asserted first so that the dereference below never touches an empty optional,
    // and the streamed text names the failing item.
    ASSERT_EQ(value.has_value(), c.value.has_value()) << c.text;
    if (value) {
      // Exact equality is required, so "-0.123E-04" must give the same double as the literal
      // -0.123e-4.
      EXPECT_EQ(*value, *c.value) << c.text;
    }
  }
  // -0 compares equal to +0, so only signbit shows that the sign was kept.
  const std::optional<double> negative_zero = read_real_item("-0");
  ASSERT_TRUE(negative_zero);
  EXPECT_TRUE(std::signbit(*negative_zero));
}

// Decimal texts of every shape the files hold, against the C library's
// correctly rounded strtod: the same double, bit for bit.
TEST(RealReading, ValuesAreTheCorrectlyRoundedDouble) {
  // The fixed seed makes every run build the same texts, so any failure repeats.
  std::mt19937_64 random(2013);
  std::uniform_int_distribution<int> digit(0, 9);
  std::uniform_int_distribution<int> length(1, 20);
  std::uniform_int_distribution<int> exponent(-30, 30);
  const char* letters = "EeDd";
  for (int i = 0; i < 100000; ++i) {
    std::string text = random() % 2 ? "-" : "";
    const int digits = length(random);
    // point runs from 0 to digits, and when it equals digits the loop never writes '.', which
    // gives an integer text such as "-4071".
    const int point = static_cast<int>(random() % static_cast<unsigned>(digits + 1));
    for (int k = 0; k < digits; ++k) {
      if (k == point) text += '.';
      text += static_cast<char>('0' + digit(random));
    }
    // std::to_string writes no plus sign, so exponents appear as "d-17" or "E5".
    if (random() % 2) text += letters[random() % 4] + std::to_string(exponent(random));
    std::string reference = text;
    // strtod knows no D exponent, so only the reference copy is rewritten, and read_real_item
    // still sees the D.
    for (char& c : reference) {
      if (c == 'D' || c == 'd') c = 'E';
    }
    const double expected = std::strtod(reference.c_str(), nullptr);
    const std::optional<double> value = read_real_item(text);
    ASSERT_TRUE(value) << text;
    // memcmp compares the bytes, so the sign of a zero such as "-000" must match too, which ==
    // would let through.
    ASSERT_EQ(std::memcmp(&*value, &expected, sizeof expected), 0) << text << ": " << *value << " vs " << expected;
  }
}

}  // namespace
}  // namespace keldor::engine
