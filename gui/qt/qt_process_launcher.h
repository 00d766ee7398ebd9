// Starting the text editor from the desktop program: the default opener
// goes through the desktop's services (the default application for the
// file's type), any other program is started detached with its arguments.
#pragma once

#include "commands/process_launcher.h"

namespace keldor::qt {

class QtProcessLauncher : public keldor::gui::TProcessLauncher {
 public:
  bool StartDetached(const keldor::gui::TCommandLine& command) override;
};

}  // namespace keldor::qt
