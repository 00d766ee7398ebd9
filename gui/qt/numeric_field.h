// The numeric entry field of the dialogs: an edit line whose text is an
// expression, evaluated and checked against bounds (and integrality) when
// the field is left or Enter is pressed, with a label showing its caption
// and rendered units.
#pragma once

#include <QLineEdit>
#include <QPointer>

#include <memory>

#include "inform.h"

class QLabel;

namespace keldor::gui {
class TNumericEntry;
}

namespace keldor::qt {

class TDataEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit TDataEdit(QWidget* parent = nullptr);
  ~TDataEdit() override;

  void setInform(Inform inform) { inform_ = std::move(inform); }
  QLabel* editLabel() const;
  void setEditLabel(QLabel* label);
  void setCaption(const QString& caption);
  void setUnitsString(const QString& code);
  void setUnits(int units);
  void setIntegerOnly(bool on);
  void setMinVal(double value);
  void setMaxVal(double value);
  void setHex(bool on);

  // The last accepted (or written) value; writing clamps it to the bounds.
  double number() const;
  void setNumber(double value);
  // Runs the leave-validation; true when the text is accepted.
  bool Validate();
  // The text was typed into and not yet accepted.
  bool pending() const { return pending_; }

 signals:
  // The user changed the text.
  void edited();

 protected:
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void renderLabel();
  bool focusStaysInForm() const;

  std::unique_ptr<keldor::gui::TNumericEntry> entry_;
  QPointer<QLabel> label_;
  Inform inform_;
  bool validating_ = false;
  bool pending_ = false;
};

}  // namespace keldor::qt
