// The main-window model tells its problem observers exactly what each
// command changed, once per command, and "replaced" for New, Open and
// stage switching.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "commands/main_form_model.h"
#include "fake_table_window.h"
#include "problem_harness.h"
#include "toolkit/settings_store.h"

namespace keldor::gui {
namespace {

using testing_support::ScratchFolder;
using testing_support::ScriptedPrompt;
using testing_support::WriteText;

// Every Read yields no value and every Write is dropped, so no stored setting reaches the model
// under test and none is left behind.
class NoSettings : public TSettingsStore {
 public:
  std::optional<std::string> Read(const std::string&, const std::string&) override { return std::nullopt; }
  void Write(const std::string&, const std::string&, const std::string&) override {}
};

// Turns each notification into one string, so a whole sequence of events can be compared with one
// EXPECT_EQ.
class Recorder : public TProblemObserver {
 public:
  void ProblemChanged(TProblemChanges changes) override {
    std::string text = "changed";
    // The text lists changes in this fixed order, whatever order they were raised in: Title,
    // Modified and Toolbar together give "changed Title Modified Toolbar". A change kind missing
    // from this table would leave no trace in the text.
    const std::pair<TProblemChange, const char*> names[] = {
        {TProblemChange::Title, "Title"},     {TProblemChange::Units, "Units"},
        {TProblemChange::Options, "Options"}, {TProblemChange::Stages, "Stages"},
        {TProblemChange::Modified, "Modified"}, {TProblemChange::Results, "Results"},
        {TProblemChange::Toolbar, "Toolbar"}};
    for (const auto& [change, name] : names) {
      if (changes.Has(change)) text += std::string(" ") + name;
    }
    events.push_back(text);
  }
  void ProblemReplaced() override { events.push_back("replaced"); }
  // Returns the events so far and empties the list, so each check sees only what the commands
  // since the previous Take raised.
  std::vector<std::string> Take() { return std::exchange(events, {}); }
  std::vector<std::string> events;
};

using Events = std::vector<std::string>;

// Members are built in declaration order, so prompt and settings exist before model takes them;
// the constructor body runs after all members, so AddObserver gets a fully built recorder.
struct Observed {
  Observed() { model.Problem().AddObserver(recorder); }
  ScratchFolder folder;
  ScriptedPrompt prompt;
  NoSettings settings;
  TMainFormModel model{prompt, settings};
  Recorder recorder;
};

TEST(ProblemEvents, EachCommandRaisesWhatItChanged) {
  Observed o;
  TMainFormModel& m = o.model;
  m.Problem().Edit(TProblemChange::Title, [](TProgramData& d) { d.Title = "Quay wall"; });
  EXPECT_EQ(o.recorder.Take(), Events{"changed Title"});
  m.Modified().SetModified(true);
  // The second call changes nothing and raises no second event.
  m.Modified().SetModified(true);
  EXPECT_EQ(o.recorder.Take(), Events{"changed Modified"});

  const std::string file = o.folder.File("quay.kd4d");
  o.prompt.files_to_save = {TChosenFile{file, 1}};
  // Title, Modified and Toolbar come in a single event, showing one notification per command.
  m.FileSaveClick();  // never saved: Save As gives the caption a name, the problem is saved
  EXPECT_EQ(o.recorder.Take(), Events{"changed Title Modified Toolbar"});
  // Saving an unchanged, named problem raises nothing.
  m.FileSaveClick();
  EXPECT_TRUE(o.recorder.Take().empty());

  m.Problem().Edit(TProblemChange::Units, [](TProgramData& d) { d.SetUnitsSystem(2); });
  EXPECT_EQ(o.recorder.Take(), Events{"changed Units"});  // once, though the tables switched too
  m.OptionsLongClick();
  // Options and Modified again arrive as one event.
  EXPECT_EQ(o.recorder.Take(), Events{"changed Options Modified"});

  // Scripted answer for the yes/no/cancel question the open may ask about the modified problem.
  o.prompt.yes_no_cancel = {TAnswer::No};
  m.OpenFileName(file, false);
  // "replaced" comes before "changed Modified"; the title read back is the one saved earlier,
  // since the later edits were never saved.
  EXPECT_EQ(o.recorder.Take(), (Events{"replaced", "changed Modified"}));
  EXPECT_EQ(m.Problem()->Title, "Quay wall");

  m.ApplyStageCount(2);  // the stage files are written and the current stage read back
  EXPECT_EQ(o.recorder.Take(), (Events{"replaced", "changed Modified"}));
  m.SelectStage(2);
  EXPECT_EQ(o.recorder.Take(), Events{"replaced"});
  // Selecting the stage already current raises nothing.
  m.SelectStage(2);
  EXPECT_TRUE(o.recorder.Take().empty());

  // The file's content cannot be read as plot data, yet the load still raises Results.
  WriteText(o.folder.File("quay.kd4p"), "not a plot-data file\r\n");
  m.LoadPlotFile(o.folder.File("quay.kd4p"));
  EXPECT_EQ(o.recorder.Take(), Events{"changed Results"});

  o.prompt.yes_no_cancel = {TAnswer::No};
  m.FileNewClick();
  EXPECT_EQ(o.recorder.Take(), (Events{"replaced", "changed Modified"}));
  // The second New finds nothing modified, so only "replaced" is raised.
  m.FileNewClick();
  EXPECT_EQ(o.recorder.Take(), Events{"replaced"});
}

// A view that re-reads on "replaced" finds the new problem through the
// handle, never the freed one.
TEST(ProblemEvents, ViewsReadTheCurrentProblemThroughTheHandle) {
  Observed o;
  // The handle reference is taken once, before New replaces the problem behind it.
  const TCurrentProblem& handle = o.model.Problem();
  o.model.Problem().Edit(TProblemChange::Title, [](TProgramData& d) { d.Title = "Old"; });
  // The view keeps the handle, not the problem data, and dereferences it inside ProblemReplaced,
  // so it reads "New Wall" from the new problem.
  struct TitleView : TProblemObserver {
    explicit TitleView(const TCurrentProblem& p) : problem(p) {}
    void ProblemChanged(TProblemChanges) override {}
    void ProblemReplaced() override { title = problem->Title; }
    const TCurrentProblem& problem;
    std::string title;
  } view(handle);
  o.model.Problem().AddObserver(view);
  o.model.FileNewClick();
  EXPECT_EQ(view.title, "New Wall");
  // view is declared after o and is destroyed before it; removing it here leaves the model no
  // registration of a destroyed object.
  o.model.Problem().RemoveObserver(view);
}

// Two main windows in one process: commands, tables, windows and events of
// one never reach the other.
TEST(ProblemEvents, TwoModelsSideBySideStayApart) {
  Observed first;
  Observed second;
  // The opener is owned by the first model's table set after the move; the reference windows stays
  // usable as long as first lives.
  auto opener = std::make_unique<testing_support::FakeWindowOpener>();
  testing_support::FakeWindowOpener& windows = *opener;
  first.model.Tables().Set().SetWindowOpener(std::move(opener));

  // Three changes go to the second model and one Show to the first, so any leak would show up in
  // the other model's state.
  second.model.Tables().Table("NewSoil").SetRowCount(3);
  second.model.Problem().Edit(TProblemChange::Units, [](TProgramData& d) { d.SetUnitsSystem(2); });
  second.model.Tables().Table("PileSect").Show();
  first.model.Tables().Table("NewSoil").Show();

  EXPECT_TRUE(first.recorder.events.empty());
  EXPECT_EQ(second.recorder.Take(), Events{"changed Units"});
  // The first model keeps units 1 and NewSoil's single row, though the second switched units and
  // grew its table.
  EXPECT_EQ(first.model.Problem()->Units, 1);
  EXPECT_EQ(first.model.Tables().Table("NewSoil").Units(), 1);
  EXPECT_EQ(first.model.Tables().Table("NewSoil").RowCount(), 1);
  // Only the first model's Show went through the fake opener; the second model's PileSect has no
  // window.
  ASSERT_EQ(windows.windows.size(), 1u);
  EXPECT_EQ(second.model.Tables().Table("PileSect").Window(), nullptr);
  // Identifiers are equal across models, so the separation comes from separate table objects, not
  // distinct identifiers.
  EXPECT_EQ(first.model.Tables().Table("TblSand1").Identifier(),
            second.model.Tables().Table("TblSand1").Identifier());

  second.prompt.yes_no_cancel = {TAnswer::No};
  // The scripted No answers the second model's question only; the first prompt is never asked.
  second.model.FileNewClick();  // closes nothing of the first window
  EXPECT_TRUE(windows.windows[0]->open);
  EXPECT_TRUE(first.recorder.events.empty());
}

}  // namespace
}  // namespace keldor::gui
