// Draws the side view's drawing list (made by the core) with a painter:
// on the window and, scaled, on a printed page.
#pragma once

#include <QFont>
#include <QPainter>

#include "problem/side_view.h"

namespace keldor::qt {

// `font` for the texts; pen widths and pattern cells are in the drawing's
// pixels, which the painter's transformation may scale.
void PaintSideView(QPainter& painter, const keldor::gui::TSideDrawing& drawing, const QFont& font);

}  // namespace keldor::qt
