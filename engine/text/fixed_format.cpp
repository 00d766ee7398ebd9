/*
 * Writes numbers and text into fixed-width fields in the manner of Fortran edit descriptors:
 * integer (I), fixed-point (F), exponent (E or D) and text (A) fields, right-aligned and starred
 * when they do not fit. FixedLayout parses a layout string once into a flat list of items, with
 * group repeats unrolled. append walks that list, taking one value per field in order. The format_
 * functions wrap the append_ ones, which write into an existing string.
 */
#include "text/fixed_format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "text/rounded_digits.h"

namespace keldor::engine {
namespace {

// Appends sign and body right-aligned in the width; when they do not fit,
// the optional leading zero of a body "0.xxx" goes first, then the field is starred.
void append_fitted(std::string& out, std::string_view sign, std::string_view body, int width) {
  const auto w = static_cast<std::size_t>(width);
  // Example: width 5, sign "-" and body "0.123" need 6 places; dropping the zero gives "-.123",
  // which fits.
  if (sign.size() + body.size() > w && body.substr(0, 2) == "0.") body.remove_prefix(1);
  if (sign.size() + body.size() > w) {
    out.append(w, '*');
    return;
  }
  // Built in place: the blanks, the sign and the body in one growth of the line.
  const std::size_t start = out.size();
  out.resize(start + w, ' ');
  char* end = out.data() + start + w;
  std::copy(body.begin(), body.end(), end - body.size());
  // The sign sits just left of the body, and blanks fill the rest of the field on the left.
  std::copy(sign.begin(), sign.end(), end - body.size() - sign.size());
}

// NaN and infinities print as words, right-aligned, when they fit.
void append_non_finite(std::string& out, double value, int width) {
  // Words that do not fit star the field like any other body.
  append_fitted(out, "", std::isnan(value) ? "NaN" : value < 0 ? "-Infinity" : "Infinity", width);
}

template <class Append>
std::string formatted(Append append) {
  std::string out;
  append(out);
  return out;
}

}  // namespace

void append_integer(std::string& out, std::int64_t value, int width) {
  // 24 characters hold the longest int64, 20 with its sign, which to_chars writes into the body.
  char buffer[24];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  append_fitted(out, "", std::string_view(buffer, static_cast<std::size_t>(end - buffer)), width);
}

std::string format_integer(std::int64_t value, int width) {
  return formatted([&](std::string& out) { append_integer(out, value, width); });
}

std::string format_fixed_point(double value, int width, int decimals) {
  return formatted([&](std::string& out) { append_fixed_point(out, value, width, decimals); });
}

std::string format_exponent(double value, int width, int decimals, char letter) {
  return formatted([&](std::string& out) { append_exponent(out, value, width, decimals, letter); });
}

void append_fixed_point(std::string& out, double value, int width, int decimals) {
  if (!std::isfinite(value)) return append_non_finite(out, value, width);
  char buffer[400];
  const char* end = fixed_point_text(std::fabs(value), decimals, buffer);
  const std::string_view body(buffer, static_cast<std::size_t>(end - buffer));
  // A value that rounds to zero prints without a sign (no "-0.000").
  const bool all_zero = std::all_of(body.begin(), body.end(), [](char c) { return c == '0' || c == '.'; });
  append_fitted(out, (value < 0 && !all_zero) ? "-" : "", body, width);
}

void append_exponent(std::string& out, double value, int width, int decimals, char letter) {
  // The 48-character body holds "0.", up to 30 digits and at most four exponent characters.
  if (decimals < 1 || decimals > 30) throw std::logic_error("exponent field needs 1 to 30 decimals");
  if (!std::isfinite(value)) return append_non_finite(out, value, width);
  // The body 0.ddd followed by the exponent, built in place.
  char body[48] = {'0', '.'};
  char* digits = body + 2;
  int exponent = 0;
  if (value == 0.0) {
    // Zero has no significant digits to find, so it prints with exponent +00, e.g. 0.000E+00 with
    // 3 decimals and letter E.
    std::fill(digits, digits + decimals, '0');
  } else {
    exponent = significant_digits(std::fabs(value), decimals, digits);
  }
  const int magnitude = std::abs(exponent);
  // A four-digit exponent has no room in the layout, so the field is starred.
  if (magnitude > 999) {
    out.append(static_cast<std::size_t>(width), '*');
    return;
  }
  char* tail = digits + decimals;
  // Three exponent digits take the place of the letter.
  if (magnitude <= 99) *tail++ = letter;
  *tail++ = exponent < 0 ? '-' : '+';
  if (magnitude > 99) *tail++ = static_cast<char>('0' + magnitude / 100);
  *tail++ = static_cast<char>('0' + magnitude / 10 % 10);
  *tail++ = static_cast<char>('0' + magnitude % 10);
  append_fitted(out, value < 0 ? "-" : "", std::string_view(body, static_cast<std::size_t>(tail - body)), width);
}

std::string format_text(std::string_view text, int width) {
  const auto w = static_cast<std::size_t>(width);
  // Longer text keeps its leftmost width characters: "ABCDEF" in width 4 is "ABCD", and "AB" is "
  // AB".
  if (text.size() >= w) return std::string(text.substr(0, w));
  return std::string(w - text.size(), ' ') + std::string(text);
}

namespace {

// Reads a layout into the flat list of its items, repeat counts and groups
// written out. A layout that does not parse is a programming error.
class LayoutParser {
 public:
  explicit LayoutParser(std::string_view layout) : layout_(layout) {}

