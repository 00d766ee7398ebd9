// keldor: the desktop program. `keldor FILE` opens FILE at start-up;
// `keldor --version` prints the version and needs no display.
#include <QApplication>
#include <cstring>
#include <iostream>

#include "main_window.h"
#include "qt_prompt.h"
#include "qt_settings_store.h"

int main(int argc, char* argv[]) {
  // Answered before Qt starts, so that it works without a display.
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::cout << "KELDOR " KELDOR_VERSION "\n";
    return 0;
  }
  QApplication application(argc, argv);
  QApplication::setApplicationName("KELDOR 2013");
  QApplication::setOrganizationName("Torvane");
  keldor::qt::QtPrompt prompt;
  keldor::qt::QtSettingsStore settings;
  keldor::qt::TMainForm window(prompt, settings);
  prompt.setParentWidget(&window);
  window.startUp(QApplication::arguments().mid(1));
  window.show();
  return QApplication::exec();
}
