// What a harness asserts beyond "no crash": a broken promise prints what
// was broken and aborts, so libFuzzer and the replay driver both stop on it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace keldor::fuzz {

inline void Check(bool holds, const std::string& promise) {
  if (holds) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", promise.c_str());
  std::abort();
}

}  // namespace keldor::fuzz
