#include "commands/engine_library.h"

#include <filesystem>

namespace keldor::gui {

TLibraryFolders DefaultLibraryFolders() {
  TLibraryFolders folders;
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) folders.program = program.parent_path().string();
  folders.installed = KELDOR_INSTALLED_LIBRARY_DIR;
  folders.build_tree = KELDOR_BUILD_LIBRARY_DIR;
  return folders;
}

std::string LocateEngineLibrary(const TLibraryFolders& folders) {
  std::string first;
  for (const std::string* folder : {&folders.program, &folders.installed, &folders.build_tree}) {
    if (folder->empty()) continue;
    const std::string candidate = (std::filesystem::path(*folder) / kEngineLibraryFileName).string();
    std::error_code error;
    if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    if (first.empty()) first = candidate;
  }
  return first.empty() ? kEngineLibraryFileName : first;
}

}  // namespace keldor::gui
