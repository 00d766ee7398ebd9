// The chart above a chart table's grid: the table's graph drawn by the
// plot painter, redrawn whenever the table changes.
#pragma once

#include <QWidget>

namespace keldor::qt {

class ChartTableModel;

class ChartView : public QWidget {
  Q_OBJECT

 public:
  explicit ChartView(ChartTableModel& model, QWidget* parent = nullptr);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ChartTableModel& model_;
};

}  // namespace keldor::qt
