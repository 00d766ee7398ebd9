// Reads a real number item of a data or scratch file: std::from_chars in
// general format after an optional leading '+', with the exponent letter D
// (as in 1.5D3) read as E. Items of at most 15 significant digits and a
// small exponent, as the engine's files hold them, are read without the
// general conversion, to the same correctly rounded value.
#pragma once

#include <optional>
#include <string_view>

namespace keldor::engine {

// The value when the whole text is one finite real number, else nothing.
std::optional<double> read_real_item(std::string_view text);

}  // namespace keldor::engine
