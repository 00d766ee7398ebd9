// The wall and soil profile view of two examples, its depth read-out and
// printing to a PDF file.
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <algorithm>

#include "qt_test_support.h"
#include "side_view_window.h"

using keldor::gui::TSideDrawing;
using keldor::gui::TSideText;
using keldor::qt::SideViewCanvas;
using keldor::qt::TDlgSideView;
using keldor::qt::testing::Grab;
using keldor::qt::testing::MainWindowFixture;

namespace {

QString example(const char* name) { return QString(KELDOR_EXAMPLES_DIR "/") + name; }

TDlgSideView* openView(MainWindowFixture& f) {
  f.window->command("CompLayers")->trigger();
  return f.activeWidget<TDlgSideView>();
}

std::vector<std::string> texts(const TSideDrawing& drawing) {
  std::vector<std::string> all;
  for (const TSideText& text : drawing.texts) all.push_back(text.text);
  return all;
}

// The pointer moving over the picture, with no button pressed.
void movePointer(QWidget& widget, QPoint at) {
  QMouseEvent move(QEvent::MouseMove, at, widget.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&widget, &move);
}

bool has(const std::vector<std::string>& all, const std::string& text) {
  return std::find(all.begin(), all.end(), text) != all.end();
}

}  // namespace

class SideViewWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // English: the wall's length is in inches and the layer depths in feet;
  // the deepest layer must reach the wall's tip, not end in its top tenth.
  void englishExampleShowsItsLayersAtTheirDepths() {
    MainWindowFixture f({example("cantilever_clay_tension_crack_english.kd4d")});
    TDlgSideView* view = openView(f);
    QVERIFY(view);
    QCOMPARE(f.active()->windowTitle(), QString("Side View"));
    f.active()->resize(900, 650);
    QTest::qWait(20);
    const SideViewCanvas& canvas = view->canvas();
    const TSideDrawing drawing = canvas.drawing();
    QVERIFY(drawing.wall);
    QVERIFY(!drawing.fills.empty());
    QVERIFY(has(texts(drawing), "Stiff clay w/o free water") || has(texts(drawing), "Soft clay") ||
            has(texts(drawing), "Stiff clay w/free water"));
    // The deepest layer ends at or below the wall's tip, not near its top.
    int deepest = 0;
    for (const auto& fill : drawing.fills) deepest = std::max(deepest, fill.rect.bottom);
    QVERIFY(deepest >= drawing.wall->bottom - 1);
    Grab(*f.active(), "side_view_english_clay");
  }

  void siExampleShowsEveryLayerAndReadsTheDepth() {
    MainWindowFixture f({example("cantilever_layered_sand_si.kd4d")});
    TDlgSideView* view = openView(f);
    QVERIFY(view);
    f.active()->resize(900, 650);
    QTest::qWait(20);
    SideViewCanvas& canvas = view->canvas();
    const TSideDrawing drawing = canvas.drawing();
    // One type name per layer of the table.
    const std::vector<std::string> names{"Soft clay", "Stiff clay w/free water", "Stiff clay w/o free water",
                                         "Sand", "Silt", "Rock", "Weak Rock"};
    const std::vector<std::string> all = texts(drawing);
    const auto named = std::count_if(all.begin(), all.end(), [&](const std::string& t) { return has(names, t); });
    QVERIFY(f.table("NewSoil").RowCount() >= 2);
    QCOMPARE(static_cast<int>(named), f.table("NewSoil").RowCount());
    Grab(*f.active(), "side_view_si_layered_sand");

    // The pointer at the wall top reads depth 0.0; at the tip the wall's length.
    const auto& wall = *drawing.wall;
    movePointer(canvas, QPoint(canvas.width() / 4, wall.top));
    QCOMPARE(f.active()->windowTitle(), QString("  Depth: 0.0"));
    const double length = f.data().Increments * f.data().IncrementLength;
    movePointer(canvas, QPoint(canvas.width() / 4, wall.bottom));
    const double read = f.active()->windowTitle().mid(9).toDouble();
    QVERIFY2(std::abs(read - length) < 0.1, qPrintable(f.active()->windowTitle() + " " + QString::number(length)));
  }

  // A tie-back drawn as its spring (5 px wide) above the excavation; the
  // external p-y curve sets of a user-curve problem as arrows (no layers).
  void tieBackAndExternalCurveSets() {
    {
      MainWindowFixture f({example("anchored_tieback_trapezoid_si.kd4d")});
      TDlgSideView* view = openView(f);
      QVERIFY(view);
      f.active()->resize(900, 650);
      QTest::qWait(20);
      const TSideDrawing drawing = view->canvas().drawing();
      QVERIFY(std::any_of(drawing.lines.begin(), drawing.lines.end(), [](const auto& l) { return l.width == 5; }));
      Grab(*f.active(), "side_view_si_tieback");
    }
    MainWindowFixture f({example("cantilever_sand_english.kd4d")});
    TDlgSideView* view = openView(f);
    QVERIFY(view);
    f.active()->resize(900, 650);
    QTest::qWait(20);
    const TSideDrawing drawing = view->canvas().drawing();
    QVERIFY(drawing.fills.empty());
    const int centre = view->canvas().width() / 2;
    const auto arrows = std::count_if(drawing.lines.begin(), drawing.lines.end(), [&](const auto& l) {
      return std::abs(l.from.x - centre) <= 1 && l.to.x < l.from.x;
    });
    QCOMPARE(static_cast<int>(arrows), f.table("PYCurves2").RowCount());
    Grab(*f.active(), "side_view_english_external_curves");
  }

  void printsToAPdfFile() {
    MainWindowFixture f({example("cantilever_layered_sand_si.kd4d")});
    TDlgSideView* view = openView(f);
    QVERIFY(view);
    const QString file = QString::fromStdString(f.folder.File("profile.pdf"));
    bool asked = false;
    view->choosePrinter = [&](QPrinter& chosen) {
      asked = true;
      chosen.setOutputFormat(QPrinter::PdfFormat);
      chosen.setOutputFileName(file);
      return true;
    };
    QTest::mouseClick(&view->printButton(), Qt::LeftButton);
    QVERIFY(asked);
    QFile pdf(file);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray content = pdf.readAll();
    QVERIFY(content.startsWith("%PDF-"));
    QVERIFY(content.size() > 2000);
    // One landscape page: the media box is wider than high.
    const QRegularExpression media_box("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]");
    const QRegularExpressionMatch box = media_box.match(QString::fromLatin1(content));
    QVERIFY(box.hasMatch());
    QVERIFY(box.captured(1).toDouble() > box.captured(2).toDouble());
    // The page as printed, for looking at: US letter, landscape, 100 dpi.
    QImage page(1100, 850, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    view->paintPage(painter, page.size(), 100);
    painter.end();
    page.save(QString(KELDOR_SCREENSHOT_DIR) + "/side_view_printed_page.png");
  }

  // A small window scrolls over the picture; changes of the problem and of
  // its tables redraw it.
  void scrollBarsAndProblemChanges() {
    MainWindowFixture f({example("cantilever_layered_sand_si.kd4d")});
    TDlgSideView* view = openView(f);
    f.active()->resize(200, 150);
    QTest::qWait(20);
    QVERIFY(view->scrollArea().verticalScrollBar()->maximum() > 0);
    const int wall_width = view->canvas().drawing().wall->right - view->canvas().drawing().wall->left;
    f.edit(keldor::gui::TProblemChange::Options, [](keldor::gui::TProgramData& data) { data.FreeHeight *= 2; });
    // Twice the free height: a wall bar twice as wide against a view of the same length.
    const int wider = view->canvas().drawing().wall->right - view->canvas().drawing().wall->left;
    QVERIFY(std::abs(wider - 2 * wall_width) <= 2);
    // Emptying the wall stiffness table takes the wall away at once.
    f.table("PileSect").SetRowCount(0);
    QVERIFY(!view->canvas().view().Wall());
  }
};

QTEST_MAIN(SideViewWindowTest)
#include "side_view_window_test.moc"
