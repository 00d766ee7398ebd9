/*
 * Shows one switch option as a check box beside its picture, with a button that opens the option's
 * table; the two static text sets make the concentrated-loads and springs variants of the same
 * dialog. loadExtra copies the problem's switch into the box, clearing the box turns the switch
 * off at once, and storeExtra writes the box's final state back to the problem.
 */
#include "switch_dialog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "svg_picture.h"

namespace keldor::qt {

SwitchDialogTexts SwitchDialog::ConcentratedLoadsTexts() {
  return {"Concentrated Loads", ":/pictures/concentrated_loads.svg", "Apply &Concentrated Loads",
          "&Edit Concentrated Loads"};
}

SwitchDialogTexts SwitchDialog::SpringsTexts() {
  return {"Lateral & Rotational Springs", ":/pictures/springs.svg", "&Lateral and Rotational Springs",
          "&Edit Spring Stiffness"};
}

SwitchDialog::SwitchDialog(ProblemBinding& problem, Inform inform, DialogSwitch option,
                           const SwitchDialogTexts& texts, QWidget* parent)
    : DataDialog(problem, std::move(inform), texts.caption, parent), option_(option) {
  auto* layout = new QHBoxLayout(this);
  auto* picture = new QLabel(this);
  picture->setPixmap(SvgPicture(texts.picture, logicalDpiX(), devicePixelRatio()));
  layout->addWidget(picture);
  auto* controls = new QVBoxLayout;
  check_ = new QCheckBox(texts.check_box, this);
  check_->setObjectName("chkApply");
  edit_ = new QPushButton(texts.button, this);
  edit_->setObjectName("btnEdit");
  controls->addStretch();
  controls->addWidget(check_);
  controls->addSpacing(12);
  controls->addWidget(edit_);
  controls->addStretch();
  layout->addLayout(controls);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  connect(check_, &QCheckBox::clicked, this, &SwitchDialog::clicked);
  // The table is chosen from the option by ProblemBinding::switchTable.
  connect(edit_, &QPushButton::clicked, this, [this] { problem_.showTable(ProblemBinding::switchTable(option_)); });
}

void SwitchDialog::loadExtra() {
  check_->setChecked(problem_.switchOn(option_));
  // The button state follows the loaded switch.
  edit_->setEnabled(check_->isChecked());
}

void SwitchDialog::clicked(bool checked) {
  edit_->setEnabled(checked);
  // Clearing the box closes the table's window at once.
  if (!checked) problem_.setSwitch(option_, false);
  // Checking and clearing both mark the problem modified, though only clearing changes the switch
  // before storeExtra runs.
  problem_.markModified();
}

// Writes the box's state, so a box that has been checked turns the switch on only here.
void SwitchDialog::storeExtra() { problem_.setSwitch(option_, check_->isChecked()); }

}  // namespace keldor::qt
