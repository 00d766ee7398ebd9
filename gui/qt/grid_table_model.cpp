#include "grid_table_model.h"

#include <algorithm>

#include "column.h"
#include "enum_column.h"
#include "grid_table.h"
#include "table_column.h"
#include "table_window.h"
#include "validation_error.h"

namespace keldor::qt {

using keldor::gui::TColumn;
using keldor::gui::TGridTable;

// The core's view of the open window: it forwards the table's requests to
// the model, which turns them into model resets and signals.
class GridTableModel::Link : public keldor::gui::TTableWindow {
 public:
  explicit Link(GridTableModel& model) : model_(model) {}
  void Refresh() override { model_.tableRefreshed(); }
  void RefreshCell(int column, int row) override {
    const TGridTable* table = model_.table_;
    if (!table || !table->Column(column).Visible()) return;
    int visible = 0;
    for (int i = 0; i < column; ++i) visible += table->Column(i).Visible() ? 1 : 0;
    const QModelIndex cell = model_.index(row, visible);
    emit model_.dataChanged(cell, cell);
  }
  void RenewCaption() override { emit model_.captionChanged(); }
  void ShowHelpPicture() override { emit model_.pictureChanged(); }
  void BringToFront() override { emit model_.raiseRequested(); }
  bool IsModal() const override { return model_.modal_; }
  void CloseWindow() override {
    model_.detach();
    emit model_.closeRequested();
  }

 private:
  GridTableModel& model_;
};

GridTableModel::GridTableModel(TGridTable& table, bool modal, QObject* parent)
    : QAbstractTableModel(parent), table_(&table), modal_(modal), link_(new Link(*this)) {
  table.AttachWindow(*link_);
}

GridTableModel::~GridTableModel() {
  detach();
  delete link_;
}

void GridTableModel::detach() {
  if (!table_) return;
  TGridTable* table = table_;
  beginResetModel();
  table_ = nullptr;
  endResetModel();
  if (table->Window() == link_) table->DetachWindow();
}

void GridTableModel::tableRefreshed() {
  if (in_row_operation_) return;
  beginResetModel();
  endResetModel();
}

int GridTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() || !table_ ? 0 : table_->RowCount();
}

int GridTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() || !table_ ? 0 : table_->VisibleColumnCount();
}

CellKind GridTableModel::cellKind(int column) const {
  const TColumn& c = table_->VisibleColumn(column);
  if (!c.UsesCellControls()) return CellKind::Text;
  return dynamic_cast<const keldor::gui::TEnumColumn*>(&c) ? CellKind::Choice : CellKind::SubTable;
}

QVariant GridTableModel::data(const QModelIndex& index, int role) const {
  if (!table_ || !index.isValid()) return {};
  if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
  const TColumn& column = table_->VisibleColumn(index.column());
  switch (cellKind(index.column())) {
    case CellKind::Text: return QString::fromStdString(column.AsText(index.row()));
    case CellKind::Choice: {
      const QStringList items = choices(index.column());
      const int item = column.AsInteger(index.row());
      return item >= 1 && item <= items.size() ? items[item - 1] : QString();
    }
    case CellKind::SubTable: return buttonCaption(index.row(), index.column());
  }
  return {};
}

QVariant GridTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (!table_ || role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section / table_->RowGroup() + 1;
  QStringList lines = headerLines(section);
  while (lines.size() < headerLineCount()) lines << QString();
  return lines.join('\n');
}

Qt::ItemFlags GridTableModel::flags(const QModelIndex& index) const {
  if (!table_ || !index.isValid()) return Qt::NoItemFlags;
  if (cellKind(index.column()) != CellKind::Text) return Qt::ItemIsEnabled;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

bool GridTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!table_ || !index.isValid() || role != Qt::EditRole) return false;
  // Leaving a cell as it was is no change to save.
  if (value.toString() == data(index, Qt::DisplayRole).toString()) return true;
  // A pick list takes an item's text (as copied from the grid) or its number.
  QString text = value.toString();
  if (cellKind(index.column()) == CellKind::Choice) {
    const QStringList items = choices(index.column());
    for (qsizetype item = 0; item < items.size(); ++item) {
      if (items[item].compare(text.trimmed(), Qt::CaseInsensitive) == 0) text = QString::number(item + 1);
    }
  }
  table_->SetChanged(true);
  try {
    table_->VisibleColumn(index.column()).SetText(index.row(), text.toStdString());
  } catch (const keldor::gui::EValidationError& error) {
    error_ = QString::fromStdString(error.what());
    return false;
  }
  // Linked columns may have changed other cells of the row.
  emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
  return true;
}

