// Run Analysis over a fake library loader (every result and failure path,
// the names file, the private run directory, the current directory) and
// once over the engine library of this build tree; the editor commands
// over a fake and the real process launcher.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <thread>

#include "commands/main_form_model.h"
#include "commands/run_directory.h"
#include "commands/system_library_loader.h"
#include "commands/system_process_launcher.h"
#include "problem/staged_files.h"
#include "problem_harness.h"
#include "toolkit/settings_store.h"

namespace keldor::gui {
namespace {

namespace fs = std::filesystem;
using testing_support::ReadText;
using testing_support::ScratchFolder;
using testing_support::ScriptedPrompt;

// A settings store that finds nothing and keeps nothing, so each model in these tests starts from
// its defaults and no test can read settings written by another.
class NoSettings : public TSettingsStore {
 public:
  std::optional<std::string> Read(const std::string&, const std::string&) override { return std::nullopt; }
  void Write(const std::string&, const std::string&, const std::string&) override {}
};

// What the fake engine saw when it was called.
struct EngineCall {
  // The integer the model passes to the entry point; the completed-run test expects 11.
  int argument = 0;
  // The working directory at the moment of the call, which shows the engine runs inside a
  // subdirectory of the runtime folder.
  fs::path directory;
  // The NAMES.dat text as read from that working directory, so it is the names file the model
  // wrote before the call.
  std::string names_file;
  // Permission bits of the working directory, masked to the low nine; stays 0 if stat fails.
  unsigned mode = 0;
};

class FakeLoader;
// Entry is a plain static function with no context pointer, so it reaches the current fake through
// this global. The constructor sets it and the destructor clears it, so only one FakeLoader may be
// alive at a time.
FakeLoader* active_loader = nullptr;  // the entry point is a plain function

class FakeLoader : public TLibraryLoader {
 public:
  FakeLoader() { active_loader = this; }
  ~FakeLoader() override { active_loader = nullptr; }
  // Records each requested file name and reports the configured failure. On success it returns its
  // own address as the non-null handle, which Procedure and Unload ignore.
  void* Load(const std::string& file_name, TLoadFailure& failure_out) override {
    loaded.push_back(file_name);
    failure_out = failure;
    return failure == TLoadFailure::None ? this : nullptr;
  }
  // Records each requested name. With exports cleared it returns null after a successful load,
  // which is the NoEntryPoint case that expects one unload.
  TEntryPoint Procedure(void*, const std::string& name) override {
    procedures.push_back(name);
    return exports ? &Entry : nullptr;
  }
  // Counted so the tests can check the library is closed once after it opened, and not at all when
  // Load returned null.
  void Unload(void*) override { ++unloads; }

  // Stands in for the engine. It snapshots what it sees from inside the run (argument, current
  // directory, names file, directory mode). It then writes a scratch file, so clean-up must remove
  // a directory that is not empty, and it returns the configured result code.
  static int Entry(int argument) {
    FakeLoader& self = *active_loader;
    EngineCall call;
    call.argument = argument;
    call.directory = fs::current_path();
    call.names_file = ReadText("NAMES.dat");
    struct stat info {};
    if (stat(".", &info) == 0) call.mode = info.st_mode & 0777;
    testing_support::WriteText("SOILDATA", "scratch");  // the engine's scratch files go with the directory
    self.calls.push_back(call);
    return self.result;
  }

  TLoadFailure failure = TLoadFailure::None;
  bool exports = true;
  // Code returned by Entry: 0 leads to the completed message, 1 to the inconsistency message.
  int result = 0;
  std::vector<std::string> loaded;
  std::vector<std::string> procedures;
  std::vector<EngineCall> calls;
  int unloads = 0;
};

// The run directory goes under a runtime folder of the test's own.
class RunCommand : public testing::Test {
 protected:
  // The runtime folder and XDG_RUNTIME_DIR must exist before a run picks its base directory, and
  // the fake loader must be in place before any run. The problem is given a file name and saved so
  // the run has a saved data file to list. The current directory is captured last, so each test
  // can check the run restores it.
  void SetUp() override {
    fs::create_directories(runtime);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    auto owned = std::make_unique<FakeLoader>();
    // The model owns the loader; this raw pointer stays valid while the model lives, which covers
    // each test body.
    loader = owned.get();
    model.SetLibraryLoader(std::move(owned));
    // Only the first of the three folders is set, so the library path resolves to program/ under
    // the scratch folder even though no file is there.
    model.LibraryFolders = {folder.File("program"), "", ""};
    model.Problem().Edit({}, [&](TProgramData& d) { d.FileName = folder.File("wall.kd4d"); });
    model.FileSaveClick();
    start_directory = fs::current_path();
  }
  // Unset so later tests, such as the RunDirectoryBase fallback check, do not inherit this scratch
  // path.
  void TearDown() override { unsetenv("XDG_RUNTIME_DIR"); }

