/*
 * Extends the table window for tables that have a chart model: a live chart above the grid when
 * the model shows one, and for tables that read values from text a file name row with Browse,
 * View/Edit and Read buttons plus a clipboard button. File and clipboard reads commit any open
 * cell edit first and report error texts through inform_. CreateTableForm picks this window or the
 * plain one from the table behind the model.
 */
#include "table_chart_form.h"

#include <QBoxLayout>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "chart_table_model.h"
#include "chart_view.h"
#include "grid_table_model.h"
#include "grid_view.h"
#include "tables/table_values_import.h"

namespace keldor::qt {

TTableChartForm::TTableChartForm(std::unique_ptr<GridTableModel> model, std::unique_ptr<ChartTableModel> chart,
                                 Inform inform, TableFileServices files, QWidget* parent)
    : TTableForm(std::move(model), inform, parent, chart->mostRowsShown()), chart_(std::move(chart)),
      inform_(std::move(inform)), files_(std::move(files)) {
  // The static_cast relies on TTableForm installing a vertical box layout, which its constructor
  // does.
  auto* column = static_cast<QVBoxLayout*>(layout());
  if (chart_->showsChart()) {
    view_ = new ChartView(*chart_, this);
    view_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Index 0 places the chart above the grid.
    column->insertWidget(0, view_);
  }
  // Below the row buttons: grid, buttons and then the values rows.
  if (chart_->readsValues()) column->insertLayout(column->indexOf(&grid()) + 2, valuesRows());
}

TTableChartForm::~TTableChartForm() = default;

QLayout* TTableChartForm::valuesRows() {
  // Spacing of one twentieth of an inch at the screen's logical DPI.
  const int margin = logicalDpiX() / 20;
  file_name_ = new QLineEdit(this);
  file_name_->setObjectName("fileName");
  browse_ = new QPushButton(tr("Browse"), this);
  edit_file_ = new QPushButton(tr("View/Edit File"), this);
  read_file_ = new QPushButton(tr("Read values from File"), this);
  paste_ = new QPushButton(tr("Paste values from  Clipboard (text)"), this);

  auto* file_row = new QHBoxLayout;
  file_row->addWidget(new QLabel(tr("File Name:"), this));
  file_row->addWidget(file_name_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(margin);
  buttons->addWidget(browse_);
  buttons->addWidget(edit_file_);
  buttons->addStretch();
  buttons->addWidget(read_file_);
  auto* paste_row = new QHBoxLayout;
  paste_row->addStretch();
  paste_row->addWidget(paste_);
  auto* rows = new QVBoxLayout;
  rows->setSpacing(margin);
  rows->addLayout(file_row);
  rows->addLayout(buttons);
  rows->addLayout(paste_row);

  // Every edit of the name rechecks the file, keeping View/Edit and Read in step with it.
  connect(file_name_, &QLineEdit::textChanged, this, &TTableChartForm::fileNameEdited);
  connect(browse_, &QPushButton::clicked, this, &TTableChartForm::browse);
  connect(edit_file_, &QPushButton::clicked, this, [this] {
    // An empty edit_file service leaves the button without effect.
    if (files_.edit_file) files_.edit_file(file_name_->text());
  });
  connect(read_file_, &QPushButton::clicked, this, &TTableChartForm::readFile);
  connect(paste_, &QPushButton::clicked, this, &TTableChartForm::paste);
  // Sets the first button states; an empty name leaves View/Edit and Read disabled.
  fileNameEdited();
  return rows;
}

void TTableChartForm::fileNameEdited() {
  // Only an existing regular file enables the buttons; a directory or a missing path disables
  // them.
  const bool exists = QFileInfo(file_name_->text()).isFile();
  edit_file_->setEnabled(exists);
  read_file_->setEnabled(exists);
}

void TTableChartForm::browse() {
  if (!files_.choose_file) return;
  const QString chosen = files_.choose_file(file_name_->text());
  // A cancelled dialog leaves the name as it was.
  if (!chosen.isEmpty()) file_name_->setText(chosen);
}

void TTableChartForm::reportedly(const QString& error) {
  // Empty error text means success; any other text is shown through inform_.
  if (!error.isEmpty()) inform_(error);
}

void TTableChartForm::readFile() {
  // A cell edit still open in the grid reaches the table before the values are read; if the grid
  // refuses it, nothing is read.
  if (!commit()) return;
  reportedly(chart_->readFile(file_name_->text()));
}

void TTableChartForm::paste() {
  if (!commit()) return;
  const QString text = QGuiApplication::clipboard()->text();
  // An empty clipboard is reported with the shared message and nothing is pasted.
  if (text.isEmpty()) {
    inform_(QString::fromUtf8(keldor::gui::kNoClipboardText));
    return;
  }
  reportedly(chart_->paste(text));
}

TTableForm* CreateTableForm(std::unique_ptr<GridTableModel> model, Inform inform, const TableFileServices& files,
                            QWidget* parent) {
  // ForTable gives null for a table without a chart, which gets the plain window.
  if (auto chart = ChartTableModel::ForTable(model->table())) {
    return new TTableChartForm(std::move(model), std::move(chart), std::move(inform), files, parent);
  }
  return new TTableForm(std::move(model), std::move(inform), parent);
}

}  // namespace keldor::qt
