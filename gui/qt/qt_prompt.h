// The program's messages and file choosers as Qt message boxes and file
// dialogs, behind the core's prompt interface (tests script their own).
#pragma once

#include <QPointer>
#include <QWidget>

#include "toolkit/prompt.h"

namespace keldor::qt {

class QtPrompt : public keldor::gui::TPrompt {
 public:
  void setParentWidget(QWidget* parent) { parent_ = parent; }
  void Information(const std::string& text) override;
  bool YesNo(const std::string& text) override;
  keldor::gui::TAnswer YesNoCancel(const std::string& text) override;
  std::optional<keldor::gui::TChosenFile> ChooseFileToOpen(const keldor::gui::TFileDialogRequest& request) override;
  std::optional<keldor::gui::TChosenFile> ChooseFileToSave(const keldor::gui::TFileDialogRequest& request) override;

 private:
  QPointer<QWidget> parent_;
};

}  // namespace keldor::qt
