/*
 * Reads free-format records by splitting each line into items and handing them out one at a time,
 * fetching further lines when a record needs more. begin_record drops what is left of the current
 * line, so each record starts on a fresh line. read_text_line bypasses the items and returns the
 * raw line. line_number_ counts every line consumed, including blank lines skipped by at_end, so
 * messages point at the right line.
 */
#include "text/data_file_reader.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "model/run_stop.h"
#include "text/real_reading.h"

namespace keldor::engine {
namespace {

// '\r' counts as blank, so lines ending in CRLF split cleanly.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Splits a line into items (views into it). A comma separates like a blank,
// except that two commas with nothing between them (or a comma at the start
// of a line) stand for an empty item, which no number reads from.
void split_items(std::string_view line, std::vector<std::string_view>& items) {
  items.clear();
  bool expect_item = true;  // at the start, or right after a comma
  std::size_t i = 0;
  while (i < line.size()) {
    if (is_blank(line[i])) {
      ++i;
    } else if (line[i] == ',') {
      // Example: "1,,2" gives "1", an empty item and "2". "1 , 2" gives two items, since a comma
      // right after an item only ends it.
      if (expect_item) items.emplace_back();
      expect_item = true;
      ++i;
    } else {
      const std::size_t start = i;
      while (i < line.size() && !is_blank(line[i]) && line[i] != ',') ++i;
      items.push_back(line.substr(start, i - start));
      expect_item = false;
    }
  }
}

std::string shown_item(std::string_view text) {
  return text.empty() ? std::string("AN EMPTY ITEM") : "'" + std::string(text) + "'";
}

}  // namespace

DataFileReader::DataFileReader(std::istream& in, std::string file_name) : in_(in), file_name_(std::move(file_name)) {}

void DataFileReader::begin_record(std::string_view record) {
  record_.assign(record);
  items_.clear();
  next_ = 0;
}

bool DataFileReader::fetch_line() {
  if (!std::getline(in_, line_)) return false;
  ++line_number_;
  // Items are views into line_, so reading this line invalidates those of the previous one.
  split_items(line_, items_);
  next_ = 0;
  return true;
}

std::string DataFileReader::read_text_line(std::string_view record) {
  begin_record(record);
  std::string line;
  if (!std::getline(in_, line)) {
    throw ReportedStop({"ERROR IN DATA FILE " + file_name_ + ": THE FILE ENDS AFTER LINE " +
                            std::to_string(line_number_),
                        "RECORD " + record_ + " WAS EXPECTED"});
  }
  ++line_number_;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

bool DataFileReader::at_end() {
  for (;;) {
    const int c = in_.peek();
    if (c == std::char_traits<char>::eof()) return true;
    // Skipped blank lines are counted, so a later error names the right line; a non-blank
    // character stays in the stream for the next getline.
    if (c == '\n') {
      in_.get();
      ++line_number_;
    } else if (is_blank(static_cast<char>(c))) {
      in_.get();
    } else {
      return false;
    }
  }
}

void DataFileReader::fail(std::string_view item, const std::string& problem) const {
  throw ReportedStop({"ERROR IN DATA FILE " + file_name_ + ", LINE " + std::to_string(line_number_) + ":",
                      "RECORD " + record_ + ", ITEM " + std::string(item) + ": " + problem});
}

std::string_view DataFileReader::next_item(std::string_view item, std::string_view expected) {
  // This is a loop because a blank line yields no items.
  while (next_ >= items_.size()) {
    if (!fetch_line()) {
      throw ReportedStop({"ERROR IN DATA FILE " + file_name_ + ": THE FILE ENDS AFTER LINE " +
                              std::to_string(line_number_),
                          "RECORD " + record_ + ", ITEM " + std::string(item) + ": EXPECTED " +
                              std::string(expected)});
    }
  }
  return items_[next_++];
}

int DataFileReader::read_int(std::string_view item) {
  const std::string_view text = next_item(item, "AN INTEGER");
  const char* first = text.data();
  const char* last = text.data() + text.size();
  // from_chars accepts no '+', so one is skipped; "12a", "7.0", an empty item and a value outside
  // int all fail.
  if (first != last && *first == '+') ++first;
  int value = 0;
  const auto result = std::from_chars(first, last, value);
  if (first == last || result.ec != std::errc() || result.ptr != last) {
    fail(item, "EXPECTED AN INTEGER, FOUND " + shown_item(text));
  }
  return value;
}

double DataFileReader::read_real(std::string_view item) {
  const std::string_view text = next_item(item, "A REAL NUMBER");
  const std::optional<double> value = read_real_item(text);
  if (!value) fail(item, "EXPECTED A REAL NUMBER, FOUND " + shown_item(text));
  return *value;
}

}  // namespace keldor::engine
