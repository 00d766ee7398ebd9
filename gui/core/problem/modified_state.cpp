/*
 * Reports unsaved changes from the own flag or any table's changed flag, and calls OnChange only
 * when SetModified flips that answer.
 */
#include "problem/modified_state.h"

#include "tables/grid_table.h"
#include "tables/main_window_tables.h"

namespace keldor::gui {

bool TModifiedState::IsModified() const {
  if (modified_) return true;
  for (const TNamedTable& named : tables_.Tables()) {
    if (named.table->Changed()) return true;
  }
  return false;
}

void TModifiedState::SetModified(bool modified) {
  // Taken before the change, so clearing an already clean state calls nothing.
  const bool was_modified = IsModified();
  modified_ = modified;
  if (!modified) {
    for (const TNamedTable& named : tables_.Tables()) named.table->SetChanged(false);
  }
  if (was_modified != IsModified() && OnChange) OnChange();
}

}  // namespace keldor::gui
