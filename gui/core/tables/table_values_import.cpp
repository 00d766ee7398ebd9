/*
 * Turns text into rows of reals and writes them into the visible columns of a grid table.
 * RowsOfText first requires every visible column to be a real-number column. It then checks every
 * line and collects all rows before FillFromText touches the table, so an EInOutError leaves the
 * table unchanged. SplitLines and ItemsOfLine cut the text into lines and items.
 * ReadValuesFromFile and PasteValuesFromText differ only in where the text comes from and how
 * errors name their place.
 */
#include "tables/table_values_import.h"

#include <fstream>
#include <sstream>

#include "tables/float_column.h"
#include "tables/grid_table.h"
#include "text/in_out_error.h"
#include "text/parse_real.h"

namespace keldor::gui {

namespace {

// Caps the numbers taken from one line; NumbersOfLine keeps at most this many.
constexpr std::size_t kMaxNumbersPerLine = 15;

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    // CR LF is one break, and a lone CR or LF is one too, so "1\r\n\r\n2" gives the lines "1", ""
    // and "2"; a break at the very end adds no empty line.
    if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++end;
    start = end + 1;
  }
  return lines;
}

// The items of a line: each starts after blanks and tabs and ends at a
// blank, tab, comma or carriage return.
std::vector<std::string_view> ItemsOfLine(std::string_view line) {
  std::vector<std::string_view> items;
  std::size_t i = 0;
  // Collecting one item past the cap, at most 16, lets RowsOfText see a surplus number after a
  // line of 15 columns.
  while (items.size() <= kMaxNumbersPerLine) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= line.size()) break;
    std::size_t end = line.find_first_of(" \t,\r", i);
    if (end == std::string_view::npos) end = line.size();
    items.push_back(line.substr(i, end - i));
    // Only one separator is skipped, so in "1 ,2" the comma after the blank yields an empty item
    // between "1" and "2".
    i = end + 1;
  }
  return items;
}

bool LooksLikeNumber(std::string_view item) {
  // Only the start is tested: an optional sign, an optional point, then a digit. So "-.5" and "3x"
  // pass while "x3" does not, and ParseReal judges each item in full later.
  if (!item.empty() && (item[0] == '+' || item[0] == '-')) item.remove_prefix(1);
  if (!item.empty() && item[0] == '.') item.remove_prefix(1);
  return !item.empty() && item[0] >= '0' && item[0] <= '9';
}

std::string Where(const std::string& source, std::size_t line) {
  return (source.empty() ? "Line " : source + ", line ") + std::to_string(line);
}

// The rows of numbers of the text, every line checked before any is used.
std::vector<std::vector<double>> RowsOfText(const TGridTable& table, std::string_view text,
                                            const std::string& source) {
  // The column check comes before any line is read, so a table with a column of another kind fails
  // even on text without numbers.
  const std::size_t columns = static_cast<std::size_t>(table.VisibleColumnCount());
  for (std::size_t col = 0; col < columns; ++col) {
    if (!dynamic_cast<const TFloatColumn*>(&table.VisibleColumn(static_cast<int>(col)))) {
      throw EInOutError("Column " + std::to_string(col + 1) + " of the table takes no numbers from text.");
    }
  }
  std::vector<std::vector<double>> rows;
  const std::vector<std::string_view> lines = SplitLines(text);
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::vector<std::string_view> items = ItemsOfLine(lines[n]);
    // Only the first item decides whether a line counts; once it does, every item needed for the
    // columns must parse.
    if (items.empty() || !LooksLikeNumber(items[0])) continue;  // a heading or a note
    std::vector<double> numbers;
    // Items past the column count are not parsed here, which is what lets text follow the numbers.
    for (std::size_t i = 0; i < items.size() && numbers.size() < columns; ++i) {
      const auto number = ParseReal(items[i]);
      if (!number) {
        throw EInOutError(Where(source, n + 1) + ", item " + std::to_string(i + 1) + ": \"" + std::string(items[i]) +
                          "\" is not a number.");
      }
      numbers.push_back(*number);
    }
    // A surplus item counts only if it parses as a number. With 3 columns, "1 2 3 4" fails as
    // "more than 3 numbers where the table has 3 columns", while "1 2 3 m" passes.
    const bool more = items.size() > columns && ParseReal(items[columns]).has_value();
    // Too few: "1 2" with 3 columns gives "2 numbers where the table has 3 columns".
    if (numbers.size() != columns || more) {
      throw EInOutError(Where(source, n + 1) + ": " + (more ? "more than " : "") + std::to_string(numbers.size()) +
                        " number" + (numbers.size() == 1 && !more ? "" : "s") + " where the table has " +
                        std::to_string(columns) + " column" + (columns == 1 ? "" : "s") + ".");
    }
    // A MaxRows of zero or less means no limit. The test counts the rows already kept, so the line
    // that would become row MaxRows+1 is the one named.
    if (table.MaxRows() > 0 && static_cast<int>(rows.size()) >= table.MaxRows()) {
      throw EInOutError(Where(source, n + 1) + ": the table takes at most " + std::to_string(table.MaxRows()) +
                        " rows.");
    }
    rows.push_back(std::move(numbers));
  }
  return rows;
}

int FillFromText(TGridTable& table, std::string_view text, const std::string& source) {
  const std::vector<std::vector<double>> rows = RowsOfText(table, text, source);
  const int used = static_cast<int>(rows.size());
  for (int row = 0; row < used; ++row) {
    // AddGroup is called once for each row at or past RowCount, before that row is written.
    if (row >= table.RowCount()) table.AddGroup();
    const std::vector<double>& numbers = rows[static_cast<std::size_t>(row)];
    for (std::size_t col = 0; col < numbers.size(); ++col) {
      table.VisibleColumn(static_cast<int>(col)).SetFloat(row, numbers[col]);
    }
  }
  // Rows after the last used one are cut off. When the text has no line of numbers, the table
  // keeps its rows and 0 is returned.
  if (used > 0) table.SetRowCount(used);
  return used;
}

}  // namespace

std::vector<double> NumbersOfLine(std::string_view line) {
  std::vector<double> numbers;
  for (std::string_view item : ItemsOfLine(line)) {
    const auto number = ParseReal(item);
    // Stops at the first item that is not a number, so "1 2 x 3" gives 1 and 2.
    if (!number || numbers.size() == kMaxNumbersPerLine) break;
    numbers.push_back(*number);
  }
  return numbers;
}

int ReadValuesFromFile(TGridTable& table, const std::string& file_name) {
  // Binary mode hands CR LF pairs to SplitLines unchanged.
  std::ifstream file(file_name, std::ios::binary);
  if (!file) throw EInOutError("Cannot open file \"" + file_name + "\".");
  std::ostringstream content;
  content << file.rdbuf();
  if (file.bad()) throw EInOutError("Cannot read file \"" + file_name + "\".");
  return FillFromText(table, content.str(), "File \"" + file_name + "\"");
}

// With an empty source, errors begin "Line n".
int PasteValuesFromText(TGridTable& table, std::string_view text) { return FillFromText(table, text, ""); }

}  // namespace keldor::gui
