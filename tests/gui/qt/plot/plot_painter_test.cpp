// The plot painter on a QImage (known pixels) and in an SVG file (texts).
#include "plot_painter.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include "plot_export.h"
#include "results/plot_layout.h"

namespace keldor::gui {
namespace {

constexpr int kPpi = 96;

// One upward graph, X 0..10 and Y 0..10: a black diagonal through (0, 0)
// and (10, 10) and a blue horizontal at Y = 5.
TGraphPlot Diagonal() {
  TGraphPlot plot;
  plot.XOnTop = false;
  plot.Markers = 0;
  plot.XCaption = "Deflection";
  plot.XUnits = "L";
  plot.YCaption = "Depth";
  plot.YUnits = "L2";
  plot.SetUnits(2);
  plot.SetCurveCount(TLineList::Curves, 2);
  plot.Lines(TLineList::Curves)[0].Points = {{0, 0}, {10, 10}};
  plot.Lines(TLineList::Curves)[1].Points = {{0, 5}, {10, 5}};
  return plot;
}

QImage Paint(const TGraphPlot& plot, int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::green);  // anything not painted shows
  QPainter painter(&image);
  PaintPlot(painter, plot, InitialView(plot), {width, height, kPpi, false});
  return image;
}

TPixelRect PanelOf(const TGraphPlot& plot, int width, int height) {
  const int h = QFontMetrics(PlotFont(plot.SizeFont, kPpi)).height();
  return ComputePlotLayout(plot, width, height, kPpi, h).panels.at(0);
}

TEST(PlotPainter, FrameAndCurvesThroughTheirPoints) {
  const TGraphPlot plot = Diagonal();
  const QImage image = Paint(plot, 600, 400);
  const TPixelRect r = PanelOf(plot, 600, 400);
  // The frame: black at the corners and half way along each edge.
  for (QPoint at : {QPoint(r.left, r.top), QPoint(r.right, r.bottom), QPoint((r.left + r.right) / 2, r.top),
                    QPoint(r.left, (r.top + r.bottom) / 2)}) {
    EXPECT_EQ(image.pixelColor(at), QColor(Qt::black)) << at.x() << "," << at.y();
  }
  // Outside the frame nothing is left unpainted.
  EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::white));
  // The diagonal passes the panel's centre (5, 5 of 0..10); the second
  // curve (blue, colour 1) runs at Y = 5 a quarter of the way across.
  const QPoint centre((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  const QPoint quarter((3 * r.left + r.right) / 4, centre.y());
  const QPoint below_quarter(quarter.x(), quarter.y() + 10);
  auto near = [&](QPoint at, QColor colour) {
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        if (image.pixelColor(at + QPoint(dx, dy)) == colour) return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(near(quarter, QColor(0, 0, 255)));
  EXPECT_TRUE(near(QPoint((3 * r.left + r.right) / 4, (r.top + 3 * r.bottom) / 4), Qt::black));  // (2.5, 2.5)
  EXPECT_TRUE(near(centre, Qt::black) || near(centre, QColor(0, 0, 255)));
  EXPECT_FALSE(near(below_quarter, QColor(0, 0, 255)));
}

TEST(PlotPainter, WindowUnderAnInchIsOnlyWhite) {
  for (QSize size : {QSize(90, 400), QSize(400, 90)}) {
    const QImage image = Paint(Diagonal(), size.width(), size.height());
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        ASSERT_EQ(image.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
      }
    }
  }
}

// The texts of an SVG file, in document order.
QStringList SvgTexts(const QString& file_name, QString* error) {
  QFile file(file_name);
  QStringList texts;
  if (!file.open(QIODevice::ReadOnly)) return texts;
  QXmlStreamReader xml(&file);
  while (!xml.atEnd()) {
    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text")) {
      texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    }
  }
  if (xml.hasError()) *error = xml.errorString();
  return texts;
}

// X 0..2 and Y 0..10 (rounded ranges 0..2 and 0..10): whatever the major
// steps (0.2, 0.5 or 1; 1, 2, 5 or 10), 0, 1 and 2 and 0 and 10 are labels.
TEST(PlotPainter, SvgHoldsTitlesTickLabelsAndTheHardCopyLegend) {
  TGraphPlot plot = Diagonal();
  plot.Lines(TLineList::Curves)[0].Points = {{0, 0}, {2, 10}};
  plot.Lines(TLineList::Curves)[1].Points = {{1, 0}, {1, 10}};
  plot.Lines(TLineList::Curves)[0].LineName = "Short-Term";
  plot.Lines(TLineList::Curves)[1].LineName = "Long-Term";
  const QString file = QDir::temp().filePath("keldor_plot_painter_test.svg");
  ASSERT_EQ(SavePlotPicture(plot, InitialView(plot), file, {6, 4, 96}), QString());
  QString error;
  const QStringList texts = SvgTexts(file, &error);
  QFile::remove(file);
  EXPECT_TRUE(error.isEmpty()) << error.toStdString();
  for (const char* text : {"Deflection (m)", "Depth (m)", "0", "1", "2", "10", "Short-Term", "Long-Term"}) {
    EXPECT_TRUE(texts.contains(text)) << text << " not in " << texts.join("|").toStdString();
  }
}

}  // namespace
}  // namespace keldor::gui
