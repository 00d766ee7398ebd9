/*
 * A grid table owns its columns, keeps the row count they share, and passes changes on to its
 * registered observers and to at most one attached window. Each table joins its family's table
 * registry when built and leaves it when destroyed. Rows change only through InsertRowsAt and
 * RemoveRowsAt: these run every column in order and send notices just before and after the work.
 * Column definitions are read and written through the family's column-type registry. Sub-tables
 * are built by cloning a template table's definition under a parent, up to a fixed nesting depth.
 */
#include "tables/grid_table.h"

#include <algorithm>

#include "tables/table_error.h"
#include "tables/table_family.h"
#include "tables/table_observer.h"
#include "text/stream_error.h"
#include "text/value_stream.h"
#include "toolkit/table_window.h"

namespace keldor::gui {

namespace {
// Templates that contain themselves would nest without end.
constexpr int kMaxSubTableDepth = 16;
}  // namespace

TGridTable::TGridTable(TTableFamily& family) : TGridTable(family, nullptr) {}

TGridTable::TGridTable(TTableFamily& family, TGridTable* parent) : family_(family), parent_(parent) {
  family_.tables.Add(*this);
}

TTableRegistry& TGridTable::Registry() const { return family_.tables; }
TColumnTypeRegistry& TGridTable::ColumnTypes() const { return family_.column_types; }
int TGridTable::Identifier() const { return family_.tables.IdentifierOf(*this); }

TGridTable::~TGridTable() {
  // The window is closed before anything is freed. Observers hear TableDestroyed only after the
  // table has left the registry.
  if (window_) window_->CloseWindow();
  window_ = nullptr;
  // Rows go first so that sub-tables are freed while their columns exist.
  for (auto& column : columns_) {
    // Rows are deleted last to first in each column.
    for (int row = column->RowCount() - 1; row >= 0; --row) column->DeleteRow(row);
  }
  columns_.clear();
  family_.tables.Remove(*this);
  Notify([&](TTableObserver& o) { o.TableDestroyed(*this); });
}

void TGridTable::AddObserver(TTableObserver& observer) { observers_.push_back(&observer); }

void TGridTable::RemoveObserver(TTableObserver& observer) { std::erase(observers_, &observer); }

void TGridTable::NotifyAllCellsChanged() {
  // Nothing is sent for a table without rows or without columns.
  if (row_count_ == 0 || columns_.empty()) return;
  const TCellRange all{0, row_count_ - 1, 0, ColumnCount() - 1};
  Notify([&](TTableObserver& o) { o.CellsChanged(*this, all); });
}

// Columns whose new or removed rows change their neighbours' values (layer
// tops linked to bottoms) make the whole table count as changed.
void TGridTable::InsertRowsAt(int at, int count) {
  if (count <= 0) return;
  Notify([&](TTableObserver& o) { o.RowsAboutToBeInserted(*this, at, count); });
  row_count_ += count;
  // Columns are extended in table order, and TFloatColumn's layer linking relies on that order.
  for (auto& column : columns_) column->InsertRows(at, count);
  Notify([&](TTableObserver& o) { o.RowsInserted(*this, at, count); });
  // One all-cells notice covers the values that linked columns changed in other rows.
  if (std::any_of(columns_.begin(), columns_.end(), [](const auto& c) { return c->LinksRows(); })) {
    NotifyAllCellsChanged();
  }
}

void TGridTable::RemoveRowsAt(int first, int count) {
  if (count <= 0) return;
  Notify([&](TTableObserver& o) { o.RowsAboutToBeRemoved(*this, first, count); });
  for (auto& column : columns_) {
    // Rows go last first, so the earlier indices stay valid: first 2 with count 3 deletes rows 4,
    // 3 and 2.
    for (int row = first + count - 1; row >= first; --row) column->DeleteRow(row);
  }
  row_count_ -= count;
  Notify([&](TTableObserver& o) { o.RowsRemoved(*this, first, count); });
  if (std::any_of(columns_.begin(), columns_.end(), [](const auto& c) { return c->LinksRows(); })) {
    NotifyAllCellsChanged();
  }
}

void TGridTable::SetIdentifier(int identifier) { family_.tables.SetIdentifier(*this, identifier); }

void TGridTable::SetMinRows(int rows) {
  if (rows <= 0) {
    // While loading, a non-positive minimum becomes 1 instead of raising.
    if (!loading_) throw ETableError("Value must be greater than 0");
    rows = 1;
  }
  min_rows_ = rows;
}

void TGridTable::SetHelpPicture(std::string picture) {
  if (picture == help_picture_) return;
  help_picture_ = std::move(picture);
  if (window_) window_->ShowHelpPicture();
}

void TGridTable::FireRefresh() {
  if (window_) window_->Refresh();
}

void TGridTable::SetRowCount(int rows) {
  // A negative count clamps to 0; an unchanged count reaches RemoveRowsAt with 0, which does
  // nothing.
  rows = std::max(rows, 0);
  if (rows > row_count_) {
    InsertRowsAt(row_count_, rows - row_count_);
  } else {
    RemoveRowsAt(rows, row_count_ - rows);
  }
}

void TGridTable::CheckRowIndex(int row) const {
  if (row < 0 || row >= row_count_) throw ETableError("Index out of bounds");
}

void TGridTable::AddGroup() {
  InsertRowsAt(row_count_, row_group_);
  FireRefresh();
}

void TGridTable::InsertGroup(int row) {
  CheckRowIndex(row);
  // A whole group is inserted before the group that holds the row: with groups of 3, row 4 inserts
  // rows 3 to 5.
  InsertRowsAt(row / row_group_ * row_group_, row_group_);
  FireRefresh();
}

void TGridTable::DeleteGroup(int row) {
  CheckRowIndex(row);
  const int first = row / row_group_ * row_group_;
  // The last group may be short: with 7 rows in groups of 3, row 6 removes only row 6.
  RemoveRowsAt(first, std::min(row_group_, row_count_ - first));
  FireRefresh();
}

TColumn& TGridTable::Column(int index) const {
  if (index < 0 || index >= ColumnCount()) throw ETableError("Index out of bounds");
  return *columns_[static_cast<std::size_t>(index)];
}

int TGridTable::IndexOfColumn(const TColumn& column) const {
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    if (columns_[i].get() == &column) return static_cast<int>(i);
  }
  return -1;
}

