// The per-user settings in QSettings, under the program's key path with
// its value names ("Word Processor", "File1" ... "File10").
#pragma once

#include "toolkit/settings_store.h"

namespace keldor::qt {

class QtSettingsStore : public keldor::gui::TSettingsStore {
 public:
  std::optional<std::string> Read(const std::string& key, const std::string& name) override;
  void Write(const std::string& key, const std::string& name, const std::string& value) override;
};

}  // namespace keldor::qt
