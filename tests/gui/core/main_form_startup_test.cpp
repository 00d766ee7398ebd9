// Opening the file named on the command line.
#include <gtest/gtest.h>

#include <filesystem>

#include "commands/main_form_model.h"
#include "map_settings.h"
#include "problem_harness.h"

namespace keldor::gui {
namespace {

struct StartupModel {
  testing_support::ScratchFolder folder;
  testing_support::ScriptedPrompt prompt;
  testing_support::MapSettings settings;
  TMainFormModel model{prompt, settings};
};

TEST(MainFormStartup, NameWithoutPointGetsTheDataExtensionAndIsReadQuietly) {
  StartupModel m;
  const std::string example = std::string(KELDOR_EXAMPLES_DIR) + "/cantilever_layered_sand_si.kd4d";
  std::filesystem::copy_file(example, m.folder.File("wall.kd4d"));
  m.model.OpenAtStartup(m.folder.File("wall"));
  EXPECT_EQ(m.model.Problem()->FileName, m.folder.File("wall.kd4d"));
  EXPECT_EQ(m.model.Caption(), "KELDOR 2013.4.11 - Wall.kd4d");
  EXPECT_EQ(m.model.Problem()->Units, 2);
  EXPECT_TRUE(m.prompt.messages.empty());
  EXPECT_EQ(m.model.RecentCount(), 0);
}

TEST(MainFormStartup, MissingFileKeepsTheNewProblem) {
  StartupModel m;
  m.model.OpenAtStartup(m.folder.File("absent"));
  EXPECT_EQ(m.model.Problem()->FileName, kNewFileName);
  EXPECT_EQ(m.model.Caption(), "KELDOR 2013.4.11 - NewWall.kd4d");
}

TEST(MainFormStartup, StagedFileIsSplitSoItsStagesCanBeSelectedAndSaved) {
  StartupModel writer;
  const std::string file = writer.folder.File("staged.kd4d");
  writer.model.Problem().Edit(TProblemChange::Title, [&](TProgramData& d) { d.FileName = file; });
  writer.model.ApplyStageCount(2);
  writer.model.SelectStage(2);
  writer.model.Tables().Table("NewSoil").Cell(1, 0).SetFloat(22);
  writer.model.FileSaveClick();
  std::filesystem::remove(writer.folder.File("staged.st2"));

  StartupModel m;
  m.model.OpenAtStartup(file);
  EXPECT_EQ(m.model.Problem()->StageCount, 2);
  EXPECT_TRUE(m.model.StageMenuVisible());
  m.model.SelectStage(2);
  EXPECT_EQ(m.model.Tables().Table("NewSoil").Cell(1, 0).AsFloat(), 22);
  m.model.FileSaveClick();
  EXPECT_TRUE(m.prompt.messages.empty());
}

}  // namespace
}  // namespace keldor::gui