int TGridTable::VisibleColumnCount() const {
  return static_cast<int>(std::count_if(columns_.begin(), columns_.end(), [](const auto& c) { return c->Visible(); }));
}

TColumn& TGridTable::VisibleColumn(int index) const {
  for (const auto& column : columns_) {
    // index-- runs only for visible columns, so with columns visible, hidden, visible, index 1 is
    // column 2.
    if (column->Visible() && index-- == 0) return *column;
  }
  throw ETableError("Index out of bounds");
}

TData& TGridTable::Cell(int col, int row) const { return Column(col).Cell(row); }

void TGridTable::AddColumn(std::unique_ptr<TColumn> column) {
  // The column is attached first, so it sees its table while it fills. It then catches up to the
  // current row count; if that raises, it is removed again and freed.
  column->AttachTo(*this);
  columns_.push_back(std::move(column));
  try {
    columns_.back()->InsertRows(0, row_count_);
  } catch (...) {
    columns_.pop_back();
    throw;
  }
}

void TGridTable::SetUnits(int units) {
  if (units == units_) return;
  // quiet_cells_ keeps the conversion's per-cell notices from observers, and one all-cells notice
  // follows instead. units_ changes only after the columns, so they convert from the old system.
  ++quiet_cells_;
  for (auto& column : columns_) column->SetUnits(units);
  --quiet_cells_;
  units_ = units;
  FireRefresh();
  NotifyAllCellsChanged();
  Notify([&](TTableObserver& o) { o.HeadersChanged(*this); });
}

bool TGridTable::Changed() const {
  // Sub-table columns report changes in their own tables.
  return changed_ || std::any_of(columns_.begin(), columns_.end(), [](const auto& c) { return c->SubTablesChanged(); });
}

void TGridTable::SetChanged(bool changed) {
  // Setting the flag leaves the columns alone; clearing it resets the columns too.
  if (changed) {
    changed_ = true;
    return;
  }
  changed_ = false;
  for (auto& column : columns_) column->ResetChanged();
}

void TGridTable::SetRowNumber(int number) {
  row_number_ = number;
  if (window_) window_->RenewCaption();
}

std::string TGridTable::WindowCaption() const {
  std::vector<int> numbers;
  // Collects the non-zero row numbers from this table up through its parents, then writes them
  // outermost first: caption "Layer", parent row 2 and own row 3 give "Layer  2 3".
  for (const TGridTable* level = this; level; level = level->parent_) {
    if (level->row_number_ != 0) numbers.push_back(level->row_number_);
  }
  std::string caption = caption_ + " ";
  for (auto number = numbers.rbegin(); number != numbers.rend(); ++number) caption += " " + std::to_string(*number);
  return caption;
}

