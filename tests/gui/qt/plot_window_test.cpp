// The plot window driven as a user would: its Plot menu, the legend
// (double-click, dragging), rubber-band and right-button zoom, the caption
// read-out, the dialogs, printing to PDF and saving pictures; and the main
// window's Graphics items over a real run.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <filesystem>
#include <fstream>

#include "active_lines_dialog.h"
#include "graph_caption_dialog.h"
#include "line_names_dialog.h"
#include "numeric_field.h"
#include "page_setup_dialog.h"
#include "plot_canvas.h"
#include "plot_form.h"
#include "plot_legend_box.h"
#include "qt_test_support.h"
#include "results/plot_legend.h"
#include "save_attributes_dialog.h"

using keldor::gui::TGraphPlot;
using keldor::gui::TLineList;
using keldor::qt::TPlotCanvas;
using keldor::qt::TPlotForm;
using keldor::qt::testing::Grab;
using keldor::qt::testing::MainWindowFixture;
using keldor::qt::testing::ScratchFolder;
using keldor::qt::testing::ScriptedPrompt;

namespace {

namespace fs = std::filesystem;

// A depth graph of `count` curves: curve c runs from (0, 0) through
// (c + 1, 5) to (2 (c + 1), 10), alternately to the right and the left.
// With two curves the data run over X -4..2 (range 6: step 1, so the
// axis is -4..2) and depth 0..10.
TGraphPlot DepthGraph(int count = 2) {
  TGraphPlot plot;
  plot.Caption = "Deflection";
  plot.XCaption = "Deflection";
  plot.XUnits = "L";
  plot.YCaption = "Depth";
  plot.YUnits = "L2";
  plot.SetCurveCount(TLineList::Curves, count);
  for (int c = 0; c < count; ++c) {
    const double side = c % 2 == 0 ? 1 : -1;
    plot.Lines(TLineList::Curves)[static_cast<std::size_t>(c)].Points = {
        {0, 0}, {side * (c + 1), 5}, {side * 2 * (c + 1), 10}};
  }
  return plot;
}

void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
  QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

void Drag(QWidget* widget, QPoint from, QPoint to) {
  SendMouse(widget, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
  SendMouse(widget, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
  SendMouse(widget, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

// A shown plot window over a graph, with a scripted prompt.
struct FormFixture {
  ScriptedPrompt prompt;
  TGraphPlot plot;
  std::unique_ptr<TPlotForm> form;

  explicit FormFixture(TGraphPlot graph = DepthGraph()) : plot(std::move(graph)) {
    form = std::make_unique<TPlotForm>(plot, prompt);
    form->resize(900, 650);
    form->show();
    (void)QTest::qWaitForWindowExposed(form.get());
  }
  TPlotCanvas& canvas() { return form->canvas(); }
  keldor::gui::TPixelRect panel() { return canvas().plotLayout().panels.front(); }
  QAction* item(const char* name) { return form->findChild<QAction*>(name); }
  const keldor::gui::TPanelRanges& shown() { return canvas().view().shown[0]; }
  const keldor::gui::TPanelRanges& full() { return canvas().view().full[0]; }
  // Runs the next dialog with `script`, which returns the dialog's result.
  template <typename Dialog>
  void nextDialog(std::function<int(Dialog&)> script) {
    form->setDialogRunner([script](QDialog& dialog) {
      auto* typed = dynamic_cast<Dialog*>(&dialog);
      if (!typed) throw std::logic_error("unexpected dialog " + dialog.objectName().toStdString());
      return script(*typed);
    });
  }
};

}  // namespace

class PlotWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void plotMenuItemsAct() {
    FormFixture f;
    QVERIFY(f.canvas().legend().isVisible());
    f.item("ShowLegend")->trigger();
    QVERIFY(!f.plot.ShowLegend);
    QVERIFY(!f.canvas().legend().isVisible());
    const std::pair<const char*, int TGraphPlot::*> choices[] = {
        {"Markers5", &TGraphPlot::Markers}, {"FontSize20", &TGraphPlot::SizeFont}, {"LineWidth4", &TGraphPlot::WidthLine}};
    for (const auto& [name, field] : choices) {
      f.item(name)->trigger();
      QCOMPARE(f.plot.*field, QString(name).remove(QRegularExpression("[A-Za-z]")).toInt());
      QVERIFY2(f.item(name)->isChecked(), name);
    }
    // Soil layer and wall items only for a graph with layer lines.
    emit f.form->plotMenu().aboutToShow();
    QVERIFY(!f.item("ShowSoilLayer")->isVisible());
    QVERIFY(!f.item("ShowWallGeometry")->isVisible());
    f.plot.SetCurveCount(TLineList::LayerLines, 3);
    f.plot.WallLineCount = 1;
    emit f.form->plotMenu().aboutToShow();
    QVERIFY(f.item("ShowSoilLayer")->isVisible());
    QVERIFY(!f.item("ShowWallGeometry")->isEnabled());
    f.item("ShowSoilLayer")->trigger();
    QVERIFY(f.plot.ShowLayers);
    QVERIFY(f.item("ShowWallGeometry")->isEnabled());
    f.item("ShowWallGeometry")->trigger();
    QVERIFY(f.plot.ShowWall);
    // One item per active curve, checked while shown.
    QCOMPARE(f.item("Curve1")->text(), QString("Curve #2"));
    QVERIFY(f.item("Curve1")->isChecked());
    f.item("Curve1")->trigger();
    QVERIFY(!f.plot.Lines(TLineList::Curves)[1].Shown);
    QCoreApplication::processEvents();
    QVERIFY(!f.item("Curve1")->isChecked());
  }

  void legendDoubleClickTogglesAndDragMovesIt() {
    FormFixture f;
    keldor::qt::TPlotLegendBox& legend = f.canvas().legend();
    QCOMPARE(legend.rows().size(), 2u);
    // Curve 1 ends in the bottom-right corner and curve 2 in the
    // bottom-left; both start at the top in the middle: the legend opens
    // in the top-right corner, clear of both.
    QVERIFY(legend.geometry().right() <= f.panel().right);
    QVERIFY(legend.geometry().right() > f.panel().right - 5);
    QVERIFY(legend.geometry().top() >= f.panel().top);
    QVERIFY(legend.geometry().top() < f.panel().top + 5);
    const QPoint second_row(10, 1 + legend.rowHeight() + legend.rowHeight() / 2);
    SendMouse(&legend, QEvent::MouseButtonDblClick, second_row, Qt::LeftButton, Qt::LeftButton);
    QVERIFY(!f.plot.Lines(TLineList::Curves)[1].Shown);
    QVERIFY(f.plot.Lines(TLineList::Curves)[0].Shown);
    QCOMPARE(keldor::gui::WindowLegendText(legend.rows()[1]), std::string("Curve #2"));
    SendMouse(&legend, QEvent::MouseButtonDblClick, second_row, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(keldor::gui::WindowLegendText(legend.rows()[1]), std::string("Curve #2 *"));

    const QPoint before = legend.pos();
    SendMouse(&legend, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
    SendMouse(&legend, QEvent::MouseMove, {5 - 200, 5 + 100}, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(legend.pos(), before + QPoint(-200, 100));
    // Dragged far beyond the window it stays inside.
    SendMouse(&legend, QEvent::MouseMove, {-5000, -5000}, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(legend.pos(), QPoint(0, 0));
    Grab(*f.form, "plot_window_legend_moved");
  }

  // Bands in pixels from the panel's top-left corner: a 1-pixel band is a
  // click; a band under 1/20 of the full range zooms to 1/20 (0.3 of the
  // X range -4..2, 0.5 of the depth 0..10) about its centre.
  void rubberBandZoomsAndRightButtonZoomsOut() {
    FormFixture f;
    const keldor::gui::TPixelRect r = f.panel();
    QCOMPARE(f.full().x.min, -4.0);
    QCOMPARE(f.full().x.max, 2.0);
    QCOMPARE(f.full().y.max, 10.0);
    const QPoint corner(r.left, r.top);
    Drag(&f.canvas(), corner + QPoint(100, 100), corner + QPoint(101, 300));
    QCOMPARE(f.shown().x.max, 2.0);  // not zoomed
    // The band from the panel's left edge to its middle, top to middle:
    // X -4..-1 and depth 0..5 (within a pixel).
    Drag(&f.canvas(), corner, QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    QVERIFY(std::fabs(f.shown().x.min + 4) < 1e-9);
    QVERIFY(std::fabs(f.shown().x.max + 1) < 6.0 / r.Width());
    QVERIFY(std::fabs(f.shown().y.max - 5) < 10.0 / r.Height());
    // The same band again is now narrower than 1/20 of the full range.
    f.canvas().resetView();
    Drag(&f.canvas(), corner + QPoint(r.Width() / 2 - 3, r.Height() / 2 - 3),
         corner + QPoint(r.Width() / 2 + 3, r.Height() / 2 + 3));
    QVERIFY(std::fabs(f.shown().x.max - f.shown().x.min - 0.3) < 1e-9);
    QVERIFY(std::fabs(f.shown().y.max - f.shown().y.min - 0.5) < 1e-9);
    // The right button doubles the range about the clicked point.
    SendMouse(&f.canvas(), QEvent::MouseButtonPress, corner + QPoint(r.Width() / 2, r.Height() / 2), Qt::RightButton,
              Qt::RightButton);
    QVERIFY(std::fabs(f.shown().x.max - f.shown().x.min - 0.6) < 1e-9);
    QVERIFY(std::fabs(f.shown().y.max - f.shown().y.min - 1.0) < 1e-9);
    Grab(*f.form, "plot_window_zoomed");
  }

  // The mouse is clamped into the plot: beyond its top-left corner the
  // read-out is the ranges' start (depth 0 at the top), beyond its
  // bottom-right their end.
  void captionReadsOutTheMouse() {
    FormFixture f;
    QCOMPARE(f.form->windowTitle(), QString("Deflection"));
    SendMouse(&f.canvas(), QEvent::MouseMove, {1, 1}, Qt::NoButton, Qt::NoButton);
    QCOMPARE(f.form->windowTitle(), QString("Deflection X: -4 Y: 0"));
    SendMouse(&f.canvas(), QEvent::MouseMove, {f.canvas().width() - 1, f.canvas().height() - 1}, Qt::NoButton,
              Qt::NoButton);
    QCOMPARE(f.form->windowTitle(), QString("Deflection X: 2 Y: 10"));
    // Three panels: the one under (or nearest to) the mouse reads out; the
    // third holds X 0..30.
    TGraphPlot three = DepthGraph(1);
    three.ShowThree = true;
    three.SetCurveCount(TLineList::Curves2, 1);
    three.SetCurveCount(TLineList::Curves3, 1);
    three.Lines(TLineList::Curves2)[0].Points = {{0, 0}, {-7, 10}};
    three.Lines(TLineList::Curves3)[0].Points = {{0, 0}, {30, 10}};
    FormFixture g(std::move(three));
    SendMouse(&g.canvas(), QEvent::MouseMove, {g.canvas().width() - 1, 1}, Qt::NoButton, Qt::NoButton);
    QCOMPARE(g.form->windowTitle(), QString("Deflection X: 30 Y: 0"));
    const keldor::gui::TPixelRect middle = g.canvas().plotLayout().panels[1];
    SendMouse(&g.canvas(), QEvent::MouseMove, {middle.left + 1, g.canvas().height() - 1}, Qt::NoButton, Qt::NoButton);
    QVERIFY2(g.form->windowTitle().startsWith("Deflection X: -6.9") && g.form->windowTitle().endsWith(" Y: 10"),
             qPrintable(g.form->windowTitle()));
  }

  void moreThanTwentyActiveCurvesAreRefused() {
    TGraphPlot graph = DepthGraph(25);
    graph.LimitActiveCurves = true;
    FormFixture f(std::move(graph));
    QCOMPARE(f.canvas().legend().rows().size(), 20u);
    QVERIFY(f.item("Curve19") && !f.item("Curve20"));
    f.nextDialog<keldor::qt::TfrmActiveLines>([](keldor::qt::TfrmActiveLines& d) {
      d.ActivateButton->click();
      d.btnOK->click();
      return d.result();
    });
    f.item("ActiveCurves")->trigger();
    QCOMPARE(f.prompt.messages,
             std::vector<std::string>{"No more than 20 curves can be active at a time; 25 are marked \"yes\"."});
    QCOMPARE(f.canvas().legend().rows().size(), 20u);
    // Swapping curve 1 for curve 21 is accepted.
    f.nextDialog<keldor::qt::TfrmActiveLines>([](keldor::qt::TfrmActiveLines& d) {
      [&] { QCOMPARE(d.lbLines->item(20)->text(), QString(" no  :    Curve #21")); }();
      d.lbLines->setCurrentRow(0);
      d.ActivateDesactivateButton->click();
      d.lbLines->setCurrentRow(20);
      d.ActivateDesactivateButton->click();
      Grab(d, "dialog_active_curves");
      d.btnOK->click();
      return d.result();
    });
    f.item("ActiveCurves")->trigger();
    QCOMPARE(f.canvas().legend().rows().front().curve, 1);
    QCOMPARE(f.canvas().legend().rows().back().curve, 20);
  }

  void activeCurvesToggleSelectedRowsEachOnItsOwn() {
    keldor::qt::TfrmActiveLines dialog({"a", "b", "c", "d"}, {true, false, true, true}, 0, nullptr);
    for (int row : {0, 1, 2}) dialog.lbLines->item(row)->setSelected(true);
    dialog.ActivateDesactivateButton->click();
    QCOMPARE(dialog.active(), (std::vector<bool>{false, true, false, true}));
    QCOMPARE(dialog.lbLines->item(1)->text(), QString(" yes :    b"));
    dialog.DesactivateButton->click();
    QCOMPARE(dialog.active(), (std::vector<bool>{false, false, false, false}));
  }

  // Closed by its close box, the title dialog still applies its entries.
  void graphTitleAppliesHoweverClosed() {
    FormFixture f;
    const int top_before = f.panel().top;
    f.nextDialog<keldor::qt::TfrmGraphCaption>([](keldor::qt::TfrmGraphCaption& d) {
      d.edtCaption->setText("Wall A, stage 2");
      Grab(d, "dialog_graph_caption");
      d.rbBottom->setChecked(true);
      d.close();
      return d.result();
    });
    f.item("GraphTitle")->trigger();
    QCOMPARE(f.plot.GraphTitle, std::string("Wall A, stage 2"));
    QVERIFY(!f.plot.TitleAtTop);
    QCOMPARE(f.panel().top, top_before);  // a bottom title takes room at the bottom
    Grab(*f.form, "plot_window_bottom_title");
  }

  void editLegendRefusesEmptyNamesAndCancelDiscards() {
    FormFixture f;
    f.nextDialog<keldor::qt::TfrmLineNames>([](keldor::qt::TfrmLineNames& d) {
      d.show();
      d.lbLines->setCurrentRow(1);
      [&] { QCOMPARE(d.edLine->text(), QString("Curve #2")); }();
      d.edLine->setFocus();
      d.edLine->selectAll();
      QTest::keyClick(d.edLine, Qt::Key_Delete);
      QTest::keyClick(d.edLine, Qt::Key_Return);
      [&] { QCOMPARE(d.edLine->text(), QString("Curve #2")); }();
      QTest::keyClicks(d.edLine, " (long term)");
      QTest::keyClick(d.edLine, Qt::Key_Return);
      Grab(d, "dialog_legend_names");
      d.btnOK->click();
      return d.result();
    });
    f.item("EditLegend")->trigger();
    QCOMPARE(f.prompt.messages, std::vector<std::string>{"The line must have a name!"});
    QCOMPARE(f.plot.Lines(TLineList::Curves)[1].LineName, std::string("Curve #2 (long term)"));
    QCOMPARE(f.canvas().legend().rows()[1].text, std::string("Curve #2 (long term)"));
    QCOMPARE(f.item("Curve1")->text(), QString("Curve #2 (long term)"));
    f.nextDialog<keldor::qt::TfrmLineNames>([](keldor::qt::TfrmLineNames& d) {
      d.edLine->setText("Renamed");
      d.edLine->setModified(true);
      d.btnCancel->click();
      return d.result();
    });
    f.item("EditLegend")->trigger();
    // OK named every curve by its legend text; Cancel changed none.
    QCOMPARE(f.plot.Lines(TLineList::Curves)[0].LineName, std::string("Curve #1"));
  }

  void pageSetupMarginsPersistBetweenOpenings() {
    FormFixture f;
    f.nextDialog<keldor::qt::TPageSetupForm>([](keldor::qt::TPageSetupForm& d) {
      for (QSpinBox* margin : d.margins) [&] { QCOMPARE(margin->value(), 1000); }();
      d.margins[0]->setValue(500);
      Grab(d, "dialog_page_setup");
      d.margins[3]->setValue(1750);
      d.accept();
      return d.result();
    });
    f.item("PageSetup")->trigger();
    f.nextDialog<keldor::qt::TPageSetupForm>([](keldor::qt::TPageSetupForm& d) {
      [&] { QCOMPARE(d.margins[0]->value(), 500); }();
      [&] { QCOMPARE(d.margins[3]->value(), 1750); }();
      d.margins[1]->setValue(0);
      d.reject();
      return d.result();
    });
    f.item("PageSetup")->trigger();
    QCOMPARE(f.form->pageSetup().Margin(keldor::gui::TPageSide::Top), 1000);
    QCOMPARE(f.form->pageSetup().Margin(keldor::gui::TPageSide::Left), 500);
  }

  // Printing to a PDF file through QPrinter: a valid PDF whose page keeps
  // the one-inch margins.
  void printsToPdf() {
    FormFixture f;
    ScratchFolder folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(folder.File("graph.pdf")));
    QCOMPARE(f.form->printTo(printer), QString());
    const QMarginsF margins = printer.pageLayout().margins(QPageLayout::Inch);
    QVERIFY(std::fabs(margins.left() - 1) < 1e-6 && std::fabs(margins.bottom() - 1) < 1e-6);
    std::ifstream pdf(folder.File("graph.pdf"), std::ios::binary);
    std::string head(5, '\0');
    pdf.read(head.data(), 5);
    QCOMPARE(head, std::string("%PDF-"));
    QVERIFY(fs::file_size(folder.File("graph.pdf")) > 1000);
  }

  // 6 in by 4 in at 72 pixels per inch: 432 by 288 pixels. A name without a
  // picture type takes the type of the filter chosen.
  void saveToDiskSizesThePicture() {
    FormFixture f;
    ScratchFolder folder;
    f.prompt.files_to_save = {keldor::gui::TChosenFile{folder.File("graph"), 2},
                              keldor::gui::TChosenFile{folder.File("graph.bmp"), 1}};
    for (int i = 0; i < 2; ++i) {
      f.nextDialog<keldor::qt::TdlgFormat>([](keldor::qt::TdlgFormat& d) {
        [&] { QCOMPARE(d.deWidth->number(), 6.0); }();
        [&] { QCOMPARE(d.deHeight->number(), 4.0); }();
        [&] { QCOMPARE(d.deHeight->editLabel()->text(), QString("&Height (in)")); }();
        Grab(d, "dialog_save_attributes");
        d.btnOK->click();
        return d.result();
      });
      f.item("SaveToDisk")->trigger();
    }
    // Cancel in the size dialog saves nothing.
    f.prompt.files_to_save = {keldor::gui::TChosenFile{folder.File("cancelled.png"), 2}};
    f.nextDialog<keldor::qt::TdlgFormat>([](keldor::qt::TdlgFormat& d) {
      d.btnCancel->click();
      return d.result();
    });
    f.item("SaveToDisk")->trigger();
    QVERIFY(!fs::exists(folder.File("cancelled.png")));
    for (const char* name : {"graph.png", "graph.bmp"}) {
      const QImage picture(QString::fromStdString(folder.File(name)));
      QCOMPARE(picture.size(), QSize(432, 288));
    }
    QVERIFY(f.prompt.messages.empty());
  }

  void graphicsItemsOpenTheGraphsOfARun_data() {
    QTest::addColumn<QString>("example");
    QTest::newRow("english, two cases") << "short_long_term_english";
    QTest::newRow("SI, soil layers") << "cantilever_layered_sand_si";
  }

  // After a run with the engine library each Graphics item opens its graph;
  // a second click brings the same window to the front.
  void graphicsItemsOpenTheGraphsOfARun() {
    QFETCH(QString, example);
    MainWindowFixture f;
    const fs::path file = f.folder.Path() / (example.toStdString() + ".kd4d");
    fs::copy_file(fs::path(KELDOR_EXAMPLES_DIR) / file.filename(), file);
    f.prompt.files_to_open = {keldor::gui::TChosenFile{file.string(), 1}};
    f.window->command("FileOpen")->trigger();
    f.window->resize(1100, 800);
    f.window->command("CompRun")->trigger();
    QVERIFY(f.model().ResultsLoaded());
    const char* items[] = {"Comppy", "CompDef", "CompMom", "CompShear", "CompSoil", "DefMomShear", "CompLD",
                           "CompCombine"};
    for (const char* item : items) {
      const qsizetype before = f.window->mdiArea().subWindowList().size();
      f.window->command(item)->trigger();
      auto* form = f.activeWidget<TPlotForm>();
      QVERIFY2(form, item);
      QCOMPARE(f.window->mdiArea().subWindowList().size(), before + 1);
      QVERIFY2(!form->canvas().legend().rows().empty(), item);
      QVERIFY2(form->canvas().view().shown[0].Usable(), item);
      Grab(*f.active(), example + "_" + item);
    }
    f.window->command("SpeedButton8")->trigger();  // the deflection window again
    QCOMPARE(f.window->mdiArea().subWindowList().size(), qsizetype(std::size(items)));
    TPlotForm* deflection = f.activeWidget<TPlotForm>();
    QCOMPARE(deflection->windowTitle(), QString("Deflection vs Depth"));
    // A new run reloads the open window: the zoom gives way to the full ranges.
    const keldor::gui::TPixelRect r = deflection->canvas().plotLayout().panels.front();
    Drag(&deflection->canvas(), QPoint(r.left + 10, r.top + 10), QPoint(r.left + 200, r.top + 200));
    QVERIFY(deflection->canvas().view().shown[0].x.max < deflection->canvas().view().full[0].x.max);
    f.window->command("CompRun")->trigger();
    QCOMPARE(deflection->canvas().view().shown[0].x.max, deflection->canvas().view().full[0].x.max);
  }
};

QTEST_MAIN(PlotWindowTest)
#include "plot_window_test.moc"
