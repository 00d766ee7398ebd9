// The problem-side state of a main window for one input: its tables, the
// modified state and a prompt that collects every message.
#pragma once

#include <string>
#include <vector>

#include "problem/modified_state.h"
#include "problem/program_data.h"
#include "tables/main_window_tables.h"
#include "toolkit/prompt.h"

namespace keldor::fuzz {

class CollectingPrompt : public gui::TPrompt {
 public:
  void Information(const std::string& text) override { messages.push_back(text); }
  bool YesNo(const std::string&) override { return false; }
  gui::TAnswer YesNoCancel(const std::string&) override { return gui::TAnswer::Cancel; }
  std::optional<gui::TChosenFile> ChooseFileToOpen(const gui::TFileDialogRequest&) override { return {}; }
  std::optional<gui::TChosenFile> ChooseFileToSave(const gui::TFileDialogRequest&) override { return {}; }

  std::vector<std::string> messages;
};

struct ProblemContext {
  gui::TMainWindowTables tables;
  gui::TModifiedState modified{tables};
  CollectingPrompt prompt;
  gui::TProgramContext context{tables, modified, prompt, {}, {}};
};

}  // namespace keldor::fuzz
