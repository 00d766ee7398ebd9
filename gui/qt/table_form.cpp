#include "table_form.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include "grid_table_model.h"
#include "grid_view.h"
#include "svg_picture.h"

namespace keldor::qt {

namespace {
constexpr int kMostRowsShown = 10;
}

TTableForm::TTableForm(std::unique_ptr<GridTableModel> model, Inform inform, QWidget* parent)
    : QWidget(parent), model_(std::move(model)), inform_(std::move(inform)) {
  setObjectName("tableForm");
  const int margin = logicalDpiX() / 20;
  grid_ = new GridView(*model_, inform_, this);
  grid_->setRowsToShow(std::min(model_->rowCount(), kMostRowsShown));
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
  if (!model_->attached()) return;
  const bool shown = model_->rowButtonsShown();
  for (QPushButton* button : {add_, insert_, delete_}) button->setVisible(shown);
  add_->setEnabled(model_->canAddRows());
  insert_->setEnabled(model_->canAddRows());
  delete_->setEnabled(model_->canDeleteRows());
  const QString comments = model_->comments();
  comments_->setText(comments);
  comments_->setVisible(!comments.isEmpty());
}

void TTableForm::showPicture() {
  if (!model_->attached()) return;
  const QPixmap pixmap = SvgPicture(model_->helpPicture(), logicalDpiX(), devicePixelRatio());
  picture_->setPixmap(pixmap);
  picture_->setVisible(!pixmap.isNull());
  emit layoutChanged();
}

bool TTableForm::commit() { return !model_->attached() || grid_->commitOpenEditor(); }

bool TTableForm::deactivated() { return commit(); }

void TTableForm::closeEvent(QCloseEvent* event) {
  if (!commit()) {
    event->ignore();
    return;
  }
  model_->detach();
  event->accept();
}

void TTableForm::growRowsToShow() {
  if (grid_->rowsToShow() >= model_->rowCount()) {
    grid_->setRowsToShow(std::min(grid_->rowsToShow() + model_->rowGroup(), kMostRowsShown));
    emit layoutChanged();
  }
}

void TTableForm::addRow() {
  if (!commit()) return;
  growRowsToShow();
  const int first = model_->addGroup();
  grid_->scrollTo(model_->index(model_->rowCount() - 1, 0));
  grid_->setCurrentIndex(model_->index(first, grid_->currentIndex().isValid() ? grid_->currentIndex().column() : 0));
}

void TTableForm::insertRow() {
  if (!commit()) return;
  QString error;
  growRowsToShow();
  if (model_->insertGroup(grid_->currentIndex().row(), &error) < 0) inform_(error);
}

void TTableForm::deleteRow() {
  if (!commit()) return;
  QString error;
  if (!model_->deleteGroup(grid_->currentIndex().row(), &error)) inform_(error);
}

}  // namespace keldor::qt
