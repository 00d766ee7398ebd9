/*
 * The main window of the desktop program. It builds the menu bar and toolbar, sends each command
 * to a MainWindowBinding, and hosts dialogs, tables, graphs, text viewers, the side view and help
 * as MDI sub-windows. State comes back through the binding's problem observer: problemChanged
 * refreshes only the parts named in its change set, and problemReplaced refreshes everything. Menu
 * and button states are recomputed from the binding's menu structs when a menu opens and after
 * each change. Most later lookups go by object name, so the names given while building must match
 * the names used in those lookups.
 */
#include "main_window.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include "about_box.h"
#include "control_options_dialog.h"
#include "grid_table_model.h"
#include "help_window.h"
#include "main_window_binding.h"
#include "modal_table_window.h"
#include "plot_form.h"
#include "toolkit/prompt.h"
#include "staged_options_dialog.h"
#include "side_view_window.h"
#include "svg_picture.h"
#include "surcharge_dialog.h"
#include "switch_dialog.h"
#include "table_chart_form.h"
#include "text_viewer.h"
#include "title_dialog.h"
#include "wall_configuration_dialog.h"
#include "wall_properties_dialog.h"

namespace keldor::qt {

namespace {

// Limit on the child windows listed in the Window menu. With 60 children open, only the first 50
// of subWindowList get items.
constexpr int kMostWindowItems = 50;
// Object names of the Stage menu items. Index i selects stage i+1, and showStageMenuState reads
// the binding's stage arrays at the same index.
constexpr const char* kStageItems[5] = {"Stage1", "Stage2", "Stage3", "Stage4", "Stage5"};
// Stage toolbar buttons, indexed like kStageItems. refreshToolbar reads StageButtons::enabled[i]
// and down[i] for button i.
constexpr const char* kStageButtons[5] = {"SpeedButton14", "SpeedButton15", "SpeedButton16", "SpeedButton17",
                                          "SpeedButton18"};
// Units items in code order: item i calls setUnits(i+1), and checkUnitsAndPressure checks
// kUnitItems[units-1]. Both depend on codes 1 to 3 keeping this order.
constexpr const char* kUnitItems[3] = {"OptionsEnglish", "OptionsSI", "OptionsOther"};
// Earth-pressure items in option-code order. Item i sets option i+1, and code c checks item c-1.
constexpr const char* kPressureItems[3] = {"OptionsUserPressure", "OptionsTriangular", "OptionsTrapezoidal"};
// The Graphics items and toolbar buttons and the rule of the Graphics menu
// that enables each.
struct GraphCommand {
  // Object name of the Graphics menu item.
  const char* item;
  // Object name of the matching toolbar button.
  const char* button;  // nullptr: no toolbar button
  // Member pointer into the graphics-menu state, read as state.*enabled. The one flag enables both
  // the item and its button.
  bool keldor::gui::TGraphicsMenuState::*enabled;
};
using Graphs = keldor::gui::TResultGraphs;
using GraphicsState = keldor::gui::TGraphicsMenuState;
// showGraphicsState and refreshToolbar both walk this table. A new graph needs a row here as well
// as its menu item and button, and the names must match those given in buildGraphicsMenu and
// buildToolBar.
constexpr GraphCommand kGraphCommands[] = {
    {"Comppy", "SpeedButton13", &GraphicsState::py},
    {"CompDef", "SpeedButton8", &GraphicsState::deflection},
    {"CompMom", "SpeedButton11", &GraphicsState::moment},
    {"CompShear", "SpeedButton10", &GraphicsState::shear},
    {"CompSoil", "SpeedButton12", &GraphicsState::reaction},
    {"DefMomShear", "SpeedButton19", &GraphicsState::deflection_moment_shear},
    {"CompLD", "SpeedButton9", &GraphicsState::pressure},
    {"CompCombine", nullptr, &GraphicsState::pressure_combined}};

}  // namespace

// inform_ and binding_ keep a reference to prompt, so the prompt must outlive this window. main
// keeps it on the stack ahead of the window.
TMainForm::TMainForm(keldor::gui::TPrompt& prompt, keldor::gui::TSettingsStore& settings, QWidget* parent)
    : QMainWindow(parent),
      prompt_(prompt),
      inform_([&prompt](const QString& text) { prompt.Information(text.toStdString()); }),
      binding_(std::make_unique<MainWindowBinding>(prompt, settings)),
      mdi_(new QMdiArea(this)) {
  // Runs before the first SvgIcon call below, which builds the window icon from a picture
  // resource.
  LoadPictureResources();
  setObjectName("MainForm");
  setWindowIcon(SvgIcon(":/pictures/keldor.svg"));
  mdi_->setBackground(Qt::white);
  setCentralWidget(mdi_);
  setAcceptDrops(true);
  // Base size 829 by 522 at 96 dpi, scaled by the logical dpi. At 144 dpi this gives 1243 by 783,
  // because integer division drops the half.
  const int dpi = logicalDpiX();
  resize(829 * dpi / 96, 522 * dpi / 96);

  // Menus go in menu-bar order. Every item and button must exist before refreshWindow, which finds
  // them by name; a missing name would make command() return null.
  buildFileMenu();
  buildDataMenu();
  buildOptionsMenu();
  buildStageMenu();
  buildComputationMenu();
  buildGraphicsMenu();
  buildWindowMenu();
  buildHelpMenu();
  buildToolBar();
  // The stretch factor of 1 lets the status text take the bar's free width.
  status_ = new QLabel(this);
  status_->setObjectName("StatusText");
  statusBar()->addWidget(status_, 1);

  // Pictures shown next to particular tables, keyed by table name. Both distributed-load tables
  // share one diagram.
  binding_->setTablePicture("DistLoad", ":/pictures/earth_pressure_diagram.svg");
  binding_->setTablePicture("LongDist", ":/pictures/earth_pressure_diagram.svg");
  binding_->setTablePicture("SoilStrength", ":/pictures/tie_back_anchor.svg");
  // The binding opens windows and closes children only through these callbacks into this form.
  binding_->setTableWindowOpener([this](std::unique_ptr<GridTableModel> model) { openTableWindow(std::move(model)); });
  binding_->setCloseAllChildren([this] { closeAllChildren(); });
  binding_->setTextViewer([this](const QString& file_name) { viewText(file_name); });
  // The first callback gets a change set for partial refreshes. The second is for a wholly new
  // problem.
  binding_->setProblemObserver([this](ProblemChanges changes) { problemChanged(changes); },
                               [this] { problemReplaced(); });
  // Lets subWindowActivated hand focus between children only when the outgoing child accepts.
  connect(mdi_, &QMdiArea::subWindowActivated, this, &TMainForm::subWindowActivated);
  // The first full refresh, so the title, status, menus and toolbar match the binding before the
  // window is shown.
  refreshWindow();
}

// Runs in the destructor body, so every sub-window is gone before binding_ and the other members
// are destroyed.
TMainForm::~TMainForm() {
  // Children go before the tables they show.
  for (QMdiSubWindow* window : mdi_->subWindowList()) delete window;
}

// findChild searches recursively and returns null when no object has the name, so names must be
// unique across menus and toolbar.
QMenu* TMainForm::menu(const char* object_name) const { return findChild<QMenu*>(object_name); }
QAction* TMainForm::command(const char* object_name) const { return findChild<QAction*>(object_name); }
QString TMainForm::statusText() const { return status_->text(); }

// The menu's own action is named object_name plus "Action", for example "StageMenuAction". That is
// how whole menus and submenus are hidden later.
QMenu* TMainForm::addMenu(const char* object_name, const QString& title, std::function<void()> opening) {
  QMenu* menu = menuBar()->addMenu(title);
  menu->setObjectName(object_name);
  menu->menuAction()->setObjectName(QString(object_name) + "Action");
  connect(menu, &QMenu::aboutToShow, this, std::move(opening));
  return menu;
}

// A shortcut triggers an item without opening its menu. Emitting the top menu's aboutToShow first
// runs the opening handler, which commits the active child and recomputes states. The command then
// runs only if the item is still enabled and visible.
QAction* TMainForm::addItem(QMenu* menu, const char* object_name, const QString& text, std::function<void()> command,
                            const QKeySequence& shortcut) {
  QAction* action = menu->addAction(text);
  action->setObjectName(object_name);
  action->setShortcut(shortcut);
  // The top-level menu's opening handler runs first, as if it had been opened.
  QMenu* top = menu;
  while (auto* parent_menu = qobject_cast<QMenu*>(top->parentWidget())) top = parent_menu;
  connect(action, &QAction::triggered, this, [top, action, command = std::move(command)] {
    emit top->aboutToShow();
    if (action->isEnabled() && action->isVisible()) command();
  });
  return action;
}

void TMainForm::buildFileMenu() {
  QMenu* file = addMenu("FileMenu", "&File", [this] { fileMenuOpening(); });
  addItem(file, "FileNew", "&New", [this] { binding_->fileNew(); }, QKeySequence("Ctrl+N"));
  addItem(file, "FileOpen", "&Open...", [this] { binding_->fileOpen(); }, QKeySequence("Ctrl+O"));
  addItem(file, "FileSave", "&Save", [this] { binding_->fileSave(); }, QKeySequence("Ctrl+S"));
  addItem(file, "FileSaveAs", "Save &As...", [this] { binding_->fileSaveAs(); });
  file->addSeparator();
  // Ten fixed recent-file slots, hidden at first. Object names run RecentFile1 to RecentFile10,
  // while openRecentFile gets the zero-based index.
  for (int i = 0; i < 10; ++i) {
    recent_items_[static_cast<std::size_t>(i)] = file->addAction(QString());
    QAction* item = recent_items_[static_cast<std::size_t>(i)];
    item->setObjectName(QString("RecentFile%1").arg(i + 1));
    item->setVisible(false);
    // These bypass addItem and so run no opening handler. They are visible only after
    // fileMenuOpening has run and filled them in.
    connect(item, &QAction::triggered, this, [this, i] { binding_->openRecentFile(i); });
  }
  // Separator below the recent list. fileMenuOpening hides it when there are no captions.
  recent_separator_ = file->addSeparator();
  recent_separator_->setObjectName("N14");
  addItem(file, "FileExit", "E&xit", [this] { close(); }, QKeySequence("Ctrl+Q"));
}

void TMainForm::buildDataMenu() {
  QMenu* data = addMenu("DataMenu", "Da&ta", [this] { dataMenuOpening(); });
  // Returns a command that shows the named table. name is kept as a pointer, so it must be a
  // string literal or otherwise outlive the window.
  const auto table = [this](const char* name) { return [this, name] { binding_->showTable(name); }; };
  const auto open_dialog = [this](DataDialogKind kind) { return [this, kind] { showDialog(kind); }; };
  addItem(data, "DataTitle", "&Title", open_dialog(DataDialogKind::Title));
  data->addSeparator();
  addItem(data, "DataProp", "Wall &Properties", open_dialog(DataDialogKind::Properties));
  addItem(data, "DataCSD", "&Wall Configuration", open_dialog(DataDialogKind::Configuration));
  // The plain item and the SoilLayerDataMenu submenu both reach NewSoil. refreshLongTermMenus
  // shows the plain item only without long-term analysis, and the submenu only with it.
  addItem(data, "DataAxLoads", "&Soil Layer Data", table("NewSoil"));
  QMenu* soil = data->addMenu("&Soil Layer Data");
  soil->setObjectName("SoilLayerDataMenu");
  soil->menuAction()->setObjectName("SoilLayerDataMenuAction");
  addItem(soil, "SoilShortTerm", "Short-Term", table("NewSoil"));
  addItem(soil, "SoilLongTerm", "Long-Term", table("LongSoil"));
  data->addSeparator();
  // Same pairing for the distributed-pressure tables: the plain item shows without long-term
  // analysis, the DataLoading submenu with it.
  addItem(data, "DistributedActiveEarthPressureMenu", "&Distributed Active Earth Pressure", table("DistLoad"));
  QMenu* loading = data->addMenu("&Distributed Active Earth Pressure");
  loading->setObjectName("DataLoading");
  loading->menuAction()->setObjectName("DataLoadingAction");
  addItem(loading, "DistShortTerm", "Short-Term", table("DistLoad"));
  addItem(loading, "DistLongTerm", "Long-Term", table("LongDist"));
  addItem(data, "DataRebar", "&Additional Surcharge Loads", open_dialog(DataDialogKind::Surcharge));
  addItem(data, "DataBoundCond", "&Concentrated Loads on the Wall", open_dialog(DataDialogKind::ConcentratedLoads));
  data->addSeparator();
  addItem(data, "DataSoilLayer", "&Boundary Condition on Deflection or Slope", table("Soillayer"));
  addItem(data, "DataPYMod", "Modification &Factors for p-y Curves", table("PYMod"));
  data->addSeparator();
  addItem(data, "DataPYCurves", "Sets of &External p-y Curves", table("PYCurves2"));
  addItem(data, "DataSoilSpring", "&Lateral Springs and Rotational Restraints", open_dialog(DataDialogKind::Springs));
  addItem(data, "DataEICurves", "Sets of Nonlinear Moment vs EI Curves", table("MEICurves2"));
}

void TMainForm::buildOptionsMenu() {
  QMenu* options = addMenu("OptionsMenu", "&Options", [this] { optionsMenuOpening(); });
  QMenu* units = options->addMenu("&Units");
  units->setObjectName("OptionsUnits");
  // QActionGroup is exclusive by default, so checking one unit item unchecks the other two.
  auto* units_group = new QActionGroup(units);
  const QString unit_texts[3] = {"&English Units (lbs, in)", "&SI Units (kN, m)", "&Other Units (F, L)"};
  for (int i = 0; i < 3; ++i) {
    QAction* item = addItem(units, kUnitItems[i], unit_texts[i], [this, i] { binding_->setUnits(i + 1); });
    item->setCheckable(true);
    units_group->addAction(item);
  }
  // Checks are reset from the binding each time the submenu opens, not when an item is clicked.
  connect(units, &QMenu::aboutToShow, this, [this] { checkUnitsAndPressure(binding_->earthPressureOption()); });
  options->addSeparator();
  QMenu* pressure = options->addMenu("Earth-Pressure Options");
  pressure->setObjectName("OptionsKOutpt");
  auto* pressure_group = new QActionGroup(pressure);
  const QString pressure_texts[3] = {"Earth-Pressure Specified by User", "Generate Triangular-Distribution Earth-Pressure",
                                     "Generate Trapezoidal-Distribution Pressure (Anchored Walls)"};
  for (int i = 0; i < 3; ++i) {
    QAction* item =
        addItem(pressure, kPressureItems[i], pressure_texts[i], [this, i] { binding_->setEarthPressureOption(i + 1); });
    item->setCheckable(true);
    pressure_group->addAction(item);
  }
  // The pressure submenu takes its checked code from earthPressureMenuOpened rather than
  // earthPressureOption. A code outside 1 to 3 leaves the previous check in place.
  connect(pressure, &QMenu::aboutToShow, this, [this] { checkUnitsAndPressure(binding_->earthPressureMenuOpened()); });
  // The helper captures by reference but is used only inside this function. The command it makes
  // captures this and option by value, so it stays valid afterwards.
  const auto toggle = [&](const char* name, const QString& text, OptionSwitch option) {
    QAction* item = addItem(options, name, text, [this, option] { binding_->toggleSwitch(option); });
    item->setCheckable(true);
  };
  // The checked state of these toggles is not set here. showOptionsMenuState reads each one from
  // switchOn.
  toggle("OptionsKPYOP", "Generate &p-y Curves", OptionSwitch::GeneratePY);
  options->addSeparator();
  toggle("OptionsConcentrated", "Apply &Concentrated Loads", OptionSwitch::ConcentratedLoads);
  toggle("OptionsRestraints", "Apply &Restraints on Deflection or Slope", OptionSwitch::Restraints);
  toggle("OptionsExternalPY", "Apply User Specified p-y Curves (&External)", OptionSwitch::ExternalPYCurves);
  toggle("OptionsSprings", "Apply &Lateral Springs and Rotation Restraints", OptionSwitch::LateralSprings);
  toggle("OptionsPYMod", "Apply External p-y &Modification Factors", OptionSwitch::PYModification);
  toggle("OptionsSurcharge", "Apply Additional Surcharge Loads", OptionSwitch::SurchargeLoads);
  toggle("OptionsMomentEI", "Apply Nonlinear Moment vs EI Curves", OptionSwitch::MomentEICurves);
  options->addSeparator();
  addItem(options, "OptionsLong", "Conduct Short-Term and Long-Term &Analyses", [this] { binding_->toggleLongTerm(); })
      ->setCheckable(true);
  // The menu item opens the staged options as a modal dialog. The SpeedButton7 toolbar button
  // opens the same dialog non-modally.
  addItem(options, "OptionsStaged", "Conduct &Staged-Construction Analysis...", [this] { showStagedOptions(true); })
      ->setCheckable(true);
  options->addSeparator();
  addItem(options, "OptionsTextEditor", "&Option of Text Editor...", [this] { showDialog(DataDialogKind::Options); });
}

void TMainForm::buildStageMenu() {
  QMenu* stages = addMenu("StageMenu", "&Stage Construction", [this] { stageMenuOpening(); });
  // The stage items are checkable but belong to no action group. showStageMenuState sets every
  // check from the binding's stage_checked array.
  for (int i = 0; i < 5; ++i) {
    addItem(stages, kStageItems[i], QString("Stage &%1").arg(i + 1), [this, i] { binding_->selectStage(i + 1); })
        ->setCheckable(true);
  }
  // Stores the current stage through the binding.
  addItem(stages, "StageUpdate", "Update &Current Stage", [this] { binding_->storeCurrentStage(); });
  stages->addSeparator();
  addItem(stages, "StageCopyPrevious", "Copy &Previous Stage", [this] { binding_->copyPreviousStage(); });
}

void TMainForm::buildComputationMenu() {
  QMenu* computation = addMenu("ComputationMenu", "&Computation", [this] { computationMenuOpening(); });
  addItem(computation, "CompRun", "&Run Analysis", [this] { binding_->runAnalysis(); });
  computation->addSeparator();
  addItem(computation, "CompInput", "Edit I&nput Text", [this] { binding_->editInputText(); });
  addItem(computation, "CompKernel", "Edit &Processor-Run Notes", [this] { binding_->editRunNotes(); });
  addItem(computation, "CompOutput", "Edit &Output Text", [this] { binding_->editOutputText(); });
  computation->addSeparator();
  // Opens the side view, the same as the SpeedButton6 toolbar button.
  addItem(computation, "CompLayers", "&View Wall Geometry", [this] { showSideView(); });
}

void TMainForm::buildGraphicsMenu() {
  QMenu* graphics = addMenu("GraphicsMenu", "&Graphics", [this] { graphicsMenuOpening(); });
  addItem(graphics, "Comppy", "p-&y Curves", graphOpener(&Graphs::pltPY));
  graphics->addSeparator();
  addItem(graphics, "CompDef", "&Deflection vs Depth", graphOpener(&Graphs::pltDef));
  addItem(graphics, "CompMom", "&Moment vs Depth", graphOpener(&Graphs::pltMom));
  addItem(graphics, "CompShear", "&Shear vs Depth", graphOpener(&Graphs::pltShear));
  addItem(graphics, "CompSoil", "&Reaction vs Depth", graphOpener(&Graphs::pltSoil));
  addItem(graphics, "DefMomShear", "&Deflection, Moment and Shear", graphOpener(&Graphs::pltDMS));
  graphics->addSeparator();
  addItem(graphics, "CompLD", "Earth &Pressure Distribution", graphOpener(&Graphs::pltLD));
  addItem(graphics, "CompCombine", "Earth Pressure Combined", graphOpener(&Graphs::PltCombine));
}

// The N1 separator divides the fixed items from the child-window list. windowMenuOpening shows it
// only when children exist and appends the list after it.
void TMainForm::buildWindowMenu() {
  QMenu* window = addMenu("ArrangeMenu", "&Window", [this] { windowMenuOpening(); });
  addItem(window, "WindowCascade", "&Cascade", [this] { mdi_->cascadeSubWindows(); });
  addItem(window, "WindowTile", "&Tile", [this] { mdi_->tileSubWindows(); });
  window->addSeparator()->setObjectName("N1");
}

void TMainForm::buildHelpMenu() {
  // The Help menu has no state of its own, so its opening handler only commits the active child.
  QMenu* help = addMenu("HelpMenu", "&Help", [this] { commitActiveChild(); });
  addItem(help, "HelpContents", "&Contents", [this] { showHelp({}); });
  addItem(help, "HelpUsersManual", "&User's Manual", [this] { showHelp({}); });
  // The anchor is a heading name built by the help window's naming rule for headings.
  addItem(help, "HelpTechnicalManual", "&Technical Manual", [this] { showHelp("method-of-analysis"); });
  help->addSeparator();
  addItem(help, "HelpAbout", "&About...", [this] { showAbout(); });
  addItem(help, "HelpUpdates", "Check for &Updates", [this] { checkForUpdates(); });
}

// Toolbar buttons do not open a menu, so each one commits the active child itself and then runs
// its command.
QAction* TMainForm::addToolButton(const char* object_name, const QString& icon, const QString& hint,
                                  std::function<void()> command) {
  QAction* action = tool_bar_->addAction(SvgIcon(":/pictures/" + icon + ".svg"), hint);
  action->setObjectName(object_name);
  action->setToolTip(hint);
  connect(action, &QAction::triggered, this, [this, command = std::move(command)] {
    commitActiveChild();
    command();
  });
  return action;
}

void TMainForm::buildToolBar() {
  tool_bar_ = addToolBar("Tools");
  tool_bar_->setObjectName("ToolBar");
  tool_bar_->setMovable(false);
  // Icons a quarter inch square, which is 24 pixels at 96 dpi.
  const int icon = logicalDpiX() / 4;
  tool_bar_->setIconSize(QSize(icon, icon));
  addToolButton("SpeedButton1", "file_new", "New Data File", [this] { binding_->fileNew(); });
  addToolButton("SpeedButton2", "file_open", "Open Data File", [this] { binding_->fileOpen(); });
  addToolButton("SpeedButton3", "file_save", "Save Data File", [this] { binding_->fileSave(); });
  tool_bar_->addSeparator();
  addToolButton("SpeedButton4", "run", "Run Analysis", [this] { binding_->runAnalysis(); });
  // false opens the non-modal dialog.
  addToolButton("SpeedButton7", "stages", "Stage Construction Option", [this] { showStagedOptions(false); });
  addToolButton("SpeedButton5", "output_text", "View Output File", [this] {
    // The file may have gone since the toolbar was refreshed.
    if (binding_->computationMenu().output_text_enabled) binding_->editOutputText();
  });
  addToolButton("SpeedButton6", "soil_profile", "View Soil Profile", [this] { showSideView(); });
  tool_bar_->addSeparator();
  addToolButton("SpeedButton13", "plot_py", "View p-y Curves", graphOpener(&Graphs::pltPY));
  addToolButton("SpeedButton8", "plot_deflection", "Deflection Diagram", graphOpener(&Graphs::pltDef));
  addToolButton("SpeedButton11", "plot_moment", "Moment Diagram", graphOpener(&Graphs::pltMom));
  addToolButton("SpeedButton10", "plot_shear", "LShear Diagram", graphOpener(&Graphs::pltShear));
  addToolButton("SpeedButton12", "plot_reaction", "Soil-Reaction Diagram", graphOpener(&Graphs::pltSoil));
  addToolButton("SpeedButton19", "plot_dms", "Deflection, Moment and Shear", graphOpener(&Graphs::pltDMS));
  addToolButton("SpeedButton9", "plot_pressure", "Pressure Diagram", graphOpener(&Graphs::pltLD));
  // refreshToolbar hides this separator and the stage buttons together when stages are not shown.
  stage_buttons_separator_ = tool_bar_->addSeparator();
  stage_buttons_ = new QActionGroup(this);
  // Exclusive group, so at most one stage button appears pressed.
  stage_buttons_->setExclusive(true);
  for (int i = 0; i < 5; ++i) {
    QAction* button = addToolButton(kStageButtons[i], QString("stage%1").arg(i + 1), QString("Stage Const. %1").arg(i + 1),
                                    [this, i] { binding_->selectStage(i + 1); });
    button->setCheckable(true);
    stage_buttons_->addAction(button);
  }
}

// Ignores the answer: menus still open and show when the child refuses. showDialog, by contrast,
// gives up.
void TMainForm::commitActiveChild() { activeChildLetsGo(); }

// True when there is no active MdiChild, or when the child accepts deactivation. A refusing child
// stays active.
bool TMainForm::activeChildLetsGo() {
  MdiChild* child = mdiChild(mdi_->activeSubWindow());
  return !child || child->deactivated();
}

void TMainForm::fileMenuOpening() {
  commitActiveChild();
  // Captions are computed against the current directory, which a dropped file can change.
  const QStringList captions = binding_->recentFileCaptions(QDir::currentPath());
  for (int i = 0; i < 10; ++i) {
    QAction* item = recent_items_[static_cast<std::size_t>(i)];
    // With 3 captions, RecentFile1 to RecentFile3 are shown and relabelled, and RecentFile4 to
    // RecentFile10 are hidden.
    item->setVisible(i < captions.size());
    if (i < captions.size()) item->setText(captions[i]);
  }
  recent_separator_->setVisible(!captions.isEmpty());
}

void TMainForm::dataMenuOpening() {
  commitActiveChild();
  showDataMenuState();
}

// Used both when the Data menu opens and from showCommandStates after each change.
void TMainForm::showDataMenuState() {
  const DataMenu state = binding_->dataMenu();
  command("DataCSD")->setEnabled(state.soil_data_enabled);
  command("DataAxLoads")->setEnabled(state.soil_data_enabled);
  for (const char* name : {"SoilShortTerm", "SoilLongTerm", "DistShortTerm", "DistLongTerm"}) {
    command(name)->setVisible(state.long_term_items_shown);
  }
  command("DistributedActiveEarthPressureMenu")->setEnabled(state.distributed_pressure_enabled);
  // Disables the DataLoading submenu as well as the plain item that opens the same table.
  menu("DataLoading")->setEnabled(state.distributed_pressure_enabled);
  command("DataRebar")->setEnabled(state.surcharge_enabled);
  command("DataBoundCond")->setEnabled(state.concentrated_loads_enabled);
  command("DataSoilLayer")->setEnabled(state.restraints_enabled);
  command("DataPYMod")->setEnabled(state.py_modification_enabled);
  command("DataPYCurves")->setEnabled(state.external_py_enabled);
  command("DataSoilSpring")->setEnabled(state.springs_enabled);
  command("DataEICurves")->setEnabled(state.moment_ei_enabled);
}

void TMainForm::optionsMenuOpening() {
  commitActiveChild();
  // The opening path uses optionsMenuOpened, while showCommandStates uses optionsMenu.
  showOptionsMenuState(binding_->optionsMenuOpened());
}

void TMainForm::showOptionsMenuState(const OptionsMenu& state) {
  const std::pair<const char*, OptionSwitch> toggles[] = {
      {"OptionsKPYOP", OptionSwitch::GeneratePY},         {"OptionsConcentrated", OptionSwitch::ConcentratedLoads},
      {"OptionsRestraints", OptionSwitch::Restraints},     {"OptionsExternalPY", OptionSwitch::ExternalPYCurves},
      {"OptionsSprings", OptionSwitch::LateralSprings},    {"OptionsPYMod", OptionSwitch::PYModification},
      {"OptionsSurcharge", OptionSwitch::SurchargeLoads}, {"OptionsMomentEI", OptionSwitch::MomentEICurves}};
  // The switch checks come straight from the binding, not from the state struct.
  for (const auto& [name, option] : toggles) command(name)->setChecked(binding_->switchOn(option));
  command("OptionsLong")->setEnabled(state.long_term_enabled);
  command("OptionsLong")->setChecked(state.long_term_checked);
  command("OptionsStaged")->setEnabled(state.staged_enabled);
  command("OptionsStaged")->setChecked(state.staged_checked);
}

// Maps codes 1 to 3 onto indexes 0 to 2: units 2 checks OptionsSI. Other values leave the checks
// as they were, and the exclusive groups clear the rest.
void TMainForm::checkUnitsAndPressure(int earth_pressure_option) {
  const int units = binding_->units();
  if (units >= 1 && units <= 3) command(kUnitItems[units - 1])->setChecked(true);
  if (earth_pressure_option >= 1 && earth_pressure_option <= 3) {
    command(kPressureItems[earth_pressure_option - 1])->setChecked(true);
  }
}

void TMainForm::stageMenuOpening() {
  commitActiveChild();
  showStageMenuState();
}

void TMainForm::showStageMenuState() {
  const StageMenu state = binding_->stageMenu();
  // All five stage items are updated, whatever number of stages is in use.
  for (int i = 0; i < 5; ++i) {
    command(kStageItems[i])->setEnabled(state.stage_enabled[i]);
    command(kStageItems[i])->setChecked(state.stage_checked[i]);
  }
  command("StageCopyPrevious")->setEnabled(state.copy_previous_enabled);
}

void TMainForm::computationMenuOpening() {
  commitActiveChild();
  showComputationMenuState();
}

void TMainForm::showComputationMenuState() {
  const ComputationMenu state = binding_->computationMenu();
  command("CompInput")->setEnabled(state.input_text_enabled);
  command("CompKernel")->setEnabled(state.run_notes_enabled);
  command("CompOutput")->setEnabled(state.output_text_enabled);
}

void TMainForm::graphicsMenuOpening() {
  commitActiveChild();
  showGraphicsState();
}

// The plot is looked up through the member pointer on each click. The command therefore always
// reaches the plot inside whatever Graphs() the core model holds at that moment.
std::function<void()> TMainForm::graphOpener(keldor::gui::TGraphPlot keldor::gui::TResultGraphs::*plot) {
  return [this, plot] { showGraph(binding_->coreModel().Graphs().*plot); };
}

// Null when no window was made for the plot, or when it has closed, since the QPointer clears on
// deletion.
QWidget* TMainForm::graphWindow(const keldor::gui::TGraphPlot& plot) const {
  const auto found = graph_windows_.find(&plot);
  return found != graph_windows_.end() && found->second ? found->second->widget() : nullptr;
}

// Windows are keyed by plot address. operator[] inserts a null entry on first use, which leads to
// a new maximized TPlotForm. Later calls restore a minimized window and activate it.
QWidget* TMainForm::showGraph(keldor::gui::TGraphPlot& plot) {
  QPointer<QMdiSubWindow>& window = graph_windows_[&plot];
  if (!window) {
    auto* form = new TPlotForm(plot, prompt_);
    window = addChild(form);
    window->showMaximized();
  } else if (window->isMinimized()) {
    window->showNormal();
  }
  window->show();
  mdi_->setActiveSubWindow(window);
  return window->widget();
}

// Closed windows leave null entries in the map and are skipped. Every live window is a TPlotForm,
// since showGraph is the only place that adds to the map.
void TMainForm::reloadGraphWindows() {
  for (auto& [plot, window] : graph_windows_) {
    if (window) static_cast<TPlotForm*>(window->widget())->reload();
  }
}

// Sets both items and buttons. refreshToolbar sets the buttons alone.
void TMainForm::showGraphicsState() {
  const GraphicsMenu state = binding_->graphicsMenu();
  for (const GraphCommand& graph : kGraphCommands) {
    command(graph.item)->setEnabled(state.*graph.enabled);
    if (graph.button) command(graph.button)->setEnabled(state.*graph.enabled);
  }
}

// Recomputes every menu's state without opening any menu and without committing the active child.
void TMainForm::showCommandStates() {
  showDataMenuState();
  showOptionsMenuState(binding_->optionsMenu());
  checkUnitsAndPressure(binding_->earthPressureOption());
  showStageMenuState();
  showComputationMenuState();
  showGraphicsState();
}

// Rebuilds the child list on every opening. Items from the last opening carry the childItem
// property and are deleted, which also removes them from the menu.
void TMainForm::windowMenuOpening() {
  commitActiveChild();
  QMenu* window = menu("ArrangeMenu");
  for (QAction* item : window->actions()) {
    if (item->property("childItem").toBool()) delete item;
  }
  const QList<QMdiSubWindow*> children = mdi_->subWindowList();
  command("N1")->setVisible(!children.isEmpty());
  // Lists in subWindowList order and checks the active window.
  for (int i = 0; i < std::min<int>(children.size(), kMostWindowItems); ++i) {
    QMdiSubWindow* child = children[i];
    QAction* item = window->addAction(child->windowTitle());
    item->setProperty("childItem", true);
    item->setCheckable(true);
    item->setChecked(child == mdi_->activeSubWindow());
    // The QPointer makes a click on a window closed since the list was built do nothing.
    connect(item, &QAction::triggered, this, [this, child = QPointer<QMdiSubWindow>(child)] {
      if (child) mdi_->setActiveSubWindow(child);
    });
  }
}

// Runs every opening handler by emitting aboutToShow. Most of the handlers also commit the active
// child.
void TMainForm::refreshMenus() {
  for (const char* name : {"FileMenu", "DataMenu", "OptionsMenu", "StageMenu", "ComputationMenu", "GraphicsMenu",
                           "ArrangeMenu", "HelpMenu"}) {
    emit menu(name)->aboutToShow();
  }
}

// With long-term analysis, the plain data items are hidden and their submenus shown, and
// SpeedButton7 is disabled; without it, the reverse.
void TMainForm::refreshLongTermMenus() {
  const bool long_term = binding_->longTerm();
  command("SoilLayerDataMenuAction")->setVisible(long_term);
  command("DataLoadingAction")->setVisible(long_term);
  command("DataAxLoads")->setVisible(!long_term);
  command("DistributedActiveEarthPressureMenu")->setVisible(!long_term);
  command("SpeedButton7")->setEnabled(!long_term);
}

// Recomputes only the toolbar from the binding's computation, graphics and stage-button states.
void TMainForm::refreshToolbar() {
  command("SpeedButton5")->setEnabled(binding_->computationMenu().output_text_enabled);
  const GraphicsMenu graphs = binding_->graphicsMenu();
  for (const GraphCommand& graph : kGraphCommands) {
    if (graph.button) command(graph.button)->setEnabled(graphs.*graph.enabled);
  }
  const StageButtons stages = binding_->stageButtons();
  stage_buttons_separator_->setVisible(stages.visible);
  for (int i = 0; i < 5; ++i) {
    QAction* button = command(kStageButtons[i]);
    button->setVisible(stages.visible);
    button->setEnabled(stages.enabled[i]);
    button->setChecked(stages.down[i]);
  }
}

// Full refresh: title, status, Stage menu visibility, long-term menus, toolbar and all command
// states.
void TMainForm::refreshWindow() {
  setWindowTitle(binding_->caption());
  status_->setText(binding_->statusText());
  command("StageMenuAction")->setVisible(binding_->stageMenuVisible());
  refreshLongTermMenus();
  refreshToolbar();
  showCommandStates();
}

// Settings are read before opening. Only the first argument is opened, and any others are ignored.
void TMainForm::startUp(const QStringList& arguments) {
  binding_->readSettings();
  if (!arguments.isEmpty()) binding_->openAtStartup(arguments.front());
}

// Null for no window, or for a widget that is not an MdiChild.
MdiChild* TMainForm::mdiChild(QMdiSubWindow* window) {
  return window ? dynamic_cast<MdiChild*>(window->widget()) : nullptr;
}

// WA_DeleteOnClose deletes the sub-window and its widget on close. The QPointer members then
// become null, which is how later shows know to create a new window.
QMdiSubWindow* TMainForm::addChild(QWidget* widget) {
  QMdiSubWindow* window = mdi_->addSubWindow(widget);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowIcon(windowIcon());
  return window;
}

// Guards focus changes. active_ only moves when the outgoing child accepts deactivation; otherwise
// active_ keeps the old window.
void TMainForm::subWindowActivated(QMdiSubWindow* window) {
  if (reactivating_) return;
  QMdiSubWindow* previous = active_;
  if (previous == window) return;
  // The refusing child cannot be reactivated inside this signal, so the reactivation is queued for
  // the event loop.
  if (MdiChild* child = mdiChild(previous); child && !child->deactivated()) {
    // An invalid entry keeps its window in front (once this activation is over).
    QTimer::singleShot(0, this, [this, previous = QPointer<QMdiSubWindow>(previous)] {
      if (!previous) return;
      // The flag makes the activation signal caused by this call return at once instead of
      // re-running the check.
      reactivating_ = true;
      mdi_->setActiveSubWindow(previous);
      reactivating_ = false;
    });
    return;
  }
  active_ = window;
  if (MdiChild* child = mdiChild(window)) child->activated();
}

// Dialogs are stored one slot per kind, indexed by the enum value.
QWidget* TMainForm::dialog(DataDialogKind kind) const {
  // A closed dialog is gone at once, though its window is freed later.
  const QMdiSubWindow* window = dialogs_[static_cast<std::size_t>(kind)];
  return window && window->isVisible() ? window->widget() : nullptr;
}

QWidget* TMainForm::showDialog(DataDialogKind kind) {
  QPointer<QMdiSubWindow>& slot = dialogs_[static_cast<std::size_t>(kind)];
  // An open dialog is only brought forward; the active child is not asked to let go.
  if (dialog(kind)) {
    mdi_->setActiveSubWindow(slot);
    return slot->widget();
  }
  // A new dialog comes in front only when the active child lets go.
  if (!activeChildLetsGo()) return nullptr;
  ProblemBinding& problem = binding_->problem();
  DataDialog* created = nullptr;
  // Each kind gets its own dialog class. Every dialog receives the problem and inform_ for its
  // messages.
  switch (kind) {
    case DataDialogKind::Title: created = new TdlgTitle(problem, inform_); break;
    case DataDialogKind::Properties: created = new TDlgProp(problem, inform_); break;
    case DataDialogKind::Configuration: created = new TdlgCSD(problem, inform_); break;
    case DataDialogKind::Surcharge: created = new TDlgRebar(problem, inform_); break;
    case DataDialogKind::ConcentratedLoads:
      created = new SwitchDialog(problem, inform_, DialogSwitch::ConcentratedLoads, SwitchDialog::ConcentratedLoadsTexts());
      break;
    case DataDialogKind::Springs:
      created = new SwitchDialog(problem, inform_, DialogSwitch::LateralSprings, SwitchDialog::SpringsTexts());
      break;
    case DataDialogKind::Options:
      created = new TDlgOptions(problem, inform_, [this](const QString& proposed) {
        return binding_->chooseProgram(proposed);
      });
      break;
  }
  // The flags keep a title bar, a system menu and a close button, but no minimize or maximize
  // buttons.
  QMdiSubWindow* window = addChild(created);
  window->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint);
  slot = window;
  // Polishing and sizing before show lets the size hint include the style. The window is then
  // fixed at the size it settles on.
  created->ensurePolished();
  created->adjustSize();
  window->show();  // showing activates it
  window->adjustSize();
  window->setFixedSize(window->size());
  return created;
}

