/*
 * Checks the column type registry, which maps each column kind to a number code and back. The
 * kinds of a table set's grid get codes 0 to 4 in the order enum, int, float, table, string.
 * Unregistering kinds makes CheckEmpty stop throwing only once nothing is left. A second test
 * reads five columns from a value text and checks the minimum preferred width of each kind.
 */
#include <gtest/gtest.h>

#include <string>

#include "tables/column_type_registry.h"
#include "tables/enum_column.h"
#include "tables/float_column.h"
#include "tables/grid_table.h"
#include "tables/int_column.h"
#include "text/stream_error.h"
#include "tables/string_column.h"
#include "tables/table_column.h"
#include "tables/table_set.h"
#include "text/value_stream.h"

namespace keldor::gui {
namespace {

TEST(ColumnTypes, CodesBothWaysAndEmptyCheck) {
  TTableSet set;
  TGridTable table(set.Grid());
  const TColumnTypeRegistry& kinds = set.Grid().column_types;
  // CodeOf goes by the kind of the column object passed in, so temporaries built on the same table
  // are enough.
  EXPECT_EQ(kinds.CodeOf(TEnumColumn(&table)), 0);
  EXPECT_EQ(kinds.CodeOf(TIntColumn(&table)), 1);
  EXPECT_EQ(kinds.CodeOf(TFloatColumn(&table)), 2);
  EXPECT_EQ(kinds.CodeOf(TTableColumn(&table)), 3);
  EXPECT_EQ(kinds.CodeOf(TStringColumn(&table)), 4);
  // No kind is registered under 5, so no reader is found.
  EXPECT_EQ(kinds.ReaderOf(5), nullptr);

  TColumnTypeRegistry registry;
  RegisterStandardColumnKinds(registry);
  registry.Unregister(2);
  EXPECT_EQ(registry.CodeOf(TFloatColumn(&table)), -1);  // written as -1
  // CheckEmpty throws EStreamError with this exact text while any kind is still registered, here
  // the four that are left.
  try {
    registry.CheckEmpty();
    FAIL();
  } catch (const EStreamError& e) {
    EXPECT_STREQ(e.what(), "Column Type list not empty");
  }
  registry.UnregisterStandardKinds();
  EXPECT_NO_THROW(registry.CheckEmpty());
}

// With 96 pixels per inch and 7 pixels per character.
TEST(ColumnTypes, PreferredWidthsHaveKindMinimums) {
  TTableSet set;
  TGridTable table(set.Grid());
  TValueReader reader(
      "5 1 ('N') True False 0 0 9 2 ('A long caption line') True False False 'FLOATCOLUMN2' 'L2' 0.0"
      " 0 ('K') True False ('a') 3 ('S') True False 'FLEXCOLUMN2' (-1) 4 ('T') True False '' 2.5");
  // Each column record starts with its kind code, here 1, 2, 0, 3 and 4, so Column(0) is an int
  // column and Column(2) an enum column.
  table.ReadCol(reader);
  const TTextWidth width = [](const std::string& text) { return 7 * static_cast<int>(text.size()); };
  EXPECT_EQ(table.Column(0).PreferredWidth(width, 96), 48);           // ppi / 2
  // The float column's caption needs 28 characters, which at 7 pixels each is 196 and above its
  // minimum.
  EXPECT_EQ(table.Column(1).PreferredWidth(width, 96), 7 * (19 + 7 + 2));  // "A long caption line (ft)  " + 2 blanks
  EXPECT_EQ(table.Column(2).PreferredWidth(width, 96), 144);          // ppi * 3 / 2
  EXPECT_EQ(table.Column(3).PreferredWidth(width, 96), 192);          // ppi * 2
  EXPECT_EQ(table.Column(4).PreferredWidth(width, 96), 240);          // ppi * 2.5 in
}

}  // namespace
}  // namespace keldor::gui
