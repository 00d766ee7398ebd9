// The graph title dialog: the title text and whether it is drawn at the top
// or the bottom. Whatever closes it, its entries apply.
#pragma once

#include <QDialog>

class QLineEdit;
class QRadioButton;
class QPushButton;

namespace keldor::qt {

class TfrmGraphCaption : public QDialog {
  Q_OBJECT

 public:
  TfrmGraphCaption(const QString& title, bool at_top, QWidget* parent = nullptr);
  QString title() const;
  bool atTop() const;

  QLineEdit* edtCaption;
  QRadioButton* rbTop;
  QRadioButton* rbBottom;
  QPushButton* btnOK;
};

}  // namespace keldor::qt
