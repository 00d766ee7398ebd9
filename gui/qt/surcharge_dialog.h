// Additional Surcharge: the picture of the surcharge kinds and the button
// that opens the surcharge table. It stores nothing itself.
#pragma once

#include "data_dialog.h"

namespace keldor::qt {

class TDlgRebar : public DataDialog {
  Q_OBJECT

 public:
  TDlgRebar(ProblemBinding& problem, Inform inform, QWidget* parent = nullptr);
};

}  // namespace keldor::qt
