// Wall Properties: increments, increment length, free height, iteration
// controls, and the button that opens the wall stiffness table.
#pragma once

#include "data_dialog.h"

namespace keldor::qt {

class TDlgProp : public DataDialog {
  Q_OBJECT

 public:
  TDlgProp(ProblemBinding& problem, Inform inform, QWidget* parent = nullptr);
};

}  // namespace keldor::qt
