/*
 * Tests that the menu-state functions derive enable, check and visibility flags from TProgramData,
 * from the files beside the data file and from the loaded result graphs. ProblemHarness supplies
 * the data, its tables, a scratch folder and a modified flag; each test sets fields directly and
 * reads back the returned state structs. Some calls also write to the data they read: opening the
 * options or earth-pressure menu changes fields, and ToggleSwitch flips a switch and can close an
 * attached table window. RecentFileCaption and ApplyTableComments are checked as plain text
 * output.
 */
#include "commands/main_menu_states.h"

#include <gtest/gtest.h>

#include "fake_table_window.h"
#include "tables/main_window_table_texts.h"
#include "problem_harness.h"
#include "results/result_graphs.h"

namespace keldor::gui {
namespace {

using testing_support::FakeTableWindow;
using testing_support::ProblemHarness;

// With GeneratePY at 0, soil data follows GenerateEarthPressure alone. The long-term items stop
// being shown once StageCount reaches 2, even though LongTerm is still true.
TEST(MainMenuStatesTest, DataMenuFollowsTheSwitches) {
  ProblemHarness h;
  TProgramData& data = *h.data;
  data.GeneratePY = 0;
  data.GenerateEarthPressure = 0;
  EXPECT_FALSE(DataMenuState(data).soil_data_enabled);
  data.GenerateEarthPressure = 1;
  EXPECT_TRUE(DataMenuState(data).soil_data_enabled);
  data.EarthPressureOption = 1;
  data.MomentEICurves = true;
  data.LongTerm = true;
  const TDataMenuState state = DataMenuState(data);
  EXPECT_TRUE(state.distributed_pressure_enabled);
  EXPECT_TRUE(state.moment_ei_enabled);
  EXPECT_FALSE(state.springs_enabled);
  EXPECT_TRUE(state.long_term_menus);
  EXPECT_TRUE(state.long_term_items_shown);
  data.StageCount = 2;
  EXPECT_FALSE(DataMenuState(data).long_term_items_shown);
}

// The first toggle turns the option on and leaves the window open. The second turns it off, which
// must close the window but keep all three rows, without marking the problem modified.
TEST(MainMenuStatesTest, SwitchingOffClosesTheTableWindowAndKeepsItsRows) {
  ProblemHarness h;
  TGridTable& table = h.Table("PYMod");
  table.SetRowCount(3);
  FakeTableWindow window(table, false);
  table.AttachWindow(window);
  ToggleSwitch(*h.data, TOptionSwitch::PYModification);  // off -> on: nothing closes
  EXPECT_TRUE(window.open);
  ToggleSwitch(*h.data, TOptionSwitch::PYModification);  // on -> off
  EXPECT_FALSE(window.open);
  EXPECT_EQ(table.RowCount(), 3);
  EXPECT_FALSE(h.modified.IsModified());
}

// Each pair is the value before the toggle and the value after it. The stored value is first
// clamped into 0..1 and then inverted: 5 becomes 1 and then 0, and -2 becomes 0 and then 1.
TEST(MainMenuStatesTest, GeneratePYIsForcedIntoZeroOrOneBeforeInverting) {
  ProblemHarness h;
  for (auto [before, after] : {std::pair{5, 0}, {-2, 1}, {0, 1}, {1, 0}}) {
    h.data->GeneratePY = before;
    ToggleSwitch(*h.data, TOptionSwitch::GeneratePY);
    EXPECT_EQ(h.data->GeneratePY, after) << before;
  }
}

// Long-term and staging exclude each other. With LongTerm set, the staged item is disabled. With
// StageCount at 3, the long-term item is disabled and the staged item is both enabled and checked.
// Opening the menu with LongTerm set is expected to leave NextCode at 9.
TEST(MainMenuStatesTest, OptionsMenuRulesForLongTermAndStaging) {
  ProblemHarness h;
  TProgramData& data = *h.data;
  data.LongTerm = true;
  TOptionsMenuState state = OptionsMenuOpened(data);
  EXPECT_TRUE(state.long_term_checked);
  EXPECT_FALSE(state.staged_enabled);
  EXPECT_EQ(data.NextCode, 9);
  data.LongTerm = false;
  data.StageCount = 3;
  state = OptionsMenuOpened(data);
  EXPECT_FALSE(state.long_term_enabled);
  EXPECT_TRUE(state.staged_enabled);
  EXPECT_TRUE(state.staged_checked);
}

// An EarthPressureOption of 0 counts as unset, so opening the submenu selects option 1 and sets
// UserEarthPressure. An option that is already set, such as 3, is returned unchanged and the flag
// is cleared.
TEST(MainMenuStatesTest, NewProblemSelectsUserEarthPressureWhenTheSubmenuOpens) {
  ProblemHarness h;
  h.data->EarthPressureOption = 0;
  EXPECT_EQ(EarthPressureMenuOpened(*h.data), 1);
  EXPECT_TRUE(h.data->UserEarthPressure);
  h.data->EarthPressureOption = 3;
  EXPECT_EQ(EarthPressureMenuOpened(*h.data), 3);
  EXPECT_FALSE(h.data->UserEarthPressure);
}

// The state comes only from the data file's path. Input text turns on once wall.kd4d exists, and
// output text turns on with wall.kd4o beside it. Run notes stays off because no matching file is
// written.
TEST(MainMenuStatesTest, ComputationItemsFollowTheFilesBesideTheDataFile) {
  ProblemHarness h;
  const std::string data_file = h.folder.File("wall.kd4d");
  EXPECT_FALSE(ComputationMenuState(data_file).input_text_enabled);
  testing_support::WriteText(data_file, "x");
  testing_support::WriteText(h.folder.File("wall.kd4o"), "x");
  const TComputationMenuState state = ComputationMenuState(data_file);
  EXPECT_TRUE(state.input_text_enabled);
  EXPECT_TRUE(state.output_text_enabled);
  EXPECT_FALSE(state.run_notes_enabled);
}

// Nothing is enabled unless the first argument says results are loaded. Deflection has two points
// and is enabled, while moment has one point and is not. The combined deflection-moment-shear item
// is also off while moment has only one point. The combined pressure item is expected to be on
// with wall.kd4p present.
TEST(MainMenuStatesTest, GraphicsNeedLoadedResultsAndCurvesOfMoreThanOnePoint) {
  ProblemHarness h;
  TResultGraphs graphs;
  const std::string data_file = h.folder.File("wall.kd4d");
  testing_support::WriteText(h.folder.File("wall.kd4p"), "x");
  graphs.pltDef.SetCurveCount(TLineList::Curves, 1);
  graphs.pltDef.SetPointCount(TLineList::Curves, 2);
  graphs.pltMom.SetCurveCount(TLineList::Curves, 1);
  graphs.pltMom.SetPointCount(TLineList::Curves, 1);
  EXPECT_FALSE(GraphicsMenuState(false, data_file, graphs).deflection);
  const TGraphicsMenuState state = GraphicsMenuState(true, data_file, graphs);
  EXPECT_TRUE(state.deflection);
  EXPECT_FALSE(state.moment);
  EXPECT_FALSE(state.deflection_moment_shear);
  EXPECT_TRUE(state.pressure_combined);
}

// A recent file is shown relative to the folder only when that folder is a whole-path prefix.
// "/home/engineer" does not count as being under "/home/eng", so that path stays absolute.
TEST(MainMenuStatesTest, RecentFileUnderTheCurrentFolderIsRelative) {
  EXPECT_EQ(RecentFileCaption(1, "/home/eng/walls/a.kd4d", "/home/eng"), "1 walls/a.kd4d");
  EXPECT_EQ(RecentFileCaption(2, "/srv/b.kd4d", "/home/eng"), "2 /srv/b.kd4d");
  EXPECT_EQ(RecentFileCaption(3, "/home/engineer/c.kd4d", "/home/eng"), "3 /home/engineer/c.kd4d");
}

// The first 56 characters are the whole first comment line: 55 characters of text plus its
// newline. The surcharge line keeps the space that comes before its newline.
TEST(MainMenuStatesTest, TablesGetTheirCommentsLineByLine) {
  ProblemHarness h;
  ApplyTableComments(h.tables);
  EXPECT_EQ(h.Table("PileSect").Comments().substr(0, 56), "The nodal number at the top of the wall is set to be 0.\n");
  EXPECT_NE(h.Table("SurchargeTable").Comments().find("lbs/in. or kN/m \n"), std::string::npos);
}

}  // namespace
}  // namespace keldor::gui
