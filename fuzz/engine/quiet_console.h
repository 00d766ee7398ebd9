// A console that keeps nothing: the harnesses check the files, not stderr.
#pragma once

#include "model/console.h"

namespace keldor::fuzz {

class QuietConsole : public engine::Console {
 public:
  void line(std::string_view) override {}
};

}  // namespace keldor::fuzz
