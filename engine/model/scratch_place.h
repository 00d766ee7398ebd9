// Where a run keeps its scratch files ("ORBEND.001", "SOILDATA",
// "debug.dat"): in a directory, where they stay after the run as the
// desktop program's engine leaves them, or in memory for a caller that
// never looks at them (no file is created, nothing is left behind).
#pragma once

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

 private:
  using MemoryFiles = std::map<std::string, std::string>;
  ScratchPlace() = default;

  std::filesystem::path directory_;
  std::shared_ptr<MemoryFiles> memory_;  // set for a place in memory
};

}  // namespace keldor::engine
