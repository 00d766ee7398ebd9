/*
 * Supplies the on-screen runner: a modal exec() returning its result code.
 */
#include "dialog_runner.h"

#include <QDialog>

namespace keldor::qt {

DialogRunner ExecDialog() {
  return [](QDialog& dialog) { return dialog.exec(); };
}

}  // namespace keldor::qt
