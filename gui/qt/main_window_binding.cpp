/*
 * Joins the core main-window model to the Qt window. The constructor installs a table-window
 * opener in the model's table set, registers an observer on the problem, and hooks up the process
 * launcher and the busy cursor. The window later fills the opener's and the observer's callbacks
 * through the setters. Until then, table openings and problem events are dropped. Queries read the
 * current problem through current(). Changes go through edit(), which passes the changed parts to
 * the observers, or through the model's own commands. Stage commands run inside reported(), which
 * turns their exceptions into an information prompt.
 */
#include "main_window_binding.h"

#include <QApplication>

#include "grid_table_model.h"
#include "qt_process_launcher.h"
#include "tables/grid_table.h"
#include "tables/main_window_table_texts.h"
#include "toolkit/prompt.h"
#include "toolkit/table_window.h"

namespace keldor::qt {

using namespace keldor::gui;

// Turns the core's request for a table window into a GridTableModel for the Qt side. A request
// that arrives before setTableWindowOpener has filled open is ignored.
class MainWindowBinding::Opener : public TTableWindowOpener {
 public:
  void OpenTableWindow(TGridTable& table, bool modal) override {
    if (open) open(std::make_unique<GridTableModel>(table, modal));
  }
  TableWindowOpener open;
};

// Passes the problem's events on to the callbacks set by setProblemObserver. An event with no
// callback set is dropped.
class MainWindowBinding::Observer : public TProblemObserver {
 public:
  void ProblemChanged(TProblemChanges changes) override {
    if (changed) changed(changes);
  }
  void ProblemReplaced() override {
    if (replaced) replaced();
  }
  std::function<void(TProblemChanges)> changed;
  std::function<void()> replaced;
};

MainWindowBinding::MainWindowBinding(TPrompt& prompt, TSettingsStore& settings)
    : prompt_(prompt), model_(prompt, settings), observer_(std::make_unique<Observer>()) {
  // The raw pointer is taken before the opener is moved into the table set, which owns it.
  // setTableWindowOpener reaches it later through opener_.
  auto opener = std::make_unique<Opener>();
  opener_ = opener.get();
  model_.Tables().Set().SetWindowOpener(std::move(opener));
  // Must be undone in the destructor. observer_ is declared after model_, so it is destroyed
  // first, and the problem would otherwise keep a reference to a destroyed observer.
  model_.Problem().AddObserver(*observer_);
  ApplyTableComments(model_.Tables());
  model_.SetProcessLauncher(std::make_unique<QtProcessLauncher>());
  // The override cursor works as a stack, so each busy=true must be matched by one busy=false to
  // bring back the normal cursor.
  model_.OnBusy = [](bool busy) {
    if (busy) {
      QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
      QApplication::restoreOverrideCursor();
    }
  };
}

MainWindowBinding::~MainWindowBinding() {
  model_.Problem().RemoveObserver(*observer_);
  model_.Tables().CloseForms();
}

void MainWindowBinding::setTableWindowOpener(TableWindowOpener opener) { opener_->open = std::move(opener); }
void MainWindowBinding::setCloseAllChildren(std::function<void()> close_all) {
  model_.OnCloseAllChildren = std::move(close_all);
}
void MainWindowBinding::setTextViewer(std::function<void(const QString& file_name)> view) {
  // Wraps the viewer so that the core's std::string file names reach it as QString.
  model_.OnViewText = [view = std::move(view)](const std::string& file_name) {
    view(QString::fromStdString(file_name));
  };
}
void MainWindowBinding::setProblemObserver(std::function<void(ProblemChanges)> changed, std::function<void()> replaced) {
  observer_->changed = std::move(changed);
  observer_->replaced = std::move(replaced);
}
void MainWindowBinding::setTablePicture(const char* table, const QString& resource) {
  model_.Tables().Table(table).SetHelpPicture(resource.toStdString());
}

void MainWindowBinding::edit(ProblemChanges changes, const std::function<void(TProgramData&)>& fields) {
  // An empty change set updates the data without making any view reload.
  model_.Problem().Edit(changes, fields);
}

QString MainWindowBinding::caption() const { return QString::fromStdString(model_.Caption()); }
QString MainWindowBinding::statusText() const { return QString::fromStdString(model_.StatusText()); }
bool MainWindowBinding::stageMenuVisible() const { return model_.StageMenuVisible(); }
QString MainWindowBinding::dataFileName() const {
  return QString::fromStdString(current().FileName);
}

void MainWindowBinding::readSettings() { model_.ReadSettings(kDefaultWordProcessor); }
void MainWindowBinding::writeSettings() { model_.UpdateRegistry(); }
void MainWindowBinding::openAtStartup(const QString& argument) { model_.OpenAtStartup(argument.toStdString()); }

bool MainWindowBinding::confirmSave() { return model_.ConfirmSave(); }
void MainWindowBinding::fileNew() { model_.FileNewClick(); }
void MainWindowBinding::fileOpen() { model_.FileOpenClick(); }
void MainWindowBinding::fileSave() { model_.FileSaveClick(); }
void MainWindowBinding::fileSaveAs() { model_.FileSaveAsClick(); }

QStringList MainWindowBinding::recentFileCaptions(const QString& current_folder) const {
  QStringList captions;
  // Captions are numbered from 1. Item i=0 is passed as number 1, together with the current folder
  // the caption is built against.
  for (int i = 0; i < model_.RecentCount(); ++i) {
    const std::string& path = model_.RecentFiles()[static_cast<std::size_t>(i)];
    captions << QString::fromStdString(RecentFileCaption(i + 1, path, current_folder.toStdString()));
  }
  return captions;
}

void MainWindowBinding::openRecentFile(int index) {
  // Out-of-range indexes do nothing. For example, index 3 with RecentCount 3 is dropped.
  if (index < 0 || index >= model_.RecentCount()) return;
  // The path is copied, not referenced, so it stays valid even if ConfirmSave or OpenFileName
  // changes the recent list.
  const std::string path = model_.RecentFiles()[static_cast<std::size_t>(index)];
  // When ConfirmSave returns false, nothing is opened.
  if (model_.ConfirmSave()) model_.OpenFileName(path, false);
}

void MainWindowBinding::openDroppedFile(const QString& file_name) {
  if (model_.ConfirmSave()) model_.OpenFileName(file_name.toStdString(), false);
}

DataMenu MainWindowBinding::dataMenu() const { return DataMenuState(current()); }
OptionsMenu MainWindowBinding::optionsMenu() const { return OptionsMenuState(current()); }
int MainWindowBinding::earthPressureOption() const { return current().EarthPressureOption; }
// Opening these menus settles derived codes; nothing a view shows changes.
OptionsMenu MainWindowBinding::optionsMenuOpened() {
  // The state is captured by reference from inside the edit lambda and returned after edit
  // finishes.
  OptionsMenu state;
  edit({}, [&](TProgramData& data) { state = OptionsMenuOpened(data); });
  return state;
}
int MainWindowBinding::earthPressureMenuOpened() {
  int option = 0;
  edit({}, [&](TProgramData& data) { option = EarthPressureMenuOpened(data); });
  return option;
}
// Units are read through the problem binding, not through current().
int MainWindowBinding::units() const { return problem_.units(); }
bool MainWindowBinding::switchOn(OptionSwitch option) const {
  return SwitchOn(current(), option);
}
void MainWindowBinding::toggleSwitch(OptionSwitch option) {
  edit(ProblemChange::Options, [&](TProgramData& data) { ToggleSwitch(data, option); });
}
void MainWindowBinding::setUnits(int units) {
  edit(ProblemChange::Units, [&](TProgramData& data) { data.SetUnitsSystem(units); });
}
void MainWindowBinding::setEarthPressureOption(int option) {
  edit(ProblemChange::Options, [&](TProgramData& data) {
    data.EarthPressureOption = option;
    // UserEarthPressure is true only for option 1; every other option clears it.
    data.UserEarthPressure = option == 1;
  });
}
bool MainWindowBinding::longTerm() const { return current().LongTerm; }
void MainWindowBinding::toggleLongTerm() { model_.OptionsLongClick(); }
ComputationMenu MainWindowBinding::computationMenu() const {
  // This menu's state depends only on the data file name.
  return ComputationMenuState(dataFileName().toStdString());
}
void MainWindowBinding::runAnalysis() { model_.CompRunClick(); }
void MainWindowBinding::editInputText() { model_.CompInputClick(); }
void MainWindowBinding::editRunNotes() { model_.CompKernelClick(); }
void MainWindowBinding::editOutputText() { model_.CompOutputClick(); }

GraphicsMenu MainWindowBinding::graphicsMenu() {
  return GraphicsMenuState(model_.ResultsLoaded(), current().FileName, model_.Graphs());
}

StageMenu MainWindowBinding::stageMenu() const { return model_.StageMenu(); }
StageButtons MainWindowBinding::stageButtons() const { return model_.StageButtons(); }
void MainWindowBinding::selectStage(int stage) {
  reported([&] { model_.SelectStage(stage); });
}
void MainWindowBinding::storeCurrentStage() {
  reported([&] { model_.StoreCurrentStage(); });
}
void MainWindowBinding::copyPreviousStage() {
  reported([&] { model_.CopyPreviousStageClick(); });
}

int MainWindowBinding::stageCount() const { return current().StageCount; }
void MainWindowBinding::applyStageCount(int count) {
  reported([&] { model_.ApplyStageCount(count); });
}

// Only std::exception is caught, and its message is shown through the prompt; any other exception
// propagates. The stage commands therefore return normally after an error.
void MainWindowBinding::reported(const std::function<void()>& command) {
  try {
    command();
  } catch (const std::exception& error) {
    prompt_.Information(error.what());
  }
}

QString MainWindowBinding::chooseProgram(const QString& proposed) {
  TFileDialogRequest request;
  request.title = "Text Editor";
  request.proposed_name = proposed.toStdString();
  request.filters = {{"Programs", "*"}, {"All Files", "*.*"}};
  const auto chosen = prompt_.ChooseFileToOpen(request);
  // An empty QString means the chooser returned nothing.
  return chosen ? QString::fromStdString(chosen->file_name) : QString();
}

QString MainWindowBinding::chooseValuesFile(const QString& proposed) {
  TFileDialogRequest request;
  request.proposed_name = proposed.toStdString();
  request.filters = {{"Text Files (*.txt)", "*.txt"}, {"Data Files (*.dat)", "*.dat"}, {"All Files (*.*)", "*.*"}};
  const auto chosen = prompt_.ChooseFileToOpen(request);
  return chosen ? QString::fromStdString(chosen->file_name) : QString();
}

void MainWindowBinding::editFile(const QString& file_name) { model_.EditFile(file_name.toStdString()); }

// Looks the table up by name in the model's table set; showing it may go through the installed
// opener.
void MainWindowBinding::showTable(const char* name) { model_.Tables().Table(name).Show(); }
bool MainWindowBinding::tableWindowOpen(const char* name) const {
  return model_.Tables().Table(name).Window() != nullptr;
}

}  // namespace keldor::qt
