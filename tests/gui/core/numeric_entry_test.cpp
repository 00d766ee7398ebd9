/*
 * Tests TNumericEntry, a field that checks typed text against its integer-only and bound settings,
 * evaluates arithmetic expressions, formats the value back, and labels itself with units for the
 * current system. Validate returns a TNumericCheck holding a valid flag, a message, the value and
 * the text to show. The last test covers the conversions between shown and stored depths,
 * pressures and increments.
 */
#include "tables/numeric_entry.h"

#include <gtest/gtest.h>

#include "problem/dialog_conversions.h"

namespace keldor::gui {
namespace {

// The maximum is set before the minimum. The limits 1 and 300 drive the refusal cases below.
TNumericEntry IncrementsField() {
  TNumericEntry field;
  field.SetIntegerOnly(true);
  field.SetMaxVal(300);
  field.SetMinVal(1);
  return field;
}

TEST(NumericEntryTest, IntegerFieldRefusalsAndTheirMessages) {
  struct Case {
    const char* typed;
    const char* message;
    const char* text_after;
  };
  // A bound refusal pulls the text to the nearest bound, so "0" becomes "1" and "301" becomes
  // "300". A fraction or unparsable text keeps what was typed.
  for (const Case& c : {Case{"0", "Entry must be greater than or equal to 1", "1"},
                        Case{"301", "Entry must be less than or equal to 300", "300"},
                        Case{"2.5", "Entry must be an integer.", "2.5"},
                        Case{"abc", "Entry must be a valid integer.", "abc"}}) {
    TNumericEntry field = IncrementsField();
    const TNumericCheck check = field.Validate(c.typed);
    EXPECT_FALSE(check.valid) << c.typed;
    EXPECT_EQ(check.message, c.message);
    EXPECT_EQ(check.text, c.text_after);
  }
}

TEST(NumericEntryTest, ExpressionsAreEvaluatedAndFormattedBack) {
  TNumericEntry field;
  const TNumericCheck check = field.Validate("12*3.5");
  EXPECT_TRUE(check.valid);
  EXPECT_DOUBLE_EQ(check.value, 42);
  EXPECT_EQ(check.text, "42");
  // A repeating result is formatted to 15 significant digits. A short decimal comes back
  // unchanged, and an expression with a trailing operator is refused.
  EXPECT_EQ(field.Validate("1/3").text, "0.333333333333333");
  EXPECT_EQ(field.Validate("0.1").text, "0.1");
  EXPECT_FALSE(field.Validate("2+").valid);
}

// Lowering the maximum to 10 pulls the number down from 50. A minimum of 20 cannot pass that
// maximum, so it stops at 10. Integer-only mode caps the maximum at the int limit.
TEST(NumericEntryTest, BoundsStayOrderedAndPullTheValue) {
  TNumericEntry field;
  field.SetNumber(50);
  field.SetMaxVal(10);
  EXPECT_EQ(field.Number(), 10);
  field.SetMinVal(20);  // cannot pass the maximum
  EXPECT_EQ(field.MinVal(), 10);
  field.SetIntegerOnly(true);
  field.SetMaxVal(1e12);
  EXPECT_EQ(field.MaxVal(), 2147483647.0);
}

// Units 3 shows the raw unit code, and a units value of 0 reads back as 1.
TEST(NumericEntryTest, LabelRendersUnitsBySystem) {
  TNumericEntry field;
  field.SetCaption("Uniform Distributed Load");
  EXPECT_EQ(field.LabelText(), "Uniform Distributed Load");
  field.SetUnitsString("F/L2^2");
  EXPECT_EQ(field.LabelText(), "Uniform Distributed Load (lbs/ft^2)");
  field.SetUnits(2);
  EXPECT_EQ(field.LabelText(), "Uniform Distributed Load (kN/m^2)");
  field.SetUnits(3);
  EXPECT_EQ(field.LabelText(), "Uniform Distributed Load (F/L2^2)");
  field.SetUnits(0);
  EXPECT_EQ(field.Units(), 1);
}

// The fraction of 255.4 is dropped, and the hex text starts with "$" and is padded to four digits.
TEST(NumericEntryTest, HexFieldShowsAtLeastFourDigits) {
  TNumericEntry field;
  field.SetHex(true);
  field.SetNumber(255.4);
  EXPECT_EQ(field.Text(), "$00FF");
}

TEST(DialogConversionsTest, EnglishFeetAndSquareFeet) {
  EXPECT_DOUBLE_EQ(StoredDepth(20, 1), 240);  // 20 ft = 240 in
  EXPECT_DOUBLE_EQ(ShownDepth(240, 1), 20);
  EXPECT_DOUBLE_EQ(StoredDepth(20, 2), 20);
  EXPECT_DOUBLE_EQ(StoredSurfacePressure(100, 1), 100.0 / 144);  // 100 lb/ft^2 = 100/144 lb/in^2
  EXPECT_DOUBLE_EQ(ShownSurfacePressure(100.0 / 144, 1), 100);
  EXPECT_DOUBLE_EQ(ShownSurfacePressure(3, 3), 3);
  // StoredIncrements rounds 99.5 up to 100.
  EXPECT_EQ(StoredIncrements(99.5), 100);
}

}  // namespace
}  // namespace keldor::gui
