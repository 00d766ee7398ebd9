// A program killed while it saves leaves the old file whole: the save runs
// in a child process that is killed at a step of the replacement, and the
// parent finds the old file byte for byte and reads it as before.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "problem_harness.h"
#include "text/atomic_file.h"

namespace keldor::gui {
namespace {

using testing_support::ProblemHarness;
using testing_support::ReadText;

// Runs `save` in a child process whose save hook kills it at `step`.
// Returns true when the child died of that kill.
bool KilledWhileSaving(TProgramData& data, const std::function<void()>& save, TReplaceStep step) {
  const pid_t child = fork();
  if (child == 0) {
    data.SaveStepHook = [step](TReplaceStep reached) {
      if (reached == step) raise(SIGKILL);
    };
    save();
    _exit(0);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return false;
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

struct SaveCase {
  const char* name;
  TReplaceStep step;
};

class CrashSafeSave : public testing::TestWithParam<SaveCase> {};

TEST_P(CrashSafeSave, DataFileKeepsTheOldProblem) {
  ProblemHarness h;
  h.data->FileName = h.folder.File("wall.kd4d");
  h.data->Title = "Old wall";
  h.data->Increments = 40;
  h.data->WriteDataFile();
  const std::string old_text = ReadText(h.data->FileName);

  h.data->Title = "New wall";
  h.data->Increments = 80;
  ASSERT_TRUE(KilledWhileSaving(*h.data, [&] { h.data->WriteDataFile(); }, GetParam().step));

  EXPECT_EQ(ReadText(h.folder.File("wall.kd4d")), old_text);
  ASSERT_TRUE(h.Read(h.folder.File("wall.kd4d")));
  EXPECT_EQ(h.data->Title, "Old wall");
  EXPECT_EQ(h.data->Increments, 40);
  EXPECT_TRUE(h.prompt.messages.empty());
}

TEST_P(CrashSafeSave, StageFileKeepsTheOldStage) {
  ProblemHarness h;
  h.data->StageCount = 3;
  h.data->CurrentStage = 2;
  h.data->StageFileName = h.folder.File("wall.st2");
  h.data->Increments = 40;
  h.data->WriteStageFile();
  const std::string old_text = ReadText(h.data->StageFileName);

  h.data->Increments = 80;
  ASSERT_TRUE(KilledWhileSaving(*h.data, [&] { h.data->WriteStageFile(); }, GetParam().step));

  EXPECT_EQ(ReadText(h.folder.File("wall.st2")), old_text);
  h.Renew();
  ASSERT_TRUE(h.data->ReadStageFile(h.folder.File("wall.st2")));
  EXPECT_EQ(h.data->Increments, 40);
  EXPECT_TRUE(h.prompt.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Steps, CrashSafeSave,
                         testing::Values(SaveCase{"TemporaryHalfWritten", TReplaceStep::TemporaryHalfWritten},
                                         SaveCase{"TemporaryWrittenNotRenamed", TReplaceStep::TemporaryWritten}),
                         [](const auto& info) { return std::string(info.param.name); });

// The hook sees both steps in order, the target is untouched until the
// temporary is whole, and the file saved is the same as without a hook.
TEST(CrashSafeSave, HookSeesBothStepsAndTheFileIsTheSame) {
  ProblemHarness h;
  h.data->FileName = h.folder.File("wall.kd4d");
  h.data->Title = "Hooked wall";
  std::vector<TReplaceStep> reached;
  h.data->SaveStepHook = [&](TReplaceStep step) {
    reached.push_back(step);
    if (step == TReplaceStep::TemporaryWritten) {
      EXPECT_FALSE(std::filesystem::exists(h.data->FileName));
    }
  };
  h.data->WriteDataFile();
  EXPECT_EQ(reached, (std::vector{TReplaceStep::TemporaryHalfWritten, TReplaceStep::TemporaryWritten}));
  EXPECT_EQ(ReadText(h.data->FileName), h.data->DataFileText());
}

}  // namespace
}  // namespace keldor::gui
