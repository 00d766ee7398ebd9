/*
 * Implements the drawing area of a plot window. Painting and mouse mapping both use a layout
 * recomputed from the widget's current size on each event, together with a view that holds the
 * shown and full data ranges of every panel. A left press and release in a one-panel layout draw a
 * rubber band and zoom to it. A right press zooms out about the clicked point, and mouse moves
 * report data coordinates. The legend is a child widget that stays anchored to a chosen corner
 * until it is dragged.
 */
#include "plot_canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <algorithm>

#include "plot_legend_box.h"
#include "plot_painter.h"
#include "results/plot_legend.h"
#include "text/general_format.h"

namespace keldor::qt {

using namespace keldor::gui;

TPlotCanvas::TPlotCanvas(TGraphPlot& plot, QWidget* parent)
    : QWidget(parent), plot_(plot), legend_(new TPlotLegendBox(this)), band_(new QRubberBand(QRubberBand::Rectangle, this)) {
  setObjectName("PlotCanvas");
  // Mouse tracking delivers moves with no button held, so the readout follows the mouse at all
  // times.
  setMouseTracking(true);
  // The paint event fills the whole widget, so Qt need not clear it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  connect(legend_, &TPlotLegendBox::curveDoubleClicked, this, &TPlotCanvas::toggleCurve);
  // Once the legend has been dragged, resizing only keeps it inside instead of re-anchoring it.
  connect(legend_, &TPlotLegendBox::dragged, this, [this] { anchored_ = false; });
  resetView();
}

void TPlotCanvas::resetView() {
  view_ = InitialView(plot_);
  update();
}

TPlotLayout TPlotCanvas::plotLayout() const { return PlotLayoutOn(plot_, {width(), height(), logicalDpiX(), false}); }

void TPlotCanvas::refreshLegend() {
  std::vector<TLegendRow> rows = LegendRows(plot_);
  // An empty legend stays hidden even when ShowLegend is set.
  const bool visible = !rows.empty() && plot_.ShowLegend;
  legend_->setRows(std::move(rows), PlotFont(plot_.LegendFont, logicalDpiX()), logicalDpiX());
  legend_->setVisible(visible);
  legend_->keepInside();
}

void TPlotCanvas::placeLegend() {
  anchored_ = true;
  const TPlotLayout layout = plotLayout();
  // Without a drawable layout the legend stays where it is, but anchored_ remains set, so a later
  // resize tries again.
  if (!layout.drawable) return;
  // The corner of the first panel its curves cross least, as on paper;
  // two pixels clear of the frame.
  const TPixelRect& panel = layout.panels.front();
  const TPixelRect inside{panel.left + 2, panel.top + 2, panel.right - 2, panel.bottom - 2};
  const TFloatPoint corner =
      ChooseLegendCorner(inside, legend_->width(), legend_->height(), DrawnCurvePoints(plot_, view_.shown[0], panel));
  legend_->move(static_cast<int>(corner.X), static_cast<int>(corner.Y));
  legend_->keepInside();
}

void TPlotCanvas::toggleCurve(int curve) {
  std::vector<TLine>& curves = plot_.Lines(TLineList::Curves);
  if (curve < 0 || curve >= static_cast<int>(curves.size())) return;
  // The legend is rebuilt because its rows show each curve's state, and curveToggled lets the
  // window refresh its menu.
  curves[static_cast<std::size_t>(curve)].Shown = !curves[static_cast<std::size_t>(curve)].Shown;
  refreshLegend();
  update();
  emit curveToggled();
}

void TPlotCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  PaintPlot(painter, plot_, view_, {width(), height(), logicalDpiX(), false});
}

// Until the user moves it, the legend keeps to its corner of the plot
// (the window reaches its size only after it was opened).
void TPlotCanvas::resizeEvent(QResizeEvent*) {
  if (anchored_) {
    placeLegend();
  } else {
    legend_->keepInside();
  }
}

