// The rules of the numeric entry field of the dialogs: bounds, integer
// mode, the label with rendered units, the formatting of accepted values
// and the leave-validation with its messages. The toolkit's edit control
// keeps the text and shows the messages.
#pragma once

#include <string>

namespace keldor::gui {

// The outcome of validating a field's text when it is left.
struct TNumericCheck {
  bool valid = false;
  double value = 0;
  std::string text;     // what the field shows afterwards
  std::string message;  // shown to the user when not valid
};

class TNumericEntry {
 public:
  bool IntegerOnly() const { return integer_only_; }
  // Turning it on keeps the bounds within the 32-bit integer range.
  void SetIntegerOnly(bool on);
  double MinVal() const { return min_; }
  double MaxVal() const { return max_; }
  // Each bound is kept on its side of the other; the value follows a bound that passes it.
  void SetMinVal(double value);
  void SetMaxVal(double value);
  bool Hex() const { return hex_; }
  void SetHex(bool on) { hex_ = on; }
  int Units() const { return units_; }
  void SetUnits(int units) { units_ = units < 1 ? 1 : units > 3 ? 3 : units; }
  const std::string& UnitsString() const { return units_string_; }
  void SetUnitsString(std::string code) { units_string_ = std::move(code); }
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption) { caption_ = std::move(caption); }

  // The value and its text; a written value is clamped to the bounds.
  double Number() const { return number_; }
  const std::string& Text() const { return text_; }
  void SetNumber(double value);
  // The label: Caption, then the rendered units in brackets when there are any.
  std::string LabelText() const;
  std::string Format(double value) const;
  // Leave-validation of a typed text; on success (and for a bound
  // violation, which puts the bound in) the value and text are taken over.
  TNumericCheck Validate(const std::string& text);

 private:
  double Clamped(double value) const;

  bool integer_only_ = false;
  double min_ = -1.7976931348623157e308;
  double max_ = 1.7976931348623157e308;
  bool hex_ = false;
  int units_ = 1;
  std::string units_string_;
  std::string caption_;
  double number_ = 0;
  std::string text_ = "0";
};

}  // namespace keldor::gui
