// The legend dialog: the names of all curves, one row each; a row is
// renamed in the edit below the list (Enter or leaving the edit). An empty
// name is refused. The rows are copied back into the names on closing;
// the caller applies them only after OK.
#pragma once

#include <QDialog>
#include <QStringList>

#include "inform.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace keldor::qt {

class TfrmLineNames : public QDialog {
  Q_OBJECT

 public:
  TfrmLineNames(const QStringList& names, Inform inform, QWidget* parent = nullptr);
  const QStringList& names() const { return names_; }
  void done(int result) override;

  QListWidget* lbLines;
  QLineEdit* edLine;
  QPushButton* btnOK;
  QPushButton* btnCancel;

 private:
  void showSelectedRow();
  // Enter in the edit, or leaving it: the selected row takes the edit's text.
  void commitEdit();

  QStringList names_;
  Inform inform_;
};

}  // namespace keldor::qt
