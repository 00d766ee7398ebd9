// The user guide shipped with the program, shown in a child window.
#pragma once

#include <QTextBrowser>

namespace keldor::qt {

class THelpWindow : public QTextBrowser {
  Q_OBJECT

 public:
  explicit THelpWindow(QWidget* parent = nullptr);
  // Scrolls to a heading, named as its text in lower case with blanks as
  // hyphens ("How Keldor computes" -> "how-keldor-computes"); the top for an
  // empty name.
  void showSection(const QString& anchor);
};

}  // namespace keldor::qt
