/*
 * Implements the table editing grid on top of GridTableModel. A delegate paints pick-list and
 * sub-table cells as combo boxes and buttons, and opens a frameless line edit for cells it edits,
 * reporting it through editorCreated. The view commits that editor itself before any cursor move,
 * mouse press, Enter walk or paste. A refused entry keeps the editor and cursor in place until its
 * text is edited. applyLayout recomputes column widths and header sizes whenever the model resets,
 * its headers change or rows come and go, and copy and paste move rectangular blocks as
 * tab-separated lines.
 */
#include "grid_view.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include "grid_table_model.h"

namespace keldor::qt {

namespace {

// Draws pick lists as combo boxes and sub-tables as buttons; edits text
// cells in a frameless line, handing Enter and block paste to the grid.
class CellDelegate : public QStyledItemDelegate {
 public:
  CellDelegate(GridView& view, GridTableModel& model) : QStyledItemDelegate(&view), view_(view), model_(model) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    view_.editorCreated(editor, index);
    return editor;
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const CellKind kind = model_.cellKind(index.column());
    if (kind == CellKind::Text) {
      QStyledItemDelegate::paint(painter, option, index);
      return;
    }
    QStyle* style = view_.style();
    // Inset by one pixel on each side so the drawn control leaves the grid lines visible.
    const QRect cell = option.rect.adjusted(1, 1, -1, -1);
    const QString text = index.data().toString();
    if (kind == CellKind::Choice) {
      QStyleOptionComboBox combo;
      combo.rect = cell;
      combo.state = option.state | QStyle::State_Enabled;
      combo.palette = option.palette;
      combo.currentText = text;
      combo.editable = false;
      // Frame and arrow first, then the current item's text as the label.
      style->drawComplexControl(QStyle::CC_ComboBox, &combo, painter, &view_);
      style->drawControl(QStyle::CE_ComboBoxLabel, &combo, painter, &view_);
    } else {
      QStyleOptionButton button;
      button.rect = cell;
      button.state = QStyle::State_Enabled | QStyle::State_Raised;
      button.palette = option.palette;
      button.text = text;
      style->drawControl(QStyle::CE_PushButton, &button, painter, &view_);
    }
  }

  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        view_.enterPressed();
        return true;
      }
      // Read on every key press, because the paste check needs the clipboard's present content.
      const QString clipboard = QApplication::clipboard()->text();
      // Only multi-cell text (a tab, or a newline inside the trimmed text) is pasted as a block. A
      // single value such as "5" followed by a newline falls through to the line edit's own paste.
      if (key->matches(QKeySequence::Paste) && (clipboard.contains('\t') || clipboard.trimmed().contains('\n'))) {
        view_.pasteText(clipboard);
        return true;
      }
      // With one cell selected, the editor copies its own selected text instead.
      if (key->matches(QKeySequence::Copy) && view_.selectionModel()->selectedIndexes().size() > 1) {
        view_.copySelection();
        return true;
      }
    }
    return QStyledItemDelegate::eventFilter(object, event);
  }

 private:
  GridView& view_;
  GridTableModel& model_;
};

}  // namespace

GridView::GridView(GridTableModel& model, Inform inform, QWidget* parent)
    : QTableView(parent), model_(model), inform_(std::move(inform)), top_left_(new QLabel(this)) {
  setModel(&model);
  setItemDelegate(new CellDelegate(*this, model));
  // With every trigger set, typing into or clicking on an editable cell opens the editor at once.
  setEditTriggers(QAbstractItemView::AllEditTriggers);
  // Selections stay one rectangle, so copySelection's bounding box is exactly the selection.
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setCornerButtonEnabled(false);
  setWordWrap(false);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setDefaultAlignment(Qt::AlignHCenter | Qt::AlignTop);
  horizontalHeader()->setHighlightSections(false);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
  verticalHeader()->setHighlightSections(false);
  top_left_->setAlignment(Qt::AlignCenter);
  top_left_->setAttribute(Qt::WA_TransparentForMouseEvents);
  // Captions (units) and the row count (row-number width) size the cells.
  connect(&model, &QAbstractItemModel::modelReset, this, &GridView::applyLayout);
  connect(&model, &QAbstractItemModel::headerDataChanged, this, &GridView::applyLayout);
  connect(&model, &QAbstractItemModel::rowsInserted, this, &GridView::applyLayout);
  connect(&model, &QAbstractItemModel::rowsRemoved, this, &GridView::applyLayout);
  applyLayout();
}

int GridView::firstTextColumn(int from) const {
  for (int column = from; column < model_.columnCount(); ++column) {
    if (model_.cellKind(column) == CellKind::Text) return column;
  }
  return -1;
}

