/*
 * Implements the plot window: a menu bar over the canvas, with the plot object shared between the
 * two. Menu commands change plot fields and then call relayout. relayout rebuilds the legend,
 * places it afresh when asked, refreshes the menu and repaints. refreshMenu syncs every check mark
 * and visibility with the plot fields and rebuilds the per-curve items after the separator. It
 * runs each time the menu opens and whenever a curve is toggled.
 */
#include "plot_form.h"

#include <QActionGroup>
#include <QBoxLayout>
#include <QMenuBar>

#include "plot_canvas.h"
#include "results/plot_legend.h"
#include "toolkit/prompt.h"

namespace keldor::qt {

using namespace keldor::gui;

TPlotForm::TPlotForm(TGraphPlot& plot, TPrompt& prompt, QWidget* parent)
    : QWidget(parent), plot_(plot), prompt_(prompt),
      inform_([&prompt](const QString& text) { prompt.Information(text.toStdString()); }),
      menu_bar_(new QMenuBar(this)), menu_(menu_bar_->addMenu("&Plot")), canvas_(new TPlotCanvas(plot, this)) {
  setObjectName("PlotForm");
  setFont(QFont("Times New Roman"));
  menu_->setObjectName("PlotMenu");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setMenuBar(menu_bar_);
  layout->addWidget(canvas_, 1);
  const QString caption = QString::fromStdString(plot_.Caption);
  // The caption is read anew on each readout, so a changed title shows with the coordinates
  // appended.
  connect(canvas_, &TPlotCanvas::readOut, this, [this](const QString& text) {
    setWindowTitle(QString::fromStdString(plot_.Caption) + text);
  });
  connect(canvas_, &TPlotCanvas::curveToggled, this, &TPlotForm::refreshMenu);
  buildMenu();
  setWindowTitle(caption);
  const int ppi = logicalDpiX();
  // The initial size is 7 by 5 inches at the logical resolution, for example 672 by 480 pixels at
  // 96 dpi.
  resize(7 * ppi, 5 * ppi);
  // reload must follow buildMenu because relayout calls refreshMenu, which looks up menu actions
  // by object name.
  reload();
}

void TPlotForm::reload() {
  ActivateCurves(plot_);
  canvas_->resetView();
  // Passing true anchors the legend afresh to its corner.
  relayout(true);
  setWindowTitle(QString::fromStdString(plot_.Caption));
}

void TPlotForm::relayout(bool place_legend) {
  canvas_->refreshLegend();
  if (place_legend) canvas_->placeLegend();
  refreshMenu();
  canvas_->update();
}

QAction* TPlotForm::addItem(QMenu* menu, const char* name, const QString& text, std::function<void()> command) {
  QAction* action = menu->addAction(text);
  action->setObjectName(name);
  // The form is the connection context, so commands stop firing once it is destroyed.
  connect(action, &QAction::triggered, this, std::move(command));
  return action;
}

void TPlotForm::addChoices(QMenu* menu, const char* name, const std::vector<std::pair<QString, int>>& choices,
                           int* field, bool place_legend) {
  auto* group = new QActionGroup(menu);
  for (const auto& [text, value] : choices) {
    // Each choice is named after its menu plus its value, for example "Markers5", and its data
    // holds the value that refreshMenu compares against the plot field.
    QAction* item = addItem(menu, (name + QString::number(value)).toLatin1().constData(), text,
                            [this, field, value, place_legend] {
                              *field = value;
                              // Every caller passes a pointer into plot_, so the field lives as
                              // long as the plot.
                              relayout(place_legend);
                            });
    item->setCheckable(true);
    item->setData(value);
    // The action group makes the choices exclusive, so checking one unchecks the others.
    group->addAction(item);
  }
}

void TPlotForm::buildMenu() {
  connect(menu_, &QMenu::aboutToShow, this, &TPlotForm::refreshMenu);
  addItem(menu_, "ShowLegend", "Show &Legend", [this] {
    plot_.ShowLegend = !plot_.ShowLegend;
    // Showing or hiding the legend leaves its position alone, while the layer and wall toggles
    // below place it again.
    relayout(false);
  })->setCheckable(true);
  addItem(menu_, "ShowSoilLayer", "Show &Soil Layer", [this] {
    plot_.ShowLayers = !plot_.ShowLayers;
    relayout(true);
  })->setCheckable(true);
  addItem(menu_, "ShowWallGeometry", "Show &Wall Geometry", [this] {
    plot_.ShowWall = !plot_.ShowWall;
    relayout(true);
  })->setCheckable(true);
  QMenu* markers = menu_->addMenu("Show &Markers");
  markers->setObjectName("MarkersMenu");
  addChoices(markers, "Markers",
             {{"&Never", 0}, {"Every &Increment", 1}, {"Every &2 Increments", 2}, {"Every &3 Incrments", 3},
              {"Every &5 Increments", 5}, {"Every &10 Incements", 10}},
             &plot_.Markers, false);
  QMenu* font = menu_->addMenu("&Font Size");
  font->setObjectName("FontSizeMenu");
  addChoices(font, "FontSize",
             {{"&Default", 10}, {"1.5 * Default", 15}, {"2 * Default", 20}, {"2.5 * Default", 25}, {"3 * Default", 30},
              {"4 * Default", 40}},
             &plot_.SizeFont, true);
  QMenu* width = menu_->addMenu("&Line Width");
  width->setObjectName("LineWidthMenu");
  addChoices(width, "LineWidth", {{"&Default", 1}, {"2 * Default", 2}, {"4 * Default", 4}, {"6 * Default", 6},
                                  {"10 * Default", 10}},
             &plot_.WidthLine, false);
  addItem(menu_, "GraphTitle", "&Graph Title", [this] { editGraphTitle(); });
  addItem(menu_, "EditLegend", "&Edit Legend", [this] { editLegend(); });
  addItem(menu_, "ActiveCurves", "&Active Curves", [this] { editActiveCurves(); });
  addItem(menu_, "Print", "&Print...", [this] { printGraph(); });
  addItem(menu_, "PageSetup", "P&age Setup", [this] { pageSetupClick(); });
  addItem(menu_, "SaveToDisk", "&Save To Disk...", [this] { saveToDisk(); });
  // The separator marks where refreshMenu starts its per-curve items; everything after it is
  // rebuilt each time.
  curves_separator_ = menu_->addSeparator();
}

void TPlotForm::refreshMenu() {
  // buildMenu must have run first, since every lookup expects its named action to exist.
  const auto item = [this](const char* name) { return findChild<QAction*>(name); };
  item("ShowLegend")->setChecked(plot_.ShowLegend);
  item("ShowSoilLayer")->setVisible(!plot_.Lines(TLineList::LayerLines).empty());
  item("ShowSoilLayer")->setChecked(plot_.ShowLayers);
  item("ShowWallGeometry")->setVisible(plot_.WallLineCount > 0);
  // The wall item can be toggled only while soil layers are shown.
  item("ShowWallGeometry")->setEnabled(plot_.ShowLayers);
  item("ShowWallGeometry")->setChecked(plot_.ShowWall);
  const std::pair<const char*, int> choices[] = {
      {"MarkersMenu", plot_.Markers}, {"FontSizeMenu", plot_.SizeFont}, {"LineWidthMenu", plot_.WidthLine}};
  for (const auto& [menu, value] : choices) {
    // A choice is checked only when its value equals the plot field, so a field value not in the
    // list leaves every choice unchecked.
    for (QAction* choice : findChild<QMenu*>(menu)->actions()) choice->setChecked(choice->data().toInt() == value);
  }
  findChild<QMenu*>("FontSizeMenu")->menuAction()->setVisible(plot_.ShowFontWidth);
  findChild<QMenu*>("LineWidthMenu")->menuAction()->setVisible(plot_.ShowFontWidth);
  // One item per active curve, after the separator.
  const QList<QAction*> actions = menu_->actions();
  // Iterates over a copy of the action list taken before any removal, so the indices stay valid
  // while actions are taken out.
  for (qsizetype i = actions.indexOf(curves_separator_) + 1; i < actions.size(); ++i) {
    menu_->removeAction(actions[i]);
    actions[i]->setParent(nullptr);
    actions[i]->deleteLater();  // it may be the item being triggered
  }
  for (const TLegendRow& row : LegendRows(plot_)) {
    QAction* curve = menu_->addAction(QString::fromStdString(row.text));
    curve->setObjectName(QString("Curve%1").arg(row.curve));
    curve->setCheckable(true);
    curve->setChecked(row.shown);
    // The curve number is captured by value, and toggling through the canvas emits curveToggled,
    // which rebuilds these items.
    connect(curve, &QAction::triggered, canvas_, [this, index = row.curve] { canvas_->toggleCurve(index); });
  }
}

QStringList TPlotForm::curveNames() const {
  QStringList names;
  // One name for each entry of the curve list, in the same order, whether or not it is active.
  for (int i = 0; i < static_cast<int>(plot_.Lines(TLineList::Curves).size()); ++i) {
    names << QString::fromStdString(plot_.LegendText(i));
  }
  return names;
}

}  // namespace keldor::qt
