// Filling a table from lines of numbers: a text file chosen by the user or
// text pasted from the clipboard. A line whose first item is not a number
// (a heading, a note, a blank line) is passed over; every other line must
// hold one number per visible column, and may go on with text after them.
// The n-th line of numbers fills row n (rows are added when needed) and the
// rows after the last one are deleted. The text is checked in full first:
// a faulty line or more lines than the table's MaxRows raise EInOutError
// naming the line and item, and the table is left as it was.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace keldor::gui {

class TGridTable;

inline constexpr const char* kNoClipboardText = "There is no text on the Clipboard";

// The numbers at the start of a line (at most 15): each ends at a blank,
// tab, comma or carriage return; the first text that is no number ends it.
std::vector<double> NumbersOfLine(std::string_view line);

// Return the number of lines used. The file's errors name the file.
int ReadValuesFromFile(TGridTable& table, const std::string& file_name);
// Lines end at CR LF, CR or LF; the last line counts with or without a
// line break after it.
int PasteValuesFromText(TGridTable& table, std::string_view text);

}  // namespace keldor::gui
