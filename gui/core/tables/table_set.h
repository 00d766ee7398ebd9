// The tables of one main window live in one table set: it owns the grid
// family and the chart family (registries of tables and column kinds) and
// the opener of the editing windows, and hands them to the tables created
// in it. Two sets never see each other's tables, identifiers or windows.
#pragma once

#include <memory>

#include "tables/table_family.h"

namespace keldor::gui {

class TTableWindowOpener;

// Registers the five kinds: 0 pick list, 1 integer, 2 real, 3 sub-table, 4 text.
void RegisterStandardColumnKinds(TColumnTypeRegistry& registry);

class TTableSet {
 public:
  // Both families know the standard column kinds.
  TTableSet();
  ~TTableSet();
  TTableSet(const TTableSet&) = delete;
  TTableSet& operator=(const TTableSet&) = delete;

  TTableFamily& Grid() { return grid_; }
  TTableFamily& Chart() { return chart_; }
  TTableWindowOpener* WindowOpener() const { return opener_.get(); }
  // The toolkit's opener; tables of this set open their windows through it.
  void SetWindowOpener(std::unique_ptr<TTableWindowOpener> opener);

 private:
  std::unique_ptr<TTableWindowOpener> opener_;
  TTableFamily grid_;
  TTableFamily chart_;
};

}  // namespace keldor::gui
