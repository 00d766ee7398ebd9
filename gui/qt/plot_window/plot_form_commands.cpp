// The Plot menu's dialogs, printing and saving.
#include <QDialog>
#include <algorithm>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

#include "active_lines_dialog.h"
#include "graph_caption_dialog.h"
#include "line_names_dialog.h"
#include "page_setup_dialog.h"
#include "plot_canvas.h"
#include "plot_export.h"
#include "plot_form.h"
#include "plot_printing.h"
#include "results/plot_legend.h"
#include "save_attributes_dialog.h"
#include "toolkit/prompt.h"

namespace keldor::qt {

using namespace keldor::gui;

void TPlotForm::editGraphTitle() {
  TfrmGraphCaption dialog(QString::fromStdString(plot_.GraphTitle), plot_.TitleAtTop, this);
  run_(dialog);
  // However the dialog was closed, its entries apply.
  plot_.GraphTitle = dialog.title().toStdString();
  plot_.TitleAtTop = dialog.atTop();
  relayout(false);
}

void TPlotForm::editLegend() {
  TfrmLineNames dialog(curveNames(), inform_, this);
  // Cancel leaves every name as it was, unlike the title dialog.
  if (run_(dialog) != QDialog::Accepted) return;
  std::vector<TLine>& curves = plot_.Lines(TLineList::Curves);
  const QStringList& names = dialog.names();
  // Stops at the shorter list: with 5 curves and 3 names only the first three are renamed.
  for (std::size_t i = 0; i < curves.size() && i < static_cast<std::size_t>(names.size()); ++i) {
    curves[i].LineName = names[static_cast<qsizetype>(i)].toStdString();
  }
  relayout(false);
}

void TPlotForm::editActiveCurves() {
  std::vector<bool> active;
  for (const TLine& line : plot_.Lines(TLineList::Curves)) active.push_back(line.Active);
  // The limit is kActiveCurveLimit only when the plot asks for one; 0 is passed otherwise.
  TfrmActiveLines dialog(curveNames(), active, plot_.LimitActiveCurves ? kActiveCurveLimit : 0, inform_, this);
  if (run_(dialog) != QDialog::Accepted) return;
  active = dialog.active();
  std::vector<TLine>& curves = plot_.Lines(TLineList::Curves);
  // As with names, curves past the end of the returned flags keep their state.
  for (std::size_t i = 0; i < curves.size() && i < active.size(); ++i) curves[i].Active = active[i];
  relayout(false);
}

// Printing from the menu and a caller-supplied printer share this path, the canvas's current view
// and this window's page setup.
QString TPlotForm::printTo(QPrinter& printer) { return PrintPlot(printer, plot_, canvas_->view(), page_); }

void TPlotForm::printGraph() {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, this);
  dialog.setOption(QAbstractPrintDialog::PrintToFile);
  if (run_(dialog) != QDialog::Accepted) return;
  const QString error = printTo(printer);
  if (!error.isEmpty()) inform_(error);
}

void TPlotForm::pageSetupClick() {
  TPageSetupForm dialog(page_, this);
  // The page setup changes only on OK; applied gets the old setup to build the new one from.
  if (run_(dialog) == QDialog::Accepted) page_ = dialog.applied(page_);
}

void TPlotForm::saveToDisk() {
  static const std::vector<TFileFilter> kFilters = {{"Bitmap (*.bmp)", "*.bmp"},
                                                    {"PNG picture (*.png)", "*.png"},
                                                    {"SVG drawing (*.svg)", "*.svg"},
                                                    {"PDF document (*.pdf)", "*.pdf"}};
  TFileDialogRequest request;
  request.title = "Save Graph";
  request.filters = kFilters;
  request.default_extension = ".bmp";
  const std::optional<TChosenFile> chosen = prompt_.ChooseFileToSave(request);
  if (!chosen) return;
  QString file_name = QString::fromStdString(chosen->file_name);
  // A name without a picture type takes the type of the filter chosen.
  if (PictureFormat(file_name).isEmpty()) {
    // The filter index is 1-based and clamped into 1 to 4: index 2 picks "*.png", mid(1) gives
    // ".png", so "graph" becomes "graph.png"; 0, from an unmatched filter, falls to ".bmp".
    const std::size_t filter = static_cast<std::size_t>(std::clamp(chosen->filter_index, 1, 4) - 1);
    file_name += QString::fromStdString(kFilters[filter].pattern).mid(1);
  }
  TdlgFormat format(inform_, this);
  // Cancelling the size dialog drops the save even though a file was already chosen.
  if (run_(format) != QDialog::Accepted) return;
  const QString error = SavePlotPicture(plot_, canvas_->view(), file_name, format.pictureSize());
  if (!error.isEmpty()) inform_(error);
}

}  // namespace keldor::qt
