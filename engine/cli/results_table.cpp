/*
 * Writes the per-station results of solved blocks as CSV or JSON. Both writers take their column
 * names from value_columns and their values from row_values, so a header and each row keep the
 * same eight-column order. Units come from result_units applied to a block's IUNITS. CSV writes
 * one header using the first block's units and reports whether every block shares them, while JSON
 * repeats the columns and units in each block.
 */
#include "cli/results_table.h"

#include <string>
#include <utility>

#include "cli/block_labels.h"
#include "cli/field_text.h"

namespace keldor::engine::cli {
namespace {

// The eight column names, in the order row_values emits them; slope is always in radians, and each
// other name takes a unit string from u, as in "depth [" + length + "]".
std::vector<std::string> value_columns(const ResultUnits& u) {
  auto with = [](const char* name, const char* unit) { return std::string(name) + " [" + unit + "]"; };
  return {"station",         with("depth", u.length), with("deflection", u.length), "slope [rad]",
          with("moment", u.moment), with("shear", u.force), with("soil_reaction", u.force),
          with("EI", u.stiffness)};
}

// The station goes through std::to_string so it stays an integer; every other value goes through
// number, so CSV and JSON differ only in that formatter. The soil_reaction column holds
// net_reaction.
std::vector<std::string> row_values(const ResultRow& row, std::string (*number)(double)) {
  return {std::to_string(row.station), number(row.depth),  number(row.deflection),   number(row.slope),
          number(row.moment),          number(row.shear), number(row.net_reaction), number(row.EI)};
}

}  // namespace

bool write_results_csv(std::ostream& out, const std::vector<BlockSummary>& blocks) {
  // With no blocks the header uses the units of code 0, and the function returns true.
  const int iunits = blocks.empty() ? 0 : blocks.front().IUNITS;
  out << "block,case";
  for (const std::string& column : value_columns(result_units(iunits))) out << ',' << csv_field(column);
  out << '\n';
  bool one_system = true;
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    // Each block is compared with the first; a mismatch does not stop writing, it only makes the
    // result false.
    one_system = one_system && blocks[b].IUNITS == iunits;
    // Block numbers are 1-based; the lead is built once per block and put in front of each of its
    // rows.
    const std::string lead = std::to_string(b + 1) + ',' + csv_field(case_label(blocks[b]));
    for (const ResultRow& row : blocks[b].rows) {
      out << lead;
      for (const std::string& value : row_values(row, csv_number)) out << ',' << value;
      out << '\n';
    }
  }
  return one_system;
}

void write_results_json(std::ostream& out, const std::filesystem::path& data_file,
                        const std::vector<BlockSummary>& blocks) {
  out << "{\"file\": " << json_string(data_file.string()) << ", \"blocks\": [";
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    const BlockSummary& block = blocks[b];
    const ResultUnits units = result_units(block.IUNITS);
    out << (b == 0 ? "\n" : ",\n") << " {\"block\": " << b + 1 << ", \"case\": " << json_string(case_label(block))
        << ", \"title\": " << json_string(block.title) << ", \"units\": " << json_string(units.system)
        << ",\n  \"columns\": [";
    const char* separator = "";
    // std::exchange writes the current separator and replaces it with ", ", so the first item gets
    // none and each later one a comma.
    for (const std::string& column : value_columns(units)) out << std::exchange(separator, ", ") << json_string(column);
    out << "],\n  \"rows\": [";
    for (std::size_t r = 0; r < block.rows.size(); ++r) {
      out << (r == 0 ? "\n   [" : ",\n   [");
      separator = "";
      for (const std::string& value : row_values(block.rows[r], json_number)) out << std::exchange(separator, ", ") << value;
      out << ']';
    }
    out << "]}";
  }
  out << "]}\n";
}

}  // namespace keldor::engine::cli
