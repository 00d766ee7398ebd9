// Starting an outside program (the text editor) without waiting for it.
#pragma once

#include <string>
#include <vector>

namespace keldor::gui {

// A program and its arguments. Text() is the command line as it has always
// been written: the program as stored (not quoted), and each argument after
// a blank in double quotes. Launchers pass the arguments as they are, so
// blanks, quotes or shell characters in a path reach the program unchanged.
struct TCommandLine {
  std::string program;
  std::vector<std::string> arguments;
  std::string Text() const;
};

class TProcessLauncher {
 public:
  virtual ~TProcessLauncher() = default;
  // Starts the program detached, with the program's environment and current
  // directory; false when it could not be started.
  virtual bool StartDetached(const TCommandLine& command) = 0;
};

}  // namespace keldor::gui
