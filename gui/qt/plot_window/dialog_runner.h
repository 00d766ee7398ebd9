// How a plot window runs its modal dialogs: exec() on screen; tests put in
// a runner that fills the dialog and closes it, so that no test waits on a
// window.
#pragma once

#include <functional>

class QDialog;

namespace keldor::qt {

using DialogRunner = std::function<int(QDialog& dialog)>;

DialogRunner ExecDialog();

}  // namespace keldor::qt