void TGridTable::ReadCol(TValueReader& reader) {
  int count = 0;
  try {
    count = reader.ReadInteger();
  } catch (const EStreamError&) {
    throw EStreamError("Error reading column count");
  }
  for (int index = 0; index < count; ++index) {
    try {
      const int code = reader.ReadInteger();
      // Each column record is its kind code followed by the kind's own definition, as WriteCol
      // writes them.
      const TColumnReader read_column = family_.column_types.ReaderOf(code);
      if (!read_column) throw EStreamError("Error Column Class not defined");
      AddColumn(read_column(*this, reader));  // a half-built column is freed on failure
    } catch (const std::exception& e) {
      // Every failure, an unknown code included, is raised again with the column's index.
      throw EStreamError("Error occured when creating column " + std::to_string(index) + ": " + e.what());
    }
    // This runs after each column, so sub-table columns get a template list sized by the first
    // column's items.
    ResizeTemplateLists();
  }
  FireRefresh();
}

void TGridTable::WriteCol(TValueWriter& writer) const {
  writer.WriteInteger(ColumnCount());
  for (const auto& column : columns_) {
    writer.NewLine();
    // An unregistered kind is written as code -1.
    writer.WriteInteger(family_.column_types.CodeOf(*column));
    column->WriteDefinition(writer);
  }
}

void TGridTable::ResizeTemplateLists() {
  // Uses the first column's item count when it is a pick list, otherwise 1; a table with no
  // columns also gives 1.
  const std::size_t count = columns_.empty() ? 1 : columns_.front()->PickListSize().value_or(1);
  for (auto& column : columns_) column->ResizeTemplates(count);
}

void TGridTable::ColumnItemsChanged(TColumn& column) {
  if (IndexOfColumn(column) == 0) ResizeTemplateLists();
}

void TGridTable::ColumnValueChanged(TColumn& column, int row) {
  const int index = IndexOfColumn(column);
  int renewed = -1;
  // A new value in a first pick-list column lets the first column that renews its row object do
  // so; only that one column is renewed and reported.
  if (index == 0 && column.PickListSize()) {
    for (int other = 0; other < ColumnCount() && renewed < 0; ++other) {
      if (columns_[static_cast<std::size_t>(other)]->RenewRowObject(row)) renewed = other;
    }
  }
  // The window repaints the cell even during a quiet conversion; only the observers are held back.
  if (window_) window_->RefreshCell(index, row);
  if (quiet_cells_ > 0 || observers_.empty()) return;
  Notify([&](TTableObserver& o) { o.CellsChanged(*this, TCellRange{row, row, index, index}); });
  if (renewed >= 0) Notify([&](TTableObserver& o) { o.CellsChanged(*this, TCellRange{row, row, renewed, renewed}); });
}

std::unique_ptr<TGridTable> TGridTable::CreateSubTable(TGridTable& parent, int row) const {
  // The sub-table shares the template's family but has its own parent, which sets its nesting
  // depth and its units.
  auto table = std::unique_ptr<TGridTable>(new TGridTable(family_, &parent));
  table->CopyDefinitionFrom(*this, row);
  return table;
}

void TGridTable::CopyDefinitionFrom(const TGridTable& source, int row) {
  int depth = 0;
  // Depth counts ancestors; a table nested more than 16 levels deep raises instead of cloning
  // further.
  for (const TGridTable* level = parent_; level; level = level->parent_) ++depth;
  if (depth > kMaxSubTableDepth) throw ETableError("Sub-table templates contain each other");
  caption_ = source.caption_;
  comments_ = source.comments_;
  top_left_ = source.top_left_;
  min_rows_ = source.min_rows_;
  max_rows_ = source.max_rows_;
  for (const auto& column : source.columns_) AddColumn(column->Clone(*this));
  ResizeTemplateLists();
  // Rows are numbered from 1 in window captions.
  row_number_ = row + 1;
  // Units come from the parent when there is one, otherwise from the template.
  units_ = parent_ ? parent_->units_ : source.units_;
  // Cloned columns hold no rows, so the table starts with its minimum row count.
  SetRowCount(min_rows_);
}

void TGridTable::Open(bool modal) {
  // A table with no visible column never opens, and an already open window is only brought to the
  // front.
  if (VisibleColumnCount() == 0) return;
  if (window_) {
    window_->BringToFront();
    return;
  }
  // Nothing opens when the family has no opener.
  if (family_.opener) family_.opener->OpenTableWindow(*this, modal);
}

void TGridTable::Show() { Open(false); }
void TGridTable::ShowModal() { Open(true); }

void TGridTable::CloseForms() {
  if (window_) window_->CloseWindow();
  for (auto& column : columns_) column->CloseForms();
}

void TGridTable::AttachWindow(TTableWindow& window) {
  window_ = &window;
  // Rows are topped up to the minimum before the window first draws.
  if (row_count_ < min_rows_) SetRowCount(min_rows_);
  window.RenewCaption();
  window.Refresh();
}

void TGridTable::DetachWindow() { window_ = nullptr; }

}  // namespace keldor::gui
