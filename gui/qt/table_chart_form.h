// The editing window of a chart table: the table window with the live
// chart of two columns above the grid and, for tables that take values
// from text, the values file row and the clipboard button below it.
#pragma once

#include <functional>
#include <memory>

#include "table_form.h"

class QLineEdit;

namespace keldor::qt {

class ChartTableModel;
class ChartView;

// What the window asks of the program for its values file.
struct TableFileServices {
  // The open dialog of Browse; an empty text when cancelled.
  std::function<QString(const QString& proposed)> choose_file;
  // View/Edit File: the file in the text editor.
  std::function<void(const QString& file_name)> edit_file;
};

class TTableChartForm : public TTableForm {
  Q_OBJECT

 public:
  TTableChartForm(std::unique_ptr<GridTableModel> model, std::unique_ptr<ChartTableModel> chart, Inform inform,
                  TableFileServices files, QWidget* parent = nullptr);
  ~TTableChartForm() override;

  ChartTableModel& chart() const { return *chart_; }
  ChartView* chartView() const { return view_; }
  QLineEdit* fileName() const { return file_name_; }
  QPushButton* browseButton() const { return browse_; }
  QPushButton* editFileButton() const { return edit_file_; }
  QPushButton* readFileButton() const { return read_file_; }
  QPushButton* pasteButton() const { return paste_; }

 private:
  QLayout* valuesRows();
  void fileNameEdited();
  void browse();
  void readFile();
  void paste();
  void reportedly(const QString& error);

  std::unique_ptr<ChartTableModel> chart_;
  Inform inform_;
  TableFileServices files_;
  ChartView* view_ = nullptr;
  QLineEdit* file_name_ = nullptr;
  QPushButton* browse_ = nullptr;
  QPushButton* edit_file_ = nullptr;
  QPushButton* read_file_ = nullptr;
  QPushButton* paste_ = nullptr;
};

// The editing window of the table behind `model`: the chart table window
// for a chart table, the plain one otherwise.
TTableForm* CreateTableForm(std::unique_ptr<GridTableModel> model, Inform inform, const TableFileServices& files,
                            QWidget* parent = nullptr);

}  // namespace keldor::qt
