/*
 * Hosts the side view in a scrolling child window and prints it. SideViewCanvas keeps a TSideView
 * sized to the widget and asks the core for a fresh drawing list on every paint; the problem
 * observer and the table watch call rebuild or update when the data changes, and mouse moves
 * become depth captions shown as the window title. Printing copies the canvas's view, resizes it
 * to a frame on the page and paints it scaled from 96 dpi to the printer's resolution.
 */
#include "side_view_window.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>

#include "commands/current_problem.h"
#include "tables/grid_table.h"
#include "tables/main_window_tables.h"
#include "tables/table_observer.h"
#include "side_view_painter.h"

namespace keldor::qt {

using namespace keldor::gui;

namespace {

// Screen pixels per inch the drawing list is made for when printing.
constexpr double kDrawingDpi = 96;

// The options carry the text line height in pixels and whether the drawing is meant for paper.
TSideDrawingOptions OptionsFor(const QFont& font, bool printed) {
  return {QFontMetrics(font).height(), printed};
}

// The tables the view draws from; the main window's tables live as long as
// the program, across New and Open.
constexpr const char* kDrawnTables[] = {"PileSect", "NewSoil", "Soillayer", "PYCurves2", "SoilStrength"};

}  // namespace

// Reactivates the canvas's view after any change to the problem and after the problem is replaced.
class TDlgSideView::Observer : public TProblemObserver {
 public:
  explicit Observer(SideViewCanvas& canvas) : canvas_(canvas) {}
  void ProblemChanged(TProblemChanges) override { canvas_.rebuild(); }
  void ProblemReplaced() override { canvas_.rebuild(); }

 private:
  SideViewCanvas& canvas_;
};

class SideViewCanvas::TableWatch : public TTableObserver {
 public:
  // Runs from the canvas's watch_ initialiser; canvas_.problem_ is already bound because problem_
  // is declared before watch_. It registers on each drawn table and the destructor unregisters
  // from the same list.
  explicit TableWatch(SideViewCanvas& canvas) : canvas_(canvas) {
    for (const char* name : kDrawnTables) canvas_.problem_->Tables().Table(name).AddObserver(*this);
  }
  ~TableWatch() override {
    for (const char* name : kDrawnTables) canvas_.problem_->Tables().Table(name).RemoveObserver(*this);
  }
  // Adding or removing rows can change the wall and extents, so the view is reactivated; a cell
  // edit only needs a repaint, because every paint builds the drawing from the current tables.
  void RowsInserted(const TGridTable&, int, int) override { canvas_.rebuild(); }
  void RowsRemoved(const TGridTable&, int, int) override { canvas_.rebuild(); }
  void CellsChanged(const TGridTable&, const TCellRange&) override { canvas_.update(); }

 private:
  SideViewCanvas& canvas_;
};

SideViewCanvas::SideViewCanvas(TCurrentProblem& problem, QWidget* parent)
    : QWidget(parent), problem_(problem), watch_(std::make_unique<TableWatch>(*this)) {
  setObjectName("sideViewCanvas");
  // Tracking delivers moves with no button pressed, so the depth caption follows the pointer.
  setMouseTracking(true);
  // Least size of 4 by 3 inches at the screen's logical DPI; below it the scroll area shows its
  // bars.
  setMinimumSize(logicalDpiX() * 4, logicalDpiY() * 3);
  setAutoFillBackground(false);
  rebuild();
}

SideViewCanvas::~SideViewCanvas() = default;

QFont SideViewCanvas::textFont() const {
  QFont font = this->font();
  font.setPointSize(9);
  return font;
}

void SideViewCanvas::rebuild() {
  // Activate reads the wall and extents from the problem; the Resize after it fits them to the
  // widget's present size.
  view_.Activate(*problem_);
  view_.Resize(width(), height());
  update();
}

TSideDrawing SideViewCanvas::drawing() const { return DrawSideView(*problem_, view_, OptionsFor(textFont(), false)); }

void SideViewCanvas::resizeEvent(QResizeEvent* event) {
  // Keeps the view in step with the widget so the next paint fills it.
  view_.Resize(width(), height());
  QWidget::resizeEvent(event);
}

void SideViewCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Auto-fill is off, so the base colour is painted here before the drawing.
  painter.fillRect(rect(), palette().color(QPalette::Base));
  painter.setRenderHint(QPainter::Antialiasing);
  PaintSideView(painter, drawing(), textFont());
}

