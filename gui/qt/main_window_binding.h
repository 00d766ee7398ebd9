// The main window's side of the core: the main-window model with the
// current problem and its tables, the menu rules, the file and stage
// commands, the opening of table editing windows (through the opener of
// the model's own table set) and the problem's change events. The only
// place where the main window meets the core's types; menu states and
// change flags are the core's plain types under local names.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "commands/main_form_model.h"
#include "commands/main_menu_states.h"
#include "problem_binding.h"

namespace keldor::gui {
class TPrompt;
class TSettingsStore;
}

namespace keldor::qt {

class GridTableModel;

using DataMenu = keldor::gui::TDataMenuState;
using OptionsMenu = keldor::gui::TOptionsMenuState;
using ComputationMenu = keldor::gui::TComputationMenuState;
using GraphicsMenu = keldor::gui::TGraphicsMenuState;
using StageMenu = keldor::gui::TStageMenuState;
using StageButtons = keldor::gui::TStageButtonsState;
using OptionSwitch = keldor::gui::TOptionSwitch;
using ProblemChange = keldor::gui::TProblemChange;
using ProblemChanges = keldor::gui::TProblemChanges;

class MainWindowBinding {
 public:
  // Receives the model of every table window the core asks to open.
  using TableWindowOpener = std::function<void(std::unique_ptr<GridTableModel> model)>;

  MainWindowBinding(keldor::gui::TPrompt& prompt, keldor::gui::TSettingsStore& settings);
  ~MainWindowBinding();
  MainWindowBinding(const MainWindowBinding&) = delete;
  MainWindowBinding& operator=(const MainWindowBinding&) = delete;

  void setTableWindowOpener(TableWindowOpener opener);
  void setCloseAllChildren(std::function<void()> close_all);
  // Shows a text file in the program's own viewer (when chosen in Control Options).
  void setTextViewer(std::function<void(const QString& file_name)> view);
  // What the window hears of the problem: the parts a command changed, and
  // that the problem was replaced (New, Open, stage switching).
  void setProblemObserver(std::function<void(ProblemChanges)> changed, std::function<void()> replaced);
  // Pictures shown with tables: resource paths by table name.
  void setTablePicture(const char* table, const QString& resource);

  ProblemBinding& problem() { return problem_; }
  // The core model itself, for tests that check the problem behind the windows.
  keldor::gui::TMainFormModel& coreModel() { return model_; }

  QString caption() const;
  QString statusText() const;
  bool stageMenuVisible() const;
  QString dataFileName() const;

  void readSettings();
  void writeSettings();
  void openAtStartup(const QString& argument);

  bool confirmSave();
  void fileNew();
  void fileOpen();
  void fileSave();
  void fileSaveAs();
  // The recent-file items' captions and the opening of item i (0-based).
  QStringList recentFileCaptions(const QString& current_folder) const;
  void openRecentFile(int index);
  void openDroppedFile(const QString& file_name);

  DataMenu dataMenu() const;
  OptionsMenu optionsMenu() const;
  OptionsMenu optionsMenuOpened();
  int earthPressureOption() const;
  int earthPressureMenuOpened();
  int units() const;
  bool switchOn(OptionSwitch option) const;
  void toggleSwitch(OptionSwitch option);
  void setUnits(int units);
  void setEarthPressureOption(int option);
  bool longTerm() const;
  void toggleLongTerm();
  ComputationMenu computationMenu() const;
  // Run Analysis (with the busy cursor around the engine call) and the three editor commands.
  void runAnalysis();
  void editInputText();
  void editRunNotes();
  void editOutputText();
  GraphicsMenu graphicsMenu();

  StageMenu stageMenu() const;
  StageButtons stageButtons() const;
  void selectStage(int stage);
  void storeCurrentStage();
  void copyPreviousStage();
  int stageCount() const;
  // OK of the Staged Construction Options dialog.
  void applyStageCount(int count);

  // The file dialog of the text editor setting; empty when cancelled.
  QString chooseProgram(const QString& proposed);
  // The open dialog of a table's values file; empty when cancelled.
  QString chooseValuesFile(const QString& proposed);
  // A file opened as the editor commands open theirs.
  void editFile(const QString& file_name);
  void showTable(const char* name);
  // The tables' window models, for tests: the table's open window, if any.
  bool tableWindowOpen(const char* name) const;

 private:
  class Opener;
  class Observer;
  // Stage file errors are shown, not passed on.
  void reported(const std::function<void()>& command);
  const keldor::gui::TProgramData& current() const { return *model_.Problem(); }
  // A change of the problem's fields, told to the observers as `changes`.
  void edit(ProblemChanges changes, const std::function<void(keldor::gui::TProgramData&)>& fields);

  keldor::gui::TPrompt& prompt_;
  // The core model's tables offer no read-only access; they are still only read here.
  mutable keldor::gui::TMainFormModel model_;
  ProblemBinding problem_{model_};
  Opener* opener_;  // owned by the model's table set
  std::unique_ptr<Observer> observer_;
};

}  // namespace keldor::qt
