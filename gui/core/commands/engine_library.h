// Where the desktop program finds the engine library. It is looked up, in
// this order, beside the program (an installation or build/bin keeps them
// side by side), in the installed library folder, and in the build tree
// that built this program; the first file that exists is loaded.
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
  std::string installed;   // the library folder of the installation
  std::string build_tree;  // where this build tree put the library
};

// The running program's folder, and the two folders given when the program was built.
TLibraryFolders DefaultLibraryFolders();

// The first library file that exists; without one, the name beside the
// program (or the bare file name), so that loading reports "not found".
std::string LocateEngineLibrary(const TLibraryFolders& folders);

}  // namespace keldor::gui
