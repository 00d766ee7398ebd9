/*
 * Draws the legend as a white box with a black border, one text row per legend row in its curve's
 * colour. setRows sets the font first and then sizes the box from the widest row, so rowHeight and
 * the paint both use that font. A left-button press records the grab point; later moves with the
 * button held shift the box, clamp it into the parent through keepInside and emit dragged. A
 * double-click turns the mouse height into a row index and emits that row's curve.
 */
#include "plot_legend_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "plot_painter.h"

namespace keldor::qt {

TPlotLegendBox::TPlotLegendBox(QWidget* parent) : QWidget(parent) {
  setObjectName("Legend");
  setAutoFillBackground(false);
  setCursor(Qt::SizeAllCursor);
}

// Follows the widget font, which setRows replaces before measuring, so width, height and painting
// agree.
int TPlotLegendBox::rowHeight() const { return fontMetrics().height(); }

void TPlotLegendBox::setRows(std::vector<keldor::gui::TLegendRow> rows, const QFont& font, int ppi) {
  rows_ = std::move(rows);
  setFont(font);
  int widest = 0;
  for (const keldor::gui::TLegendRow& row : rows_) {
    widest = std::max(widest, fontMetrics().horizontalAdvance(QString::fromStdString(row.text + " *")));
  }
  resize(widest + ppi / 4, static_cast<int>(rows_.size()) * rowHeight() + 3);
  update();
}

void TPlotLegendBox::keepInside() {
  if (!parentWidget()) return;
  const QSize room = parentWidget()->size() - size();
  // The upper bound is held at 0 or more because std::clamp needs low <= high; a box larger than
  // its parent is pinned at 0,0.
  move(std::clamp(x(), 0, std::max(0, room.width())), std::clamp(y(), 0, std::max(0, room.height())));
}

void TPlotLegendBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.setPen(Qt::black);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  const int h = rowHeight();
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    painter.setPen(keldor::gui::PlotColour(rows_[i].ordinal));
    // Rows start 1 pixel down and 4 in, matching the +3 of height in setRows and the row
    // arithmetic of the double-click.
    const QRect line(4, 1 + static_cast<int>(i) * h, width() - 6, h);
    painter.drawText(line, Qt::AlignVCenter | Qt::AlignLeft,
                     QString::fromStdString(keldor::gui::WindowLegendText(rows_[i])));
  }
}

void TPlotLegendBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) grab_ = event->position().toPoint();
}

void TPlotLegendBox::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) return;
  // Subtracting the grab point keeps the spot first pressed under the cursor.
  move(mapToParent(event->position().toPoint() - grab_));
  keepInside();
  emit dragged();
}

void TPlotLegendBox::mouseDoubleClickEvent(QMouseEvent* event) {
  // With rows 15 pixels high, y = 31 gives (31 - 1) / 15 = 2, the third row; max(1, ...) guards a
  // zero height, and a click in the border below the last row matches no row.
  const int row = (event->position().toPoint().y() - 1) / std::max(1, rowHeight());
  if (row >= 0 && row < static_cast<int>(rows_.size())) emit curveDoubleClicked(rows_[static_cast<std::size_t>(row)].curve);
}

}  // namespace keldor::qt
