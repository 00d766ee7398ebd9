// The grid of a table editing window: header rows from the column
// captions, row numbers by row group, an editor always open in the current
// cell, pick lists and sub-table buttons drawn in their cells, commit of
// the cell being left (a refused entry keeps the cursor in its cell), the
// Enter-key walk, and block copy and paste as tab-separated text.
#pragma once

#include <QPersistentModelIndex>
#include <QPointer>
#include <QLineEdit>
#include <QTableView>

#include "inform.h"

class QLabel;


namespace keldor::qt {

class GridTableModel;

class GridView : public QTableView {
  Q_OBJECT

 public:
  GridView(GridTableModel& model, Inform inform, QWidget* parent = nullptr);

  // Commits the open editor; false when its entry was refused (and shown).
  bool commitOpenEditor();
  // Rows shown without scrolling; the size hint follows it.
  void setRowsToShow(int rows);
  int rowsToShow() const { return rows_to_show_; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  // Applies column widths and header sizes after the table changed.
  void applyLayout();

  void copySelection();
  // Pastes tab-separated text at the current cell, adding rows as needed.
  void pasteText(const QString& text);

  // The editor open in the current cell, if any.
  QLineEdit* openEditor() const { return editor_; }
  // Used by the cell editor.
  void editorCreated(QLineEdit* editor, const QModelIndex& index);
  void enterPressed();

 protected:
  void commitData(QWidget* editor) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void updateGeometries() override;

 private:
  bool commitEditor();
  void clickControl(const QModelIndex& index);
  void showChoices(const QModelIndex& index);
  QModelIndex enterWalkTarget(const QModelIndex& from) const;
  int firstTextColumn(int from) const;

  GridTableModel& model_;
  Inform inform_;
  QPointer<QLineEdit> editor_;
  QPersistentModelIndex editor_index_;
  bool refused_ = false;  // the open editor's text was refused and not edited since
  int rows_to_show_ = 1;
  QLabel* top_left_;
};

}  // namespace keldor::qt
