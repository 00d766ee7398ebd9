// The Staged Construction Options dialog: the check box that turns staging
// on, the stage count with its arrows (2 to 5) and a fixed note on what a
// staged analysis does. OK hands the count entered to the stage command.
#pragma once

#include <QDialog>
#include <QSpinBox>

#include <functional>

class QCheckBox;

namespace keldor::qt {

// The stage count field: typed values from 1 to 5, arrows only between 2 and 5.
class StageCountField : public QSpinBox {
  Q_OBJECT

 public:
  using QSpinBox::QSpinBox;
  void stepBy(int steps) override;

 protected:
  StepEnabled stepEnabled() const override;
};

class TDlgStaged : public QDialog {
  Q_OBJECT

 public:
  TDlgStaged(std::function<void(int count)> apply, QWidget* parent = nullptr);
  // Shows the problem's current count (each time the dialog is brought up).
  void load(int stage_count);

 private:
  void stageAnalysisClicked(bool checked);

  std::function<void(int)> apply_;
  QCheckBox* stage_analysis_;
  StageCountField* stages_;
};

}  // namespace keldor::qt
