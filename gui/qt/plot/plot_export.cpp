/*
 * Saves a graph as a picture file whose type comes from the file name's suffix. PictureFormat
 * turns the name into a lowercase format or an empty string. SavePlotPicture checks the format and
 * the size, then paints through PaintPlot into a QSvgGenerator, a QPdfWriter or a QImage. It
 * reports errors as text, with an empty string meaning success.
 */
#include "plot_export.h"

#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <cmath>

#include "plot_painter.h"

namespace keldor::gui {

// Only the text after the last dot counts, compared in lowercase, so "Plot.PNG" gives "png" and
// "a.png.txt" gives an empty string.
QString PictureFormat(const QString& file_name) {
  const QString suffix = QFileInfo(file_name).suffix().toLower();
  for (const char* format : {"png", "bmp", "svg", "pdf"}) {
    if (suffix == QLatin1String(format)) return suffix;
  }
  return {};
}

namespace {

// Pixels for a length in inches, halves to even.
int Pixels(double inches, int ppi) { return static_cast<int>(std::nearbyint(inches * ppi)); }

// Paints into an open painter; false when the painter could not start.
bool Paint(QPainter& painter, const TGraphPlot& plot, const TPlotView& view, int width, int height, int ppi) {
  // A painter made on a device is inactive when it could not begin on it, for example when the
  // file cannot be opened; nothing is drawn then.
  if (!painter.isActive()) return false;
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  PaintPlot(painter, plot, view, {width, height, ppi, true});
  // Painting always runs in hard-copy mode here, and the result is whatever end() reports, so a
  // failure to finish the device counts as a failed write.
  return painter.end();
}

}  // namespace

QString SavePlotPicture(const TGraphPlot& plot, const TPlotView& view, const QString& file_name,
                        const TPictureSize& size) {
  const QString format = PictureFormat(file_name);
  if (format.isEmpty()) return "unknown picture type of " + file_name + ": use .png, .bmp, .svg or .pdf";
  // The negated positive test also rejects NaN, because every comparison with NaN is false. The
  // upper bounds keep width × ppi well inside int range: 1000 in × 10000 ppi is 10 million pixels.
  if (!(size.width_inches > 0 && size.height_inches > 0 && size.ppi > 0) || size.width_inches > 1000 ||
      size.height_inches > 1000 || size.ppi > 10000) {
    return "the picture size must be positive (and at most 1000 in at 10000 pixels per inch)";
  }
  // For example, 6 × 4 in at 150 ppi gives a 900 × 600 pixel drawing area.
  const int width = Pixels(size.width_inches, size.ppi);
  const int height = Pixels(size.height_inches, size.ppi);
  const QString failed = "could not write " + file_name;
  if (format == "svg") {
    QSvgGenerator svg;
    svg.setFileName(file_name);
    svg.setSize(QSize(width, height));
    // The view box equals the pixel size, so one painter unit is one SVG user unit.
    svg.setViewBox(QRect(0, 0, width, height));
    svg.setResolution(size.ppi);
    svg.setTitle(QString::fromStdString(plot.Caption));
    QPainter painter(&svg);
    return Paint(painter, plot, view, width, height, size.ppi) ? QString() : failed;
  }
  if (format == "pdf") {
    QPdfWriter pdf(file_name);
    pdf.setResolution(size.ppi);
    pdf.setPageSize(QPageSize(QSizeF(size.width_inches, size.height_inches), QPageSize::Inch));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setTitle(QString::fromStdString(plot.Caption));
    pdf.setCreator("Keldor");
    QPainter painter(&pdf);
    // The writer's own width() and height() are used, not the computed pixel size, so the drawing
    // fills the page that the writer laid out at this resolution.
    return Paint(painter, plot, view, pdf.width(), pdf.height(), size.ppi) ? QString() : failed;
  }
  QImage image(width, height, QImage::Format_RGB32);
  // QImage gives a null image when it cannot allocate its pixels, which large sizes can cause.
  if (image.isNull()) return "There is not enough memory to complete this task.";
  // The image records its resolution in dots per metre, for example 150 / 0.0254 = 5905.5, rounded
  // to 5906.
  const int dots_per_metre = static_cast<int>(std::lround(size.ppi / 0.0254));
  image.setDotsPerMeterX(dots_per_metre);
  image.setDotsPerMeterY(dots_per_metre);
  QPainter painter(&image);
  if (!Paint(painter, plot, view, width, height, size.ppi)) return failed;
  // Only "png" or "bmp" reach this line, because svg and pdf returned earlier; the lowercase
  // format doubles as Qt's image format name.
  return image.save(file_name, format.toLatin1().constData()) ? QString() : failed;
}

}  // namespace keldor::gui
