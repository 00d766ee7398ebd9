// The entry point's last line of defence: nothing may cross the C boundary,
// and nothing may vanish without a word.
#pragma once

#include <functional>

#include "model/console.h"

namespace keldor::engine {

// Runs body; an exception that escapes it becomes one console line.
void run_with_last_resort(Console& console, const std::function<void()>& body) noexcept;

}  // namespace keldor::engine
