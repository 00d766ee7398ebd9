// The tables of one family (the grid tables or the chart tables of one
// main window) in creation order, with their identifiers and the counter
// that gives new tables their initial Identifier. Sub-table templates are
// found here, by Identifier or by position.
#pragma once

#include <vector>

namespace keldor::gui {

class TGridTable;

class TTableRegistry {
 public:
  TTableRegistry() = default;
  TTableRegistry(const TTableRegistry&) = delete;
  TTableRegistry& operator=(const TTableRegistry&) = delete;

  // Enters a new table with the next counter value that no table holds.
  void Add(TGridTable& table);
  void Remove(TGridTable& table);
  int IdentifierOf(const TGridTable& table) const;
  // Negative values are ignored; a table already holding the value takes
  // the old one of `table`, so identifiers stay unique.
  void SetIdentifier(const TGridTable& table, int identifier);
  TGridTable* At(int position) const;
  TGridTable* FindByIdentifier(int identifier) const;
  int Count() const { return static_cast<int>(entries_.size()); }

 private:
  struct TEntry {
    TGridTable* table;
    int identifier;
  };
  TEntry* EntryOf(const TGridTable& table);

  std::vector<TEntry> entries_;
  int counter_ = 0;
};

}  // namespace keldor::gui
