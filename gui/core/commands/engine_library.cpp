/*
 * Builds the three look-up folders and picks the engine library among them. The installed folder
 * is the program folder joined with a relative path set at build time; the build-tree folder is a
 * fixed build-time path.
 */
#include "commands/engine_library.h"

#include <filesystem>

namespace keldor::gui {

TLibraryFolders LibraryFoldersFor(const std::string& program_folder) {
  TLibraryFolders folders;
  folders.program = program_folder;
  if (!program_folder.empty()) {
    folders.installed = (std::filesystem::path(program_folder) / KELDOR_LIBRARY_DIR_FROM_PROGRAM).lexically_normal().string();
  }
  folders.build_tree = KELDOR_BUILD_LIBRARY_DIR;
  return folders;
}

TLibraryFolders DefaultLibraryFolders() {
  std::error_code error;
  // The /proc/self/exe link gives the running program's path; if it cannot be read, the program
  // folder is empty and so is the installed folder.
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return LibraryFoldersFor(error ? std::string() : program.parent_path().string());
}

std::string LocateEngineLibrary(const TLibraryFolders& folders) {
  std::string first;
  for (const std::string* folder : {&folders.program, &folders.installed, &folders.build_tree}) {
    if (folder->empty()) continue;
    const std::string candidate = (std::filesystem::path(*folder) / kEngineLibraryFileName).string();
    std::error_code error;
    if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    // The first candidate is kept even when missing, so the result names where loading was tried
    // first; with every folder empty it is the bare file name.
    if (first.empty()) first = candidate;
  }
  return first.empty() ? kEngineLibraryFileName : first;
}

}  // namespace keldor::gui
