// Wall Configuration: the pictures of the wall and the fields of its
// geometry, backfill slope, water tables and surface load.
#pragma once

#include "data_dialog.h"

namespace keldor::qt {

class TdlgCSD : public DataDialog {
  Q_OBJECT

 public:
  TdlgCSD(ProblemBinding& problem, Inform inform, QWidget* parent = nullptr);
};

}  // namespace keldor::qt
