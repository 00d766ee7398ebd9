/*
 * Makes a fresh private directory for one engine run, writes the names file into it, runs the
 * engine with it as the current directory, and removes it with its contents on destruction.
 */
#include "commands/run_directory.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "text/in_out_error.h"

namespace keldor::gui {

namespace {

std::string WithExtension(const std::filesystem::path& file, const char* extension) {
  return std::filesystem::path(file).replace_extension(extension).string();
}

// Changes the current directory back when it goes out of scope.
class TCurrentDirectoryRestorer {
 public:
  TCurrentDirectoryRestorer() : previous_(std::filesystem::current_path()) {}
  ~TCurrentDirectoryRestorer() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
  }
  TCurrentDirectoryRestorer(const TCurrentDirectoryRestorer&) = delete;
  TCurrentDirectoryRestorer& operator=(const TCurrentDirectoryRestorer&) = delete;

 private:
  std::filesystem::path previous_;
};

}  // namespace

std::string NamesFileText(const std::string& data_file) {
  // The path is made absolute because the engine reads it from inside the run directory; "x.kd4d"
  // in "/w" gives "/w/x.kd4d", "/w/x.kd4o", "/w/x.kd4p" and "/w/x.kd4r".
  const std::filesystem::path path = std::filesystem::absolute(data_file);
  return path.string() + "\r\n" + WithExtension(path, ".kd4o") + "\r\n" + WithExtension(path, ".kd4p") + "\r\n" +
         WithExtension(path, ".kd4r") + "\r\n";
}

std::filesystem::path RunDirectoryBase() {
  std::error_code error;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && *runtime && std::filesystem::path(runtime).is_absolute() &&
      std::filesystem::is_directory(runtime, error)) {
    return runtime;
  }
  return std::filesystem::temp_directory_path();
}

TRunDirectory::TRunDirectory() {
  std::filesystem::path base;
  try {
    base = RunDirectoryBase();
  } catch (const std::filesystem::filesystem_error& e) {
    // temp_directory_path throws when it finds no usable folder, and this turns that into the
    // EInOutError that callers report.
    throw EInOutError(std::string("No folder for the run: ") + e.what());
  }
  std::string pattern = (base / "keldor-run-XXXXXX").string();
  // mkdtemp replaces the six X in place and creates the directory, so the final name is read back
  // from pattern.
  if (!mkdtemp(pattern.data())) {
    throw EInOutError("The run folder could not be made in " + base.string() + ": " + std::strerror(errno));
  }
  path_ = pattern;
}

TRunDirectory::~TRunDirectory() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TRunDirectory::WriteNamesFile(const std::string& data_file) const {
  const std::filesystem::path names = path_ / kNamesFileName;
  // Binary mode keeps the CR LF line ends as written, and closing before the check makes a failed
  // flush count as a write error.
  std::ofstream file(names, std::ios::binary | std::ios::trunc);
  file << NamesFileText(data_file);
  file.close();
  if (!file) throw EInOutError("The file " + names.string() + " could not be written.");
}

int TRunDirectory::RunInside(const std::function<int()>& call) const {
  // The restorer is built before the change, so the earlier directory comes back whether call
  // returns or throws.
  TCurrentDirectoryRestorer restorer;
  std::error_code error;
  std::filesystem::current_path(path_, error);
  if (error) throw EInOutError("Cannot change to the run folder " + path_.string() + ": " + error.message());
  return call();
}

}  // namespace keldor::gui