void SideViewCanvas::mouseMoveEvent(QMouseEvent* event) {
  const std::string caption = view_.DepthCaption(event->position().x(), event->position().y());
  // Positions without a caption leave the window title as it was.
  if (!caption.empty()) emit depthCaption(QString::fromStdString(caption));
  QWidget::mouseMoveEvent(event);
}

TDlgSideView::TDlgSideView(TCurrentProblem& problem, QWidget* parent) : QWidget(parent), problem_(problem) {
  setObjectName("sideView");
  setWindowTitle(tr("Side View"));
  canvas_ = new SideViewCanvas(problem, this);
  scroll_ = new QScrollArea(this);
  scroll_->setWidget(canvas_);
  scroll_->setWidgetResizable(true);  // the picture fills the window; bars appear below its least size
  print_ = new QPushButton(tr("Print"), this);
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(tr("Wall Profile"), this));
  top->addStretch();
  top->addWidget(print_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(scroll_, 1);
  // Created after the canvas because the observer holds a reference to it; the destructor
  // unregisters it.
  observer_ = std::make_unique<Observer>(*canvas_);
  problem_.AddObserver(*observer_);
  // The canvas's depth captions become this window's title.
  connect(canvas_, &SideViewCanvas::depthCaption, this, &QWidget::setWindowTitle);
  connect(print_, &QPushButton::clicked, this, &TDlgSideView::printClicked);
  // By default the modal print dialog decides, true only when it is accepted.
  choosePrinter = [this](QPrinter& printer) { return QPrintDialog(&printer, this).exec() == QDialog::Accepted; };
}

// Unregistered first so the problem never calls an observer whose canvas is being destroyed.
TDlgSideView::~TDlgSideView() { problem_.RemoveObserver(*observer_); }

void TDlgSideView::activated() { canvas_->rebuild(); }

void TDlgSideView::printClicked() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setDocName("Soil-Pile Profile");
  // An empty choosePrinter or a cancelled dialog prints nothing.
  if (choosePrinter && choosePrinter(printer)) print(printer);
}

void TDlgSideView::print(QPrinter& printer) {
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setDocName("Soil-Pile Profile");
  QPainter painter;
  // If the painter cannot start on the printer, nothing is drawn.
  if (!painter.begin(&printer)) return;
  // The page size is the printable area in device pixels at the printer's resolution.
  paintPage(painter, printer.pageLayout().paintRectPixels(printer.resolution()).size(), printer.resolution());
  painter.end();
}

void TDlgSideView::paintPage(QPainter& painter, const QSize& page, int dpi) {
  // The picture fills a frame from 10 % to 90 % of the page, drawn at
  // screen resolution and scaled to the device's, black on white.
  const QRectF frame(page.width() * 0.1, page.height() * 0.1, page.width() * 0.8, page.height() * 0.8);
  // A page of 10000 by 7500 device pixels at 1200 dpi gives a frame of 8000 by 6000 at (1000,
  // 750), a scale of 12.5 and a drawing of 640 by 480 pixels.
  const double scale = dpi / kDrawingDpi;
  const int width = static_cast<int>(frame.width() / scale);
  const int height = static_cast<int>(frame.height() / scale);
  // A copy, so resizing it for the page leaves the on-screen view as it is.
  TSideView view = canvas_->view();
  view.Resize(width, height);
  QFont font = canvas_->textFont();
  // Points converted to pixels at 96 dpi: the 9-point text font becomes 12 pixels, which the
  // painter then scales with the rest.
  font.setPixelSize(static_cast<int>(font.pointSizeF() * kDrawingDpi / 72));
  const TSideDrawing drawing = DrawSideView(*problem_, view, OptionsFor(font, true));
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(frame.topLeft());
  painter.scale(scale, scale);
  // The clip is in drawing pixels, after the scale, and keeps the picture inside the frame.
  painter.setClipRect(QRect(0, 0, width, height));
  PaintSideView(painter, drawing, font);
  // Clipping is turned off before the border so the clip cannot cut the rectangle drawn around the
  // frame.
  painter.setClipping(false);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRect(0, 0, width, height));
  painter.restore();
}

}  // namespace keldor::qt
