#include "help_window.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>

namespace keldor::qt {

namespace {

// "Short-term and long-term cases" -> "short-term-and-long-term-cases", the
// name under which a Markdown link "#..." finds a heading.
QString HeadingAnchor(const QString& heading) {
  QString anchor = heading.toLower();
  anchor.remove(QRegularExpression("[^a-z0-9 _-]"));
  return anchor.trimmed().replace(' ', '-');
}

// Markdown headings carry no anchors of their own; name each heading so that
// in-guide links and the Help menu can scroll to it.
void NameHeadings(QTextDocument& document) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (block.blockFormat().headingLevel() == 0 || block.length() < 2) continue;
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
    QTextCharFormat named;
    named.setAnchor(true);
    named.setAnchorNames({HeadingAnchor(block.text())});
    cursor.mergeCharFormat(named);
  }
}

}  // namespace

THelpWindow::THelpWindow(QWidget* parent) : QTextBrowser(parent) {
  setObjectName("HelpWindow");
  setWindowTitle("KELDOR 2013 User's Guide");
  setOpenExternalLinks(true);
  QFile guide(":/docs/user-guide.md");
  if (guide.open(QIODevice::ReadOnly)) setMarkdown(QString::fromUtf8(guide.readAll()));
  NameHeadings(*document());
}

void THelpWindow::showSection(const QString& anchor) {
  if (anchor.isEmpty()) {
    moveCursor(QTextCursor::Start);
  } else {
    scrollToAnchor(anchor);
  }
}

}  // namespace keldor::qt
