/*
 * Keeps one double per row. For a TopDepth column it also keeps layer tops in step with the
 * bottoms in the next float column: new rows, deleted rows and single-cell writes copy depths
 * across the pair, so a layer's top equals the bottom of the layer above. Neighbour finds the
 * adjacent column in the table's column order, and returns it only when it is a float column. The
 * units code is shown on the last caption line and drives conversion when the table's units system
 * changes.
 */
#include "tables/float_column.h"

#include <algorithm>

#include "text/evaluator.h"
#include "text/general_format.h"
#include "tables/grid_table.h"
#include "tables/table_error.h"
#include "tables/units.h"
#include "text/value_stream.h"

namespace keldor::gui {

namespace {
constexpr const char* kMarker = "FLOATCOLUMN2";
}

// The older form has the units code right after TopDepth and no default.
std::unique_ptr<TColumn> TFloatColumn::CreateFromStream(TGridTable& table, TValueReader& reader) {
  auto column = std::make_unique<TFloatColumn>(&table);
  column->ReadBaseDefinition(reader);
  column->top_depth_ = reader.ReadBoolean();
  // The marker tells the two forms apart. With it, the units code and the default follow; without
  // it, the string just read is itself the units code and the default stays 0.
  const std::string marker_or_code = reader.ReadString();
  if (marker_or_code == kMarker) {
    column->units_code_ = reader.ReadString();
    column->default_ = reader.ReadFloat();
  } else {
    column->units_code_ = marker_or_code;
  }
  return column;
}

TFloatColumn* TFloatColumn::Neighbour(int offset) const {
  const int index = Index() + offset;
  // Returns nullptr when the column is detached, when the offset runs past either end of the
  // table, or when the neighbour is another kind.
  if (!Table() || Index() < 0 || index < 0 || index >= Table()->ColumnCount()) return nullptr;
  return dynamic_cast<TFloatColumn*>(&Table()->Column(index));
}

// A new layer starts where the layer above ends and ends where the layer
// below starts. Columns are extended in order, so the next column still
// holds its old rows and the previous one already holds the new row.
double TFloatColumn::NewRowValue(int row) const {
  if (top_depth_) {
    const TFloatColumn* next = Neighbour(1);
    // Example: with tops 0,5,10 and bottoms 5,10,15, inserting at row 1 gives the new top 5, the
    // bottom of row 0. The bottom column then takes the old top now at row 2, also 5, so the new
    // layer runs from 5 to 5. A top inserted at row 0 or at the end takes the default.
    if (next && row >= 1 && row <= next->RowCount() - 1) return next->values_[static_cast<std::size_t>(row - 1)];
    return default_;
  }
  const TFloatColumn* previous = Neighbour(-1);
  if (previous && previous->top_depth_ && row + 1 < previous->RowCount()) {
    return previous->values_[static_cast<std::size_t>(row + 1)];
  }
  return default_;
}

void TFloatColumn::InsertRows(int at, int count) {
  CheckInsert(at, count);
  // The partner column must exist before any row is added, since NewRowValue and DeleteRow read
  // it.
  if (count > 0 && top_depth_ && !Neighbour(1)) {
    throw ETableError("If column if a topdepth then the next column must be a float column");
  }
  for (int row = at; row < at + count; ++row) {
    values_.insert(values_.begin() + row, NewRowValue(row));
  }
  TColumn::InsertRows(at, count);
}

void TFloatColumn::DeleteRow(int row) {
  CheckRow(row);
  const TFloatColumn* next = Neighbour(1);
  // Deleting layer r gives layer r+1 the bottom of layer r-1 as its top. With tops 0,5,10 and
  // bottoms 5,10,15, deleting row 1 first sets the last top to 5, leaving layers 0 to 5 and 5 to
  // 15.
  if (top_depth_ && next && row > 0 && row < RowCount() - 1 && row - 1 < next->RowCount()) {
    values_[static_cast<std::size_t>(row + 1)] = next->values_[static_cast<std::size_t>(row - 1)];
  }
  values_.erase(values_.begin() + row);
  TColumn::DeleteRow(row);
}

std::string TFloatColumn::CaptionLine(int line) const {
  const std::string text = TColumn::CaptionLine(line);
  // Only the last caption line carries the units, rendered for the table's units system; a
  // detached column uses system 1 and the ten-slot scheme.
  if (units_code_.empty() || line != CaptionLineCount() - 1) return text;
  const int units = Table() ? Table()->Units() : 1;
  const TUnitScheme scheme = Table() ? Table()->UnitScheme() : TUnitScheme::TenSlots;
  return text + " (" + RenderUnitsCode(units_code_, units, scheme) + ")  ";
}

double TFloatColumn::AsFloat(int row) const {
  CheckRow(row);
  return values_[static_cast<std::size_t>(row)];
}

void TFloatColumn::Store(int row, double value) {
  values_[static_cast<std::size_t>(row)] = value;
  // Every store is reported to the table, including stores into the neighbour's linked cells.
  ReportValueChanged(row);
}

void TFloatColumn::SetFloat(int row, double value) {
  const std::vector<int> rows = RowsWrittenWith(row);
  for (int r : rows) Store(r, value);
  // Group writes skip the layer link; only a single-row write updates the partner cell.
  if (rows.size() != 1) return;
  // The linked cell of the neighbouring layer takes the same depth.
  TFloatColumn* next = Neighbour(1);
  TFloatColumn* previous = Neighbour(-1);
  // Writing top row r sets bottom r-1 of the next column, and writing bottom r sets top r+1 of the
  // previous column. The top of row 0 has no layer above it and links nothing.
  if (top_depth_ && next && row >= 1 && row - 1 < next->RowCount()) {
    next->Store(row - 1, value);
  } else if (previous && previous->top_depth_ && row + 1 < previous->RowCount()) {
    previous->Store(row + 1, value);
  }
}

std::string TFloatColumn::AsText(int row) const { return FormatGeneral(AsFloat(row)); }

void TFloatColumn::SetText(int row, const std::string& text) { SetFloat(row, Evaluate(text)); }

void TFloatColumn::SetUnits(int units) {
  if (!Table()) return;
  // This runs while the table still holds the old system, so the factor converts from the current
  // units to the new ones; the grid table stores the new system only afterwards.
  const double factor = UnitsConversionFactor(units_code_, Table()->Units(), units, Table()->UnitScheme());
  for (int row = 0; row < RowCount(); ++row) Store(row, values_[static_cast<std::size_t>(row)] * factor);
}

int TFloatColumn::PreferredWidth(const TTextWidth& text_width, int pixels_per_inch) const {
  // The width is at least half an inch: 48 pixels at 96 pixels per inch.
  return std::max(CaptionWidth(text_width), pixels_per_inch / 2);
}

// Always writes the newer form, with the marker and the default.
void TFloatColumn::WriteDefinition(TValueWriter& writer) const {
  TColumn::WriteDefinition(writer);
  writer.WriteBoolean(top_depth_);
  writer.WriteString(kMarker);
  writer.WriteString(units_code_);
  writer.WriteFloat(default_);
}

std::unique_ptr<TColumn> TFloatColumn::Clone(TGridTable& table) const {
  auto column = std::make_unique<TFloatColumn>(&table);
  column->CopyBaseDefinition(*this);
  column->top_depth_ = top_depth_;
  column->units_code_ = units_code_;
  column->default_ = default_;
  return column;
}

}  // namespace keldor::gui
