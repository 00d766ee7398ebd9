/*
 * Builds a table set's two families with the same standard column kinds, and shares the one opener
 * the set owns with both of them.
 */
#include "tables/table_set.h"

#include "tables/enum_column.h"
#include "tables/float_column.h"
#include "tables/int_column.h"
#include "tables/string_column.h"
#include "tables/table_column.h"
#include "toolkit/table_window.h"

namespace keldor::gui {

void RegisterStandardColumnKinds(TColumnTypeRegistry& registry) {
  // Each kind is entered under its number, its C++ type and the factory that reads a column of
  // that kind from a stream.
  registry.Register(0, typeid(TEnumColumn), &TEnumColumn::CreateFromStream);
  registry.Register(1, typeid(TIntColumn), &TIntColumn::CreateFromStream);
  registry.Register(2, typeid(TFloatColumn), &TFloatColumn::CreateFromStream);
  registry.Register(3, typeid(TTableColumn), &TTableColumn::CreateFromStream);
  registry.Register(4, typeid(TStringColumn), &TStringColumn::CreateFromStream);
}

TTableSet::TTableSet() {
  RegisterStandardColumnKinds(grid_.column_types);
  RegisterStandardColumnKinds(chart_.column_types);
}

TTableSet::~TTableSet() = default;

void TTableSet::SetWindowOpener(std::unique_ptr<TTableWindowOpener> opener) {
  opener_ = std::move(opener);
  // The families hold only plain pointers to the opener the set owns, and they are updated each
  // time it is replaced.
  grid_.opener = opener_.get();
  chart_.opener = opener_.get();
}

}  // namespace keldor::gui
