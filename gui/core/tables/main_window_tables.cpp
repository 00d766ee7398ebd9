/*
 * Holds the main window's tables, built from their definitions at construction, and lets callers
 * reach one by name or apply a change to all of them in turn.
 */
#include "tables/main_window_tables.h"

#include "tables/grid_table.h"
#include "tables/table_error.h"

namespace keldor::gui {

// set_ is declared before tables_, so it already exists when the reader creates the tables inside
// it.
TMainWindowTables::TMainWindowTables(std::string_view definitions) : tables_(ReadTableDefinitions(definitions, set_)) {}

// A linear search; when two tables share a name, the first one read wins.
TGridTable& TMainWindowTables::Table(std::string_view name) const {
  for (const TNamedTable& named : tables_) {
    if (named.name == name) return *named.table;
  }
  throw ETableError("No table named " + std::string(name));
}

void TMainWindowTables::SetUnits(int units) {
  for (TNamedTable& named : tables_) named.table->SetUnits(units);
}

void TMainWindowTables::CloseForms() {
  for (TNamedTable& named : tables_) named.table->CloseForms();
}

}  // namespace keldor::gui
