// The picture-size dialog of Save To Disk: height and width in inches and
// pixels per inch (the colour choice is offered; pictures keep full colour).
#pragma once

#include <QDialog>

#include "inform.h"
#include "plot_export.h"

class QRadioButton;
class QPushButton;

namespace keldor::qt {

class TDataEdit;

class TdlgFormat : public QDialog {
  Q_OBJECT

 public:
  explicit TdlgFormat(Inform inform, QWidget* parent = nullptr);
  // The size entered, valid after OK.
  keldor::gui::TPictureSize pictureSize() const;
  void accept() override;

  TDataEdit* deHeight;
  TDataEdit* deWidth;
  TDataEdit* dePPI;
  QPushButton* btnOK;
  QPushButton* btnCancel;
};

}  // namespace keldor::qt
