// Shared pieces of the widget tests: a scripted prompt and in-memory
// settings behind a main window, a scratch folder, and grabbing windows to
// PNG files for looking at.
#pragma once

#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>

#include "tables/grid_table.h"
#include "commands/main_form_model.h"
#include "data_dialog.h"
#include "main_window.h"
#include "main_window_binding.h"
#include "map_settings.h"
#include "numeric_field.h"
#include "problem_harness.h"
#include "scripted_prompt.h"
#include "toolkit/settings_store.h"

namespace keldor::qt::testing {

using keldor::gui::testing_support::ScratchFolder;
using keldor::gui::testing_support::ScriptedPrompt;

using keldor::gui::testing_support::MapSettings;

// Saves a picture of the widget as <name>.png in the screenshot folder.
inline void Grab(QWidget& widget, const QString& name) {
  QDir().mkpath(KELDOR_SCREENSHOT_DIR);
  QCoreApplication::processEvents();
  widget.grab().save(QString(KELDOR_SCREENSHOT_DIR) + "/" + name + ".png");
}

// Types into a numeric field of a data dialog over what it held.
inline void TypeIntoField(DataDialog* dialog, const char* name, const QString& text) {
  TDataEdit* field = dialog->field(name);
  field->setFocus();
  field->selectAll();
  QTest::keyClicks(field, text);
}

// A shown main window with a scripted prompt and empty settings.
struct MainWindowFixture {
  ScriptedPrompt prompt;
  MapSettings settings;
  std::unique_ptr<TMainForm> window;
  ScratchFolder folder;

  explicit MainWindowFixture(const QStringList& arguments = {}) {
    window = std::make_unique<TMainForm>(prompt, settings);
    window->startUp(arguments);
    window->show();
    (void)QTest::qWaitForWindowExposed(window.get());
  }
  keldor::gui::TMainFormModel& model() { return window->binding().coreModel(); }
  const keldor::gui::TProgramData& data() { return *model().Problem(); }
  // Changes the problem as a command would, telling the window `changes`.
  void edit(keldor::gui::TProblemChanges changes, const std::function<void(keldor::gui::TProgramData&)>& fields) {
    model().Problem().Edit(changes, fields);
  }
  keldor::gui::TGridTable& table(const char* name) { return model().Tables().Table(name); }
  QMdiSubWindow* active() { return window->mdiArea().activeSubWindow(); }
  template <typename Widget>
  Widget* activeWidget() {
    return active() ? qobject_cast<Widget*>(active()->widget()) : nullptr;
  }
};

}  // namespace keldor::qt::testing
