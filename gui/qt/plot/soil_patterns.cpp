/*
 * Fills a rectangle with one of twelve vector motifs chosen by a pattern code, clipped to the
 * rectangle. The helpers generate the motifs: staggered grids of cell centres, straight or slanted
 * line families, and brick courses. FillSoilPattern picks one by code, draws with the caller's pen
 * and restores the painter afterwards.
 */
#include "soil_patterns.h"

#include <QPainterPath>
#include <cmath>

namespace keldor::gui {

namespace {

// Calls draw(x, y, row) at the centre of every motif cell covering the
// rectangle, rows `cell` apart and every other row shifted by half a cell.
template <typename Draw>
void EachCell(const QRectF& rect, double cell, double row_height, Draw draw) {
  int row = 0;
  // The loops run one row past the bottom and one cell past each side, so motifs cut off by the
  // clip still cover the edges.
  for (double y = rect.top() + row_height / 2; y < rect.bottom() + row_height; y += row_height, ++row) {
    // Odd rows are shifted by half the cell width.
    const double shift = (row % 2) * cell / 2;
    for (double x = rect.left() - cell + shift; x < rect.right() + cell; x += cell) draw(x, y, row);
  }
}

void Lines(QPainter& painter, const QRectF& rect, double spacing, double dx_per_dy, bool vertical = false) {
  if (vertical) {
    for (double x = rect.left() + spacing / 2; x < rect.right(); x += spacing) {
      painter.drawLine(QPointF(x, rect.top()), QPointF(x, rect.bottom()));
    }
    return;
  }
  if (dx_per_dy == 0) {
    for (double y = rect.top() + spacing / 2; y < rect.bottom(); y += spacing) {
      painter.drawLine(QPointF(rect.left(), y), QPointF(rect.right(), y));
    }
    return;
  }
  // Slanted lines through the whole rectangle, `spacing` apart along X.
  const double run = rect.height() * std::fabs(dx_per_dy);
  for (double x = rect.left() - run; x < rect.right() + run; x += spacing) {
    // Each line goes from x at the bottom to x + height × slope at the top, so a positive slope
    // leans right going up.
    painter.drawLine(QPointF(x, rect.bottom()), QPointF(x + rect.height() * dx_per_dy, rect.top()));
  }
}

void Dash(QPainter& painter, double x, double y, double half) {
  painter.drawLine(QPointF(x - half, y), QPointF(x + half, y));
}

void Dot(QPainter& painter, double x, double y, double radius) {
  painter.drawEllipse(QPointF(x, y), radius, radius);
}

void Bricks(QPainter& painter, const QRectF& rect, double cell, bool broken) {
  const double row = cell / 2;
  int index = 0;
  for (double y = rect.top(); y < rect.bottom(); y += row, ++index) {
    // Mortar lines come every half cell, skipping the top edge.
    if (y > rect.top()) painter.drawLine(QPointF(rect.left(), y), QPointF(rect.right(), y));
    const double shift = (index % 2) * cell / 2;
    // Alternate courses shift their joints by half a cell.
    for (double x = rect.left() + shift; x < rect.right(); x += cell) {
      // Weak rock: joints lean, as in weathered, fractured rock.
      const double lean = broken ? row / 2 : 0;
      painter.drawLine(QPointF(x - lean, y), QPointF(x + lean, y + row));
    }
  }
}

}  // namespace

void FillSoilPattern(QPainter& painter, const QRectF& rect, int code, double cell) {
  // An empty rectangle or a zero cell returns here; with a zero cell, the loops' steps would be
  // zero and never end.
  if (rect.isEmpty() || cell <= 0) return;
  painter.save();
  painter.setClipRect(rect, Qt::IntersectClip);
  // The dot radius is at least 0.6 px, so dots stay visible with small cells.
  const double dot = std::max(0.6, cell / 14);
  switch (code) {
    case 1:  // clay: staggered short dashes
      EachCell(rect, cell, cell / 2, [&](double x, double y, int) { Dash(painter, x, y, cell * 0.3); });
      break;
    case 2:
      Lines(painter, rect, cell / 2, 1);
      break;
    case 3:
      Lines(painter, rect, cell / 2, 0);
      Lines(painter, rect, cell / 2, 0, true);
      break;
    case 4:
      Lines(painter, rect, cell / 2, 1);
      Lines(painter, rect, cell / 2, -1);
      break;
    case 5:
      Lines(painter, rect, cell / 2, 0);
      break;
    case 6:
      Lines(painter, rect, cell / 2, 0, true);
      break;
    case 7:  // sand: staggered dots
      // The brush takes the pen colour so that the dots come out filled.
      painter.setBrush(painter.pen().color());
      EachCell(rect, cell / 2, cell / 3, [&](double x, double y, int) { Dot(painter, x, y, dot); });
      break;
    case 8:  // silt: rows of dots between rows of dashes
      painter.setBrush(painter.pen().color());
      EachCell(rect, cell, cell / 3, [&](double x, double y, int row) {
        if (row % 2) {
          Dash(painter, x, y, cell * 0.25);
        } else {
          Dot(painter, x - cell / 4, y, dot);
          Dot(painter, x + cell / 4, y, dot);
        }
      });
      break;
    case 9:
      Bricks(painter, rect, cell, false);
      break;
    case 10:
      Bricks(painter, rect, cell, true);
      break;
    case 11:  // gravel: small open rings
      EachCell(rect, cell / 1.5, cell / 3, [&](double x, double y, int) { Dot(painter, x, y, cell / 9); });
      break;
    case 12:  // organic soil: tufts
      EachCell(rect, cell, cell / 2, [&](double x, double y, int) {
        const double s = cell / 6;
        painter.drawLine(QPointF(x, y + s), QPointF(x, y - s));
        painter.drawLine(QPointF(x, y + s), QPointF(x - s, y - s / 2));
        painter.drawLine(QPointF(x, y + s), QPointF(x + s, y - s / 2));
      });
      break;
    default:
      break;
  }
  // The restore undoes the clip and any brush set for dots.
  painter.restore();
}

}  // namespace keldor::gui
