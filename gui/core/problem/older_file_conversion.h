// Reading data files without a window: the conversion of a file of an older
// layout (3.0 or 2.0, staged or not) into the current layout (the engine of
// keldor-convert), and the checks that a data or stage file reads before it
// replaces the problem on screen.
#pragma once

#include <optional>
#include <string>

#include "problem/program_data.h"

namespace keldor::gui {

// The text of the file in the current layout. A read error is an
// EInOutError whose message names the file (and stage) and the line and item.
std::string ConvertToCurrentLayout(const std::string& old_file, TFileLayout layout);

// The first read error of a data file's text, as "file: Error on Line n
// Item m: ..." (", stage k" after the file's name for a stage block of a
// staged file); nothing when the whole text, every stage included, reads.
// Reading the same text into the problem then succeeds as well.
std::optional<std::string> DataTextReadError(const std::string& file_name, const std::string& text,
                                             TFileLayout layout);

// The same for the text of a stage file read over `current`, whose layout
// and moment-EI curves an older stage block's reading depends on.
std::optional<std::string> StageTextReadError(const std::string& file_name, const std::string& text,
                                              const TProgramData& current);

}  // namespace keldor::gui
