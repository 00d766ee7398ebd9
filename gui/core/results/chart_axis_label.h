// Tick labels of a table's chart in the toolkit's number-format patterns:
// "#,##0.###" (thousands grouped, up to three decimals) and "#.0##E-0"
// (one digit before the point, one to three after it, the exponent signed
// only when negative).
#pragma once

#include <string>
#include <string_view>

namespace keldor::gui {

std::string FormatAxisLabel(double value, std::string_view format);

}  // namespace keldor::gui
