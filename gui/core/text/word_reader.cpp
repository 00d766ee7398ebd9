/*
 * Loads a whole file or text at once into lines, each kept both raw and split into words, and
 * hands them out in order through a cursor of line and item. ReadWord is the base of ReadFloat,
 * ReadFloatOrNonFinite and ReadInteger; ReadLine takes a whole line, whatever was already taken
 * from it. Load builds words_from_ once as suffix sums of the word counts, so RemainingWords
 * answers without scanning. Each failure throws EInOutError.
 */
#include "text/word_reader.h"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>

#include "text/in_out_error.h"
#include "text/parse_real.h"

namespace keldor::gui {

namespace {

bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string_view TrimLeft(std::string_view text) {
  while (!text.empty() && IsBlankOrControl(text.front())) text.remove_prefix(1);
  return text;
}

std::string_view Trim(std::string_view text) {
  text = TrimLeft(text);
  while (!text.empty() && IsBlankOrControl(text.back())) text.remove_suffix(1);
  return text;
}

std::vector<std::string> SplitWords(std::string_view raw) {
  std::vector<std::string> words;
  for (std::string_view rest = Trim(raw); !rest.empty();) {
    // A word ends at the first space or tab; min works because npos is the largest size_t, so a
    // line with neither is one word.
    const std::size_t end = std::min(rest.find(' '), rest.find('\t'));
    words.emplace_back(rest.substr(0, end));
    // TrimLeft skips every blank and control character, so several separators in a row never give
    // an empty word.
    rest = end == std::string_view::npos ? std::string_view() : TrimLeft(rest.substr(end));
  }
  return words;
}

// The value of a word naming a non-finite number, if it is one.
std::optional<double> NonFiniteWord(std::string_view word) {
  bool negative = false;
  if (!word.empty() && (word.front() == '-' || word.front() == '+')) {
    negative = word.front() == '-';
    word.remove_prefix(1);
  }
  std::string lower(word);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower == "nan") return std::numeric_limits<double>::quiet_NaN();
  if (lower == "inf" || lower == "infinity") {
    return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
  }
  return std::nullopt;
}

}  // namespace

// FileText throws before Load runs, so no reader is built from a file that could not be read.
TWordReader::TWordReader(const std::string& file_name) { Load(FileText(file_name)); }

std::string TWordReader::FileText(const std::string& file_name) {
  // Binary mode keeps each CR in the text; Load strips the CR of each CR LF itself.
  std::ifstream file(file_name, std::ios::binary);
  if (!file) throw EInOutError("Cannot open file \"" + file_name + "\".");
  std::ostringstream content;
  content << file.rdbuf();
  if (file.bad()) throw EInOutError("Error reading file \"" + file_name + "\".");
  return content.str();
}

TWordReader TWordReader::FromText(const std::string& text) {
  TWordReader reader;
  reader.Load(text);
  return reader;
}

// Lines end at LF or CR LF; a final line break does not open another line,
// but an empty text still yields one empty line.
void TWordReader::Load(const std::string& text) {
  std::size_t start = 0;
  // A do-while loop, so even an empty text gives one line. "a\nb\n" gives lines "a" and "b", while
  // "a\n\n" gives "a" and an empty line.
  do {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string_view raw = std::string_view(text).substr(start, end - start);
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    lines_.push_back({SplitWords(raw), std::string(raw)});
    start = end + 1;
  } while (start < text.size());
  words_from_.assign(lines_.size() + 1, 0);
  // Suffix sums built from the last line back: for lines of 2, 0 and 3 words, words_from_ is 5, 3,
  // 3, 0.
  for (std::size_t i = lines_.size(); i-- > 0;) words_from_[i] = words_from_[i + 1] + lines_[i].words.size();
}

std::size_t TWordReader::RemainingWords() const {
  if (AtEnd()) return 0;
  // Words from this line on, less those already taken here: with 5 from here and 1 taken, 4
  // remain.
  return words_from_[line_] - std::min(item_, lines_[line_].words.size());
}

std::string TWordReader::ReadWord() {
  // A used-up line is left only when the next word is asked for, so after the last word item_
  // still points at it for FailOnCurrentWord.
  if (line_ < lines_.size() && item_ == lines_[line_].words.size()) {
    item_ = 0;
    ++line_;  // one line only: an empty line that follows is not skipped
  }
  if (AtEnd()) throw EInOutError("This file either invalid or incomplete.");
  const TWordContainer& line = lines_[line_];
  // An empty line met while reading words is an error rather than being skipped.
  if (item_ >= line.words.size()) {
    throw EInOutError("Error on Line " + std::to_string(line_ + 1) + " Item 1\r"
                      "A word was expected but the line is empty.");
  }
  return line.words[item_++];
}

void TWordReader::FailOnCurrentWord(const std::string& expected) const {
  // After ReadWord, item_ is the 1-based number of the word just read.
  throw EInOutError("Error on Line " + std::to_string(line_ + 1) + " Item " + std::to_string(item_) +
                    "\r" + expected);
}

double TWordReader::ReadFloat() {
  const auto value = ParseReal(ReadWord());
  if (!value) FailOnCurrentWord("A floating point number was expected but not found.");
  return *value;
}

double TWordReader::ReadFloatOrNonFinite(bool& non_finite) {
  const std::string word = ReadWord();
  // non_finite is only ever set here, never cleared, so it stays true from an earlier call.
  if (const auto value = ParseReal(word)) return *value;
  const auto value = NonFiniteWord(word);
  if (!value) FailOnCurrentWord("A floating point number was expected but not found.");
  non_finite = true;
  return *value;
}

std::int32_t TWordReader::ReadInteger() {
  const auto value = ParseReal(ReadWord());
  // Reals with no fraction are accepted: "3.0" gives 3 and "3E2" gives 300, while "3.5" and values
  // past the int32 range fail.
  if (!value || *value != std::trunc(*value) || *value < -2147483648.0 || *value > 2147483647.0) {
    FailOnCurrentWord("An integer was expected but not found.");
  }
  return static_cast<std::int32_t>(*value);
}

std::string TWordReader::ReadLine() {
  if (AtEnd()) throw EInOutError("This file either invalid or incomplete.");
  // The whole raw line comes back, without its CR, however many of its words were already taken.
  std::string raw = lines_[line_].raw;
  ++line_;
  item_ = 0;
  return raw;
}

}  // namespace keldor::gui
