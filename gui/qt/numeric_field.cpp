/*
 * The TNumericEntry owns the value, bounds, caption and units. The line edit only shows the
 * entry's Text again after each setter, and the label shows its LabelText. Validate passes the
 * typed text to the entry and shows the text it gives back. pending_ is set on every user edit and
 * cleared by setNumber or by an accepted Validate.
 */
#include "numeric_field.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>

#include "tables/numeric_entry.h"

namespace keldor::qt {

TDataEdit::TDataEdit(QWidget* parent) : QLineEdit(parent), entry_(std::make_unique<keldor::gui::TNumericEntry>()) {
  setText(QString::fromStdString(entry_->Text()));
  connect(this, &QLineEdit::textEdited, this, [this] {
    pending_ = true;
    emit edited();
  });
}

TDataEdit::~TDataEdit() = default;

QLabel* TDataEdit::editLabel() const { return label_; }

void TDataEdit::setEditLabel(QLabel* label) {
  label_ = label;
  // Making the field the label's buddy lets the label's shortcut move focus here.
  if (label_) label_->setBuddy(this);
  renderLabel();
}

void TDataEdit::renderLabel() {
  if (!label_) return;
  label_->setText(QString::fromStdString(entry_->LabelText()));
  label_->setEnabled(isEnabled());
}

void TDataEdit::setCaption(const QString& caption) {
  entry_->SetCaption(caption.toStdString());
  renderLabel();
}

void TDataEdit::setUnitsString(const QString& code) {
  entry_->SetUnitsString(code.toStdString());
  renderLabel();
}

void TDataEdit::setUnits(int units) {
  entry_->SetUnits(units);
  renderLabel();
}

void TDataEdit::setIntegerOnly(bool on) {
  entry_->SetIntegerOnly(on);
  setText(QString::fromStdString(entry_->Text()));
}

void TDataEdit::setMinVal(double value) {
  entry_->SetMinVal(value);
  setText(QString::fromStdString(entry_->Text()));
}

void TDataEdit::setMaxVal(double value) {
  entry_->SetMaxVal(value);
  setText(QString::fromStdString(entry_->Text()));
}

void TDataEdit::setHex(bool on) {
  entry_->SetHex(on);
  // Shows the current number again in the new format; this also clears pending_.
  setNumber(entry_->Number());
}

double TDataEdit::number() const { return entry_->Number(); }

void TDataEdit::setNumber(double value) {
  entry_->SetNumber(value);
  setText(QString::fromStdString(entry_->Text()));
  pending_ = false;
}

bool TDataEdit::Validate() {
  // Guards against re-entry. The inform callback or setFocus can move focus and trigger
  // focusOutEvent, so the nested call returns false instead of validating twice.
  if (validating_) return false;
  validating_ = true;
  const keldor::gui::TNumericCheck check = entry_->Validate(text().toStdString());
  // The text is replaced even when invalid, with whatever text the entry returns.
  setText(QString::fromStdString(check.text));
  pending_ = !check.valid;
  if (!check.valid) {
    if (inform_) inform_(QString::fromStdString(check.message));
    // An invalid entry takes focus back so the user corrects it there.
    if (isVisible()) setFocus(Qt::OtherFocusReason);
  }
  validating_ = false;
  return check.valid;
}

// Moves to another window (a menu, another child window) are the dialog's
// business: it validates when it is deactivated.
bool TDataEdit::focusStaysInForm() const {
  const QWidget* focus = QApplication::focusWidget();
  if (!focus) return false;
  // Walks up the parents to the first top-level window or MDI sub-window, which counts as the
  // form.
  const auto form = [](const QWidget* widget) -> const QWidget* {
    for (; widget; widget = widget->parentWidget()) {
      if (widget->isWindow() || qobject_cast<const QMdiSubWindow*>(widget)) return widget;
    }
    return nullptr;
  };
  return form(focus) == form(this);
}

void TDataEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // Focus lost to a popup or to another active window is left to the dialog's deactivation.
  const bool other_window =
      event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason;
  if (!other_window && focusStaysInForm()) Validate();
}

void TDataEdit::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    Validate();
    selectAll();
    return;
  }
  static const QString kOperators = "+-/*^=%!";
  const QString typed = event->text();
  // If an operator is typed while the whole text is selected, the selection is dropped and the
  // cursor moved to the end, so the operator extends the expression. For example, "12" fully
  // selected plus "*" gives "12*", not "*".
  if (typed.size() == 1 && kOperators.contains(typed) && hasSelectedText() && selectedText() == text()) {
    deselect();
    end(false);
  }
  QLineEdit::keyPressEvent(event);
}

void TDataEdit::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  // The label's enabled state follows the field's.
  if (event->type() == QEvent::EnabledChange) renderLabel();
}

}  // namespace keldor::qt