  std::vector<FixedLayout::Item> run() {
    std::vector<FixedLayout::Item> items;
    read_list(items, /*in_group=*/false);
    return items;
  }

 private:
  [[noreturn]] void fail(const std::string& what) const {
    throw std::logic_error("layout \"" + std::string(layout_) + "\": " + what);
  }

  bool at_end() const { return pos_ >= layout_.size(); }
  char peek() const { return at_end() ? '\0' : layout_[pos_]; }
  void skip_blanks() {
    while (!at_end() && (layout_[pos_] == ' ' || layout_[pos_] == ',')) ++pos_;
  }

  int read_number() {
    int n = 0;
    bool any = false;
    while (!at_end() && std::isdigit(static_cast<unsigned char>(layout_[pos_]))) {
      n = n * 10 + (layout_[pos_++] - '0');
      any = true;
    }
    // -1 marks an absent number, so callers can tell a missing width, count or decimals from 0.
    return any ? n : -1;
  }

  // Reads items until the end of the layout or the closing parenthesis of a group.
  void read_list(std::vector<FixedLayout::Item>& items, bool in_group) {
    for (;;) {
      skip_blanks();
      if (at_end()) {
        if (in_group) fail("unclosed group");
        return;
      }
      if (peek() == ')') {
        if (!in_group) fail("unbalanced ')'");
        ++pos_;
        return;
      }
      read_item(items);
    }
  }

  void read_item(std::vector<FixedLayout::Item>& items) {
    using Kind = FixedLayout::Item::Kind;
    if (peek() == '/') {
      ++pos_;
      items.push_back({Kind::newline, ' ', 0, -1, {}});
      return;
    }
    if (peek() == '\'') {
      items.push_back({Kind::literal, ' ', 0, -1, read_literal()});
      return;
    }
    const int count = read_number();
    // A missing count means 1. "3X" writes three blanks, and "2(I5,1X)" becomes I5, 1X, I5, 1X.
    const int repeats = count < 0 ? 1 : count;
    if (peek() == '(') {
      ++pos_;
      std::vector<FixedLayout::Item> group;
      read_list(group, /*in_group=*/true);
      for (int k = 0; k < repeats; ++k) items.insert(items.end(), group.begin(), group.end());
      return;
    }
    // Lower-case codes are accepted. At the end of the layout, peek gives '\0', which check_field
    // rejects as an unknown code.
    const char code = static_cast<char>(std::toupper(static_cast<unsigned char>(peek())));
    ++pos_;
    if (code == 'X') {
      items.push_back({Kind::blanks, ' ', repeats, -1, {}});
      return;
    }
    const int width = read_number();
    int decimals = -1;
    if (peek() == '.') {
      ++pos_;
      decimals = read_number();
    }
    check_field(code, width, decimals);
    for (int k = 0; k < repeats; ++k) items.push_back({Kind::field, code, width, decimals, {}});
  }

