// The user guide shipped with the program, shown in a child window.
#pragma once

#include <QTextBrowser>

namespace keldor::qt {

class THelpWindow : public QTextBrowser {
  Q_OBJECT

 public:
  explicit THelpWindow(QWidget* parent = nullptr);
  // Scrolls to a section anchor; the top for an empty one.
  void showSection(const QString& anchor);
};

}  // namespace keldor::qt
