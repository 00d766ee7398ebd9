#include "main_window_binding.h"

#include "grid_table.h"
#include "prompt.h"
#include "grid_table_model.h"
#include "main_window_table_texts.h"
#include "table_registry.h"
#include "table_window.h"

namespace keldor::qt {

using namespace keldor::gui;

class MainWindowBinding::Opener : public TTableWindowOpener {
 public:
  void OpenTableWindow(TGridTable& table, bool modal) override {
    if (open) open(std::make_unique<GridTableModel>(table, modal));
  }
  TableWindowOpener open;
};

MainWindowBinding::MainWindowBinding(TPrompt& prompt, TSettingsStore& settings)
    : prompt_(prompt), model_(prompt, settings), opener_(std::make_unique<Opener>()) {
  GridTableRegistry().SetWindowOpener(opener_.get());
  ChartTableRegistry().SetWindowOpener(opener_.get());
  ApplyTableComments(model_.Tables());
}

MainWindowBinding::~MainWindowBinding() {
  model_.Tables().CloseForms();
  for (TTableRegistry* registry : {&GridTableRegistry(), &ChartTableRegistry()}) {
    if (registry->WindowOpener() == opener_.get()) registry->SetWindowOpener(nullptr);
  }
}

void MainWindowBinding::setTableWindowOpener(TableWindowOpener opener) { opener_->open = std::move(opener); }
void MainWindowBinding::setCloseAllChildren(std::function<void()> close_all) {
  model_.OnCloseAllChildren = std::move(close_all);
}
void MainWindowBinding::setUnitsChanged(std::function<void()> units_changed) {
  model_.Context().units_changed = std::move(units_changed);
}
void MainWindowBinding::setTablePicture(const char* table, const QString& resource) {
  model_.Tables().Table(table).SetHelpPicture(resource.toStdString());
}

QString MainWindowBinding::caption() const { return QString::fromStdString(model_.Caption()); }
QString MainWindowBinding::statusText() const { return QString::fromStdString(model_.StatusText()); }
bool MainWindowBinding::stageMenuVisible() const { return model_.StageMenuVisible(); }
QString MainWindowBinding::dataFileName() const {
  return QString::fromStdString(model_.Data().FileName);
}

void MainWindowBinding::readSettings() { model_.ReadSettings("xdg-open"); }
void MainWindowBinding::writeSettings() { model_.UpdateRegistry(); }
void MainWindowBinding::openAtStartup(const QString& argument) { model_.OpenAtStartup(argument.toStdString()); }

bool MainWindowBinding::confirmSave() { return model_.ConfirmSave(); }
void MainWindowBinding::fileNew() { model_.FileNewClick(); }
void MainWindowBinding::fileOpen() { model_.FileOpenClick(); }
void MainWindowBinding::fileSave() { model_.FileSaveClick(); }
void MainWindowBinding::fileSaveAs() { model_.FileSaveAsClick(); }

QStringList MainWindowBinding::recentFileCaptions(const QString& current_folder) const {
  QStringList captions;
  for (int i = 0; i < model_.RecentCount(); ++i) {
    const std::string& path = model_.RecentFiles()[static_cast<std::size_t>(i)];
    captions << QString::fromStdString(RecentFileCaption(i + 1, path, current_folder.toStdString()));
  }
  return captions;
}

void MainWindowBinding::openRecentFile(int index) {
  if (index < 0 || index >= model_.RecentCount()) return;
  const std::string path = model_.RecentFiles()[static_cast<std::size_t>(index)];
  if (model_.ConfirmSave()) model_.OpenFileName(path, false);
}

void MainWindowBinding::openDroppedFile(const QString& file_name) {
  if (model_.ConfirmSave()) model_.OpenFileName(file_name.toStdString(), false);
}

DataMenu MainWindowBinding::dataMenu() const { return DataMenuState(model_.Data()); }
OptionsMenu MainWindowBinding::optionsMenuOpened() { return OptionsMenuOpened(model_.Data()); }
int MainWindowBinding::earthPressureMenuOpened() { return EarthPressureMenuOpened(model_.Data()); }
int MainWindowBinding::units() const { return problem_.units(); }
bool MainWindowBinding::switchOn(OptionSwitch option) const {
  return SwitchOn(model_.Data(), option);
}
void MainWindowBinding::toggleSwitch(OptionSwitch option) { ToggleSwitch(model_.Data(), option); }
void MainWindowBinding::setUnits(int units) { model_.Data().SetUnitsSystem(units); }
void MainWindowBinding::setEarthPressureOption(int option) {
  model_.Data().EarthPressureOption = option;
  model_.Data().UserEarthPressure = option == 1;
}
bool MainWindowBinding::longTerm() const { return model_.Data().LongTerm; }
void MainWindowBinding::toggleLongTerm() { model_.OptionsLongClick(); }
ComputationMenu MainWindowBinding::computationMenu() const {
  return ComputationMenuState(dataFileName().toStdString());
}
GraphicsMenu MainWindowBinding::graphicsMenu() {
  return GraphicsMenuState(model_.ResultsLoaded(), model_.Data().FileName, model_.Graphs());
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
  return chosen ? QString::fromStdString(chosen->file_name) : QString();
}

void MainWindowBinding::showTable(const char* name) { model_.Tables().Table(name).Show(); }
bool MainWindowBinding::tableWindowOpen(const char* name) const {
  return model_.Tables().Table(name).Window() != nullptr;
}

}  // namespace keldor::qt
