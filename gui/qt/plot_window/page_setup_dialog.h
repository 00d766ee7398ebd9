// The page-setup dialog of a plot window: the paper size and the four
// margins in thousandths of an inch. The window keeps the settings between
// openings; OK stores the margins through their setters (never below the
// minimum margins).
#pragma once

#include <QDialog>

#include <array>

#include "results/page_setup.h"

class QComboBox;
class QSpinBox;

namespace keldor::qt {

class TPageSetupForm : public QDialog {
  Q_OBJECT

 public:
  TPageSetupForm(const keldor::gui::TPageSetup& setup, QWidget* parent = nullptr);
  // The settings with the dialog's entries applied.
  keldor::gui::TPageSetup applied(keldor::gui::TPageSetup setup) const;

  QComboBox* paper;
  // Left, top, right, bottom.
  std::array<QSpinBox*, 4> margins;
};

}  // namespace keldor::qt
