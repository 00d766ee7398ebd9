/*
 * Edits the project title in a single-line field inside a DataDialog. loadExtra copies the
 * problem's title into the field, and storeExtra writes the field's text back through storeTitle.
 */
#include "title_dialog.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace keldor::qt {

TdlgTitle::TdlgTitle(ProblemBinding& problem, Inform inform, QWidget* parent)
    : DataDialog(problem, std::move(inform), "Project Title", parent), memo_(new QLineEdit(this)) {
  memo_->setObjectName("TitleMemo");
  // Text typed or pasted beyond 80 characters is cut off.
  memo_->setMaxLength(80);
  // For example, if an M is 10 pixels wide, the minimum width is 600 / 2 + 200 = 500 pixels.
  memo_->setMinimumWidth(memo_->fontMetrics().horizontalAdvance(QString(60, 'M')) / 2 + 200);
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel("Enter text line for project description:", this);
  label->setBuddy(memo_);
  layout->addWidget(label);
  layout->addWidget(memo_);
}

void TdlgTitle::loadExtra() { memo_->setText(problem_.title()); }
void TdlgTitle::storeExtra() { problem_.storeTitle(memo_->text()); }

}  // namespace keldor::qt
