// The side view of the wall and soil profile (TDlgSideView): a child window
// that draws the problem as entered, shows the depth under the pointer in
// its caption and prints the same picture on a landscape page. It reads
// the current problem at every paint, rebuilds the wall when it becomes
// active and redraws when the problem changes.
#pragma once

#include <QWidget>

#include <functional>
#include <memory>

#include "mdi_child.h"
#include "problem/side_view.h"

class QPainter;
class QPrinter;
class QPushButton;
class QScrollArea;

namespace keldor::gui {
class TCurrentProblem;
}

namespace keldor::qt {

class SideViewCanvas;

class TDlgSideView : public QWidget, public MdiChild {
  Q_OBJECT

 public:
  explicit TDlgSideView(keldor::gui::TCurrentProblem& problem, QWidget* parent = nullptr);
  ~TDlgSideView() override;

  SideViewCanvas& canvas() const { return *canvas_; }
  QPushButton& printButton() const { return *print_; }
  QScrollArea& scrollArea() const { return *scroll_; }
  // The print dialog of Print; false when cancelled. Tests replace it.
  std::function<bool(QPrinter& printer)> choosePrinter;
  // Draws the view on one landscape page of `printer`.
  void print(QPrinter& printer);
  // The printed page of `page` device pixels at `dpi` dots per inch.
  void paintPage(QPainter& painter, const QSize& page, int dpi);

  void activated() override;
  bool deactivated() override { return true; }

 private:
  class Observer;
  void printClicked();

  keldor::gui::TCurrentProblem& problem_;
  std::unique_ptr<Observer> observer_;
  SideViewCanvas* canvas_;
  QScrollArea* scroll_;
  QPushButton* print_;
};

// The drawing surface inside the scroll area.
class SideViewCanvas : public QWidget {
  Q_OBJECT

 public:
  explicit SideViewCanvas(keldor::gui::TCurrentProblem& problem, QWidget* parent = nullptr);
  ~SideViewCanvas() override;
  // Rebuilds the wall and extents from the problem and redraws.
  void rebuild();
  const keldor::gui::TSideView& view() const { return view_; }
  // What is drawn at the canvas's present size.
  keldor::gui::TSideDrawing drawing() const;
  QFont textFont() const;

 signals:
  void depthCaption(const QString& caption);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  class TableWatch;
  keldor::gui::TCurrentProblem& problem_;
  keldor::gui::TSideView view_;
  std::unique_ptr<TableWatch> watch_;  // redraws when the drawn tables change
};

}  // namespace keldor::qt
