// The private directory of one engine run. The program's own folder is not
// writable once installed, so the names file and the engine's scratch files
// ("ORBEND.001", "SOILDATA", "debug.dat") live in a directory made for the
// run under $XDG_RUNTIME_DIR (else the temporary directory), which is the
// current directory only during the engine call and is removed afterwards.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace keldor::gui {

// The name the engine opens in its current directory (letter case matters).
inline constexpr const char* kNamesFileName = "NAMES.dat";

// The four lines of the names file: the data file, then the same path with
// ".kd4o" (report), ".kd4p" (plot data) and ".kd4r" (run notes); CR LF.
std::string NamesFileText(const std::string& data_file);

// $XDG_RUNTIME_DIR when it names a directory, else the temporary directory.
std::filesystem::path RunDirectoryBase();

class TRunDirectory {
 public:
  // Creates the directory (mode 0700); EInOutError naming the folder when it cannot.
  TRunDirectory();
  // Removes the directory and whatever the run left in it.
  ~TRunDirectory();
  TRunDirectory(const TRunDirectory&) = delete;
  TRunDirectory& operator=(const TRunDirectory&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // EInOutError naming the file when it cannot be written.
  void WriteNamesFile(const std::string& data_file) const;
  // Runs `call` with this directory as the current directory and restores
  // the previous one afterwards, also when `call` throws.
  int RunInside(const std::function<int()>& call) const;

 private:
  std::filesystem::path path_;
};

}  // namespace keldor::gui
