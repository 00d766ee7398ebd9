// The Qt item model over one grid table of the core, and the table's link
// to its editing window. This file and grid_table_model.cpp are the only
// places where the table editing window meets the core's table types.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace keldor::gui {
class TGridTable;
}

namespace keldor::qt {

// How a column's cells are edited.
enum class CellKind { Text, Choice, SubTable };

class GridTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  GridTableModel(keldor::gui::TGridTable& table, bool modal, QObject* parent = nullptr);
  ~GridTableModel() override;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // Commits a typed entry; a rejected one is refused and its message kept
  // for takeError().
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  QString takeError();

  // Header block: the largest caption line count and each column's lines.
  int headerLineCount() const;
  QStringList headerLines(int column) const;
  int preferredWidth(int column, const std::function<int(const QString&)>& text_width, int pixels_per_inch) const;
  CellKind cellKind(int column) const;
  QStringList choices(int column) const;
  int choice(int row, int column) const;  // 1-based item number
  void setChoice(int row, int column, int item);
  QString buttonCaption(int row, int column) const;
  void clickButton(int row, int column);

  QString caption() const;
  QString topLeft() const;
  QString comments() const;
  QString helpPicture() const;
  int rowGroup() const;
  bool rowButtonsShown() const;
  bool canAddRows() const;
  bool canDeleteRows() const;
  bool isModal() const { return modal_; }
  bool attached() const { return table_ != nullptr; }
  // The table shown, for the window variants of its kind; nullptr once detached.
  keldor::gui::TGridTable* table() const { return table_; }

  // Row commands by row group; each marks the table changed. Return the
  // first row of the group concerned, or an error text for a row outside the table.
  int addGroup();
  int insertGroup(int row, QString* error);
  bool deleteGroup(int row, QString* error);
  // Grows the table by whole groups until it has `rows` rows (or reaches its maximum).
  void ensureRows(int rows);
  void markChanged();

  // The window closes: the table forgets it.
  void detach();

 signals:
  void captionChanged();
  void pictureChanged();
  void raiseRequested();
  void closeRequested();

 private:
  class Link;
  // The column definitions changed: the views start over.
  void restart();

  keldor::gui::TGridTable* table_;
  bool modal_;
  int columns_;  // visible columns the views were told of
  std::unique_ptr<Link> link_;
  QString error_;
};

}  // namespace keldor::qt
