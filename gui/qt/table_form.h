// The editing window of one grid table: the grid, the Add, Insert and
// Delete row buttons, the table's comments and its help picture. It commits
// the cell being left and refuses to close or lose activation while an
// entry is invalid.
#pragma once

#include <QRect>
#include <QWidget>

#include <memory>

#include "inform.h"
#include "mdi_child.h"

class QLabel;
class QPushButton;

namespace keldor::qt {

class GridTableModel;
class GridView;

class TTableForm : public QWidget, public MdiChild {
  Q_OBJECT

 public:
  // Shows at most `most_rows_shown` rows without scrolling when opened and as rows are added.
  TTableForm(std::unique_ptr<GridTableModel> model, Inform inform, QWidget* parent = nullptr,
             int most_rows_shown = 10);
  ~TTableForm() override;

  GridTableModel& model() const { return *model_; }
  GridView& grid() const { return *grid_; }
  QPushButton& addButton() const { return *add_; }
  QPushButton& insertButton() const { return *insert_; }
  QPushButton& deleteButton() const { return *delete_; }

  bool deactivated() override;
  // Snaps the window hosting this form to whole cells while the user drags its border.
  void snapHostToCells(QWidget& host);
  // Commits the open cell; false when its entry was refused.
  bool commit();

 signals:
  // The table asked its window to come to the front or to go.
  void raiseRequested();
  void closeRequested();
  // The wanted size changed (rows to show, picture).
  void layoutChanged();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void refresh();
  void showPicture();
  void growRowsToShow();
  void addRow();
  void insertRow();
  void deleteRow();
  // Fits the host to whole cells: to a dragged size, or to the rows and columns shown now.
  void snapHost(bool dragged_by_user);

  std::unique_ptr<GridTableModel> model_;
  Inform inform_;
  GridView* grid_;
  QPushButton* add_;
  QPushButton* insert_;
  QPushButton* delete_;
  QLabel* comments_;
  QLabel* picture_;
  int most_rows_shown_;
  QWidget* host_ = nullptr;
  QRect host_geometry_;  // before the drag step being snapped
  bool snapping_ = false;
};

}  // namespace keldor::qt