void GridView::applyLayout() {
  if (!model_.attached()) return;
  const QFontMetrics metrics(font());
  const int ppi = logicalDpiX();
  const auto text_width = [&](const QString& text) { return metrics.horizontalAdvance(text); };
  // Pick lists are drawn as combo boxes: their arrow needs room beside the widest item.
  QStyleOptionComboBox combo;
  // Each pick-list column gets the arrow's width, both frame sides and 6 pixels of slack.
  const int arrow = style()->subControlRect(QStyle::CC_ComboBox, &combo, QStyle::SC_ComboBoxArrow, this).width() +
                    style()->pixelMetric(QStyle::PM_ComboBoxFrameWidth) * 2 + 6;
  for (int column = 0; column < model_.columnCount(); ++column) {
    const int extra = model_.cellKind(column) == CellKind::Choice ? arrow : 0;
    setColumnWidth(column, model_.preferredWidth(column, text_width, ppi) + extra);
  }
  const QString top_left = model_.topLeft();
  top_left_->setText(top_left);
  // Wide enough for the corner text, a third of an inch and the row count, each text padded with
  // two spaces; 120 rows measures "120" plus two spaces.
  const int row_number_width = std::max(text_width(top_left + "  "), ppi / 3);
  verticalHeader()->setFixedWidth(std::max(row_number_width, text_width(QString::number(model_.rowCount()) + "  ")));
  const int row_height = metrics.height() + 6;
  verticalHeader()->setDefaultSectionSize(row_height);
  // At least one line tall, plus 8 pixels, so a table without caption lines still shows a header.
  horizontalHeader()->setFixedHeight(std::max(1, model_.headerLineCount()) * metrics.height() + 8);
  updateGeometry();
}

void GridView::updateGeometries() {
  QTableView::updateGeometries();
  const int frame = frameWidth();
  // The corner label covers the space where both headers meet; it is placed here because Qt
  // recomputes header geometry in this method.
  top_left_->setGeometry(frame, frame, verticalHeader()->width(), horizontalHeader()->height());
}

void GridView::setRowsToShow(int rows) {
  // Clamped to 1 so the size hint always leaves room for a row.
  rows_to_show_ = std::max(1, rows);
  updateGeometry();
}

// At least the header and one whole row.
QSize GridView::minimumSizeHint() const {
  const int height = 2 * frameWidth() + horizontalHeader()->height() + verticalHeader()->defaultSectionSize();
  return {QTableView::minimumSizeHint().width(), height};
}

QSize GridView::sizeHint() const {
  int width = 2 * frameWidth() + verticalHeader()->width();
  for (int column = 0; column < model_.columnCount(); ++column) width += columnWidth(column);
  // Adds room for the vertical scroll bar only when there are more rows than are shown.
  if (model_.rowCount() > rows_to_show_) width += verticalScrollBar()->sizeHint().width();
  const int height = 2 * frameWidth() + horizontalHeader()->height() + rows_to_show_ * verticalHeader()->defaultSectionSize();
  return {width, height};
}

void GridView::editorCreated(QLineEdit* editor, const QModelIndex& index) {
  editor_ = editor;
  editor_index_ = index;
  // A new editor starts unrefused, and any typing clears the flag again so the changed text gets a
  // fresh commit.
  refused_ = false;
  connect(editor, &QLineEdit::textEdited, this, [this] { refused_ = false; });
}

bool GridView::commitEditor() {
  if (!editor_ || !editor_index_.isValid()) return true;
  // A refused text not edited since is not resubmitted, so its message shows once rather than on
  // every attempt to leave.
  if (refused_) return false;
  // setData returns true for unchanged text, so leaving an untouched cell always commits.
  if (model_.setData(editor_index_, editor_->text(), Qt::EditRole)) return true;
  refused_ = true;
  const QString message = model_.takeError();
  if (inform_) inform_(message);
  // editor_ is a QPointer and reads null if the editor was destroyed while the message was shown.
  if (editor_) editor_->setFocus();
  return false;
}

bool GridView::commitOpenEditor() { return commitEditor(); }

void GridView::commitData(QWidget* editor) {
  // Qt's own commit path goes through commitEditor so the same refusal rule applies; any other
  // editor is ignored.
  if (editor == editor_) commitEditor();
}

void GridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  // A refused editor is not closed; focus returns to it so the cell keeps the cursor.
  if (editor == editor_ && refused_) {
    editor->setFocus();
    return;
  }
  // Forgotten before Qt closes it, so commitEditor no longer sees it.
  if (editor == editor_) editor_ = nullptr;
  QTableView::closeEditor(editor, hint);
}

QModelIndex GridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  // Returning the current index keeps the cursor where it is when the open entry is refused.
  if (!commitOpenEditor()) return currentIndex();
  return QTableView::moveCursor(action, modifiers);
}

void GridView::mousePressEvent(QMouseEvent* event) {
  if (!commitOpenEditor()) return;
  const QModelIndex index = indexAt(event->position().toPoint());
  // Control cells act on the first press instead of being selected.
  if (index.isValid() && model_.cellKind(index.column()) != CellKind::Text) {
    clickControl(index);
    return;
  }
  QTableView::mousePressEvent(event);
}

void GridView::clickControl(const QModelIndex& index) {
  if (model_.cellKind(index.column()) == CellKind::Choice) {
    showChoices(index);
  } else {
    model_.clickButton(index.row(), index.column());
  }
}

