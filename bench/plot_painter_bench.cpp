// Redrawing a graph in a plot window: 25 curves of 400 points, markers at
// every point, on a 1200 x 800 window at 96 pixels per inch. One frame is
// 16 ms.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cmath>

#include "plot_painter.h"
#include "results/plot_legend.h"

namespace {

using namespace keldor::gui;

// Builds the graph outside the timed loop: curve c (counting from 0) has x = (c+1)·sin(j/60) and y
// = 0.05·j, so the last curve swings between about -25 and 25 over depths 0 to 19.95.
TGraphPlot TwentyFiveCurves() {
  TGraphPlot plot;
  plot.XCaption = "Deflection";
  plot.XUnits = "L";
  plot.YCaption = "Depth";
  plot.SetCurveCount(TLineList::Curves, 25);
  for (int c = 0; c < 25; ++c) {
    TLine& curve = plot.Lines(TLineList::Curves)[static_cast<std::size_t>(c)];
    for (int j = 0; j < 400; ++j) curve.Points.push_back({(c + 1) * std::sin(j / 60.0), j * 0.05});
  }
  ActivateCurves(plot);
  return plot;
}

void BM_RedrawTwentyFiveCurves(benchmark::State& state) {
  const TGraphPlot plot = TwentyFiveCurves();
  const TPlotView view = InitialView(plot);
  QImage window(1200, 800, QImage::Format_RGB32);
  // Each iteration opens a fresh painter on the same image and ends it before the next one, so one
  // iteration times one full redraw of the 1200 x 800 window.
  for (auto _ : state) {
    QPainter painter(&window);
    PaintPlot(painter, plot, view, {window.width(), window.height(), 96, false});
    painter.end();
    // Keeps the painted pixels observable, so the painting is not dropped as unused work.
    benchmark::DoNotOptimize(window.constBits());
  }
}
BENCHMARK(BM_RedrawTwentyFiveCurves)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The offscreen platform is set only when QT_QPA_PLATFORM is unset or empty, so the benchmark
  // runs without a display but a platform the user chose still applies.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
