/*
 * Builds a read-only text view with a bar above it holding a find field, a Find Next button, a
 * status label and a Print button. load fills the view with a file's bytes, decoded as UTF-8.
 * Ctrl+F moves focus to the find field. Return in that field, or Find Next, calls findNext, which
 * searches forward from the cursor and wraps once to the top. print sends the whole text to a
 * printer the user picks.
 */
#include "text_viewer.h"

#include <QBoxLayout>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>

namespace keldor::qt {

TTextViewer::TTextViewer(QWidget* parent)
    : QWidget(parent), text_(new QPlainTextEdit(this)), find_(new QLineEdit(this)), find_status_(new QLabel(this)) {
  setObjectName("TextViewer");
  text_->setObjectName("ViewerText");
  text_->setReadOnly(true);
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  find_->setObjectName("FindText");
  find_->setPlaceholderText("Find");
  find_status_->setObjectName("FindStatus");
  auto* find_next = new QPushButton("Find &Next", this);
  find_next->setObjectName("FindNext");
  auto* print_button = new QPushButton("&Print...", this);
  print_button->setObjectName("Print");

  auto* bar = new QHBoxLayout;
  // The find field is at least 20 average characters wide; with stretch 2 against the status
  // label's 1, it takes two thirds of any spare width.
  find_->setMinimumWidth(find_->fontMetrics().averageCharWidth() * 20);
  bar->addWidget(find_, 2);
  bar->addWidget(find_next);
  bar->addWidget(find_status_, 1);
  bar->addWidget(print_button);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addLayout(bar);
  layout->addWidget(text_, 1);

  auto* find_key = new QShortcut(QKeySequence::Find, this);
  // This context fires Ctrl+F while focus is anywhere inside the viewer, the text area included,
  // but not in other windows.
  find_key->setContext(Qt::WidgetWithChildrenShortcut);
  connect(find_key, &QShortcut::activated, this, &TTextViewer::startFind);
  connect(find_, &QLineEdit::returnPressed, this, &TTextViewer::findNext);
  connect(find_next, &QPushButton::clicked, this, &TTextViewer::findNext);
  connect(print_button, &QPushButton::clicked, this, &TTextViewer::print);
}

bool TTextViewer::load(const QString& file_name) {
  // The name and title are set before the file is opened, so a view left empty by a failed read
  // still shows which file it was.
  file_name_ = file_name;
  setWindowTitle(QFileInfo(file_name).fileName());
  QFile file(file_name);
  if (!file.open(QIODevice::ReadOnly)) {
    text_->clear();
    return false;
  }
  text_->setPlainText(QString::fromUtf8(file.readAll()));
  return true;
}

// Room for a report line of 100 columns and 30 lines of it.
QSize TTextViewer::sizeHint() const {
  const QFontMetrics metrics(text_->font());
  // The 40 and 60 pixels leave room for the margins, the find bar and the frame around the 100 by
  // 30 text area.
  return {metrics.horizontalAdvance(QString(100, 'M')) + 40, metrics.lineSpacing() * 30 + 60};
}

void TTextViewer::startFind() {
  find_->setFocus();
  find_->selectAll();
}

bool TTextViewer::findNext() {
  const QString wanted = find_->text();
  if (wanted.isEmpty()) return false;
  bool found = text_->find(wanted);
  if (!found) {
    // The selection is kept so that a search that fails even after wrapping leaves the cursor
    // where it was, not at the top.
    const QTextCursor kept = text_->textCursor();
    text_->moveCursor(QTextCursor::Start);
    found = text_->find(wanted);
    if (!found) text_->setTextCursor(kept);
  }
  // An empty text after a match clears any earlier not-found message.
  find_status_->setText(found ? QString() : "\"" + wanted + "\" not found");
  return found;
}

void TTextViewer::print() {
  QPrinter printer;
  QPrintDialog dialog(&printer, this);
  dialog.setWindowTitle("Print " + windowTitle());
  if (dialog.exec() == QDialog::Accepted) text_->print(&printer);
}

}  // namespace keldor::qt
