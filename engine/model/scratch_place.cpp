/*
 * Backs ScratchPlace. A directory place hands out file streams under directory_. An in-memory
 * place keeps each name's text or kept values in the MemoryFiles maps. Copies of an in-memory
 * place share those maps through memory_, so a writer and a later reader in the same run see each
 * other's files. A name holds text or values, not both: create and keep each erase the other kind.
 */
#include "model/scratch_place.h"

#include <fstream>
#include <sstream>

namespace keldor::engine {
namespace {

// Collects the text and files it under its name when destroyed.
class MemoryFileWriter : public std::ostringstream {
 public:
  MemoryFileWriter(std::map<std::string, std::string>& files, std::string name)
      : files_(files), name_(std::move(name)) {}
  // The text reaches the map only when the writer is destroyed. A reader opened before then sees
  // the empty text that create left.
  ~MemoryFileWriter() override { files_[name_] = std::move(*this).str(); }

 private:
  std::map<std::string, std::string>& files_;
  std::string name_;
};

}  // namespace

ScratchPlace::ScratchPlace(std::filesystem::path directory) : directory_(std::move(directory)) {}

ScratchPlace ScratchPlace::in_memory() {
  ScratchPlace place;
  place.memory_ = std::make_shared<MemoryFiles>();
  return place;
}

std::unique_ptr<std::ostream> ScratchPlace::create(const std::string& name) const {
  if (memory_) {
    memory_->values.erase(name);
    memory_->texts[name].clear();
    return std::make_unique<MemoryFileWriter>(memory_->texts, name);
  }
  return std::make_unique<std::ofstream>(directory_ / name, std::ios::out | std::ios::trunc);
}

std::unique_ptr<std::istream> ScratchPlace::open(const std::string& name) const {
  if (memory_) {
    const auto file = memory_->texts.find(name);
    const bool missing = file == memory_->texts.end();
    auto in = std::make_unique<std::istringstream>(missing ? std::string() : file->second);
    // A missing name yields a failed stream, as a missing file on disk would.
    if (missing) in->setstate(std::ios::failbit);
    return in;
  }
  return std::make_unique<std::ifstream>(directory_ / name);
}

void ScratchPlace::keep(const std::string& name, std::any values) const {
  if (!memory_) return;
  memory_->texts.erase(name);
  memory_->values[name] = std::move(values);
}

const std::any* ScratchPlace::kept(const std::string& name) const {
  if (!memory_) return nullptr;
  const auto found = memory_->values.find(name);
  return found == memory_->values.end() ? nullptr : &found->second;
}

std::filesystem::path ScratchPlace::path_of(const std::string& name) const {
  return memory_ ? std::filesystem::path(name) : directory_ / name;
}

}  // namespace keldor::engine
