// The expression evaluator: a value, or the validation error of a rejected
// entry; nothing else escapes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "text/evaluator.h"
#include "text/validation_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace keldor;
  try {
    gui::Evaluate(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const gui::EValidationError& error) {
    fuzz::Check(std::string(error.what()).rfind("Entry could not be evaluated:", 0) == 0,
                std::string("a rejected entry says so: ") + error.what());
  }
  return 0;
}
