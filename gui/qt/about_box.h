// The About box: product, version, purpose, today's date and the release date.
#pragma once

#include <QDialog>

namespace keldor::qt {

class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* parent = nullptr);
};

}  // namespace keldor::qt
