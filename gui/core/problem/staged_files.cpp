/*
 * Moves a staged problem between its single data file and its per-stage files. SplitStagedFile
 * reads the data file, cuts it into stage texts with SplitStageTexts, removes the existing stage
 * files and writes one file per requested stage. AssembleStagedFile reads the stage files back in
 * order, writes their concatenation and moves them to the target's name. In both, reading comes
 * before any removal or write, so an unreadable file throws EInOutError before anything on disk
 * changes.
 */
#include "problem/staged_files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "text/atomic_file.h"
#include "text/in_out_error.h"

namespace keldor::gui {

namespace {

// Splits on '\n' and drops one trailing '\r', so both line-end styles give the same lines;
// "a\r\nb\n" gives {"a", "b"}, with no empty line after the final newline.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

std::string ReadWholeFile(const std::string& file_name) {
  std::ifstream file(file_name, std::ios::binary);
  if (!file) throw EInOutError("Cannot open file \"" + file_name + "\".");
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace

std::string StageFileNameOf(const std::string& data_file, int stage) {
  std::filesystem::path path(data_file);
  // "wall.dat" and stage 2 give "wall.st2"; a name without an extension gets ".st2" appended.
  path.replace_extension(".st" + std::to_string(stage));
  return path.string();
}

bool FileExists(const std::string& file_name) {
  // The error_code overload makes a path that cannot be examined read as absent instead of
  // throwing; directories read as absent too.
  std::error_code ignored;
  return std::filesystem::is_regular_file(file_name, ignored);
}

std::vector<std::string> SplitStageTexts(const std::string& text, int stage_count) {
  std::vector<std::string> stages(static_cast<std::size_t>(std::max(stage_count, 0)));
  const std::vector<std::string> lines = SplitLines(text);
  std::size_t stage = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The first and last lines are not tested for the marker, so a title containing " Stage No :"
    // stays in stage 1.
    const bool examined = i > 0 && i + 1 < lines.size();
    if (examined && lines[i].find(" Stage No :") != std::string::npos) ++stage;
    if (stage >= stages.size()) break;  // blocks beyond the stage count are not part of the problem
    // The counter moves before the append, so the marker line opens its stage; each line gets
    // "\r\n". Lines "T", " Stage No : 2", "X" give "T\r\n" and " Stage No : 2\r\nX\r\n".
    stages[stage] += lines[i] + "\r\n";
  }
  return stages;
}

void DeleteStageFiles(const std::string& data_file, int keep) {
  // A stage file that does not exist only sets the ignored error code.
  for (int stage = keep + 1; stage <= kMaxStages; ++stage) {
    std::error_code ignored;
    std::filesystem::remove(StageFileNameOf(data_file, stage), ignored);
  }
}

void SplitStagedFile(const std::string& data_file, int stage_count) {
  const std::vector<std::string> stages = SplitStageTexts(ReadWholeFile(data_file), stage_count);
  DeleteStageFiles(data_file);
  // One file per requested stage, an empty stage included.
  for (std::size_t i = 0; i < stages.size(); ++i) {
    WriteFileAtomically(StageFileNameOf(data_file, static_cast<int>(i) + 1), stages[i]);
  }
}

void AssembleStagedFile(const std::string& target, const std::string& source, int stage_count) {
  std::string text;
  for (int stage = 1; stage <= stage_count; ++stage) text += ReadWholeFile(StageFileNameOf(source, stage));
  WriteFileAtomically(target, text);
  // The names are compared as text; when they match, the stage files already carry the target's
  // name.
  if (target == source) return;
  for (int stage = 1; stage <= stage_count; ++stage) {
    std::error_code ignored;
    std::filesystem::rename(StageFileNameOf(source, stage), StageFileNameOf(target, stage), ignored);
  }
}

}  // namespace keldor::gui