int TPlotCanvas::panelAt(const QPoint& at, const TPlotLayout& layout) const {
  if (!layout.drawable) return -1;
  int best = -1;
  int best_distance = 0;
  for (int i = 0; i < static_cast<int>(layout.panels.size()); ++i) {
    const TPixelRect& r = layout.panels[static_cast<std::size_t>(i)];
    // Only horizontal distance counts, and a point within a panel's x range scores 0. For example,
    // x=50 with panels spanning 10..40 and 60..90 is 10 from each; the first panel wins because a
    // tie never replaces the best.
    const int distance = at.x() < r.left ? r.left - at.x() : at.x() > r.right ? at.x() - r.right : 0;
    // A panel whose shown range is not usable is skipped, so the result can be -1 even with a
    // drawable layout.
    if (!view_.shown[static_cast<std::size_t>(i)].Usable()) continue;
    if (best < 0 || distance < best_distance) best = i, best_distance = distance;
  }
  return best;
}

TAxisMapping TPlotCanvas::mapping(int panel, const TPlotLayout& layout) const {
  return TAxisMapping(view_.shown[static_cast<std::size_t>(panel)], layout.panels[static_cast<std::size_t>(panel)],
                      plot_.XOnTop);
}

QPoint TPlotCanvas::clampedInto(const QPoint& at, const TPixelRect& panel) const {
  // Clamping keeps band corners and readouts on the panel when the mouse leaves it.
  return {std::clamp(at.x(), panel.left, panel.right), std::clamp(at.y(), panel.top, panel.bottom)};
}

void TPlotCanvas::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  const TPlotLayout layout = plotLayout();
  // A press needs a drawable layout with a usable first panel and must land inside that panel,
  // borders included.
  if (!layout.drawable || !view_.shown[0].Usable()) return;
  const TPixelRect& first = layout.panels.front();
  const bool in_first = at.x() >= first.left && at.x() <= first.right && at.y() >= first.top && at.y() <= first.bottom;
  if (!in_first) return;
  if (event->button() == Qt::RightButton) {
    const TAxisMapping map = mapping(0, layout);
    // Zooms out about the data point under the mouse, passing the full ranges along with the shown
    // ones.
    ZoomOut(view_.shown[0], view_.full[0], map.DataX(at.x()), map.DataY(at.y()));
    update();
  } else if (event->button() == Qt::LeftButton && layout.panels.size() == 1) {
    press_ = at;
    banding_ = true;
    band_->setGeometry(QRect(press_, QSize()));
    band_->show();
  }
}

void TPlotCanvas::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  const TPlotLayout layout = plotLayout();
  const int panel = panelAt(at, layout);
  if (panel < 0) return;
  const QPoint inside = clampedInto(at, layout.panels[static_cast<std::size_t>(panel)]);
  // normalized() lets the band be dragged in any direction from the press point.
  if (banding_) band_->setGeometry(QRect(press_, inside).normalized());
  const TAxisMapping map = mapping(panel, layout);
  emit readOut(QString(" X: %1 Y: %2")
                   .arg(QString::fromStdString(FormatGeneral(map.DataX(inside.x()), 5)),
                        QString::fromStdString(FormatGeneral(map.DataY(inside.y()), 5))));
}

void TPlotCanvas::mouseReleaseEvent(QMouseEvent* event) {
  // Only a left-button release ends banding; other releases are ignored.
  if (!banding_ || event->button() != Qt::LeftButton) return;
  banding_ = false;
  band_->hide();
  const TPlotLayout layout = plotLayout();
  // The layout is rebuilt at release; if it no longer has exactly one panel, the band is dropped
  // without zooming.
  if (!layout.drawable || layout.panels.size() != 1) return;
  const QPoint end = clampedInto(event->position().toPoint(), layout.panels.front());
  // ZoomToBand reports whether the view changed, and only then is a repaint requested.
  if (ZoomToBand(view_.shown[0], view_.full[0], mapping(0, layout), press_.x(), press_.y(), end.x(), end.y())) update();
}

}  // namespace keldor::qt
