/*
 * Adapts a core grid table to Qt's table model, which shows only the table's visible columns and
 * reads and writes cells through them. A private Link is both the table's observer and its
 * attached window. It turns the table's row events into begin/end insert and remove calls, and its
 * cell and header changes into dataChanged and headerDataChanged. table_ becomes null when the
 * table is destroyed or the model detaches. rowCount, columnCount, data, headerData, flags,
 * setData and caption check for that; the other helpers dereference table_ directly and need
 * attached(). Each edit and row command marks the table changed.
 */
#include "grid_table_model.h"

#include <algorithm>

#include "tables/column.h"
#include "tables/enum_column.h"
#include "tables/grid_table.h"
#include "tables/table_column.h"
#include "tables/table_observer.h"
#include "toolkit/table_window.h"
#include "text/validation_error.h"

namespace keldor::qt {

using keldor::gui::TCellRange;
using keldor::gui::TColumn;
using keldor::gui::TGridTable;

// The core's view of the open window and the table's events, turned into
// the item model's begin/end calls and change signals. Row operations come
// in pairs from the table; no event resets the model except a change of the
// column definitions and the table's end.
class GridTableModel::Link : public keldor::gui::TTableWindow, public keldor::gui::TTableObserver {
 public:
  explicit Link(GridTableModel& model) : model_(model) {}

  // Everything a redraw would show arrives as events; only new column
  // definitions make the model start over.
  void Refresh() override {
    // columns_ holds the count the views were last told; an equal count means the redraw needs no
    // reset.
    if (model_.table_ && model_.table_->VisibleColumnCount() != model_.columns_) model_.restart();
  }
  void RefreshCell(int /*column*/, int /*row*/) override {}
  void RenewCaption() override { emit model_.captionChanged(); }
  void ShowHelpPicture() override { emit model_.pictureChanged(); }
  void BringToFront() override { emit model_.raiseRequested(); }
  bool IsModal() const override { return model_.modal_; }
  void CloseWindow() override {
    model_.detach();
    emit model_.closeRequested();
  }

  void RowsAboutToBeInserted(const TGridTable&, int first, int count) override {
    // Qt takes an inclusive last row, so inserting 3 rows at row 5 announces rows 5 to 7.
    model_.beginInsertRows({}, first, first + count - 1);
  }
  void RowsInserted(const TGridTable&, int, int) override { model_.endInsertRows(); }
  void RowsAboutToBeRemoved(const TGridTable&, int first, int count) override {
    model_.beginRemoveRows({}, first, first + count - 1);
  }
  void RowsRemoved(const TGridTable&, int, int) override { model_.endRemoveRows(); }
  void CellsChanged(const TGridTable& table, const TCellRange& cells) override {
    // The visible columns of a run of columns are a run of the model's columns.
    int first = 0;
    // Core column indices count hidden columns too, so the model index is the number of visible
    // columns before the first changed one. For example, columns 0 to 4 with column 1 hidden and a
    // change in 2 to 4 give first 1 and count 3, so model columns 1 to 3.
    for (int i = 0; i < cells.first_column; ++i) first += table.Column(i).Visible() ? 1 : 0;
    int count = 0;
    for (int i = cells.first_column; i <= cells.last_column; ++i) count += table.Column(i).Visible() ? 1 : 0;
    // A change only in hidden columns leaves nothing for the views to redraw.
    if (count == 0) return;
    emit model_.dataChanged(model_.index(cells.first_row, first), model_.index(cells.last_row, first + count - 1));
  }
  void HeadersChanged(const TGridTable&) override {
    emit model_.headerDataChanged(Qt::Horizontal, 0, model_.columnCount() - 1);
  }
  // The table is going: the model shows nothing from now on.
  void TableDestroyed(const TGridTable&) override {
    // The reset comes before the close request, so views read zero rows and columns from then on.
    model_.beginResetModel();
    model_.table_ = nullptr;
    model_.endResetModel();
    emit model_.closeRequested();
  }

