/*
 * Formats values for keldor-run's JSON and CSV output. Both number forms share one printf-based
 * writer and differ only in how they spell infinite and NaN values.
 */
#include "cli/field_text.h"

#include <cmath>
#include <cstdio>

namespace keldor::engine::cli {
namespace {

// 10 significant digits: more than the report shows, few enough to read.
std::string shortest_number(double value) {
  // %.10g drops trailing zeros, so 0.1 prints as "0.1" and 1e-12 as "1e-12", and even the longest
  // form fits easily in 32 bytes.
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

}  // namespace

std::string json_string(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

std::string json_number(double value) { return std::isfinite(value) ? shortest_number(value) : "null"; }

std::string csv_field(std::string_view text) {
  // A field with a leading or trailing blank is quoted too, so " a" becomes "\" a\"" and the blank
  // is kept as data.
  const bool quote = text.find_first_of(",\"\r\n") != std::string_view::npos ||
                     (!text.empty() && (text.front() == ' ' || text.back() == ' '));
  if (!quote) return std::string(text);
  std::string out = "\"";
  // Inner quotes are doubled: a"b becomes "a""b".
  for (const char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

std::string csv_number(double value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  return shortest_number(value);
}

}  // namespace keldor::engine::cli
