// Values as JSON and CSV text: strings quoted and escaped, numbers with
// enough digits to be read back unchanged.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace keldor::engine::cli {

// A JSON string literal: quotes, backslashes and control characters escaped.
std::string json_string(std::string_view text);
// A JSON number; null for an infinite or NaN value, which JSON cannot hold.
std::string json_number(double value);
// A CSV field: quoted, with inner quotes doubled, when it holds a comma,
// a quote, a line break or leading or trailing blanks.
std::string csv_field(std::string_view text);
// A number for CSV: the same digits as json_number, "nan" or "inf" when not finite.
std::string csv_number(double value);

}  // namespace keldor::engine::cli
