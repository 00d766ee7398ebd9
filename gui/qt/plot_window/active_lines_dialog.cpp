/*
 * Implements the active-curves dialog. Each curve's state lives in states_ as one of two fixed
 * prefix strings, kept parallel to names_ and to the list rows. Every change goes through
 * rebuildRow, so a row's text is always its prefix, three spaces and the name. Double-click, the
 * selected-rows button and the two all buttons edit states_. active() turns the prefixes back into
 * flags, and accept() counts the "yes" prefixes against the limit before letting the dialog close.
 */
#include "active_lines_dialog.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

namespace keldor::qt {

namespace {
// The prefixes serve as both the displayed text and the stored state, so activity is decided by
// comparing with kYes; both have seven characters so the names line up.
const QString kYes = " yes : ";
const QString kNo = " no  : ";
}  // namespace

TfrmActiveLines::TfrmActiveLines(const QStringList& names, const std::vector<bool>& active, int limit, Inform inform,
                                 QWidget* parent)
    : QDialog(parent), lbLines(new QListWidget(this)),
      ActivateDesactivateButton(new QPushButton("Activate/Desactivate Selected", this)),
      ActivateButton(new QPushButton("Activate All", this)), DesactivateButton(new QPushButton("Desactivate All", this)),
      btnOK(new QPushButton("&OK", this)), btnCancel(new QPushButton("&Cancel", this)), names_(names), limit_(limit),
      inform_(std::move(inform)) {
  setObjectName("frmActiveLines");
  setWindowTitle("Active Curves");
  lbLines->setObjectName("lbLines");
  lbLines->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ActivateDesactivateButton->setObjectName("ActivateDesactivateButton");
  ActivateButton->setObjectName("ActivateButton");
  DesactivateButton->setObjectName("DesactivateButton");
  btnOK->setObjectName("btnOK");
  btnCancel->setObjectName("btnCancel");
  for (int i = 0; i < names_.size(); ++i) {
    // A curve beyond the end of the given flags starts inactive, so a shorter active vector is
    // accepted.
    states_ << (i < static_cast<int>(active.size()) && active[static_cast<std::size_t>(i)] ? kYes : kNo);
    lbLines->addItem(QString());
    rebuildRow(i);
  }
  // Starting on row 0 gives double-click and the single-selection toggle a current row to work on.
  if (lbLines->count() > 0) lbLines->setCurrentRow(0);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Select Curve to Active/Desactive", this));
  auto* columns = new QHBoxLayout;
  columns->addWidget(new QLabel("Active :", this));
  columns->addWidget(new QLabel("Curve", this), 1);
  layout->addLayout(columns);
  layout->addWidget(lbLines, 1);
  layout->addWidget(ActivateDesactivateButton, 0, Qt::AlignLeft);
  auto* all = new QHBoxLayout;
  all->addWidget(ActivateButton);
  all->addStretch();
  all->addWidget(DesactivateButton);
  layout->addLayout(all);
  auto* closing = new QHBoxLayout;
  closing->addWidget(btnOK);
  closing->addStretch();
  closing->addWidget(btnCancel);
  layout->addLayout(closing);
  setMinimumSize(190, 234);

  connect(lbLines, &QListWidget::itemDoubleClicked, this, [this] { toggle(lbLines->currentRow()); });
  connect(ActivateDesactivateButton, &QPushButton::clicked, this, &TfrmActiveLines::toggleSelected);
  connect(ActivateButton, &QPushButton::clicked, this, [this] { setAll(true); });
  connect(DesactivateButton, &QPushButton::clicked, this, [this] { setAll(false); });
  connect(btnOK, &QPushButton::clicked, this, &TfrmActiveLines::accept);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmActiveLines::rebuildRow(int row) { lbLines->item(row)->setText(states_[row] + "   " + names_[row]); }

void TfrmActiveLines::toggle(int row) {
  // A row of -1 (no current row) or past the end is ignored.
  if (row < 0 || row >= states_.size()) return;
  states_[row] = states_[row] == kYes ? kNo : kYes;
  rebuildRow(row);
}

void TfrmActiveLines::toggleSelected() {
  const QList<QListWidgetItem*> selected = lbLines->selectedItems();
  // With exactly one selected row, the current row is toggled. With several, each selected row
  // flips once on its own, so a mix of yes and no rows stays mixed.
  if (selected.size() == 1) {
    toggle(lbLines->currentRow());
    return;
  }
  for (QListWidgetItem* item : selected) toggle(lbLines->row(item));
}

void TfrmActiveLines::setAll(bool active) {
  for (int i = 0; i < states_.size(); ++i) {
    states_[i] = active ? kYes : kNo;
    rebuildRow(i);
  }
}

std::vector<bool> TfrmActiveLines::active() const {
  std::vector<bool> result;
  for (const QString& state : states_) result.push_back(state == kYes);
  return result;
}

void TfrmActiveLines::accept() {
  // For example, with a limit of 3 and four rows marked yes, OK shows the message and the dialog
  // stays open.
  const auto count = std::count(states_.begin(), states_.end(), kYes);
  // A limit of 0 or below means no limit.
  if (limit_ > 0 && count > limit_) {
    if (inform_) {
      inform_(QString("No more than %1 curves can be active at a time; %2 are marked \"yes\".").arg(limit_).arg(count));
    }
    return;
  }
  QDialog::accept();
}

}  // namespace keldor::qt
