/*
 * Paints a side-view drawing list in fixed layers: the clipped soil-pattern fills, the solid wall,
 * the lines, the white-filled circles and last the texts on white boxes, so each later layer
 * covers the earlier ones. The painter's state is saved on entry and restored on exit, so the
 * caller's pen, brush, font and clip come back unchanged.
 */
#include "side_view_painter.h"

#include <QFontMetrics>

#include "plot/soil_patterns.h"

namespace keldor::qt {

using namespace keldor::gui;

namespace {

QPoint At(const TViewPoint& point) { return QPoint(point.x, point.y); }

QRectF Rect(const TViewRect& r) { return QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom)); }

}  // namespace

void PaintSideView(QPainter& painter, const TSideDrawing& drawing, const QFont& font) {
  painter.save();
  // The pattern cell size follows the text, 1.2 times the font's line height.
  const double cell = QFontMetrics(font).height() * 1.2;
  for (const TSideFill& fill : drawing.fills) {
    const QRectF rect = Rect(fill.rect);
    painter.save();
    // Intersecting keeps any clip the caller set, such as the printed frame, while limiting the
    // pattern to this fill; the inner save and restore drop this clip before the next fill.
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setPen(QPen(QColor(150, 150, 150), 1));
    painter.setBrush(Qt::NoBrush);
    FillSoilPattern(painter, rect, fill.pattern, cell);
    painter.restore();
  }
  if (drawing.wall) {
    painter.fillRect(Rect(*drawing.wall), Qt::black);
  }
  for (const TSideLine& line : drawing.lines) {
    QPen pen(Qt::black, line.width);
    // Flat caps end each line exactly at its end points instead of extending it by half the pen
    // width.
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(At(line.from), At(line.to));
  }
  painter.setPen(QPen(Qt::black, 2));
  painter.setBrush(Qt::white);
  for (const TViewRect& circle : drawing.circles) painter.drawEllipse(Rect(circle));
  // Texts on white so that the fill patterns do not hide them.
  painter.setFont(font);
  const QFontMetrics metrics(font);
  for (const TSideText& text : drawing.texts) {
    const QString content = QString::fromStdString(text.text);
    // Two pixels of padding on each side; a centred text at x 100 with an advance of 36 gets a box
    // 40 wide starting at x 80.
    const int width = metrics.horizontalAdvance(content) + 4;
    const int left = text.centred ? text.at.x - width / 2 : text.at.x;
    const QRect box(left, text.at.y, width, metrics.height());
    painter.fillRect(box, Qt::white);
    painter.setPen(Qt::black);
    painter.drawText(box, Qt::AlignCenter, content);
  }
  painter.restore();
}

}  // namespace keldor::qt