  void check_field(char code, int width, int decimals) const {
    switch (code) {
      case 'I':
        if (width < 1) fail("I field without width");
        return;
      case 'F':
        if (width < 1 || decimals < 0) fail("F field needs w.d");
        return;
      case 'E':
      case 'D':
        // E and D need at least one decimal, as append_exponent requires.
        if (width < 1 || decimals < 1) fail("E/D field needs w.d");
        return;
      case 'A':
        // An A field may have no width; its text is then written as it is.
        return;
      default:
        fail(std::string("unknown field code '") + code + "'");
    }
  }

  std::string read_literal() {
    ++pos_;
    std::string text;
    for (;;) {
      if (at_end()) fail("unclosed text");
      const char c = layout_[pos_++];
      if (c == '\'') {
        // A doubled quote inside a literal stands for one quote, so 'IT''S' reads as IT'S.
        if (peek() != '\'') return text;
        ++pos_;
      }
      text += c;
    }
  }

  std::string_view layout_;
  std::size_t pos_ = 0;
};

}  // namespace

// Parsing at construction makes a bad layout throw before anything is written; text_ keeps the
// layout for later messages.
FixedLayout::FixedLayout(std::string_view layout) : text_(layout), items_(LayoutParser(layout).run()) {}

void FixedLayout::fail(const std::string& what) const {
  throw std::logic_error("layout \"" + text_ + "\": " + what);
}

void FixedLayout::append(std::string& out, std::initializer_list<FieldValue> values) const {
  const FieldValue* next = values.begin();
  for (const Item& item : items_) {
    switch (item.kind) {
      case Item::Kind::newline:
        out += '\n';
        break;
      case Item::Kind::literal:
        out += item.text;
        break;
      case Item::Kind::blanks:
        out.append(static_cast<std::size_t>(item.width), ' ');
        break;
      case Item::Kind::field:
        // A formatted write stops at the first field without a value.
        if (next == values.end()) return;
        append_field(out, item, *next++);
        break;
    }
  }
  // Surplus values throw only after every field has been written to out.
  if (next != values.end()) fail("more values than fields");
}

std::string FixedLayout::format(std::initializer_list<FieldValue> values) const {
  std::string out;
  out.reserve(128);
  append(out, values);
  return out;
}

void FixedLayout::append_field(std::string& out, const Item& field, const FieldValue& value) const {
  switch (field.code) {
    case 'I': {
      const auto* n = std::get_if<std::int64_t>(&value);
      if (n == nullptr) fail("I field needs an integer");
      return append_integer(out, *n, field.width);
    }
    case 'A': {
      const auto* text = std::get_if<std::string_view>(&value);
      if (text == nullptr) fail("A field needs text");
      if (field.width < 0) {
        out += *text;
      } else {
        out += format_text(*text, field.width);
      }
      return;
    }
    default:
      break;
  }
  const auto* x = std::get_if<double>(&value);
  if (x == nullptr) fail("real field needs a real");
  if (field.code == 'F') return append_fixed_point(out, *x, field.width, field.decimals);
  // The field's code serves as the exponent letter, so a D field prints D where an E field prints
  // E.
  append_exponent(out, *x, field.width, field.decimals, field.code);
}

std::string format_fixed(std::string_view layout, std::initializer_list<FieldValue> values) {
  // Each call parses the layout again; a FixedLayout kept by the caller parses it once.
  return FixedLayout(layout).format(values);
}

}  // namespace keldor::engine
