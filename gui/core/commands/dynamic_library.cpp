/*
 * Wraps the loader so that at most one handle is held; it is opened on demand and freed on rename,
 * Close or destruction.
 */
#include "commands/dynamic_library.h"

namespace keldor::gui {

void TDynamicLibrary::SetFileName(const std::string& file_name) {
  Close();
  file_name_ = file_name;
}

void TDynamicLibrary::Open() {
  if (IsOpen()) return;
  TLoadFailure failure = TLoadFailure::None;
  handle_ = loader_.Load(file_name_, failure);
  // A failure of kind Other (or None) throws nothing: handle_ stays null and IsOpen reports false.
  if (handle_) return;
  if (failure == TLoadFailure::InitialisationFailed) throw EInitError();
  if (failure == TLoadFailure::FileNotFound) throw EFileNotFoundError();
}

TEntryPoint TDynamicLibrary::GetProcedure(const std::string& name) const {
  if (!IsOpen()) throw EDLLNotOpenError();
  return loader_.Procedure(handle_, name);
}

void TDynamicLibrary::Close() {
  if (!handle_) return;
  loader_.Unload(handle_);
  handle_ = nullptr;
}

}  // namespace keldor::gui
