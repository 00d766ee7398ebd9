/*
 * A table editing window: a grid bound to a GridTableModel, add, insert and delete row buttons,
 * the table's comments and its help picture. Model signals drive the window: caption and picture
 * changes update it, row changes and resets call refresh, and raise or close requests pass on. Any
 * open cell edit is committed before a row change, before losing activation and before closing.
 * After snapHostToCells the form watches its host window and resizes it so the grid shows whole
 * cells, taking the size, scroll position and rows shown from SnapToCells.
 */
#include "table_form.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QApplication>
#include <QHeaderView>

#include "grid_table_model.h"
#include "grid_view.h"
#include "svg_picture.h"
#include "table_snap_layout.h"

namespace keldor::qt {

TTableForm::TTableForm(std::unique_ptr<GridTableModel> model, Inform inform, QWidget* parent, int most_rows_shown)
    : QWidget(parent), model_(std::move(model)), inform_(std::move(inform)), most_rows_shown_(most_rows_shown) {
  setObjectName("tableForm");
  // Margins and spacing of one twentieth of an inch at the screen's logical DPI.
  const int margin = logicalDpiX() / 20;
  grid_ = new GridView(*model_, inform_, this);
  // The grid starts showing the table's rows, but never more than most_rows_shown_.
  grid_->setRowsToShow(std::min(model_->rowCount(), most_rows_shown_));
  add_ = new QPushButton(tr("&Add Row"), this);
  insert_ = new QPushButton(tr("&Insert Row"), this);
  delete_ = new QPushButton(tr("&Delete Row"), this);
  comments_ = new QLabel(this);
  comments_->setTextFormat(Qt::PlainText);
  picture_ = new QLabel(this);

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(margin);
  buttons->addWidget(add_);
  buttons->addWidget(insert_);
  buttons->addWidget(delete_);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(margin, margin, margin, margin);
  layout->setSpacing(margin);
  layout->addWidget(grid_, 1);
  layout->addLayout(buttons);
  layout->addWidget(comments_);
  layout->addWidget(picture_, 0, Qt::AlignLeft);

  connect(add_, &QPushButton::clicked, this, &TTableForm::addRow);
  connect(insert_, &QPushButton::clicked, this, &TTableForm::insertRow);
  connect(delete_, &QPushButton::clicked, this, &TTableForm::deleteRow);
  connect(model_.get(), &GridTableModel::captionChanged, this, [this] { setWindowTitle(model_->caption()); });
  connect(model_.get(), &GridTableModel::pictureChanged, this, &TTableForm::showPicture);
  connect(model_.get(), &GridTableModel::raiseRequested, this, &TTableForm::raiseRequested);
  connect(model_.get(), &GridTableModel::closeRequested, this, &TTableForm::closeRequested);
  connect(model_.get(), &QAbstractItemModel::modelReset, this, &TTableForm::refresh);
  connect(model_.get(), &QAbstractItemModel::rowsInserted, this, &TTableForm::refresh);
  connect(model_.get(), &QAbstractItemModel::rowsRemoved, this, &TTableForm::refresh);
  setWindowTitle(model_->caption());
  showPicture();
  refresh();
}

TTableForm::~TTableForm() = default;

void TTableForm::refresh() {
  // A detached model is not read; detach happens once the window has closed.
  if (!model_->attached()) return;
  const bool shown = model_->rowButtonsShown();
  // Row buttons hidden for tables that do not show them, and otherwise enabled only when the model
  // allows the action.
  for (QPushButton* button : {add_, insert_, delete_}) button->setVisible(shown);
  add_->setEnabled(model_->canAddRows());
  insert_->setEnabled(model_->canAddRows());
  delete_->setEnabled(model_->canDeleteRows());
  const QString comments = model_->comments();
  comments_->setText(comments);
  // The comments label is hidden when the table has no comments.
  comments_->setVisible(!comments.isEmpty());
}

void TTableForm::showPicture() {
  if (!model_->attached()) return;
  const QPixmap pixmap = SvgPicture(model_->helpPicture(), logicalDpiX(), devicePixelRatio());
  picture_->setPixmap(pixmap);
  // A null pixmap hides the label; layoutChanged lets the snapped host follow the new height.
  picture_->setVisible(!pixmap.isNull());
  emit layoutChanged();
}

// A detached model has nothing to commit; otherwise an open cell editor must accept its value.
bool TTableForm::commit() { return !model_->attached() || grid_->commitOpenEditor(); }

bool TTableForm::deactivated() { return commit(); }

void TTableForm::closeEvent(QCloseEvent* event) {
  // The close is refused while the open editor holds a value the grid does not accept.
  if (!commit()) {
    event->ignore();
    return;
  }
  // Detached only after a successful commit, so later signals and refreshes leave the model alone.
  model_->detach();
  event->accept();
}

void TTableForm::growRowsToShow() {
  // Grows only when every row is already shown: with 4 of 4 rows shown, a group of 2 and a cap of
  // 10, the grid then shows 6.
  if (grid_->rowsToShow() >= model_->rowCount()) {
    grid_->setRowsToShow(std::min(grid_->rowsToShow() + model_->rowGroup(), most_rows_shown_));
    emit layoutChanged();
  }
}

void TTableForm::addRow() {
  if (!commit()) return;
  growRowsToShow();
  // addGroup returns the first row of the new group; the grid scrolls to the last row and selects
  // that first new row.
  const int first = model_->addGroup();
  grid_->scrollTo(model_->index(model_->rowCount() - 1, 0));
  // The current column is kept, or column 0 when nothing is selected.
  grid_->setCurrentIndex(model_->index(first, grid_->currentIndex().isValid() ? grid_->currentIndex().column() : 0));
}

void TTableForm::insertRow() {
  if (!commit()) return;
  QString error;
  growRowsToShow();
  // A negative result is a failure, and the model's error text is shown.
  if (model_->insertGroup(grid_->currentIndex().row(), &error) < 0) inform_(error);
}

void TTableForm::deleteRow() {
  if (!commit()) return;
  QString error;
  // A refused delete shows the model's error text.
  if (!model_->deleteGroup(grid_->currentIndex().row(), &error)) inform_(error);
}

void TTableForm::snapHostToCells(QWidget& host) {
  // The recorded geometry is the baseline for telling which edges a later drag moved.
  host_ = &host;
  host_geometry_ = host.geometry();
  host.installEventFilter(this);
  // The first size, and every later change of the rows shown, fit whole cells too.
  connect(this, &TTableForm::layoutChanged, this, [this] { QTimer::singleShot(0, this, [this] { snapHost(false); }); });
  snapHost(false);
}

bool TTableForm::eventFilter(QObject* watched, QEvent* event) {
  // snapping_ keeps the filter from reacting to the setGeometry that snapHost itself makes.
  if (watched != host_ || snapping_) return QWidget::eventFilter(watched, event);
  // A resize with the left button held is taken as the user dragging the host's frame.
  const bool dragging = QApplication::mouseButtons() & Qt::LeftButton;
  if (event->type() == QEvent::Resize && dragging) {
    // Snapped once the resize step is laid out.
    QTimer::singleShot(0, this, [this] { snapHost(true); });
  } else if (event->type() == QEvent::Resize || (event->type() == QEvent::Move && host_->size() == host_geometry_.size())) {
    host_geometry_ = host_->geometry();  // moved, or sized by the program
  }
  return QWidget::eventFilter(watched, event);
}

void TTableForm::snapHost(bool dragged_by_user) {
  if (!host_ || !model_->attached()) return;
  const QRect dragged = host_->geometry();
  // Everything the host adds around the grid: the form's margins, buttons, comments, picture and
  // the host's own frame.
  const QSize chrome = dragged.size() - grid_->size();
  SnapInput in;
  for (int column = 0; column < model_->columnCount(); ++column) in.column_widths.push_back(grid_->columnWidth(column));
  in.row_height = grid_->verticalHeader()->defaultSectionSize();
  in.row_count = model_->rowCount();
  const int frame = 2 * grid_->frameWidth();
  in.fixed = chrome + QSize(frame + grid_->verticalHeader()->width(), frame + grid_->horizontalHeader()->height());
  // The host may not become narrower than the right edge of the Delete button plus the right
  // margin and the host's extra width around the form.
  in.minimum_width = delete_->geometry().right() + layout()->contentsMargins().right() + (dragged.width() - width());
  in.vertical_bar_width = grid_->verticalScrollBar()->sizeHint().width();
  in.horizontal_bar_height = grid_->horizontalScrollBar()->sizeHint().height();
  in.first_column = grid_->horizontalScrollBar()->value();
  in.top_row = grid_->verticalScrollBar()->value();
  in.columns_shown = model_->columnCount();
  in.rows_shown = grid_->rowsToShow();
  in.dragged = dragged.size();
  // Only a size that changed during a user drag counts as dragged; a snap from the program passes
  // false for both.
  in.width_dragged = dragged_by_user && dragged.width() != host_geometry_.width();
  in.height_dragged = dragged_by_user && dragged.height() != host_geometry_.height();
  const SnapLayout layout = SnapToCells(in);

  // Set for the whole update so the Resize and Move events it causes are not handled as user
  // changes.
  snapping_ = true;
  grid_->setRowsToShow(layout.rows_shown);
  QRect snapped(dragged.topLeft(), layout.size);
  // The dragged edge moves: the left or top one when it was dragged.
  if (dragged.left() != host_geometry_.left()) snapped.moveRight(dragged.right());
  if (dragged.top() != host_geometry_.top()) snapped.moveBottom(dragged.bottom());
  host_->setGeometry(snapped);
  grid_->horizontalScrollBar()->setValue(layout.first_column);
  grid_->verticalScrollBar()->setValue(layout.top_row);
  // The snapped rectangle becomes the baseline for the next drag.
  host_geometry_ = snapped;
  snapping_ = false;
}

}  // namespace keldor::qt