// A pick list opened over the cell; the chosen item is stored at once.
void GridView::showChoices(const QModelIndex& index) {
  auto* combo = new QComboBox(viewport());
  combo->setObjectName("cellChoices");
  combo->addItems(model_.choices(index.column()));
  // Combo rows are 0-based while the model's items are 1-based, so item 1 selects row 0 and item 0
  // selects no row.
  combo->setCurrentIndex(model_.choice(index.row(), index.column()) - 1);
  combo->setGeometry(visualRect(index));
  combo->show();
  // A persistent index follows rows inserted or removed while the popup is open, and becomes
  // invalid if its row is deleted.
  const QPersistentModelIndex cell(index);
  connect(combo, &QComboBox::activated, this, [this, combo, cell](int item) {
    // Back to 1-based: combo row 2 stores item 3.
    if (cell.isValid()) model_.setChoice(cell.row(), cell.column(), item + 1);
    combo->hide();
    // Deleted later because the combo is still emitting this signal.
    combo->deleteLater();
  });
  combo->showPopup();
}

QModelIndex GridView::enterWalkTarget(const QModelIndex& from) const {
  // Enter moves down one row. From the last row it goes to row 0 of the next text column, wrapping
  // to the first text column: with three text columns, Enter at the bottom of column 2 goes to
  // column 0.
  if (from.row() + 1 < model_.rowCount()) return model_.index(from.row() + 1, from.column());
  int column = firstTextColumn(from.column() + 1);
  if (column < 0) column = firstTextColumn(0);
  return column < 0 ? QModelIndex() : model_.index(0, column);
}

void GridView::enterPressed() {
  if (!commitOpenEditor()) return;
  const QModelIndex target = enterWalkTarget(currentIndex());
  if (target.isValid()) setCurrentIndex(target);
}

void GridView::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    enterPressed();
    return;
  }
  if (event->matches(QKeySequence::Copy)) {
    copySelection();
    return;
  }
  if (event->matches(QKeySequence::Paste)) {
    pasteText(QApplication::clipboard()->text());
    return;
  }
  QTableView::keyPressEvent(event);
}

void GridView::copySelection() {
  const QModelIndexList selected = selectionModel()->selectedIndexes();
  if (selected.isEmpty()) return;
  // The selection's bounding box; rows and columns in it are copied in order.
  int top = selected.front().row(), bottom = top, left = selected.front().column(), right = left;
  for (const QModelIndex& index : selected) {
    top = std::min(top, index.row());
    bottom = std::max(bottom, index.row());
    left = std::min(left, index.column());
    right = std::max(right, index.column());
  }
  QStringList lines;
  for (int row = top; row <= bottom; ++row) {
    QStringList cells;
    for (int column = left; column <= right; ++column) cells << model_.index(row, column).data().toString();
    lines << cells.join('\t');
  }
  // Every row ends with a newline, the last included; pasteText drops the resulting empty trailing
  // line.
  QApplication::clipboard()->setText(lines.join('\n') + '\n');
}

void GridView::pasteText(const QString& text) {
  if (!commitOpenEditor()) return;
  // With no current cell the paste starts at row 0 of the first text column; with no text column
  // the index is invalid and nothing is pasted.
  const QModelIndex start = currentIndex().isValid() ? currentIndex() : model_.index(0, firstTextColumn(0));
  if (!start.isValid()) return;
  // Carriage returns are removed so CRLF line ends split the same way, then trailing empty lines
  // are dropped.
  QStringList lines = QString(text).remove('\r').split('\n');
  while (!lines.isEmpty() && lines.back().isEmpty()) lines.pop_back();
  // Rows are grown first; ensureRows can stop at the table's row limit, which the loop detects.
  model_.ensureRows(start.row() + static_cast<int>(lines.size()));
  bool left_out = false;
  for (int line = 0; line < lines.size(); ++line) {
    const int row = start.row() + line;
    const QStringList cells = lines[line].split('\t');
    // Pasting 3 cells at column 4 of a 5-column model writes one and leaves out 2.
    if (row >= model_.rowCount() || start.column() + cells.size() > model_.columnCount()) left_out = true;
    if (row >= model_.rowCount()) break;
    for (int cell = 0; cell < cells.size() && start.column() + cell < model_.columnCount(); ++cell) {
      const int column = start.column() + cell;
      if (model_.cellKind(column) == CellKind::SubTable) continue;  // buttons hold no value
      if (!model_.setData(model_.index(row, column), cells[cell].trimmed(), Qt::EditRole)) {
        if (inform_) inform_(model_.takeError());
        // The first refused cell stops the paste with the cursor on it; cells already written
        // stay.
        setCurrentIndex(model_.index(row, column));
        return;
      }
    }
  }
  if (left_out && inform_) {
    inform_("The pasted cells do not all fit the table: those beyond its last column or its row limit were left out.");
  }
  // The open editor shows what was pasted into its cell, not its old text.
  if (editor_ && editor_index_.isValid()) editor_->setText(editor_index_.data().toString());
  viewport()->update();
}

}  // namespace keldor::qt
