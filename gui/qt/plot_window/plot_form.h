// A plot window (MDI child): one graph drawn by the plot painter, with the
// Plot menu (legend, soil layer, wall, markers, font size, line width, the
// title, legend and active-curve dialogs, printing, page setup and saving)
// and a caption that reads out the data coordinates under the mouse.
#pragma once

#include <QWidget>

#include "dialog_runner.h"
#include "inform.h"
#include "results/graph_plot.h"
#include "results/page_setup.h"

class QMenu;
class QMenuBar;
class QPrinter;

namespace keldor::gui {
class TPrompt;
}

namespace keldor::qt {

class TPlotCanvas;

class TPlotForm : public QWidget {
  Q_OBJECT

 public:
  TPlotForm(keldor::gui::TGraphPlot& plot, keldor::gui::TPrompt& prompt, QWidget* parent = nullptr);

  keldor::gui::TGraphPlot& plot() const { return plot_; }
  TPlotCanvas& canvas() const { return *canvas_; }
  QMenu& plotMenu() const { return *menu_; }
  const keldor::gui::TPageSetup& pageSetup() const { return page_; }
  void setDialogRunner(DialogRunner runner) { run_ = std::move(runner); }

  // Opens the graph afresh: every curve active (up to the graph's limit),
  // full ranges, legend rows and menu items. After a new run too.
  void reload();
  // The Plot menu's check marks, visibilities and curve items.
  void refreshMenu();

  void editGraphTitle();
  void editLegend();
  void editActiveCurves();
  void printGraph();
  // Prints on a printer set up by the caller; empty on success, else why not.
  QString printTo(QPrinter& printer);
  void pageSetupClick();
  void saveToDisk();

 private:
  void buildMenu();
  QAction* addItem(QMenu* menu, const char* name, const QString& text, std::function<void()> command);
  void addChoices(QMenu* menu, const char* name, const std::vector<std::pair<QString, int>>& choices, int* field,
                  bool place_legend);
  // After a change of what is drawn: legend rows, layout, repaint.
  void relayout(bool place_legend);
  QStringList curveNames() const;

  keldor::gui::TGraphPlot& plot_;
  keldor::gui::TPrompt& prompt_;
  Inform inform_;
  DialogRunner run_ = ExecDialog();
  keldor::gui::TPageSetup page_ = keldor::gui::PlotWindowPageSetup();
  QMenuBar* menu_bar_;
  QMenu* menu_;
  TPlotCanvas* canvas_;
  QAction* curves_separator_ = nullptr;
};

}  // namespace keldor::qt
