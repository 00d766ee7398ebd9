// Where a run keeps its scratch files ("ORBEND.001", "SOILDATA",
// "debug.dat"): in a directory, where they stay after the run as the
// desktop program's engine leaves them, or in memory for a caller that
// never looks at them (no file is created, nothing is left behind).
#pragma once

#include <any>
#include <filesystem>
#include <istream>
#include <map>
#include <memory>
#include <ostream>
#include <string>

namespace keldor::engine {

class ScratchPlace {
 public:
  // A directory is a place: the files are written into it.
  ScratchPlace(std::filesystem::path directory);  // NOLINT(google-explicit-constructor)
  static ScratchPlace in_memory();

  // The file written from its beginning; the text is in place once the
  // stream is destroyed. Check the stream's state after writing.
  std::unique_ptr<std::ostream> create(const std::string& name) const;
  // The file for reading; a stream in a failed state when it does not exist.
  std::unique_ptr<std::istream> open(const std::string& name) const;
  // The file's name for messages: its path, or its bare name in memory.
  std::filesystem::path path_of(const std::string& name) const;

  bool in_memory_place() const { return memory_ != nullptr; }
  // In memory, a writer may file its records as values in place of the
  // text (replacing either), for the reader of the same run to take back
  // with kept(), which is null when the place holds no values of that name.
  void keep(const std::string& name, std::any values) const;
  const std::any* kept(const std::string& name) const;

 private:
  struct MemoryFiles {
    std::map<std::string, std::string> texts;
    std::map<std::string, std::any> values;
  };
  ScratchPlace() = default;

  std::filesystem::path directory_;
  std::shared_ptr<MemoryFiles> memory_;  // set for a place in memory
};

}  // namespace keldor::engine
