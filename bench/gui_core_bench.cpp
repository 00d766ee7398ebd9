// Switching the units system of every main-window table of a full problem:
// every table at its row limit (100 rows where there is none), every
// curve-set row holding a full curve table. Editing a 400-row table cell by
// cell as its window does, with a view observing the table.
#include <benchmark/benchmark.h>

#include "tables/grid_table.h"
#include "tables/main_window_tables.h"
#include "tables/table_column.h"
#include "tables/table_observer.h"
#include "tables/table_set.h"
#include "text/value_stream.h"

namespace {

using keldor::gui::TGridTable;
using keldor::gui::TMainWindowTables;

void FillToLimit(TGridTable& table) {
  table.SetRowCount(table.MaxRows() > 0 ? table.MaxRows() : 100);
  for (int col = 0; col < table.ColumnCount(); ++col) {
    const auto* sub_tables = dynamic_cast<const keldor::gui::TTableColumn*>(&table.Column(col));
    for (int row = 0; sub_tables && row < table.RowCount(); ++row) {
      if (TGridTable* sub = sub_tables->AsTable(row)) FillToLimit(*sub);
    }
  }
}

void SwitchUnitsOfFullProblem(benchmark::State& state) {
  TMainWindowTables tables;
  for (const auto& named : tables.Tables()) FillToLimit(*named.table);
  int units = 1;
  for (auto _ : state) {
    units = units == 1 ? 2 : 1;
    tables.SetUnits(units);
  }
}

// A view that only counts what it hears, as an item model forwarding the
// events would.
class CountingView : public keldor::gui::TTableObserver {
 public:
  void CellsChanged(const TGridTable&, const keldor::gui::TCellRange&) override { ++cell_events; }
  long cell_events = 0;
};

// One typed entry per iteration, walking a 400-row table of a node number,
// a depth in ft (linked layer tops) and a pressure, row by row.
void EditCellOf400RowTable(benchmark::State& state) {
  keldor::gui::TTableSet set;
  TGridTable table(set.Grid());
  keldor::gui::TValueReader columns(
      "3 1 ('Node') True False 0 0 1000"
      " 2 ('Top') True False True 'FLOATCOLUMN2' 'L2' 0.0"
      " 2 ('Bottom') True False False 'FLOATCOLUMN2' 'L2' 0.0");
  table.ReadCol(columns);
  constexpr int kRows = 400;
  table.SetRowCount(kRows);
  CountingView view;
  table.AddObserver(view);
  const std::string entries[] = {"12", "3.5*2", "7.25"};
  int cell = 0;
  for (auto _ : state) {
    const int col = cell % 3;
    table.Cell(col, cell / 3 % kRows).SetText(entries[col]);
    ++cell;
  }
  benchmark::DoNotOptimize(view.cell_events);
}

}  // namespace

BENCHMARK(SwitchUnitsOfFullProblem)->Unit(benchmark::kMicrosecond);
BENCHMARK(EditCellOf400RowTable)->Unit(benchmark::kMicrosecond);
