// Starts programs as detached processes of their own (fork twice, execve):
// the program is never waited for and leaves no zombie behind. A program
// that cannot be executed is reported as not started.
#pragma once

#include "commands/process_launcher.h"

namespace keldor::gui {

class TSystemProcessLauncher : public TProcessLauncher {
 public:
  bool StartDetached(const TCommandLine& command) override;
};

}  // namespace keldor::gui
