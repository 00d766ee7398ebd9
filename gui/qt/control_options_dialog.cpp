#include "control_options_dialog.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace keldor::qt {

TDlgOptions::TDlgOptions(ProblemBinding& problem, Inform inform, ChooseProgram choose, QWidget* parent)
    : DataDialog(problem, std::move(inform), "Control Options", parent),
      choose_(std::move(choose)),
      path_(new QLineEdit(this)) {
  path_->setObjectName("EdtWord");
  path_->setMinimumWidth(path_->fontMetrics().horizontalAdvance(QString(40, 'x')));
  auto* label = new QLabel("&Text Editor:", this);
  label->setBuddy(path_);
  auto* browse = new QPushButton("&Browse...", this);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(path_, 1);
  layout->addWidget(browse);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  connect(browse, &QPushButton::clicked, this, &TDlgOptions::browse);
}

void TDlgOptions::loadExtra() { path_->setText(problem_.wordProcessor()); }
void TDlgOptions::storeExtra() { problem_.setWordProcessor(path_->text()); }

void TDlgOptions::browse() {
  const QString chosen = choose_(path_->text());
  if (!chosen.isEmpty()) path_->setText(chosen);
}

}  // namespace keldor::qt
