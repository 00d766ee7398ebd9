// The program's main window: an MDI frame with the menus, the toolbar and
// the status bar. Menu items and buttons are enabled and checked from the
// problem whenever it changes, and again each time their menu opens (and
// before a menu item's command runs), after the active child has stored
// its entries.
#pragma once

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <map>
#include <memory>

#include "inform.h"
#include "main_window_binding.h"
#include "table_chart_form.h"

class QActionGroup;
class QDialog;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

namespace keldor::gui {
class TGraphPlot;
struct TResultGraphs;
class TPrompt;
class TSettingsStore;
}

namespace keldor::qt {

class GridTableModel;
class MdiChild;

enum class DataDialogKind { Title, Properties, Configuration, Surcharge, ConcentratedLoads, Springs, Options };

class TMainForm : public QMainWindow {
  Q_OBJECT

 public:
  TMainForm(keldor::gui::TPrompt& prompt, keldor::gui::TSettingsStore& settings, QWidget* parent = nullptr);
  ~TMainForm() override;

  // Reads the settings and opens the file named by the first argument, if any.
  void startUp(const QStringList& arguments);
  MainWindowBinding& binding() const { return *binding_; }
  QMdiArea& mdiArea() const { return *mdi_; }
  QMenu* menu(const char* object_name) const;
  QAction* command(const char* object_name) const;
  QToolBar& toolBar() const { return *tool_bar_; }
  QString statusText() const;

  void commitActiveChild();
  // Stores the active child; false when it keeps an invalid entry in front.
  bool activeChildLetsGo();
  QWidget* showDialog(DataDialogKind kind);
  QWidget* dialog(DataDialogKind kind) const;
  // The plot window of a graph: opened on first use, brought to the front
  // (restored when minimized) later.
  QWidget* showGraph(keldor::gui::TGraphPlot& plot);
  QWidget* graphWindow(const keldor::gui::TGraphPlot& plot) const;
  // Runs the opening handler of every menu, as opening them does.
  void refreshMenus();
  // Everything the window shows of the problem: caption, status, staged and
  // long-term menus, toolbar. After start and when the problem is replaced.
  void refreshWindow();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void buildFileMenu();
  void buildDataMenu();
  void buildOptionsMenu();
  void buildStageMenu();
  void buildComputationMenu();
  void buildGraphicsMenu();
  void buildWindowMenu();
  void buildHelpMenu();
  void buildToolBar();

  QMenu* addMenu(const char* object_name, const QString& title, std::function<void()> opening);
  // An item whose command runs the menu's opening handler first.
  QAction* addItem(QMenu* menu, const char* object_name, const QString& text, std::function<void()> command,
                   const QKeySequence& shortcut = {});
  QAction* addToolButton(const char* object_name, const QString& icon, const QString& hint,
                         std::function<void()> command);

  void fileMenuOpening();
  void dataMenuOpening();
  void optionsMenuOpening();
  void stageMenuOpening();
  void computationMenuOpening();
  void graphicsMenuOpening();
  void windowMenuOpening();
  // The enabled and checked states of the menu items and buttons, from the
  // problem: when a menu opens and whenever the problem changes, so that a
  // command reached without opening its menu finds them right.
  void showCommandStates();
  void showDataMenuState();
  void showOptionsMenuState(const OptionsMenu& state);
  void checkUnitsAndPressure(int earth_pressure_option);
  void showStageMenuState();
  void showComputationMenuState();
  void showGraphicsState();
  void refreshLongTermMenus();
  void refreshToolbar();
  // Opens (or brings up) the plot window of one of the result graphs.
  std::function<void()> graphOpener(keldor::gui::TGraphPlot keldor::gui::TResultGraphs::*plot);
  // Open plot windows show the graphs a run or an opened file reloaded.
  void reloadGraphWindows();
  // The parts of the problem a command changed.
  void problemChanged(ProblemChanges changes);
  void problemReplaced();
  // Open dialogs read the problem again.
  void reloadDialogs();

  void openTableWindow(std::unique_ptr<GridTableModel> model);
  // Computation, View Wall Geometry and the View Soil Profile button.
  void showSideView();
  // Browse and View/Edit File of the chart table windows.
  TableFileServices tableFileServices();
  void closeAllChildren();
  void subWindowActivated(QMdiSubWindow* window);
  static MdiChild* mdiChild(QMdiSubWindow* window);
  QMdiSubWindow* addChild(QWidget* widget);
  // The Staged Construction Options dialog: modal from the menu, not modal from the toolbar.
  void showStagedOptions(bool modal);
  // The report, notes or input text in the built-in viewer (one window per file).
  void viewText(const QString& file_name);
  void showAbout();
  void showHelp(const QString& anchor);
  void checkForUpdates();

  keldor::gui::TPrompt& prompt_;
  Inform inform_;
  std::unique_ptr<MainWindowBinding> binding_;
  QMdiArea* mdi_;
  QToolBar* tool_bar_ = nullptr;
  QLabel* status_ = nullptr;
  std::array<QAction*, 10> recent_items_{};
  QAction* recent_separator_ = nullptr;
  QActionGroup* stage_buttons_ = nullptr;
  QAction* stage_buttons_separator_ = nullptr;
  std::array<QPointer<QMdiSubWindow>, 7> dialogs_;
  std::map<const keldor::gui::TGraphPlot*, QPointer<QMdiSubWindow>> graph_windows_;
  QPointer<QMdiSubWindow> active_;
  QPointer<QMdiSubWindow> help_;
  QPointer<QMdiSubWindow> side_view_;
  QPointer<QDialog> staged_options_;
  bool reactivating_ = false;
};

}  // namespace keldor::qt
