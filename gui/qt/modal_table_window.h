// A table editing window shown modally (a sub-table of a modal table): it
// closes only when its open cell is accepted.
#pragma once

#include <QDialog>

#include <memory>

#include "inform.h"
#include "table_chart_form.h"

namespace keldor::qt {

class GridTableModel;
class TTableForm;

class ModalTableWindow : public QDialog {
  Q_OBJECT

 public:
  ModalTableWindow(std::unique_ptr<GridTableModel> model, Inform inform, const TableFileServices& files = {},
                   QWidget* parent = nullptr);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  TTableForm* form_;
};

}  // namespace keldor::qt
