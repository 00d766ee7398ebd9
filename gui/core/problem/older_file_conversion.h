// Reading data files without a window: the conversion of a file of an older
// layout (3.0 or 2.0, staged or not) into the current layout (the engine of
// keldor-convert), and the check that a file reads before it replaces the
// problem on screen.
#pragma once

#include <optional>
#include <string>

#include "problem/program_data.h"

namespace keldor::gui {

// The text of the file in the current layout. A read error is an
// EInOutError whose message names the file (and stage) and the line and item.
std::string ConvertToCurrentLayout(const std::string& old_file, TFileLayout layout);

// The first read error of the data file, as "file: Error on Line n Item m: ...";
// nothing when the whole file reads.
std::optional<std::string> DataFileReadError(const std::string& file_name, TFileLayout layout);

}  // namespace keldor::gui
