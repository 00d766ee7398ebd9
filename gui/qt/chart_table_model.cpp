/*
 * Links one chart table to its Qt window. An Observer registered on the table turns each table
 * notification into the changed signal. When the table is destroyed, the Observer clears the table
 * pointer so that every later call sees no table. graph, showsChart and readsValues read the table
 * live; readFile and paste fill it through the core's importers and return any reader error as
 * text.
 */
#include "chart_table_model.h"

#include "results/table_chart_graph.h"
#include "tables/grid_table_chart.h"
#include "tables/table_observer.h"
#include "tables/table_values_import.h"
#include "text/in_out_error.h"

namespace keldor::qt {

using namespace keldor::gui;

class ChartTableModel::Observer : public TTableObserver {
 public:
  explicit Observer(ChartTableModel& model) : model_(model) {}
  void RowsInserted(const TGridTable&, int, int) override { emit model_.changed(); }
  void RowsRemoved(const TGridTable&, int, int) override { emit model_.changed(); }
  void CellsChanged(const TGridTable&, const TCellRange&) override { emit model_.changed(); }
  void HeadersChanged(const TGridTable&) override { emit model_.changed(); }
  // Clearing table_ keeps the destructor from calling RemoveObserver on a destroyed table and
  // makes attached return false.
  void TableDestroyed(const TGridTable&) override {
    model_.table_ = nullptr;
    emit model_.changed();
  }

 private:
  ChartTableModel& model_;
};

std::unique_ptr<ChartTableModel> ChartTableModel::ForTable(TGridTable* table) {
  auto* chart = dynamic_cast<TGridTableChart*>(table);
  return chart ? std::make_unique<ChartTableModel>(*chart) : nullptr;
}

ChartTableModel::ChartTableModel(TGridTableChart& table, QObject* parent)
    : QObject(parent), table_(&table), observer_(std::make_unique<Observer>(*this)) {
  table.AddObserver(*observer_);
}

ChartTableModel::~ChartTableModel() {
  if (table_) table_->RemoveObserver(*observer_);
}

bool ChartTableModel::showsChart() const { return table_ && table_->GraphicParameters().ShowChart; }

bool ChartTableModel::readsValues() const { return table_ && table_->GetDataFromFile(); }

TGraphPlot ChartTableModel::graph() const { return table_ ? TableChartGraph(*table_) : TGraphPlot(); }

namespace {

template <typename Fill>
QString Reported(TGridTableChart* table, const Fill& fill) {
  if (!table) return {};
  try {
    // The table is marked changed only when more than zero values were taken; only EInOutError is
    // caught, so other exceptions reach the caller.
    if (fill(*table) > 0) table->SetChanged(true);
  } catch (const EInOutError& error) {
    return QString::fromStdString(error.what());
  }
  return {};
}

}  // namespace

QString ChartTableModel::readFile(const QString& file_name) {
  return Reported(table_, [&](TGridTable& table) { return ReadValuesFromFile(table, file_name.toStdString()); });
}

QString ChartTableModel::paste(const QString& text) {
  return Reported(table_, [&](TGridTable& table) { return PasteValuesFromText(table, text.toStdString()); });
}

}  // namespace keldor::qt
