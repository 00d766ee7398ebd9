// The drawing area of a plot window: paints the graph with the plot
// painter, hosts the movable legend, zooms to a rubber band drawn with the
// left button (single-panel layout) and out with the right button, and
// tells the data coordinates under the mouse.
#pragma once

#include <QPoint>
#include <QWidget>

#include "results/graph_plot.h"
#include "results/plot_layout.h"
#include "results/plot_view.h"

class QRubberBand;

namespace keldor::qt {

class TPlotLegendBox;

class TPlotCanvas : public QWidget {
  Q_OBJECT

 public:
  TPlotCanvas(keldor::gui::TGraphPlot& plot, QWidget* parent);

  // The ranges from the curves, shown in full (opening, reloading, Active Curves).
  void resetView();
  const keldor::gui::TPlotView& view() const { return view_; }
  keldor::gui::TPlotLayout plotLayout() const;
  TPlotLegendBox& legend() const { return *legend_; }
  // Legend rows from the active curves, its size and visibility.
  void refreshLegend();
  // The legend into the plot's bottom-right corner, where it stays on
  // resizing until the user drags it.
  void placeLegend();
  // Shows a hidden curve or hides a shown one (index in panel 1).
  void toggleCurve(int curve);

 signals:
  // " X: x Y: y" at the mouse, for the window caption.
  void readOut(const QString& text);
  void curveToggled();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // The panel under (or nearest to) the point; -1 when nothing is drawn.
  int panelAt(const QPoint& at, const keldor::gui::TPlotLayout& layout) const;
  keldor::gui::TAxisMapping mapping(int panel, const keldor::gui::TPlotLayout& layout) const;
  QPoint clampedInto(const QPoint& at, const keldor::gui::TPixelRect& panel) const;

  keldor::gui::TGraphPlot& plot_;
  keldor::gui::TPlotView view_;
  TPlotLegendBox* legend_;
  QRubberBand* band_;
  QPoint press_;
  bool banding_ = false;
  bool anchored_ = true;  // the legend follows the plot's bottom-right corner
};

}  // namespace keldor::qt
