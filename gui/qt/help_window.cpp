#include "help_window.h"

#include <QFile>

namespace keldor::qt {

THelpWindow::THelpWindow(QWidget* parent) : QTextBrowser(parent) {
  setObjectName("HelpWindow");
  setWindowTitle("KELDOR 2013 User's Guide");
  setOpenExternalLinks(true);
  QFile guide(":/docs/user_guide.md");
  if (guide.open(QIODevice::ReadOnly)) setMarkdown(QString::fromUtf8(guide.readAll()));
}

void THelpWindow::showSection(const QString& anchor) {
  if (anchor.isEmpty()) {
    moveCursor(QTextCursor::Start);
  } else {
    scrollToAnchor(anchor);
  }
}

}  // namespace keldor::qt
