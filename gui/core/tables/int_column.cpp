/*
 * An integer column keeps one int per row. It is built either from a definition stream or as a
 * clone of a template column, and it carries the same default, minimum and maximum, which the
 * stream holds in that order after the base definition. Inserted rows take the default. Row
 * insertions and deletions update the stored values before the base class is called. Every write
 * goes through SetInteger, which reports each written row to the host table.
 */
#include "tables/int_column.h"

#include <algorithm>
#include <cmath>

#include "text/evaluator.h"
#include "tables/grid_table.h"
#include "text/validation_error.h"
#include "text/value_stream.h"

namespace keldor::gui {

std::unique_ptr<TColumn> TIntColumn::CreateFromStream(TGridTable& table, TValueReader& reader) {
  auto column = std::make_unique<TIntColumn>(&table);
  column->ReadBaseDefinition(reader);
  column->default_ = reader.ReadInteger();
  column->min_ = reader.ReadInteger();
  column->max_ = reader.ReadInteger();
  return column;
}

void TIntColumn::InsertRows(int at, int count) {
  CheckInsert(at, count);
  values_.insert(values_.begin() + at, static_cast<std::size_t>(count), default_);
  TColumn::InsertRows(at, count);
}

void TIntColumn::DeleteRow(int row) {
  CheckRow(row);
  values_.erase(values_.begin() + row);
  TColumn::DeleteRow(row);
}

int TIntColumn::AsInteger(int row) const {
  CheckRow(row);
  return values_[static_cast<std::size_t>(row)];
}

void TIntColumn::SetInteger(int row, int value) {
  // A single write may reach several rows. Each row that RowsWrittenWith returns gets the value
  // and its own change report.
  for (int r : RowsWrittenWith(row)) {
    values_[static_cast<std::size_t>(r)] = value;
    ReportValueChanged(r);
  }
}

std::string TIntColumn::AsText(int row) const { return std::to_string(AsInteger(row)); }

// Integrality is only demanded of entries typed in the open window; the
// bounds hold for every typed entry, and also keep the conversion in range.
void TIntColumn::SetText(int row, const std::string& text) {
  const double value = Evaluate(text);
  const bool typed_in_window = Table() && Table()->Window();
  // For example, "7.4" typed in the open window fails here. Set while no window is open, it passes
  // if it is within the bounds and is then stored as 7.
  if (typed_in_window && std::fabs(value - std::round(value)) > 1e-10) {
    throw EValidationError("Entry must be an integer.");
  }
  // The comparison is done on the double before conversion. With bounds 0 and 2147483600, both
  // "-1" and "2147483647" are rejected.
  if (value < min_ || value > max_) {
    throw EValidationError("Entry must be between " + std::to_string(min_) + " and " + std::to_string(max_) + ".");
  }
  // lround rounds halves away from zero, so 2.5 is stored as 3 and -2.5 as -3.
  SetInteger(row, static_cast<int>(std::lround(value)));
}

int TIntColumn::PreferredWidth(const TTextWidth& text_width, int pixels_per_inch) const {
  // The width is at least half an inch: at 96 pixels per inch, a short caption still gets 48
  // pixels.
  return std::max(CaptionWidth(text_width), pixels_per_inch / 2);
}

void TIntColumn::WriteDefinition(TValueWriter& writer) const {
  // These are written in the order CreateFromStream reads them back, after the base definition.
  TColumn::WriteDefinition(writer);
  writer.WriteInteger(default_);
  writer.WriteInteger(min_);
  writer.WriteInteger(max_);
}

std::unique_ptr<TColumn> TIntColumn::Clone(TGridTable& table) const {
  auto column = std::make_unique<TIntColumn>(&table);
  column->CopyBaseDefinition(*this);
  column->default_ = default_;
  column->min_ = min_;
  column->max_ = max_;
  return column;
}

}  // namespace keldor::gui
