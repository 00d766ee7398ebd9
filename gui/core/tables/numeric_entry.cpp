/*
 * Implements the numeric field's rules. The bounds and the integer mode decide which values are
 * accepted. SetNumber clamps a value and formats it into the shown text. Validate evaluates the
 * typed text and then either takes the value over, puts in the bound that was crossed, or only
 * reports a message.
 */
#include "tables/numeric_entry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "text/evaluator.h"
#include "text/general_format.h"
#include "tables/units.h"
#include "text/validation_error.h"

namespace keldor::gui {

namespace {

// The bounds of a signed 32-bit integer, used in integer mode.
constexpr double kIntegerMin = -2147483648.0;
constexpr double kIntegerMax = 2147483647.0;
// Doubles carry 15 significant decimal digits that survive a round trip;
// more would show binary noise (0.1 as 0.100000000000000006).
constexpr int kShownDigits = 15;

}  // namespace

// Setting the bounds again passes them through the integer clamp. For example, a maximum of 1e12
// becomes 2147483647.
void TNumericEntry::SetIntegerOnly(bool on) {
  integer_only_ = on;
  if (!on) return;
  SetMaxVal(max_);
  SetMinVal(min_);
}

// A minimum above the maximum is lowered to the maximum. With max 10, SetMinVal(20) sets min 10
// and moves a value of 0 up to 10.
void TNumericEntry::SetMinVal(double value) {
  value = std::min(value, max_);
  if (integer_only_) value = std::clamp(value, kIntegerMin, kIntegerMax);
  min_ = value;
  if (number_ < min_) SetNumber(min_);
}

void TNumericEntry::SetMaxVal(double value) {
  value = std::max(value, min_);
  if (integer_only_) value = std::clamp(value, kIntegerMin, kIntegerMax);
  max_ = value;
  if (number_ > max_) SetNumber(max_);
}

double TNumericEntry::Clamped(double value) const { return std::clamp(value, min_, max_); }

std::string TNumericEntry::Format(double value) const {
  if (hex_) {
    char digits[32];
    // Rounds the value and writes it as '$' followed by at least four uppercase hex digits. For
    // example, 255 gives "$00FF".
    std::snprintf(digits, sizeof digits, "$%04llX", static_cast<unsigned long long>(std::llround(value)));
    return digits;
  }
  return FormatGeneral(value, kShownDigits);
}

void TNumericEntry::SetNumber(double value) {
  number_ = Clamped(value);
  text_ = Format(number_);
}

std::string TNumericEntry::LabelText() const {
  if (units_string_.empty()) return caption_;
  // Units system 3 shows the code exactly as stored. Systems 1 and 2 go through RenderUnitsCode.
  const std::string units = units_ == 3 ? units_string_ : RenderUnitsCode(units_string_, units_);
  return caption_ + " (" + units + ")";
}

// If the expression fails to parse, the check returns at once with value 0 and the typed text. For
// example, with min 0, "-5" sets the number to 0 and the text to "0", and returns an invalid check
// with a message.
TNumericCheck TNumericEntry::Validate(const std::string& text) {
  TNumericCheck check;
  check.text = text;
  double value = 0;
  try {
    value = Evaluate(text);
  } catch (const EValidationError& error) {
    check.message = integer_only_ ? "Entry must be a valid integer." : error.what();
    return check;
  }
  if (!std::isfinite(value)) {
    check.message = integer_only_ ? "Entry must be a valid integer." : "Entry must be a finite number.";
  } else if (integer_only_ && value != std::trunc(value)) {
    check.message = "Entry must be an integer.";
  } else if (value < min_) {
    SetNumber(min_);
    check.text = text_;
    check.message = "Entry must be greater than or equal to " + Format(min_);
  } else if (value > max_) {
    SetNumber(max_);
    check.text = text_;
    check.message = "Entry must be less than or equal to " + Format(max_);
  } else {
    SetNumber(value);
    check.text = text_;
    check.valid = true;
  }
  // When the value is rejected without a bound being put in, this is the previous number, not the
  // typed one.
  check.value = number_;
  return check;
}

}  // namespace keldor::gui