QString GridTableModel::takeError() { return std::exchange(error_, QString()); }

int GridTableModel::headerLineCount() const {
  int lines = 0;
  for (int i = 0; i < columnCount(); ++i) lines = std::max(lines, table_->VisibleColumn(i).CaptionLineCount());
  return lines;
}

QStringList GridTableModel::headerLines(int column) const {
  const TColumn& c = table_->VisibleColumn(column);
  QStringList lines;
  for (int i = 0; i < c.CaptionLineCount(); ++i) lines << QString::fromStdString(c.CaptionLine(i));
  return lines;
}

int GridTableModel::preferredWidth(int column, const std::function<int(const QString&)>& text_width,
                                   int pixels_per_inch) const {
  const auto width = [&](const std::string& text) { return text_width(QString::fromStdString(text)); };
  return table_->VisibleColumn(column).PreferredWidth(width, pixels_per_inch);
}

QStringList GridTableModel::choices(int column) const {
  QStringList items;
  if (const auto* pick = dynamic_cast<const keldor::gui::TEnumColumn*>(&table_->VisibleColumn(column))) {
    for (const std::string& item : pick->Items()) items << QString::fromStdString(item);
  }
  return items;
}

int GridTableModel::choice(int row, int column) const { return table_->VisibleColumn(column).AsInteger(row); }

void GridTableModel::setChoice(int row, int column, int item) {
  table_->SetChanged(true);
  table_->VisibleColumn(column).SetInteger(row, item);
  emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

QString GridTableModel::buttonCaption(int row, int column) const {
  const auto* sub_tables = dynamic_cast<const keldor::gui::TTableColumn*>(&table_->VisibleColumn(column));
  return sub_tables ? QString::fromStdString(sub_tables->ButtonCaption(row)) : QString();
}

void GridTableModel::clickButton(int row, int column) {
  if (auto* sub_tables = dynamic_cast<keldor::gui::TTableColumn*>(&table_->VisibleColumn(column))) {
    sub_tables->ClickButton(row);
  }
}

QString GridTableModel::caption() const { return table_ ? QString::fromStdString(table_->WindowCaption()) : QString(); }
QString GridTableModel::topLeft() const { return QString::fromStdString(table_->TopLeft()); }
QString GridTableModel::comments() const { return QString::fromStdString(table_->Comments()); }
QString GridTableModel::helpPicture() const { return QString::fromStdString(table_->HelpPicture()); }
int GridTableModel::rowGroup() const { return table_->RowGroup(); }
bool GridTableModel::rowButtonsShown() const { return table_->ShowsRowButtons(); }
bool GridTableModel::canAddRows() const { return table_->CanAddRows(); }
bool GridTableModel::canDeleteRows() const { return table_->CanDeleteRows(); }
void GridTableModel::markChanged() { table_->SetChanged(true); }

void GridTableModel::rowOperation(const std::function<void()>& operation) {
  in_row_operation_ = true;
  try {
    operation();
  } catch (...) {
    in_row_operation_ = false;
    throw;
  }
  in_row_operation_ = false;
  table_->SetChanged(true);
}

int GridTableModel::addGroup() {
  const int first = table_->RowCount();
  beginInsertRows({}, first, first + table_->RowGroup() - 1);
  rowOperation([this] { table_->AddGroup(); });
  endInsertRows();
  return first;
}

namespace {
constexpr const char* kRowOutOfRange = "Grid.Row not in valid range";
}

int GridTableModel::insertGroup(int row, QString* error) {
  if (row < 0 || row >= table_->RowCount()) {
    *error = kRowOutOfRange;
    return -1;
  }
  const int first = row / table_->RowGroup() * table_->RowGroup();
  beginInsertRows({}, first, first + table_->RowGroup() - 1);
  rowOperation([&] { table_->InsertGroup(row); });
  endInsertRows();
  return first;
}

bool GridTableModel::deleteGroup(int row, QString* error) {
  if (row < 0 || row >= table_->RowCount()) {
    *error = kRowOutOfRange;
    return false;
  }
  const int first = row / table_->RowGroup() * table_->RowGroup();
  const int last = std::min(first + table_->RowGroup(), table_->RowCount()) - 1;
  beginRemoveRows({}, first, last);
  rowOperation([&] { table_->DeleteGroup(row); });
  endRemoveRows();
  return true;
}

void GridTableModel::ensureRows(int rows) {
  while (table_->RowCount() < rows && table_->CanAddRows()) addGroup();
}

}  // namespace keldor::qt
