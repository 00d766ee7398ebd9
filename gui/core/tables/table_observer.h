// What a view of a grid table learns from it. Insertions and removals come
// in pairs, "about to" before any column changes and the other after all
// have, so that an item model can bracket them with its begin and end calls
// (beginInsertRows/endInsertRows, beginRemoveRows/endRemoveRows) instead of
// resetting. Rows and columns are 0-based; columns count all columns,
// visible or not; counts are above 0. The columns of a table are fixed once
// its definition is read, before any view exists.
#pragma once

namespace keldor::gui {

class TGridTable;

// Rows first_row..last_row and columns first_column..last_column, inclusive.
struct TCellRange {
  int first_row = 0;
  int last_row = 0;
  int first_column = 0;
  int last_column = 0;
  friend bool operator==(const TCellRange&, const TCellRange&) = default;
};

class TTableObserver {
 public:
  virtual ~TTableObserver() = default;
  virtual void RowsAboutToBeInserted(const TGridTable& /*table*/, int /*first*/, int /*count*/) {}
  virtual void RowsInserted(const TGridTable& /*table*/, int /*first*/, int /*count*/) {}
  virtual void RowsAboutToBeRemoved(const TGridTable& /*table*/, int /*first*/, int /*count*/) {}
  virtual void RowsRemoved(const TGridTable& /*table*/, int /*first*/, int /*count*/) {}
  // Values in the range changed (after the change).
  virtual void CellsChanged(const TGridTable& /*table*/, const TCellRange& /*cells*/) {}
  // Column captions changed: the units system was switched.
  virtual void HeadersChanged(const TGridTable& /*table*/) {}
  // The table is being destroyed (a sub-table whose row was deleted or
  // whose pick-list value changed); the observer must let go of it.
  virtual void TableDestroyed(const TGridTable& /*table*/) {}
};

}  // namespace keldor::gui
