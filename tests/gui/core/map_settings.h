// Settings kept in memory for tests, counting the writes.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "toolkit/settings_store.h"

namespace keldor::gui::testing_support {

// Entries are stored under the flat key key + "/" + name. Read finds only what Write stored under
// the same pair, and returns nullopt, not an empty string, for a missing entry.
class MapSettings : public TSettingsStore {
 public:
  std::optional<std::string> Read(const std::string& key, const std::string& name) override {
    const auto found = values.find(key + "/" + name);
    if (found == values.end()) return std::nullopt;
    return found->second;
  }
  void Write(const std::string& key, const std::string& name, const std::string& value) override {
    ++writes;
    values[key + "/" + name] = value;
  }
  std::map<std::string, std::string> values;
  // Counts every Write call, including rewrites of an unchanged value.
  int writes = 0;
};

}  // namespace keldor::gui::testing_support
