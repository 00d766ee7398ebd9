// A prompt that answers from a script and records every message, so no
// test blocks on a dialog.
#pragma once

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "toolkit/prompt.h"

namespace keldor::gui::testing_support {

// Test double for TPrompt. Each question or dialog call records its argument, then returns the
// next scripted answer from the matching deque in first-in, first-out order. Information only
// records. Tests fill the public deques before acting and read the public vectors afterwards.
class ScriptedPrompt : public TPrompt {
 public:
  void Information(const std::string& text) override { messages.push_back(text); }
  bool YesNo(const std::string& text) override {
    questions.push_back(text);
    // The question is recorded before Take runs, so it stays in questions even when Take throws
    // for an empty script.
    return Take(yes_no, "yes/no");
  }
  TAnswer YesNoCancel(const std::string& text) override {
    questions.push_back(text);
    return Take(yes_no_cancel, "yes/no/cancel");
  }
  std::optional<TChosenFile> ChooseFileToOpen(const TFileDialogRequest& request) override {
    open_requests.push_back(request);
    return Take(files_to_open, "open dialog");
  }
  std::optional<TChosenFile> ChooseFileToSave(const TFileDialogRequest& request) override {
    save_requests.push_back(request);
    return Take(files_to_save, "save dialog");
  }

  std::vector<std::string> messages;
  std::vector<std::string> questions;
  std::vector<TFileDialogRequest> open_requests;
  std::vector<TFileDialogRequest> save_requests;
  // Each call consumes one front element, so a test pushes one entry per expected call, in call
  // order; std::nullopt entries are returned as they are.
  std::deque<bool> yes_no;
  std::deque<TAnswer> yes_no_cancel;
  std::deque<std::optional<TChosenFile>> files_to_open;
  std::deque<std::optional<TChosenFile>> files_to_save;

 private:
  template <typename T>
  static T Take(std::deque<T>& answers, const char* what) {
    // An empty queue throws std::logic_error naming the call, e.g. "unscripted yes/no", so an
    // unexpected prompt fails the test rather than getting a default answer.
    if (answers.empty()) throw std::logic_error(std::string("unscripted ") + what);
    // The answer is copied out before pop_front, which destroys the front element.
    T answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

}  // namespace keldor::gui::testing_support
