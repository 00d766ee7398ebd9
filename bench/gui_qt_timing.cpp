// Timed run of the desktop program's two speed targets, run by hand:
//   QT_QPA_PLATFORM=offscreen build/bin/gui_qt_timing   (or xvfb-run -a build/bin/gui_qt_timing)
// 1. start-up: from main() to the first paint of the main window, with an
//    example file opened as `keldor FILE` does;
// 2. opening the editing window of a 400-row table until it has painted
//    (median of repeated openings);
// 3. Run Analysis of the README example (a copy in a temporary folder), from
//    the click on the toolbar button until its plots are loaded (median of
//    repeated runs; the completion message is noted, not shown).
#include <QApplication>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPaintEvent>
#include <QAction>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tables/grid_table.h"
#include "commands/main_form_model.h"
#include "main_window.h"
#include "main_window_binding.h"
#include "qt_prompt.h"
#include "qt_settings_store.h"

namespace {

// Milliseconds since the process was started, from its start time in
// /proc (clock ticks since boot, so 10 ms resolution).
double SinceProcessStart() {
  std::ifstream stat("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  for (int i = 3; i < 22; ++i) fields >> field;  // fields 3..21
  unsigned long long start_ticks = 0;
  fields >> start_ticks;
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  const double now_ms = now.tv_sec * 1e3 + now.tv_nsec / 1e6;
  return now_ms - start_ticks * 1e3 / sysconf(_SC_CLK_TCK);
}

// Notes the first paint of a widget or any of its children.
class FirstPaint : public QObject {
 public:
  bool painted = false;
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted = true;
    return QObject::eventFilter(object, event);
  }
};

void WaitForPaint(FirstPaint& watch) {
  while (!watch.painted) QApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The program's prompt, except that information boxes are counted, not shown.
class QuietPrompt : public keldor::qt::QtPrompt {
 public:
  void Information(const std::string& /*text*/) override { ++messages; }
  int messages = 0;
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
  QElapsedTimer since_main;
  since_main.start();
  QStandardPaths::setTestModeEnabled(true);  // settings away from the user's own
  QApplication application(argc, argv);
  QApplication::setApplicationName("KELDOR 2013");
  QuietPrompt prompt;
  keldor::qt::QtSettingsStore settings;
  keldor::qt::TMainForm window(prompt, settings);
  FirstPaint shown;
  window.installEventFilter(&shown);
  window.startUp({KELDOR_EXAMPLES_DIR "/cantilever_layered_sand_si.kd4d"});
  window.show();
  WaitForPaint(shown);
  const double from_main = since_main.nsecsElapsed() / 1e6;
  std::printf("start-up to first painted main window: %.1f ms from main(), %.0f ms from process start\n", from_main,
              SinceProcessStart());

  keldor::gui::TGridTable& table = window.binding().coreModel().Tables().Table("LongDist");
  table.SetRowCount(400);
  std::vector<double> openings;
  for (int run = 0; run < 25; ++run) {
    FirstPaint painted;
    QElapsedTimer timer;
    timer.start();
    table.Show();
    QMdiSubWindow* child = window.mdiArea().activeSubWindow();
    child->widget()->installEventFilter(&painted);
    for (QWidget* widget : child->widget()->findChildren<QWidget*>()) widget->installEventFilter(&painted);
    WaitForPaint(painted);
    openings.push_back(timer.nsecsElapsed() / 1e6);
    child->close();
    QApplication::processEvents();
  }
  std::printf("opening a 400-row table window until painted: median %.1f ms, worst %.1f ms (%zu runs)\n",
              Median(openings), *std::max_element(openings.begin(), openings.end()), openings.size());

  QTemporaryDir folder;
  const QString example = folder.filePath("cantilever_layered_sand_si.kd4d");
  QFile::copy(KELDOR_EXAMPLES_DIR "/cantilever_layered_sand_si.kd4d", example);
  keldor::gui::TMainFormModel& model = window.binding().coreModel();
  model.OpenFileName(example.toStdString(), false);
  std::vector<double> runs;
  for (int run = 0; run < 7; ++run) {
    prompt.messages = 0;
    QElapsedTimer timer;
    timer.start();
    window.command("SpeedButton4")->trigger();
    runs.push_back(timer.nsecsElapsed() / 1e6);
    if (prompt.messages != 1 || !model.ResultsLoaded()) {
      std::printf("Run Analysis did not load the plots\n");
      return 1;
    }
    QApplication::processEvents();
  }
  std::printf("Run Analysis of the README example to plots loaded: median %.1f ms, fastest %.1f ms, slowest %.1f ms"
              " (%zu runs)\n",
              Median(runs), *std::min_element(runs.begin(), runs.end()),
              *std::max_element(runs.begin(), runs.end()), runs.size());
  return 0;
}
