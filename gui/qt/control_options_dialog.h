// Control Options: the text editor used for the input, output and run-notes
// texts, or the program's own read-only viewer.
#pragma once

#include <functional>

#include "data_dialog.h"

class QCheckBox;
class QLineEdit;

namespace keldor::qt {

class TDlgOptions : public DataDialog {
  Q_OBJECT

 public:
  // Proposes a file name and returns the program chosen (empty when cancelled).
  using ChooseProgram = std::function<QString(const QString& proposed)>;
  TDlgOptions(ProblemBinding& problem, Inform inform, ChooseProgram choose, QWidget* parent = nullptr);
  QLineEdit& editorPath() const { return *path_; }
  QCheckBox& builtInViewer() const { return *viewer_; }

 protected:
  void loadExtra() override;
  void storeExtra() override;

 private:
  void browse();

  ChooseProgram choose_;
  QLineEdit* path_;
  QCheckBox* viewer_;
};

}  // namespace keldor::qt