 private:
  GridTableModel& model_;
};

GridTableModel::GridTableModel(TGridTable& table, bool modal, QObject* parent)
    : QAbstractTableModel(parent),
      table_(&table),
      modal_(modal),
      columns_(table.VisibleColumnCount()),
      link_(std::make_unique<Link>(*this)) {
  table.AddObserver(*link_);
  table.AttachWindow(*link_);
}

GridTableModel::~GridTableModel() { detach(); }

void GridTableModel::detach() {
  // A second call returns at once because table_ is already null.
  if (!table_) return;
  TGridTable* table = table_;
  // The model is reset before the table is released, so views stop asking for its cells first.
  beginResetModel();
  table_ = nullptr;
  endResetModel();
  table->RemoveObserver(*link_);
  // If a different window is attached to the table, it is left in place.
  if (table->Window() == link_.get()) table->DetachWindow();
}

void GridTableModel::restart() {
  beginResetModel();
  columns_ = table_->VisibleColumnCount();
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
  // In an enum column, cell controls are pick lists; every other column with controls is treated
  // as sub-table buttons.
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
      // Stored items are 1-based. Item 2 of a two-item list shows the second text, while 0 or any
      // number past the list shows an empty cell.
      return item >= 1 && item <= items.size() ? items[item - 1] : QString();
    }
    case CellKind::SubTable: return buttonCaption(index.row(), index.column());
  }
  return {};
}

QVariant GridTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (!table_ || role != Qt::DisplayRole) return {};
  // Row headers number groups, not rows: with RowGroup 3, rows 0 to 2 show 1 and rows 3 to 5 show
  // 2.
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
      // Matching is case-insensitive on trimmed text and turns a match into its 1-based number, so
      // the second item's text becomes "2". Text that matches no item is passed on as typed, for
      // example a number.
      if (items[item].compare(text.trimmed(), Qt::CaseInsensitive) == 0) text = QString::number(item + 1);
    }
  }
  // The table is marked changed before the write, so it stays marked even when SetText refuses the
  // entry.
  table_->SetChanged(true);
  try {
    table_->VisibleColumn(index.column()).SetText(index.row(), text.toStdString());
  } catch (const keldor::gui::EValidationError& error) {
    // Kept until takeError returns and clears it.
    error_ = QString::fromStdString(error.what());
    return false;
  }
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
// These accessors, unlike caption(), dereference table_ unchecked and so need an attached model.
QString GridTableModel::topLeft() const { return QString::fromStdString(table_->TopLeft()); }
QString GridTableModel::comments() const { return QString::fromStdString(table_->Comments()); }
QString GridTableModel::helpPicture() const { return QString::fromStdString(table_->HelpPicture()); }
int GridTableModel::rowGroup() const { return table_->RowGroup(); }
bool GridTableModel::rowButtonsShown() const { return table_->ShowsRowButtons(); }
bool GridTableModel::canAddRows() const { return table_->CanAddRows(); }
bool GridTableModel::canDeleteRows() const { return table_->CanDeleteRows(); }
void GridTableModel::markChanged() { table_->SetChanged(true); }

namespace {
constexpr const char* kRowOutOfRange = "Grid.Row not in valid range";
}

// The table raises the row events; the model only marks it changed.
int GridTableModel::addGroup() {
  // The table had exactly `first` rows before, so `first` is the first row of the new group;
  // AddGroup raises the row events through Link.
  const int first = table_->RowCount();
  table_->AddGroup();
  table_->SetChanged(true);
  return first;
}

int GridTableModel::insertGroup(int row, QString* error) {
  // Any row inside the table is accepted, and the group containing it is the one inserted at or
  // deleted.
  if (row < 0 || row >= table_->RowCount()) {
    *error = kRowOutOfRange;
    return -1;
  }
  table_->InsertGroup(row);
  table_->SetChanged(true);
  // Rounds down to the group's first row: with groups of 3, row 7 gives 6.
  return row / table_->RowGroup() * table_->RowGroup();
}

bool GridTableModel::deleteGroup(int row, QString* error) {
  if (row < 0 || row >= table_->RowCount()) {
    *error = kRowOutOfRange;
    return false;
  }
  table_->DeleteGroup(row);
  table_->SetChanged(true);
  return true;
}

// Whole groups only, so the table may end with more rows than asked (from 6 rows in groups of 3,
// asking for 7 gives 9); the loop stops when no more rows can be added.
void GridTableModel::ensureRows(int rows) {
  while (table_->RowCount() < rows && table_->CanAddRows()) addGroup();
}

}  // namespace keldor::qt
