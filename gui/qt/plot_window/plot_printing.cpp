/*
 * Sets the document name, applies the page setup's paper size and margins, then paints the graph
 * once onto the printer's page area. Each step that can fail returns its own message, and an empty
 * string means the page was finished.
 */
#include "plot_printing.h"

#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "plot_painter.h"

namespace keldor::qt {

using keldor::gui::TPageSide;

QString PrintPlot(QPrinter& printer, const keldor::gui::TGraphPlot& plot, const keldor::gui::TPlotView& view,
                  const keldor::gui::TPageSetup& page) {
  printer.setDocName(QString::fromStdString(plot.Caption));
  printer.setFullPage(false);
  // The paper size is set only when both sides are positive; otherwise the printer keeps its own.
  // 8500 by 11000 becomes 8.5 by 11 inches.
  if (page.PaperWidth > 0 && page.PaperLength > 0) {
    printer.setPageSize(QPageSize(QSizeF(page.PaperWidth / 1000.0, page.PaperLength / 1000.0), QPageSize::Inch));
  }
  QPageLayout layout = printer.pageLayout();
  layout.setUnits(QPageLayout::Inch);
  const QMarginsF least = layout.minimumMargins();
  // Each margin is the larger of the setup's and the printer's least; a 250 left margin is 0.25
  // in, but with a 0.3 in minimum it prints at 0.3 in.
  const auto inches = [&page](TPageSide side, double minimum) { return std::max(page.Margin(side) / 1000.0, minimum); };
  layout.setMargins(QMarginsF(inches(TPageSide::Left, least.left()), inches(TPageSide::Top, least.top()),
                              inches(TPageSide::Right, least.right()), inches(TPageSide::Bottom, least.bottom())));
  if (!printer.setPageLayout(layout)) return "The margins leave no room on the page.";
  QPainter painter;
  if (!painter.begin(&printer)) return "The printer could not be started.";
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // Width, height and resolution are the printer's page area in device pixels, which is inside the
  // margins since full-page mode is off.
  keldor::gui::PaintPlot(painter, plot, view, {printer.width(), printer.height(), printer.resolution(), true});
  return painter.end() ? QString() : "The printer could not finish the page.";
}

}  // namespace keldor::qt