void TMainForm::openTableWindow(std::unique_ptr<GridTableModel> model) {
  // A modal table lives on the stack and runs its own event loop, so it is gone when exec returns.
  // Other tables become MDI children.
  if (model->isModal()) {
    ModalTableWindow window(std::move(model), inform_, tableFileServices(), this);
    window.exec();
    return;
  }
  TTableForm* form = CreateTableForm(std::move(model), inform_, tableFileServices());
  QMdiSubWindow* window = addChild(form);
  // The form raises or closes its host sub-window through these signals. Closing deletes the
  // window together with the form.
  connect(form, &TTableForm::raiseRequested, this, [this, window] { mdi_->setActiveSubWindow(window); });
  connect(form, &TTableForm::closeRequested, window, &QWidget::close);
  window->show();
  window->adjustSize();
  // Runs after show and adjustSize, once the window has its real frame.
  form->snapHostToCells(*window);
}

// At most one side view. A second request activates the one already open.
void TMainForm::showSideView() {
  if (side_view_) {
    mdi_->setActiveSubWindow(side_view_);
    return;
  }
  auto* view = new TDlgSideView(binding_->coreModel().Problem());
  side_view_ = addChild(view);
  // Seven by five inches at the screen's logical dpi.
  side_view_->resize(logicalDpiX() * 7, logicalDpiY() * 5);
  side_view_->show();
}

