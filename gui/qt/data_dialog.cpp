/*
 * Implements the data-dialog base. addField builds a label and a numeric edit in the next grid row
 * and records the edit with its problem field in bindings_. activated() pushes the problem's units
 * and shown values into every bound edit, then calls loadExtra(). Both deactivation and closing
 * first validate pending entries, then write every bound number back and call storeExtra().
 */
#include "data_dialog.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>

#include "numeric_field.h"

namespace keldor::qt {

DataDialog::DataDialog(ProblemBinding& problem, Inform inform, const QString& caption, QWidget* parent)
    : QWidget(parent), problem_(problem), inform_(std::move(inform)) {
  setWindowTitle(caption);
}

TDataEdit* DataDialog::addField(QGridLayout& grid, const DialogField& entry) {
  const int row = grid.rowCount();
  auto* label = new QLabel(this);
  auto* edit = new TDataEdit(this);
  edit->setObjectName(entry.object_name);
  edit->setInform(inform_);
  edit->setIntegerOnly(entry.integer_only);
  edit->setMaxVal(entry.max);
  edit->setMinVal(entry.min);
  edit->setCaption(entry.caption);
  edit->setUnitsString(entry.units_code);
  edit->setEditLabel(label);
  // Thirteen digit widths plus 12 pixels of margin, so every field added here gets the same width
  // for a given font, whatever its content.
  edit->setFixedWidth(edit->fontMetrics().horizontalAdvance("0000000000000") + 12);
  grid.addWidget(label, row, 0);
  grid.addWidget(edit, row, 1, Qt::AlignRight);
  // Each edit signal marks the problem modified, before anything is stored.
  connect(edit, &TDataEdit::edited, this, [this] { problem_.markModified(); });
  bindings_.push_back({edit, entry.field});
  return edit;
}

TDataEdit* DataDialog::field(const char* object_name) const { return findChild<TDataEdit*>(object_name); }

void DataDialog::activated() {
  for (const Binding& binding : bindings_) {
    binding.edit->setUnits(problem_.units());
    binding.edit->setNumber(problem_.shown(binding.field));
  }
  loadExtra();
}

// The field being typed into (the focused one, unless focus has already
// moved to another window) is validated before anything is stored.
bool DataDialog::typedFieldsValid() {
  for (const Binding& binding : bindings_) {
    if (binding.edit->pending() && !binding.edit->Validate()) return false;
  }
  return true;
}

void DataDialog::store() {
  // Every bound field is written, changed or not; storeExtra runs afterwards.
  for (const Binding& binding : bindings_) problem_.store(binding.field, binding.edit->number());
  storeExtra();
}

bool DataDialog::deactivated() {
  if (!typedFieldsValid()) return false;
  store();
  return true;
}

void DataDialog::closeEvent(QCloseEvent* event) {
  if (!typedFieldsValid()) {
    // Ignoring the event keeps the window open with nothing stored, so the entry can be corrected.
    event->ignore();
    return;
  }
  store();
  event->accept();
}

}  // namespace keldor::qt
