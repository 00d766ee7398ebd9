/*
 * Keeps a flat list of entries, each a code, a dynamic type and a reader, and searches it linearly
 * in both directions. A code appears at most once, since Register first drops any earlier entry
 * with that code.
 */
#include "tables/column_type_registry.h"

#include <algorithm>

#include "tables/column.h"
#include "text/stream_error.h"

namespace keldor::gui {

void TColumnTypeRegistry::UnregisterStandardKinds() {
  // Codes 0 to 4 are removed; entries under any other code stay registered.
  for (int code = 0; code <= 4; ++code) Unregister(code);
}

void TColumnTypeRegistry::Register(int code, std::type_index kind, TColumnReader reader) {
  Unregister(code);
  entries_.push_back({code, kind, reader});
}

void TColumnTypeRegistry::Unregister(int code) {
  std::erase_if(entries_, [&](const TColumnTypeStorage& e) { return e.code == code; });
}

void TColumnTypeRegistry::CheckEmpty() const {
  if (!entries_.empty()) throw EStreamError("Column Type list not empty");
}

int TColumnTypeRegistry::CodeOf(const TColumn& column) const {
  // typeid of a reference gives the column's dynamic type, so a subclass of a registered kind is
  // not found under its base's code.
  const std::type_index kind = typeid(column);
  const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.kind == kind; });
  return it == entries_.end() ? -1 : it->code;
}

TColumnReader TColumnTypeRegistry::ReaderOf(int code) const {
  const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.code == code; });
  return it == entries_.end() ? nullptr : it->reader;
}

}  // namespace keldor::gui
