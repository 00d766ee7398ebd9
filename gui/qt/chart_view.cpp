/*
 * Paints the model's graph over the whole widget, rebuilding it from the table on each paint
 * event, and asks for a repaint on every changed signal. Sizes follow the logical DPI in inches:
 * at least 2 by 1.5, with 4.5 by 3 preferred.
 */
#include "chart_view.h"

#include <QPainter>

#include "chart_table_model.h"
#include "plot/plot_painter.h"

namespace keldor::qt {

ChartView::ChartView(ChartTableModel& model, QWidget* parent) : QWidget(parent), model_(model) {
  setObjectName("chartView");
  setMinimumSize(logicalDpiX() * 2, logicalDpiY() * 3 / 2);
  // qOverload picks the update() that takes no arguments from among its overloads.
  connect(&model_, &ChartTableModel::changed, this, qOverload<>(&QWidget::update));
}

QSize ChartView::sizeHint() const { return QSize(logicalDpiX() * 9 / 2, logicalDpiY() * 3); }

void ChartView::paintEvent(QPaintEvent*) {
  using namespace keldor::gui;
  const TGraphPlot graph = model_.graph();
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  TPlotPaintOptions options;
  options.width = width();
  options.height = height();
  options.ppi = logicalDpiX();
  options.hard_copy = true;  // the legend, when there is one, inside the chart
  PaintPlot(painter, graph, InitialView(graph), options);
}

}  // namespace keldor::qt