  // True only when the run directory, the names file and the scratch file written by Entry are all
  // removed.
  bool RuntimeIsEmpty() const { return fs::is_empty(runtime); }

  ScratchFolder folder;
  // Declared after folder, so folder is constructed first and this path can be built from it.
  fs::path runtime = folder.Path() / "runtime";
  ScriptedPrompt prompt;
  NoSettings settings;
  // Declared after prompt and settings, which it takes by reference, so they are built before it
  // and destroyed after it.
  TMainFormModel model{prompt, settings};
  FakeLoader* loader = nullptr;
  fs::path start_directory;
};

TEST_F(RunCommand, CompletedRunCallsTheEngineInsideItsOwnDirectory) {
  std::vector<bool> busy;
  model.OnBusy = [&](bool on) { busy.push_back(on); };
  model.CompRunClick();

  EXPECT_EQ(loader->loaded, std::vector<std::string>{folder.File("program/libKeldor2013_DLL.so")});
  EXPECT_EQ(loader->procedures, std::vector<std::string>{"_IKELDOR"});
  ASSERT_EQ(loader->calls.size(), 1u);
  const EngineCall& call = loader->calls[0];
  EXPECT_EQ(call.argument, 11);
  EXPECT_EQ(call.directory.parent_path(), fs::canonical(runtime));
  // The run directory is private: read, write and execute for its owner only.
  EXPECT_EQ(call.mode, 0700u);
  const std::string data = folder.File("wall.kd4d");
  const std::string stem = folder.File("wall");
  // The names file lists the data file, then the .kd4o, .kd4p and .kd4r files with the same stem,
  // each line ended by CR LF.
  EXPECT_EQ(call.names_file, data + "\r\n" + stem + ".kd4o\r\n" + stem + ".kd4p\r\n" + stem + ".kd4r\r\n");

  EXPECT_EQ(prompt.messages, std::vector<std::string>{
                                 "Computations are completed. Please, check output file for results or error messages."});
  // OnBusy is raised once on and once off around the run.
  EXPECT_EQ(busy, (std::vector<bool>{true, false}));
  EXPECT_EQ(loader->unloads, 1);
  EXPECT_TRUE(RuntimeIsEmpty());  // names file, scratch files and directory are gone
  EXPECT_EQ(fs::current_path(), start_directory);
  // Entry writes no .kd4p file, so even a completed run leaves no results loaded.
  EXPECT_FALSE(model.ResultsLoaded());  // no plot-data file was written
}

// A result of 1 changes only the message; unloading, removing the run directory and restoring the
// current directory still happen.
TEST_F(RunCommand, ResultOneShowsTheInconsistencyMessageAndStillCleansUp) {
  loader->result = 1;
  model.CompRunClick();
  ASSERT_EQ(prompt.messages.size(), 1u);
  EXPECT_EQ(prompt.messages[0],
            "Computations can not be performed. Executable files are not consistent.\n"
            "You may need to reinstall the program.\n"
            "If problem persist please contact TORVANE support at\n"
            "support@torvane.com");
  EXPECT_EQ(loader->unloads, 1);
  EXPECT_TRUE(RuntimeIsEmpty());
  EXPECT_EQ(fs::current_path(), start_directory);
}

// One way of failing to reach the entry point. The expected unloads are 0 when Load returned null
// and 1 when the library opened but lacked the entry point.
struct LoadCase {
  const char* name;
  TLoadFailure failure;
  bool exports;
  int unloads;
};

class RunCommandLoadFailure : public RunCommand, public testing::WithParamInterface<LoadCase> {};

TEST_P(RunCommandLoadFailure, EndsWithTheInitialisationMessageAndCallsNothing) {
  loader->failure = GetParam().failure;
  loader->exports = GetParam().exports;
  model.CompRunClick();
  EXPECT_EQ(prompt.messages, std::vector<std::string>{"Attempt to initialize DLL failed"});
  EXPECT_TRUE(loader->calls.empty());
  EXPECT_EQ(loader->unloads, GetParam().unloads);
  EXPECT_TRUE(RuntimeIsEmpty());
  EXPECT_EQ(fs::current_path(), start_directory);

  // The program stays usable: the next run tries again.
  loader->failure = TLoadFailure::None;
  loader->exports = true;
  model.CompRunClick();
  EXPECT_EQ(loader->calls.size(), 1u);
}

// The name member becomes the test-name suffix, so each case reports under its own label.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunCommandLoadFailure,
    testing::Values(LoadCase{"NotFound", TLoadFailure::FileNotFound, true, 0},
                    LoadCase{"InitialisationFailed", TLoadFailure::InitialisationFailed, true, 0},
                    LoadCase{"OtherFailureLeavesItClosed", TLoadFailure::Other, true, 0},
                    LoadCase{"NoEntryPoint", TLoadFailure::None, false, 1}),
    [](const testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

// The No answers the yes/no/cancel question FileNewClick raises. The nullopt then cancels the Save
// As that the run asks for the unnamed problem, so nothing is loaded and no message is shown.
TEST_F(RunCommand, NeverSavedProblemWhoseSaveAsIsCancelledStopsSilently) {
  prompt.yes_no_cancel = {TAnswer::No};
  model.FileNewClick();
  prompt.files_to_save = {std::nullopt};
  model.CompRunClick();
  EXPECT_EQ(prompt.save_requests.size(), 1u);
  EXPECT_TRUE(prompt.messages.empty());
  EXPECT_TRUE(loader->loaded.empty());
}

// Saving into a folder that does not exist fails, and the run stops there instead of running the
// file saved in SetUp.
TEST_F(RunCommand, FailedSaveDoesNotRunTheOldFile) {
  model.Problem().Edit({}, [&](TProgramData& d) { d.FileName = folder.File("no-such-folder/wall.kd4d"); });
  model.CompRunClick();
  ASSERT_EQ(prompt.messages.size(), 1u);  // the write error, naming the file
  EXPECT_NE(prompt.messages[0].find("no-such-folder/wall.kd4d"), std::string::npos);
  EXPECT_TRUE(loader->loaded.empty());
}

// An unset variable and one naming a missing folder both fall back to the system temporary
// directory.
TEST(RunDirectory, FallsBackToTheTemporaryDirectory) {
  unsetenv("XDG_RUNTIME_DIR");
  EXPECT_EQ(RunDirectoryBase(), fs::temp_directory_path());
  setenv("XDG_RUNTIME_DIR", "/no/such/folder", 1);
  EXPECT_EQ(RunDirectoryBase(), fs::temp_directory_path());
  unsetenv("XDG_RUNTIME_DIR");
}

// The library is searched for first in the program folder, then the installed folder, then the
// build folder. When none holds it, the program-folder path is still returned.
TEST(LibraryLookUp, BesideTheProgramThenInstalledThenBuildTree) {
  ScratchFolder folder;
  for (const char* name : {"program", "installed", "build"}) fs::create_directories(folder.Path() / name);
  const TLibraryFolders folders{folder.File("program"), folder.File("installed"), folder.File("build")};
  EXPECT_EQ(LocateEngineLibrary(folders), folder.File("program/libKeldor2013_DLL.so"));  // none there: not found
  testing_support::WriteText(folder.File("build/libKeldor2013_DLL.so"), "");
  EXPECT_EQ(LocateEngineLibrary(folders), folder.File("build/libKeldor2013_DLL.so"));
  testing_support::WriteText(folder.File("installed/libKeldor2013_DLL.so"), "");
  EXPECT_EQ(LocateEngineLibrary(folders), folder.File("installed/libKeldor2013_DLL.so"));
  testing_support::WriteText(folder.File("program/libKeldor2013_DLL.so"), "");
  EXPECT_EQ(LocateEngineLibrary(folders), folder.File("program/libKeldor2013_DLL.so"));
}

// An installation under any prefix: the library installed where the install
// rules put it is the one the program in the installed bin folder finds.
TEST(LibraryLookUp, InstalledProgramFindsTheLibraryWhereItIsInstalled) {
  ScratchFolder folder;
  const fs::path prefix = folder.Path() / "any prefix";
  // The prefix contains a space, so the lookup is checked with a path that has one.
  const fs::path library = prefix / KELDOR_INSTALL_LIBRARY_DIR / "libKeldor2013_DLL.so";
  fs::create_directories(prefix / KELDOR_INSTALL_BINDIR);
  fs::create_directories(library.parent_path());
  testing_support::WriteText(library.string(), "");
  const TLibraryFolders folders = LibraryFoldersFor((prefix / KELDOR_INSTALL_BINDIR).string());
  // The found path is compared after lexical normalisation, so a path built up from the bin folder
  // with .. segments still matches.
  EXPECT_EQ(LocateEngineLibrary(folders), library.lexically_normal().string());
}

// A saved example runs through the engine library built in this tree, and
// its plot data fill the result graphs.
TEST(RunCommandWithEngine, ExampleRunsAndLoadsItsGraphs) {
  ScratchFolder folder;
  const std::string file = folder.File("layered sand.kd4d");
  fs::copy_file(std::string(KELDOR_EXAMPLES_DIR) + "/cantilever_layered_sand_si.kd4d", file);
  ScriptedPrompt prompt;
  NoSettings settings;
  TMainFormModel model{prompt, settings};
  // Only the program folder is set: the folder of the engine library this build produced.
  model.LibraryFolders = {fs::path(KELDOR_ENGINE_LIBRARY).parent_path().string(), "", ""};
  model.OpenFileName(file, false);
  // Opening the file can show messages of its own; they are cleared so only the run's messages are
  // checked.
  prompt.messages.clear();
  const fs::path before = fs::current_path();

  model.CompRunClick();
  EXPECT_EQ(prompt.messages, std::vector<std::string>{
                                 "Computations are completed. Please, check output file for results or error messages."});
  EXPECT_TRUE(FileExists(folder.File("layered sand.kd4o")));
  EXPECT_TRUE(model.ResultsLoaded());
  const auto& deflections = model.Graphs().pltDef.Lines(TLineList::Curves);
  ASSERT_EQ(deflections.size(), 1u);
  // The example gives one deflection curve of 50 points.
  EXPECT_EQ(deflections[0].Points.size(), 50u);
  EXPECT_EQ(fs::current_path(), before);
}

// Turns an open attempt into one string: the EDLLError text if Open throws, otherwise whether the
// library ended up open.
std::string OpenError(TDynamicLibrary& library) {
  try {
    library.Open();
  } catch (const EDLLError& e) {
    return e.what();
  }
  return library.IsOpen() ? "open" : "closed";
}

// A missing file and a file that is not a library give different messages. Asking for a procedure
// while nothing is open throws EDLLNotOpenError. Setting a new file name on an open library closes
// it.
TEST(DynamicLibrary, SystemLoaderFailuresAndExports) {
  ScratchFolder folder;
  testing_support::WriteText(folder.File("not-a-library.so"), "text");
  TSystemLibraryLoader loader;
  TDynamicLibrary library(loader);
  library.SetFileName(folder.File("missing.so"));
  EXPECT_EQ(OpenError(library), "Library could not be located");
  library.SetFileName(folder.File("not-a-library.so"));
  EXPECT_EQ(OpenError(library), "Library failed to properly initialize");
  try {
    library.GetProcedure("_IKELDOR");
    FAIL();
  } catch (const EDLLNotOpenError& e) {
    EXPECT_STREQ(e.what(), "Library is not open");
  }
  library.SetFileName(KELDOR_ENGINE_LIBRARY);
  EXPECT_EQ(OpenError(library), "open");
  EXPECT_NE(library.GetProcedure("_IKELDOR"), nullptr);
  EXPECT_EQ(library.GetProcedure("run_analysis"), nullptr);  // only the entry point is exported
  library.SetFileName(folder.File("missing.so"));  // closes the open library first
  EXPECT_FALSE(library.IsOpen());
}

// Records the command lines instead of starting anything.
class FakeLauncher : public TProcessLauncher {
 public:
  // Returns the starts flag as the launch result, so a test can act as if the program could not be
  // started.
  bool StartDetached(const TCommandLine& command) override {
    started.push_back(command.Text());
    return starts;
  }
  std::vector<std::string> started;
  bool starts = true;
};

// A main-window model whose editor commands start a recording launcher.
class EditorCommands : public ::testing::Test {
 protected:
  // The recording launcher is installed at construction, so no editor command in these tests
  // starts a real process.
  EditorCommands() {
    auto owned = std::make_unique<FakeLauncher>();
    launcher = owned.get();
    model.SetProcessLauncher(std::move(owned));
  }
  ScratchFolder folder;
  ScriptedPrompt prompt;
  NoSettings settings;
  TMainFormModel model{prompt, settings};
  FakeLauncher* launcher;
};

// The paths are quoted because the folder name holds a space. CompInputClick opens the .kd4d file,
// CompKernelClick the .kd4r file and CompOutputClick the .kd4o file.
TEST_F(EditorCommands, OpenTheDataReportAndNotesInTheEditor) {
  const std::string stem = folder.File("my walls/quay");
  model.Problem().Edit({}, [&](TProgramData& d) { d.FileName = stem + ".kd4d"; });

  model.CompInputClick();  // no editor set: the desktop's default opener
  model.WordProcessor = "/usr/bin/gedit";
  model.CompKernelClick();
  model.CompOutputClick();
  EXPECT_EQ(launcher->started, (std::vector<std::string>{"xdg-open \"" + stem + ".kd4d\"",
                                                         "/usr/bin/gedit \"" + stem + ".kd4r\"",
                                                         "/usr/bin/gedit \"" + stem + ".kd4o\""}));
  EXPECT_TRUE(prompt.messages.empty());
  // A named editor that cannot be started is reported to the user.
  launcher->starts = false;
  model.CompOutputClick();
  EXPECT_EQ(prompt.messages, std::vector<std::string>{"An error occurred in running the Word Processor"});
}

// With BuiltInViewer on, the texts go to OnViewText and nothing is launched; turning it off
// returns to xdg-open.
TEST_F(EditorCommands, BuiltInViewerTakesTheTextsInsteadOfTheEditor) {
  const std::string stem = folder.File("quay");
  model.Problem().Edit({}, [&](TProgramData& d) { d.FileName = stem + ".kd4d"; });
  std::vector<std::string> viewed;
  model.OnViewText = [&](const std::string& file) { viewed.push_back(file); };
  model.BuiltInViewer = true;
  model.CompOutputClick();
  model.CompKernelClick();
  model.BuiltInViewer = false;
  model.CompOutputClick();
  EXPECT_EQ(viewed, (std::vector<std::string>{stem + ".kd4o", stem + ".kd4r"}));
  EXPECT_EQ(launcher->started, std::vector<std::string>{"xdg-open \"" + stem + ".kd4o\""});
}

// When xdg-open cannot start, whether as the default or named as WordProcessor, the text goes to
// OnViewText and no message is shown. A named editor that fails is reported, and the viewer is not
// used.
TEST_F(EditorCommands, ViewerShowsTheTextWhenTheDesktopHasNoOpener) {
  const std::string stem = folder.File("quay");
  model.Problem().Edit({}, [&](TProgramData& d) { d.FileName = stem + ".kd4d"; });
  std::vector<std::string> viewed;
  model.OnViewText = [&](const std::string& file) { viewed.push_back(file); };
  launcher->starts = false;
  model.CompOutputClick();  // xdg-open cannot be started
  model.WordProcessor = "xdg-open";  // the setting's default, read at start-up
  model.CompInputClick();
  EXPECT_EQ(viewed, (std::vector<std::string>{stem + ".kd4o", stem + ".kd4d"}));
  EXPECT_TRUE(prompt.messages.empty());
  model.WordProcessor = "/usr/bin/gedit";  // a named editor that fails is reported
  model.CompOutputClick();
  EXPECT_EQ(viewed.size(), 2u);
  EXPECT_EQ(prompt.messages, std::vector<std::string>{"An error occurred in running the Word Processor"});
}

// The marker name holds quotes and $(...), so the file only appears if the argument reaches touch
// unchanged. The start is detached, so the test polls for up to 5 s (500 × 10 ms). A program that
// does not exist and an empty program name both make StartDetached return false.
TEST(SystemProcessLauncher, StartsDetachedWithTheArgumentAsItIsAndReportsWhatCannotStart) {
  ScratchFolder folder;
  const std::string marker = folder.File("a \"quoted\" $(name).txt");
  TSystemProcessLauncher launcher;
  EXPECT_TRUE(launcher.StartDetached(TCommandLine{"touch", {marker}}));  // found on PATH
  for (int i = 0; i < 500 && !fs::exists(marker); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(fs::exists(marker));
  EXPECT_FALSE(launcher.StartDetached(TCommandLine{folder.File("no-such-editor"), {marker}}));
  EXPECT_FALSE(launcher.StartDetached(TCommandLine{"", {marker}}));
}

}  // namespace
}  // namespace keldor::gui
