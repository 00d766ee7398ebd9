/*
 * Keeps the tables of one registry as a vector of table-pointer and identifier pairs in the order
 * they were added. At therefore gives a table's position, while IdentifierOf and FindByIdentifier
 * search the vector from the start. Add draws identifiers from a counter that skips values
 * SetIdentifier has already handed out. SetIdentifier swaps values with any current holder, so no
 * two entries share one.
 */
#include "tables/table_registry.h"

#include <algorithm>

namespace keldor::gui {

void TTableRegistry::Add(TGridTable& table) {
  while (FindByIdentifier(counter_)) ++counter_;
  entries_.push_back({&table, counter_++});
}

void TTableRegistry::Remove(TGridTable& table) {
  // The counter is left as it is, so values that Add gave out earlier are never given out by Add
  // again.
  std::erase_if(entries_, [&](const TEntry& e) { return e.table == &table; });
}

TTableRegistry::TEntry* TTableRegistry::EntryOf(const TGridTable& table) {
  const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const TEntry& e) { return e.table == &table; });
  return it == entries_.end() ? nullptr : &*it;
}

int TTableRegistry::IdentifierOf(const TGridTable& table) const {
  const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const TEntry& e) { return e.table == &table; });
  return it == entries_.end() ? -1 : it->identifier;
}

void TTableRegistry::SetIdentifier(const TGridTable& table, int identifier) {
  TEntry* own = EntryOf(table);
  if (identifier < 0 || !own) return;
  for (TEntry& other : entries_) {
    // Swap: with A=1 and B=2, SetIdentifier(A, 2) leaves A=2 and B=1.
    if (&other != own && other.identifier == identifier) other.identifier = own->identifier;
  }
  own->identifier = identifier;
}

TGridTable* TTableRegistry::At(int position) const {
  if (position < 0 || position >= Count()) return nullptr;
  return entries_[static_cast<std::size_t>(position)].table;
}

TGridTable* TTableRegistry::FindByIdentifier(int identifier) const {
  const auto it =
      std::find_if(entries_.begin(), entries_.end(), [&](const TEntry& e) { return e.identifier == identifier; });
  return it == entries_.end() ? nullptr : it->table;
}

}  // namespace keldor::gui
