/*
 * Hosts a table form in a dialog, fitted edge to edge. Every way of closing goes through the
 * form's close, which can refuse: the window button, Escape (reject) and the form's own
 * closeRequested. When the form refuses, the dialog stays open.
 */
#include "modal_table_window.h"

#include <QBoxLayout>
#include <QCloseEvent>

#include "grid_table_model.h"
#include "table_form.h"

namespace keldor::qt {

ModalTableWindow::ModalTableWindow(std::unique_ptr<GridTableModel> model, Inform inform,
                                   const TableFileServices& files, QWidget* parent)
    : QDialog(parent), form_(CreateTableForm(std::move(model), std::move(inform), files, this)) {
  setWindowTitle(form_->windowTitle());
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(form_);
  connect(form_, &TTableForm::closeRequested, this, &QDialog::accept);
  // The dialog resizes itself whenever the form's layout changes size.
  connect(form_, &TTableForm::layoutChanged, this, [this] { adjustSize(); });
}

void ModalTableWindow::closeEvent(QCloseEvent* event) {
  // If the form refuses, the event is ignored so the dialog stays.
  if (!form_->close()) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

void ModalTableWindow::reject() {
  if (form_->close()) QDialog::reject();
}

}  // namespace keldor::qt
