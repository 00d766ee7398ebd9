#include "commands/system_library_loader.h"

#include <dlfcn.h>

#include <filesystem>

namespace keldor::gui {

void* TSystemLibraryLoader::Load(const std::string& file_name, TLoadFailure& failure) {
  std::error_code error;
  if (file_name.empty() || !std::filesystem::is_regular_file(file_name, error)) {
    failure = TLoadFailure::FileNotFound;
    return nullptr;
  }
  // RTLD_LOCAL keeps the engine's symbols out of the program's way; a
  // library freed after each run starts the next one with fresh static data.
  void* handle = dlopen(file_name.c_str(), RTLD_NOW | RTLD_LOCAL);
  failure = handle ? TLoadFailure::None : TLoadFailure::InitialisationFailed;
  return handle;
}

TEntryPoint TSystemLibraryLoader::Procedure(void* handle, const std::string& name) {
  return reinterpret_cast<TEntryPoint>(dlsym(handle, name.c_str()));
}

void TSystemLibraryLoader::Unload(void* handle) { dlclose(handle); }

}  // namespace keldor::gui
