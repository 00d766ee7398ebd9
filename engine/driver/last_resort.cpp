#include "driver/last_resort.h"

#include <exception>
#include <string>

namespace keldor::engine {

namespace {

void say_failed(Console& console, const std::string& what) noexcept {
  try {
    console.line(" INTERNAL ERROR -- THE ANALYSIS FAILED INTERNALLY: " + what);
  } catch (...) {
    // The console itself failed; there is no channel left to tell.
  }
}

}  // namespace

void run_with_last_resort(Console& console, const std::function<void()>& body) noexcept {
  try {
    body();
  } catch (const std::exception& fault) {
    say_failed(console, fault.what());
  } catch (...) {
    say_failed(console, "an exception of unknown type");
  }
}

}  // namespace keldor::engine
