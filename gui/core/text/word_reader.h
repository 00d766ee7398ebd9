// Tokenising reader of the program's text inputs (project data, stage and
// plot-data files): the whole file is loaded as lines of words separated by
// blanks and tabs, handed out one at a time as reals, integers or whole
// lines. Every failure is an EInOutError whose text names line and item.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace keldor::gui {

// One line of the file: its words and its raw text.
struct TWordContainer {
  std::vector<std::string> words;
  std::string raw;
};

class TWordReader {
 public:
  explicit TWordReader(const std::string& file_name);

  // Reads text already in memory, split into lines exactly as a file is.
  static TWordReader FromText(const std::string& text);
  // The whole text of a file, as the reader takes it; an EInOutError naming
  // the file when it cannot be read.
  static std::string FileText(const std::string& file_name);

  bool AtEnd() const { return line_ == lines_.size(); }
  std::string ReadWord();
  double ReadFloat();
  // As ReadFloat, and also the words a run writes for values that are not
  // finite ("NaN", "nan", "-nan", "Infinity", "inf", signed, any case),
  // returned as NaN or an infinity; `non_finite` is set when one was read.
  double ReadFloatOrNonFinite(bool& non_finite);
  std::int32_t ReadInteger();
  // The raw text of the current line; the reader moves to the next line.
  std::string ReadLine();
  // Words not yet taken: an upper bound for counts read from the file, so
  // that no table is sized beyond what the file can fill.
  std::size_t RemainingWords() const;
  // Raises an EInOutError naming the line and item of the word read last.
  [[noreturn]] void FailOnLastWord(const std::string& expected) const { FailOnCurrentWord(expected); }

 private:
  TWordReader() = default;
  void Load(const std::string& text);
  [[noreturn]] void FailOnCurrentWord(const std::string& expected) const;

  std::vector<TWordContainer> lines_;
  std::vector<std::size_t> words_from_;  // words on line i and after
  std::size_t line_ = 0;  // current line index
  std::size_t item_ = 0;  // words already taken from the current line
};

}  // namespace keldor::gui
