// The report file: fixed-column lines, heading boxes and labelled values.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "text/fixed_format.h"

namespace keldor::engine {

class ReportWriter {
 public:
  explicit ReportWriter(std::ostream& out) : out_(out) {}

  void line(std::string_view text) {
    out_.write(text.data(), static_cast<std::streamsize>(text.size()));
    out_.put('\n');
  }
  // A layout of the fixed-column notation; "/" in it starts a new line.
  void formatted(std::string_view layout, std::initializer_list<FieldValue> values) {
    formatted(FixedLayout(layout), values);
  }
  // The same with a layout read once, for rows written many times; the
  // line is built in a buffer kept from row to row.
  void formatted(const FixedLayout& layout, std::initializer_list<FieldValue> values) {
    line_.clear();
    layout.append(line_, values);
    line(line_);
  }
  void blank(int count = 1) {
    for (int i = 0; i < count; ++i) out_ << '\n';
  }
  // A heading box: three lines, each after six blanks: 50 asterisks,
  // "*" + title padded to 48 + "*", 50 asterisks.
  void box(std::string_view title);
  // Six blanks, the label padded to 51 characters, "= ", then the value text.
  void labelled(std::string_view label, std::string_view value_text);
  // A message line: five blanks and the text.
  void message(std::string_view text) { line("     " + std::string(text)); }

  void flush() { out_.flush(); }

 private:
  std::ostream& out_;
  std::string line_;
};

}  // namespace keldor::engine
