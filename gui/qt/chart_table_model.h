// What the chart table window needs of its chart table beyond the grid:
// the chart as a graph (rebuilt by the core from the table), a signal on
// every change of the table's rows or cells, and filling the table from a
// values file or clipboard text. With grid_table_model.cpp the only place
// where the table windows meet the core's table types.
#pragma once

#include <QObject>
#include <QString>

#include <memory>

#include "results/graph_plot.h"

namespace keldor::gui {
class TGridTable;
class TGridTableChart;
}

namespace keldor::qt {

class ChartTableModel : public QObject {
  Q_OBJECT

 public:
  // The model of `table` when it is a chart table; nullptr otherwise.
  static std::unique_ptr<ChartTableModel> ForTable(keldor::gui::TGridTable* table);
  explicit ChartTableModel(keldor::gui::TGridTableChart& table, QObject* parent = nullptr);
  ~ChartTableModel() override;

  bool attached() const { return table_ != nullptr; }
  bool showsChart() const;
  bool readsValues() const;
  // Rows to show without scrolling: fewer under a chart.
  int mostRowsShown() const { return showsChart() ? 5 : 10; }
  keldor::gui::TGraphPlot graph() const;

  // Fill the table; the error's text, or an empty text when the values
  // were taken. A faulty text leaves the table as it was.
  QString readFile(const QString& file_name);
  QString paste(const QString& text);

 signals:
  // Rows or cells of the table changed: the chart is out of date.
  void changed();

 private:
  class Observer;
  keldor::gui::TGridTableChart* table_;
  std::unique_ptr<Observer> observer_;
};

}  // namespace keldor::qt
