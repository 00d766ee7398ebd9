/*
 * The options dialog for the text editor's program path and the built-in viewer choice. loadExtra
 * copies the problem binding's two values into the controls, and storeExtra writes the controls
 * back to it. browse asks the chooser passed in for a program, starting from the typed path.
 */
#include "control_options_dialog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace keldor::qt {

TDlgOptions::TDlgOptions(ProblemBinding& problem, Inform inform, ChooseProgram choose, QWidget* parent)
    : DataDialog(problem, std::move(inform), "Control Options", parent),
      choose_(std::move(choose)),
      path_(new QLineEdit(this)),
      viewer_(new QCheckBox("Show the texts in the &built-in viewer (read-only)", this)) {
  viewer_->setObjectName("ChkViewer");
  path_->setObjectName("EdtWord");
  // Wide enough for 40 'x' characters in the edit's own font.
  path_->setMinimumWidth(path_->fontMetrics().horizontalAdvance(QString(40, 'x')));
  auto* label = new QLabel("&Text Editor:", this);
  label->setBuddy(path_);
  auto* browse = new QPushButton("&Browse...", this);
  auto* editor_row = new QHBoxLayout;
  editor_row->addWidget(label);
  editor_row->addWidget(path_, 1);
  editor_row->addWidget(browse);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(editor_row);
  layout->addWidget(viewer_);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  connect(browse, &QPushButton::clicked, this, &TDlgOptions::browse);
}

void TDlgOptions::loadExtra() {
  path_->setText(problem_.wordProcessor());
  viewer_->setChecked(problem_.builtInViewer());
}
void TDlgOptions::storeExtra() {
  problem_.setWordProcessor(path_->text());
  problem_.setBuiltInViewer(viewer_->isChecked());
}

void TDlgOptions::browse() {
  const QString chosen = choose_(path_->text());
  // An empty result leaves the typed path unchanged.
  if (!chosen.isEmpty()) path_->setText(chosen);
}

}  // namespace keldor::qt
