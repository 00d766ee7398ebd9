/*
 * Builds the printable line: program "ed" with argument "a b" gives ed "a b".
 */
#include "commands/process_launcher.h"

namespace keldor::gui {

std::string TCommandLine::Text() const {
  std::string text = program;
  for (const std::string& argument : arguments) text += " \"" + argument + "\"";
  return text;
}

}  // namespace keldor::gui
