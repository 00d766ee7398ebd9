// Replacing a file as a whole: the text goes to a temporary file in the
// same folder, which is then renamed over the target, so a failure or a
// killed program never leaves a half-written file behind.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace keldor::gui {

// A file could not be written; the message names the file and the reason.
class EFileWriteError : public std::runtime_error {
 public:
  explicit EFileWriteError(const std::string& message) : std::runtime_error(message) {}
};

// The points between the steps of a replacement: half the text is in the
// temporary file; all of it is, closed, and the target not yet replaced.
enum class TReplaceStep { TemporaryHalfWritten, TemporaryWritten };
// Called at each of those points when given (a seam for tests that stop
// the program there); the file written is the same with or without it.
using TReplaceStepHook = std::function<void(TReplaceStep)>;

void WriteFileAtomically(const std::string& file_name, const std::string& text, const TReplaceStepHook& step = {});

}  // namespace keldor::gui
