// Run Analysis: save, write the names file into a private run directory,
// load the engine library, call it with the consistency code inside that
// directory, report the result, load the plot data, and free the library.
#include "commands/dynamic_library.h"
#include "commands/engine_library.h"
#include "commands/main_form_model.h"
#include "commands/main_menu_states.h"
#include "commands/run_directory.h"
#include "problem/staged_files.h"
#include "text/in_out_error.h"
#include "toolkit/prompt.h"

namespace keldor::gui {

namespace {

constexpr const char* kInconsistentMessage =
    "Computations can not be performed. Executable files are not consistent.\n"
    "You may need to reinstall the program.\n"
    "If problem persist please contact TORVANE support at\n"
    "support@torvane.com";
constexpr const char* kCompletedMessage =
    "Computations are completed. Please, check output file for results or error messages.";

// Shows the busy cursor while it lives.
class TBusy {
 public:
  explicit TBusy(const std::function<void(bool)>& show) : show_(show) {
    if (show_) show_(true);
  }
  ~TBusy() {
    if (show_) show_(false);
  }
  TBusy(const TBusy&) = delete;
  TBusy& operator=(const TBusy&) = delete;

 private:
  const std::function<void(bool)>& show_;
};

}  // namespace

void TMainFormModel::CompRunClick() {
  TCurrentProblem::TBatch batch(problem_);
  // A cancelled Save As stops silently; a failed save (already shown) stops
  // too, or the engine would analyse the file as it was before the edits.
  if (!Save() || Current().FileName == kNewFileName) return;
  if (running_) {
    prompt_.Information("Attempt to reinitialize DLL");
    return;
  }
  running_ = true;
  struct TRunningFlag {
    bool& flag;
    ~TRunningFlag() { flag = false; }
  } running_flag{running_};

  int result = 0;
  try {
    // Declared first, so the library is freed before the directory goes.
    TRunDirectory run_directory;
    run_directory.WriteNamesFile(Current().FileName);
    TDynamicLibrary library(*library_loader_);
    TEntryPoint entry = nullptr;
    try {
      library.SetFileName(LocateEngineLibrary(LibraryFolders));
      library.Open();
      entry = library.GetProcedure(kEngineEntryPointName);
    } catch (const EDLLError&) {
      entry = nullptr;
    }
    if (!entry) {
      prompt_.Information("Attempt to initialize DLL failed");
      return;
    }
    TBusy busy(OnBusy);
    result = run_directory.RunInside([&] { return entry(kEngineConsistencyCode); });
  } catch (const std::exception& error) {
    prompt_.Information(error.what());
    return;
  }

  if (result == 1) {
    prompt_.Information(kInconsistentMessage);
  } else {
    prompt_.Information(kCompletedMessage);
    LoadResultsOf(Current().FileName);
  }
  problem_.Raise(TProblemChange::Toolbar);
}

}  // namespace keldor::gui