// Gives table windows a file chooser and an editor that both go through the binding.
TableFileServices TMainForm::tableFileServices() {
  return {[this](const QString& proposed) { return binding_->chooseValuesFile(proposed); },
          [this](const QString& file_name) { binding_->editFile(file_name); }};
}

// Closes rather than deletes, so each window takes the WA_DeleteOnClose path.
void TMainForm::closeAllChildren() {
  for (QMdiSubWindow* window : mdi_->subWindowList()) window->close();
}

// Refreshes only the parts named in the change set. A Stages-only change updates the status, Stage
// menu visibility, long-term menus and toolbar, then all command states. Graphs reload last, on
// Results.
void TMainForm::problemChanged(ProblemChanges changes) {
  if (changes.Has(ProblemChange::Title)) setWindowTitle(binding_->caption());
  if (changes.Has(ProblemChange::Stages)) {
    status_->setText(binding_->statusText());
    command("StageMenuAction")->setVisible(binding_->stageMenuVisible());
  }
  if (changes.Has(ProblemChange::Options) || changes.Has(ProblemChange::Stages)) refreshLongTermMenus();
  if (changes.Has(ProblemChange::Stages) || changes.Has(ProblemChange::Toolbar)) refreshToolbar();
  // After a change of units, open dialogs re-read their values through activated().
  if (changes.Has(ProblemChange::Units)) reloadDialogs();
  showCommandStates();
  if (changes.Has(ProblemChange::Results)) reloadGraphWindows();
}

