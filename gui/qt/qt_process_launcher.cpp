/*
 * Turns the command's arguments into Qt strings and returns whether the start succeeded. The
 * default word processor with exactly one argument opens that argument as a local file through the
 * desktop services; every other command starts as a detached process.
 */
#include "qt_process_launcher.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStringList>
#include <QUrl>

#include "commands/main_form_model.h"

namespace keldor::qt {

bool QtProcessLauncher::StartDetached(const keldor::gui::TCommandLine& command) {
  QStringList arguments;
  for (const std::string& argument : command.arguments) arguments << QString::fromStdString(argument);
  // With any other argument count, even the default word processor name goes to startDetached.
  if (command.program == keldor::gui::kDefaultWordProcessor && arguments.size() == 1) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(arguments.front()));
  }
  return QProcess::startDetached(QString::fromStdString(command.program), arguments);
}

}  // namespace keldor::qt
