// Project Title: one line of at most 80 characters.
#pragma once

#include "data_dialog.h"

class QLineEdit;

namespace keldor::qt {

class TdlgTitle : public DataDialog {
  Q_OBJECT

 public:
  TdlgTitle(ProblemBinding& problem, Inform inform, QWidget* parent = nullptr);
  QLineEdit& titleMemo() const { return *memo_; }

 protected:
  void loadExtra() override;
  void storeExtra() override;

 private:
  QLineEdit* memo_;
};

}  // namespace keldor::qt
