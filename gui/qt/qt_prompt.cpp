/*
 * Puts the prompt interface on Qt message boxes titled with the application name and parented to a
 * guarded widget pointer. Both file choosers share Run, differing only in accept mode, and report
 * the chosen filter as a 1-based index.
 */
#include "qt_prompt.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

namespace keldor::qt {

using keldor::gui::TAnswer;
using keldor::gui::TChosenFile;
using keldor::gui::TFileDialogRequest;

namespace {

QString Title() { return QApplication::applicationName(); }

// "Name (*.a)" filters in the order given (a name that shows its pattern
// already keeps it once), and the 1-based index of a chosen one.
QStringList Filters(const TFileDialogRequest& request) {
  QStringList filters;
  for (const auto& filter : request.filters) {
    const QString name = QString::fromStdString(filter.name);
    const QString pattern = "(" + QString::fromStdString(filter.pattern) + ")";
    // "PNG picture (*.png)" with pattern "*.png" stays as given; "Bitmap" with "*.bmp" becomes
    // "Bitmap (*.bmp)".
    filters << (name.endsWith(pattern) ? name : name + " " + pattern);
  }
  return filters;
}

std::optional<TChosenFile> Run(QWidget* parent, const TFileDialogRequest& request, QFileDialog::AcceptMode mode) {
  QFileDialog dialog(parent, QString::fromStdString(request.title));
  dialog.setAcceptMode(mode);
  // Opening needs an existing file; saving takes any name.
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  const QStringList filters = Filters(request);
  dialog.setNameFilters(filters);
  if (!request.default_extension.empty()) {
    // The first character, the dot, is dropped: ".bmp" becomes the suffix "bmp".
    dialog.setDefaultSuffix(QString::fromStdString(request.default_extension).remove(0, 1));
  }
  if (!request.proposed_name.empty()) dialog.selectFile(QString::fromStdString(request.proposed_name));
  // Cancel or an empty selection yields no file.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return TChosenFile{dialog.selectedFiles().front().toStdString(),
                     static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1};
}

}  // namespace

void QtPrompt::Information(const std::string& text) {
  QMessageBox::information(parent_, Title(), QString::fromStdString(text));
}

bool QtPrompt::YesNo(const std::string& text) {
  // Only Yes counts; closing the box reads as No.
  return QMessageBox::question(parent_, Title(), QString::fromStdString(text), QMessageBox::Yes | QMessageBox::No) ==
         QMessageBox::Yes;
}

TAnswer QtPrompt::YesNoCancel(const std::string& text) {
  const auto answer = QMessageBox::question(parent_, Title(), QString::fromStdString(text),
                                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  // Anything other than Yes or No, such as closing the box, is Cancel.
  return answer == QMessageBox::Yes ? TAnswer::Yes : answer == QMessageBox::No ? TAnswer::No : TAnswer::Cancel;
}

std::optional<TChosenFile> QtPrompt::ChooseFileToOpen(const TFileDialogRequest& request) {
  return Run(parent_, request, QFileDialog::AcceptOpen);
}

std::optional<TChosenFile> QtPrompt::ChooseFileToSave(const TFileDialogRequest& request) {
  return Run(parent_, request, QFileDialog::AcceptSave);
}

}  // namespace keldor::qt
