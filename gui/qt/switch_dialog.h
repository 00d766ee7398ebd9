// The dialogs that switch one option and open its table: Concentrated
// Loads and Lateral & Rotational Springs. The button is enabled only while
// the box is checked; clearing the box closes the table's window.
#pragma once

#include "data_dialog.h"

class QCheckBox;
class QPushButton;

namespace keldor::qt {

struct SwitchDialogTexts {
  QString caption;
  QString picture;
  QString check_box;
  QString button;
};

class SwitchDialog : public DataDialog {
  Q_OBJECT

 public:
  SwitchDialog(ProblemBinding& problem, Inform inform, DialogSwitch option, const SwitchDialogTexts& texts,
               QWidget* parent = nullptr);
  QCheckBox& checkBox() const { return *check_; }
  QPushButton& editButton() const { return *edit_; }

  static SwitchDialogTexts ConcentratedLoadsTexts();
  static SwitchDialogTexts SpringsTexts();

 protected:
  void loadExtra() override;
  void storeExtra() override;

 private:
  void clicked(bool checked);

  DialogSwitch option_;
  QCheckBox* check_;
  QPushButton* edit_;
};

}  // namespace keldor::qt
