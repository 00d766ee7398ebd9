// keldor: the desktop program. `keldor FILE` opens FILE at start-up.
#include <QApplication>

#include "main_window.h"
#include "qt_prompt.h"
#include "qt_settings_store.h"

int main(int argc, char* argv[]) {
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
