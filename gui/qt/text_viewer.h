// The built-in read-only viewer for the report, the run notes and the
// input text: the file exactly as written, in a fixed-width font and
// without wrapping (so that the report's columns line up), with Find
// (Ctrl+F, then Return for the next match) and Print.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace keldor::qt {

class TTextViewer : public QWidget {
  Q_OBJECT

 public:
  explicit TTextViewer(QWidget* parent = nullptr);
  QSize sizeHint() const override;
  // Reads the file again; false (and an empty view) when it cannot be read.
  bool load(const QString& file_name);
  const QString& fileName() const { return file_name_; }
  QPlainTextEdit& text() const { return *text_; }
  // Selects the next match of the find field's text after the cursor,
  // going round to the top once; false when there is none.
  bool findNext();

 private:
  void startFind();
  void print();

  QString file_name_;
  QPlainTextEdit* text_;
  QLineEdit* find_;
  QLabel* find_status_;
};

}  // namespace keldor::qt
