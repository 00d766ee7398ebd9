// Where the desktop program finds the engine library. It is looked up, in
// this order, beside the program (build/bin keeps them side by side), in
// the installation's private library folder (found from the program's
// folder, so an installation may be moved or installed under any prefix),
// and in the build tree that built this program; the first file that
// exists is loaded.
#pragma once

#include <string>
#include <vector>

namespace keldor::gui {

inline constexpr const char* kEngineLibraryFileName = "libKeldor2013_DLL.so";
inline constexpr const char* kEngineEntryPointName = "_IKELDOR";
inline constexpr int kEngineConsistencyCode = 11;

// The folders, in look-up order; empty entries are skipped.
struct TLibraryFolders {
  std::string program;     // the folder of the running program
  std::string installed;   // the private library folder of the installation
  std::string build_tree;  // where this build tree put the library
};

// The folders for a program in program_folder: the installation's library
// folder lies at the path, given when the program was built, from the
// programs' folder to the private library folder.
TLibraryFolders LibraryFoldersFor(const std::string& program_folder);

// The folders for the running program.
TLibraryFolders DefaultLibraryFolders();

// The first library file that exists; without one, the name beside the
// program (or the bare file name), so that loading reports "not found".
std::string LocateEngineLibrary(const TLibraryFolders& folders);

}  // namespace keldor::gui
