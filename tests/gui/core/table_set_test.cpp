// Two main windows in one process (two problems side by side) each own
// their table set: registries, identifiers, sub-table templates and the
// window opener never reach across.
#include <gtest/gtest.h>

#include "fake_table_window.h"
#include "tables/grid_table.h"
#include "tables/main_window_tables.h"
#include "tables/table_registry.h"

namespace keldor::gui {
namespace {

using testing_support::FakeWindowOpener;

bool Holds(const TTableRegistry& registry, const TGridTable* table) {
  for (int position = 0; position < registry.Count(); ++position) {
    if (registry.At(position) == table) return true;
  }
  return false;
}

TEST(TableSets, TwoMainWindowsNeverSeeEachOthersTables) {
  TMainWindowTables first;
  auto* opener_owned = new FakeWindowOpener;
  first.Set().SetWindowOpener(std::unique_ptr<TTableWindowOpener>(opener_owned));
  FakeWindowOpener& opener = *opener_owned;
  TMainWindowTables second;

  // The same catalogue gives the same identifiers in both, whatever was created before.
  for (const TNamedTable& named : first.Tables()) {
    const TGridTable& twin = second.Table(named.name);
    EXPECT_EQ(named.table->Identifier(), twin.Identifier()) << named.name;
    EXPECT_TRUE(Holds(named.table->Registry(), named.table.get())) << named.name;
    EXPECT_FALSE(Holds(twin.Registry(), named.table.get())) << named.name;
  }

  // Sub-tables are copied from the templates of their own window.
  TGridTable& soil = second.Table("NewSoil");
  soil.SetRowCount(1);
  soil.Cell(0, 0).SetInteger(4);  // sand
  TGridTable* layer = soil.Cell(2, 0).AsTable();
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->Caption(), second.Table("TblSand1").Caption());
  EXPECT_TRUE(Holds(second.Table("TblSand1").Registry(), layer));
  EXPECT_FALSE(Holds(first.Table("TblSand1").Registry(), layer));
  second.Table("TblSand1").SetCaption("Changed in the second window");
  first.Table("NewSoil").SetRowCount(1);
  first.Table("NewSoil").Cell(0, 0).SetInteger(4);
  EXPECT_NE(first.Table("NewSoil").Cell(2, 0).AsTable()->Caption(), "Changed in the second window");

  // Windows open through the opener of their own set only.
  second.Table("PileSect").Show();
  EXPECT_TRUE(opener.windows.empty());
  first.Table("PileSect").Show();
  ASSERT_EQ(opener.windows.size(), 1u);
  EXPECT_EQ(first.Table("PileSect").Window(), opener.windows[0].get());
  EXPECT_EQ(second.Table("PileSect").Window(), nullptr);

  // Units are a window's own.
  first.SetUnits(2);
  EXPECT_EQ(first.Table("PileSect").Units(), 2);
  EXPECT_EQ(second.Table("PileSect").Units(), 1);
}

}  // namespace
}  // namespace keldor::gui
