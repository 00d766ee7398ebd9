/*
 * Chart tables extend the grid table's Col stream with six chart settings written after the column
 * definitions and read back in the same order, so ReadCol and WriteCol must change together. A
 * row's sub-table copies the template's chart settings and flags before it takes the template's
 * definition. A re-created row table can take over the real values of the table it replaces.
 * AxisLabelFormat picks an axis number pattern from the magnitudes of the two axis ends.
 */
#include "tables/grid_table_chart.h"

#include <cmath>

#include "tables/float_column.h"
#include "text/stream_error.h"
#include "text/value_stream.h"

namespace keldor::gui {

TGridTableChart::TGridTableChart(TTableFamily& family) : TGridTableChart(family, nullptr) {}

TGridTableChart::TGridTableChart(TTableFamily& family, TGridTable* parent) : TGridTable(family, parent) {}

void TGridTableChart::ReadCol(TValueReader& reader) {
  TGridTable::ReadCol(reader);
  // A stream error in any of the six settings is reported with this one message. Errors in the
  // column definitions come from the base ReadCol unchanged.
  try {
    graphic_.ShowChart = reader.ReadBoolean();
    graphic_.OwnDrawing = reader.ReadBoolean();
    graphic_.XColumn = reader.ReadInteger();
    graphic_.YColumn = reader.ReadInteger();
    graphic_.Reserved1 = reader.ReadInteger();
    graphic_.Reserved2 = reader.ReadInteger();
  } catch (const EStreamError&) {
    throw EStreamError("Error reading graphic parameters");
  }
}

void TGridTableChart::WriteCol(TValueWriter& writer) const {
  TGridTable::WriteCol(writer);
  // The settings start a new line after the last column definition, as in the stored definitions,
  // where "True False 0 1 0 0" gives a shown chart, no own drawing, X from column 0 and Y from
  // column 1.
  writer.NewLine();
  writer.WriteBoolean(graphic_.ShowChart);
  writer.WriteBoolean(graphic_.OwnDrawing);
  writer.WriteInteger(graphic_.XColumn);
  writer.WriteInteger(graphic_.YColumn);
  writer.WriteInteger(graphic_.Reserved1);
  writer.WriteInteger(graphic_.Reserved2);
}

std::unique_ptr<TGridTable> TGridTableChart::CreateSubTable(TGridTable& parent, int row) const {
  auto table = std::unique_ptr<TGridTableChart>(new TGridTableChart(Family(), &parent));
  table->graphic_ = graphic_;
  // A row's table is edited like its template: the same file row, buttons and axes.
  table->get_data_from_file_ = get_data_from_file_;
  table->ok_cancel_buttons_ = ok_cancel_buttons_;
  table->inverted_x_axis_ = inverted_x_axis_;
  table->inverted_y_axis_ = inverted_y_axis_;
  table->CopyDefinitionFrom(*this, row);
  return table;
}

void TGridTableChart::KeepRowsOf(const TGridTable& replaced) {
  // The row count is set first so that every copied value has a row. Values are copied only for
  // columns at the same index that are float columns in both tables; other columns are left as
  // SetRowCount leaves them.
  SetRowCount(replaced.RowCount());
  const int shared = std::min(ColumnCount(), replaced.ColumnCount());
  for (int col = 0; col < shared; ++col) {
    auto* target = dynamic_cast<TFloatColumn*>(&Column(col));
    const auto* source = dynamic_cast<const TFloatColumn*>(&replaced.Column(col));
    if (!target || !source) continue;
    for (int row = 0; row < RowCount(); ++row) target->SetFloat(row, source->AsFloat(row));
  }
}

std::string AxisLabelFormat(double axis_minimum, double axis_maximum) {
  const double low = std::fabs(axis_minimum);
  const double high = std::fabs(axis_maximum);
  // When both ends are zero the plain pattern is used, because the tiny-range test below would
  // otherwise pick exponent form.
  if (low == 0 && high == 0) return "#,##0.###";
  // For example, 0 to 250000 takes exponent form because the high end is over 100000. -0.0005 to
  // 0.0002 also takes exponent form because both magnitudes are below 0.001. 0 to 50 keeps the
  // plain pattern.
  if (low > 100000 || high > 100000 || (low < 0.001 && high < 0.001)) return "#.0##E-0";
  return "#,##0.###";
}

}  // namespace keldor::gui
