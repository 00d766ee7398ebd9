/*
 * Implements the legend dialog. The list rows start as copies of the names and are edited in place
 * through the line edit, which shows the current row's text in that curve's plot colour.
 * commitEdit writes the edit back into the current row. done() then copies every row back into
 * names_, whichever button closed the dialog.
 */
#include "line_names_dialog.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "plot_painter.h"

namespace keldor::qt {

TfrmLineNames::TfrmLineNames(const QStringList& names, Inform inform, QWidget* parent)
    : QDialog(parent), lbLines(new QListWidget(this)), edLine(new QLineEdit(this)),
      btnOK(new QPushButton("&OK", this)), btnCancel(new QPushButton("&Cancel", this)), names_(names),
      inform_(std::move(inform)) {
  setObjectName("frmLineNames");
  setWindowTitle("Legend");
  lbLines->setObjectName("lbLines");
  edLine->setObjectName("edLine");
  btnOK->setObjectName("btnOK");
  btnCancel->setObjectName("btnCancel");
  // Neither button is a default, so Enter in the edit only finishes editing and does not close the
  // dialog.
  for (QPushButton* button : {btnOK, btnCancel}) {
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::ClickFocus);  // not tab stops
  }
  lbLines->addItems(names_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Select line to modify:", this));
  layout->addWidget(lbLines, 1);
  layout->addWidget(new QLabel("Type new legend below:", this));
  layout->addWidget(edLine);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnOK);
  buttons->addStretch();
  buttons->addWidget(btnCancel);
  layout->addLayout(buttons);
  setMinimumSize(195, 167);

  connect(lbLines, &QListWidget::currentRowChanged, this, &TfrmLineNames::showSelectedRow);
  connect(lbLines, &QListWidget::itemDoubleClicked, this, &TfrmLineNames::showSelectedRow);
  connect(edLine, &QLineEdit::editingFinished, this, &TfrmLineNames::commitEdit);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  // Selecting row 0 here fills the edit through the currentRowChanged connection made just above.
  if (lbLines->count() > 0) lbLines->setCurrentRow(0);
}

void TfrmLineNames::showSelectedRow() {
  const int row = lbLines->currentRow();
  // -1 means no row is current, as with an empty list.
  if (row < 0) return;
  edLine->setText(lbLines->item(row)->text());
  QPalette palette = edLine->palette();
  // The text takes the colour the plot uses for the curve at this row index.
  palette.setColor(QPalette::Text, keldor::gui::PlotColour(row));
  edLine->setPalette(palette);
}

void TfrmLineNames::commitEdit() {
  const int row = lbLines->currentRow();
  if (row < 0) return;
  // An empty entry is undone: the edit gets the row's text back, the user is told, and the row is
  // left unchanged.
  if (edLine->text().isEmpty()) {
    edLine->setText(lbLines->item(row)->text());
    if (inform_) inform_("The line must have a name!");
    return;
  }
  lbLines->item(row)->setText(edLine->text());
}

void TfrmLineNames::done(int result) {
  // Pressing a button leaves the edit first.
  if (edLine->isModified()) commitEdit();
  // Rows are copied back even when the dialog is cancelled; the loop stops at the shorter of the
  // list and names_.
  for (int i = 0; i < lbLines->count() && i < names_.size(); ++i) names_[i] = lbLines->item(i)->text();
  QDialog::done(result);
}

}  // namespace keldor::qt