void TMainForm::problemReplaced() {
  refreshWindow();
  reloadDialogs();
}

// Only these four kinds are reloaded, and only when they are open and are MdiChild widgets.
void TMainForm::reloadDialogs() {
  for (DataDialogKind kind : {DataDialogKind::Options, DataDialogKind::Properties, DataDialogKind::Configuration,
                              DataDialogKind::Surcharge}) {
    if (auto* child = dynamic_cast<MdiChild*>(dialog(kind))) child->activated();
  }
}

// The modal path uses a dialog on the stack. The non-modal path keeps one dialog, reused until it
// closes and deletes itself.
void TMainForm::showStagedOptions(bool modal) {
  if (binding_->longTerm()) return;  // the two analyses exclude each other
  if (modal) {
    TDlgStaged dialog([this](int count) { binding_->applyStageCount(count); }, this);
    dialog.load(binding_->stageCount());
    dialog.exec();
    return;
  }
  if (!staged_options_) {
    auto* dialog = new TDlgStaged([this](int count) { binding_->applyStageCount(count); }, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    staged_options_ = dialog;
  }
  // Reloads the stage count on every show, so a dialog that is already open reflects the binding.
  static_cast<TDlgStaged*>(staged_options_.data())->load(binding_->stageCount());
  staged_options_->show();
  staged_options_->raise();
  staged_options_->activateWindow();
}

// Reuses a viewer already showing the same file name; if several match, the last one found wins.
void TMainForm::viewText(const QString& file_name) {
  QMdiSubWindow* window = nullptr;
  for (QMdiSubWindow* child : mdi_->subWindowList()) {
    auto* viewer = qobject_cast<TTextViewer*>(child->widget());
    if (viewer && viewer->fileName() == file_name) window = child;
  }
  if (!window) {
    window = addChild(new TTextViewer);
    // As wide as a report line where the window allows it.
    window->resize(window->sizeHint().boundedTo(mdi_->viewport()->size()));
  }
  // On a failed load the window is closed, whether it is new or reused, and a message is shown.
  if (!static_cast<TTextViewer*>(window->widget())->load(file_name)) {
    window->close();
    prompt_.Information("Cannot read the file " + file_name.toStdString());
    return;
  }
  window->show();
  mdi_->setActiveSubWindow(window);
}

void TMainForm::showAbout() { (new TAboutBox(this))->open(); }

// One help window, reused. An empty anchor scrolls to the top.
void TMainForm::showHelp(const QString& anchor) {
  if (!help_) {
    help_ = addChild(new THelpWindow);
    help_->resize(logicalDpiX() * 7, logicalDpiY() * 4);
  }
  static_cast<THelpWindow*>(help_->widget())->showSection(anchor);
  help_->show();
  mdi_->setActiveSubWindow(help_);
}

void TMainForm::checkForUpdates() {
  prompt_.Information("KELDOR 2013 is updated through the system's package manager; there is no update server.\n"
                      "Installed version: 2013.4.11");
}

// A refusal from confirmSave keeps the program running. Otherwise settings are written and
// children deleted before the close is accepted.
void TMainForm::closeEvent(QCloseEvent* event) {
  commitActiveChild();
  if (!binding_->confirmSave()) {
    event->ignore();
    return;
  }
  binding_->writeSettings();
  // Deleted directly, without their close(), before the form itself goes away.
  for (QMdiSubWindow* window : mdi_->subWindowList()) delete window;
  event->accept();
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

// Only the first URL counts, and only if it is a local file. The current directory moves to that
// file's folder before the binding opens it.
void TMainForm::dropEvent(QDropEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (urls.isEmpty() || !urls.front().isLocalFile()) return;
  const QString file = urls.front().toLocalFile();
  QDir::setCurrent(QFileInfo(file).absolutePath());
  binding_->openDroppedFile(file);
  event->acceptProposedAction();
}

}  // namespace keldor::qt
