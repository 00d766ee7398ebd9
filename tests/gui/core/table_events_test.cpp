// Each table operation raises exactly the events that match what it
// changed: paired row events (with the row count before and after), one
// cell event per written cell, one whole-table event for a units switch.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tables/grid_table.h"
#include "tables/main_window_tables.h"
#include "tables/table_observer.h"
#include "tables/table_set.h"
#include "text/value_stream.h"

namespace keldor::gui {
namespace {

// Records every event as text; row events carry the row count the table
// reported at the time of the call.
class Recorder : public TTableObserver {
 public:
  void RowsAboutToBeInserted(const TGridTable& t, int first, int count) override { Row("insert?", t, first, count); }
  void RowsInserted(const TGridTable& t, int first, int count) override { Row("inserted", t, first, count); }
  void RowsAboutToBeRemoved(const TGridTable& t, int first, int count) override { Row("remove?", t, first, count); }
  void RowsRemoved(const TGridTable& t, int first, int count) override { Row("removed", t, first, count); }
  void CellsChanged(const TGridTable&, const TCellRange& c) override {
    events.push_back("cells " + std::to_string(c.first_row) + "-" + std::to_string(c.last_row) + " x " +
                     std::to_string(c.first_column) + "-" + std::to_string(c.last_column));
  }
  void HeadersChanged(const TGridTable&) override { events.push_back("headers"); }
  void TableDestroyed(const TGridTable& t) override { destroyed.push_back(&t); }

  std::vector<std::string> Take() { return std::exchange(events, {}); }
  std::vector<std::string> events;
  std::vector<const TGridTable*> destroyed;

 private:
  void Row(const char* what, const TGridTable& t, int first, int count) {
    events.push_back(std::string(what) + " " + std::to_string(first) + "+" + std::to_string(count) + " of " +
                     std::to_string(t.RowCount()));
  }
};

using Events = std::vector<std::string>;

struct Observed {
  explicit Observed(const std::string& col) : table(set.Grid()) {
    TValueReader reader(col);
    table.ReadCol(reader);
    table.AddObserver(recorder);
  }
  TTableSet set;
  Recorder recorder;  // outlives the table, which reports its destruction
  TGridTable table;
};

TEST(TableEvents, RowChangesComeInPairsAroundTheChange) {
  Observed o("2 2 ('X') True True False 'FLOATCOLUMN2' '' 7.0 1 ('N') True False 3 0 10");
  TGridTable& t = o.table;
  t.SetRowCount(3);
  EXPECT_EQ(o.recorder.Take(), (Events{"insert? 0+3 of 0", "inserted 0+3 of 3"}));
  t.SetRowCount(3);
  t.SetRowCount(1);
  EXPECT_EQ(o.recorder.Take(), (Events{"remove? 1+2 of 3", "removed 1+2 of 1"}));
  t.SetRowGroup(2);
  t.SetRowCount(2);
  o.recorder.Take();
  t.AddGroup();
  EXPECT_EQ(o.recorder.Take(), (Events{"insert? 2+2 of 2", "inserted 2+2 of 4"}));
  t.InsertGroup(3);  // before the group holding row 3
  EXPECT_EQ(o.recorder.Take(), (Events{"insert? 2+2 of 4", "inserted 2+2 of 6"}));
  t.DeleteGroup(1);
  EXPECT_EQ(o.recorder.Take(), (Events{"remove? 0+2 of 6", "removed 0+2 of 4"}));
  t.SetRowCount(0);
  EXPECT_EQ(o.recorder.Take(), (Events{"remove? 0+4 of 4", "removed 0+4 of 0"}));
}

TEST(TableEvents, EveryWrittenCellIsReportedOnce) {
  Observed o("2 2 ('X') True True False 'FLOATCOLUMN2' '' 7.0 1 ('N') True False 3 0 10");
  TGridTable& t = o.table;
  t.SetRowGroup(2);
  t.SetRowCount(4);
  o.recorder.Take();
  t.Cell(1, 3).SetInteger(5);
  EXPECT_EQ(o.recorder.Take(), Events{"cells 3-3 x 1-1"});
  t.Cell(0, 3).SetText("2*3");  // group-shared: rows 2 and 3
  EXPECT_EQ(o.recorder.Take(), (Events{"cells 2-2 x 0-0", "cells 3-3 x 0-0"}));
  t.SetChanged(true);
  t.SetChanged(false);
  EXPECT_TRUE(o.recorder.Take().empty());
}

TEST(TableEvents, LinkedLayerDepthsReportBothCellsAndRowChangesRenewTheTable) {
  Observed o("2 2 ('Top') True False True 'FLOATCOLUMN2' 'L2' 0.0 2 ('Bottom') True False False 'FLOATCOLUMN2' 'L2' 0.0");
  TGridTable& t = o.table;
  t.SetRowCount(2);
  EXPECT_EQ(o.recorder.Take(), (Events{"insert? 0+2 of 0", "inserted 0+2 of 2", "cells 0-1 x 0-1"}));
  t.Cell(1, 0).SetFloat(10);  // the bottom of layer 1 is the top of layer 2
  EXPECT_EQ(o.recorder.Take(), (Events{"cells 0-0 x 1-1", "cells 1-1 x 0-0"}));
  t.DeleteGroup(0);
  EXPECT_EQ(o.recorder.Take(), (Events{"remove? 0+1 of 2", "removed 0+1 of 1", "cells 0-0 x 0-1"}));
}

TEST(TableEvents, UnitsSwitchIsOneWholeTableChangeWithNewHeaders) {
  Observed o("2 2 ('D') True False False 'FLOATCOLUMN2' 'L2' 0.0 1 ('N') True False 3 0 10");
  o.table.SetRowCount(3);
  o.recorder.Take();
  o.table.SetUnits(2);
  EXPECT_EQ(o.recorder.Take(), (Events{"cells 0-2 x 0-1", "headers"}));
  o.table.SetUnits(2);
  EXPECT_TRUE(o.recorder.Take().empty());
}

// A soil type change replaces the row's parameter table: the type cell and
// the sub-table cell change, and the replaced table says it is going.
TEST(TableEvents, PickListChangeReportsTheRenewedSubTable) {
  TMainWindowTables tables;
  TGridTable& soil = tables.Table("NewSoil");
  soil.SetRowCount(2);
  Recorder recorder;
  soil.AddObserver(recorder);
  TGridTable* clay = soil.Cell(2, 1).AsTable();
  Recorder sub_recorder;
  clay->AddObserver(sub_recorder);
  soil.Cell(0, 1).SetInteger(4);
  EXPECT_EQ(recorder.Take(), (Events{"cells 1-1 x 0-0", "cells 1-1 x 2-2"}));
  EXPECT_EQ(sub_recorder.destroyed, std::vector<const TGridTable*>{clay});
  soil.RemoveObserver(recorder);
  soil.SetRowCount(0);
  EXPECT_TRUE(recorder.events.empty());
}

}  // namespace
}  // namespace keldor::gui
