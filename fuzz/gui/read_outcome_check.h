// What every project-file reader promises: a complete read shows nothing;
// a failed one shows exactly one read error, which names the line and item
// of the word that failed, or says that the file ended too soon.
#pragma once

#include <string>
#include <vector>

#include "fuzz_check.h"

namespace keldor::fuzz {

inline bool IsReadError(const std::string& message) {
  return message.rfind("Error on Line ", 0) == 0 ? message.find(" Item ") != std::string::npos
                                                  : message == "This file either invalid or incomplete.";
}

inline void CheckReadOutcome(bool complete, const std::vector<std::string>& messages) {
  if (complete) {
    Check(messages.empty(), "a complete read shows no message");
  } else {
    Check(messages.size() == 1, "a failed read shows one message");
    Check(IsReadError(messages.front()), "the read error names line and item: " + messages.front());
  }
}

}  // namespace keldor::fuzz
