// What the tables of one family (the grid tables or the chart tables of one
// main window) share: the registry of the tables, the column kinds their
// definitions may name, and the opener of their editing windows. The table
// set of a main window owns its families; nothing here is process-wide.
#pragma once

#include "tables/column_type_registry.h"
#include "tables/table_registry.h"

namespace keldor::gui {

class TTableWindowOpener;

struct TTableFamily {
  TTableRegistry tables;
  TColumnTypeRegistry column_types;
  TTableWindowOpener* opener = nullptr;  // owned by the table set
};

}  // namespace keldor::gui
