// The operating system's library loader: dlopen, dlsym and dlclose. A file
// that is not there is "not found"; a file that is there but cannot be
// loaded (not a library, missing dependencies, failing initialisation) is
// "initialisation failed".
#pragma once

#include "commands/dynamic_library.h"

namespace keldor::gui {

class TSystemLibraryLoader : public TLibraryLoader {
 public:
  void* Load(const std::string& file_name, TLoadFailure& failure) override;
  TEntryPoint Procedure(void* handle, const std::string& name) override;
  void Unload(void* handle) override;
};

}  // namespace keldor::gui
