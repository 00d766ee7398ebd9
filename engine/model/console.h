// The engine's diagnostic channel.
#pragma once

#include <string_view>

namespace keldor::engine {

class Console {
 public:
  virtual ~Console() = default;
  virtual void line(std::string_view text) = 0;
};

}  // namespace keldor::engine
