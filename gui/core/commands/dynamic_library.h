// Loading the engine library for one run: TDynamicLibrary over the
// operating system's service of loading a library, looking up an export by
// name and freeing the library (TLibraryLoader; the real one uses dlopen,
// tests a fake).
#pragma once

#include <stdexcept>
#include <string>

namespace keldor::gui {

class EDLLError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
class EInitError : public EDLLError {
 public:
  EInitError() : EDLLError("Library failed to properly initialize") {}
};
class EFileNotFoundError : public EDLLError {
 public:
  EFileNotFoundError() : EDLLError("Library could not be located") {}
};
class EDLLNotOpenError : public EDLLError {
 public:
  EDLLNotOpenError() : EDLLError("Library is not open") {}
};

// The engine's entry point: one 32-bit integer in, one out.
using TEntryPoint = int (*)(int);

enum class TLoadFailure {
  None,
  FileNotFound,          // no library file of that name
  InitialisationFailed,  // the file is there but could not be loaded and initialised
  Other,
};

class TLibraryLoader {
 public:
  virtual ~TLibraryLoader() = default;
  // A handle, or nullptr with the kind of failure.
  virtual void* Load(const std::string& file_name, TLoadFailure& failure) = 0;
  virtual TEntryPoint Procedure(void* handle, const std::string& name) = 0;  // nullptr when not exported
  virtual void Unload(void* handle) = 0;
};

class TDynamicLibrary {
 public:
  explicit TDynamicLibrary(TLibraryLoader& loader) : loader_(loader) {}
  ~TDynamicLibrary() { Close(); }
  TDynamicLibrary(const TDynamicLibrary&) = delete;
  TDynamicLibrary& operator=(const TDynamicLibrary&) = delete;

  // Closes an open library first.
  void SetFileName(const std::string& file_name);
  const std::string& FileName() const { return file_name_; }
  // Nothing when open. A library that is not there raises
  // EFileNotFoundError, one that fails to load EInitError; any other
  // failure leaves the object closed.
  void Open();
  bool IsOpen() const { return handle_ != nullptr; }
  // EDLLNotOpenError when closed; nullptr when nothing is exported under `name`.
  TEntryPoint GetProcedure(const std::string& name) const;
  void Close();

 private:
  TLibraryLoader& loader_;
  std::string file_name_;
  void* handle_ = nullptr;
};

}  // namespace keldor::gui
