// The plot window's legend: an owner-drawn list of the active curves, each
// row in its curve's colour with " *" after a shown curve. The user drags
// it about (it stays inside its parent) and double-clicks a row to show or
// hide that curve.
#pragma once

#include <QWidget>

#include <vector>

#include "results/plot_legend.h"

namespace keldor::qt {

class TPlotLegendBox : public QWidget {
  Q_OBJECT

 public:
  explicit TPlotLegendBox(QWidget* parent);

  // New rows; the box takes the size of its rows: the widest row text
  // followed by " *" plus a quarter inch, rows x row height + 3.
  void setRows(std::vector<keldor::gui::TLegendRow> rows, const QFont& font, int ppi);
  const std::vector<keldor::gui::TLegendRow>& rows() const { return rows_; }
  int rowHeight() const;
  // Moves the box back inside its parent.
  void keepInside();

 signals:
  // The row of curve `curve` (index in panel 1) was double-clicked.
  void curveDoubleClicked(int curve);
  // The user moved the box.
  void dragged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  std::vector<keldor::gui::TLegendRow> rows_;
  QPoint grab_;  // where in the box the mouse took hold of it
};

}  // namespace keldor::qt
