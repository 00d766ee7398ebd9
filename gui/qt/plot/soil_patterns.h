// Fill pictures of the soil-layer strip, drawn as vector motifs so that
// they stay sharp on printers and in SVG and PDF files.
#pragma once

#include <QPainter>
#include <QRectF>

namespace keldor::gui {

// Fills `rect` with the picture or hatch of pattern code `code`: 1 clay,
// 2 forward diagonal, 3 cross, 4 diagonal cross, 5 horizontal, 6 vertical,
// 7 sand, 8 silt, 9 strong rock, 10 weak rock, 11 gravel, 12 organic soil;
// any other code leaves it empty. `cell` is the motif size in pixels.
void FillSoilPattern(QPainter& painter, const QRectF& rect, int code, double cell);

}  // namespace keldor::gui
