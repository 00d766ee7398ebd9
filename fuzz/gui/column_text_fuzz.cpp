// A table cell entry through its column's text setter, in every table of
// the main window: the first bytes choose table, column and row, the rest
// is the text typed. An entry is taken or rejected with the validation
// error; a taken entry reads back.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "tables/column.h"
#include "tables/grid_table.h"
#include "tables/main_window_tables.h"
#include "text/validation_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace keldor;
  if (size < 3) return 0;
  gui::TMainWindowTables tables;
  const auto& all = tables.Tables();
  gui::TGridTable& table = *all[data[0] % all.size()].table;
  if (table.ColumnCount() == 0) return 0;
  const int column = data[1] % table.ColumnCount();
  const int row = data[2] % 4;
  if (table.RowCount() <= row) table.SetRowCount(row + 1);
  const std::string text(reinterpret_cast<const char*>(data) + 3, size - 3);
  try {
    table.Cell(column, row).SetText(text);
  } catch (const gui::EValidationError&) {
    return 0;
  }
  table.Cell(column, row).AsText();
  return 0;
}
