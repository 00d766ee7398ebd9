// Reads a real number item of a data or scratch file: std::from_chars in
// general format after an optional leading '+', with the exponent letter D
// (as in 1.5D3) read as E. Items of at most 15 significant digits and a
// small exponent, as the engine's files hold them, are read without the
// general conversion, to the same correctly rounded value.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace keldor::engine {

// The value when the whole text is one finite real number, else nothing.
std::optional<double> read_real_item(std::string_view text);

// M x 10^K correctly rounded, when M (at most 2^53) and 10^|K| (|K| at most
// 22) are exact doubles and one multiplication or division rounds the
// product correctly, as from_chars would read it; nothing otherwise.
std::optional<double> exact_decimal(std::uint64_t mantissa, int scale);

}  // namespace keldor::engine
