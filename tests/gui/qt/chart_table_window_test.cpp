// The chart table window: the live chart over the grid and filling the
// table from a values file or the clipboard.
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <fstream>

#include "chart_table_model.h"
#include "chart_view.h"
#include "grid_table_model.h"
#include "grid_view.h"
#include "qt_test_support.h"
#include "table_chart_form.h"

using keldor::gui::TFloatPoint;
using keldor::gui::TGridTable;
using keldor::gui::TLineList;
using keldor::qt::GridView;
using keldor::qt::TTableChartForm;
using keldor::qt::testing::Grab;
using keldor::qt::testing::MainWindowFixture;

namespace {

// The external p-y curve of the first set, opened as its button would.
TTableChartForm* openCurve(MainWindowFixture& f) {
  // Cell(column, row) addresses the table by column first, as the later tests show; the set's p-y
  // curve is the sub-table held in column 1 of row 0.
  TGridTable& sets = f.table("PYCurves2");
  sets.SetRowCount(2);
  // Show() opens the sub-table's own window, which then becomes the fixture's active sub-window,
  // so activeWidget can return the form.
  sets.Cell(1, 0).AsTable()->Show();
  // Callers check the result for null before they use it.
  return f.activeWidget<TTableChartForm>();
}

// Reads the same sub-table as openCurve, so a test can check what the form wrote into the stored
// table and not just what its grid shows.
TGridTable& curve(MainWindowFixture& f) { return *f.table("PYCurves2").Cell(1, 0).AsTable(); }

// A click lands on the cell's editor when one is open there, as on a screen.
void clickCell(GridView& grid, int row, int column) {
  // When an editor is open on this very cell, the click goes to the editor, as a real click would;
  // otherwise it goes to the viewport, which opens an editor there.
  const QModelIndex cell = grid.model()->index(row, column);
  // The cast gives both branches of the conditional the common type QWidget*.
  QWidget* target = grid.openEditor() && grid.currentIndex() == cell ? static_cast<QWidget*>(grid.openEditor())
                                                                      : grid.viewport();
  // The cell centre is in viewport coordinates and is mapped into the target's; when the target is
  // the viewport itself, the point is unchanged.
  QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(grid.viewport(), grid.visualRect(cell).center()));
}

void typeInto(GridView& grid, int row, int column, const QString& text) {
  // The click is expected to open a line editor on the cell, which the next lines check.
  clickCell(grid, row, column);
  QLineEdit* line = grid.openEditor();
  QVERIFY(line);
  // Selecting all first makes the typed keys replace the cell's old text instead of adding to it.
  line->selectAll();
  QTest::keyClicks(line, text);
}

// Counts strongly red pixels as a rough measure of how much of the red curve is drawn; (255, 0, 0)
// counts, (220, 80, 80) does not, because green 80 is not below 60.
int redPixels(QWidget& widget) {
  // grab() renders the widget as it is now, so the count follows the latest repaint.
  const QImage image = widget.grab().toImage();
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() > 200 && c.green() < 60 && c.blue() < 60) ++count;
    }
  }
  return count;
}

std::string writeFile(const MainWindowFixture& f, const char* name, const char* text) {
  const std::string path = f.folder.File(name);
  // Binary mode writes "\r\n" line ends unchanged; the temporary stream is flushed and closed at
  // the end of the statement, before the path is returned.
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

}  // namespace

// Each slot builds its own MainWindowFixture, so no slot depends on the state another one leaves
// behind.
class ChartTableWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void editingACellRedrawsTheChart() {
    MainWindowFixture f;
    TTableChartForm* form = openCurve(f);
    QVERIFY(form);
    QVERIFY(form->chartView());
    // A new curve has two rows, and both are shown.
    QCOMPARE(form->grid().rowsToShow(), 2);
    // Both rows of a new curve are (0, 0), so the baseline is the red marker alone.
    const int before = redPixels(*form->chartView());  // both points at (0, 0): one marker
    // Column 0 holds X and column 1 holds Y, so these four edits make the points (-1, 10) and (1,
    // -10).
    typeInto(form->grid(), 0, 0, "-1");
    typeInto(form->grid(), 0, 1, "10");
    typeInto(form->grid(), 1, 0, "1");
    typeInto(form->grid(), 1, 1, "-10");
    // commit() stores the grid into the table; the chart is read only after it succeeds.
    QVERIFY(form->commit());
    // The first line of the graph's curve lines is the one drawn from this table.
    const auto points = form->chart().graph().Lines(TLineList::Curves).at(0).Points;
    QCOMPARE(points.size(), std::size_t{2});
    QCOMPARE(points[0].X, -1.0);
    QCOMPARE(points[0].Y, 10.0);
    QCOMPARE(points[1].Y, -10.0);
    // The red line from (-1, 10) to (1, -10) now crosses the chart.
    QVERIFY(redPixels(*form->chartView()) > before + 100);
    // Saves a screenshot of the active sub-window under this name.
    Grab(*f.active(), "chart_table_window_py_curve");
  }

  void goodFileFillsTheTableAndABadOneChangesNothing() {
    MainWindowFixture f;
    TTableChartForm* form = openCurve(f);
    QVERIFY(form && form->readFileButton());
    // For a file that does not exist, both the read and the edit buttons are disabled.
    form->fileName()->setText(QString::fromStdString(f.folder.File("missing.txt")));
    QVERIFY(!form->readFileButton()->isEnabled());
    QVERIFY(!form->editFileButton()->isEnabled());

    // The header "y  p" is skipped, and "0,0" shows that a comma also separates items, so three
    // rows are read; Cell(1, 2) is the p of the third row, "0.5 -40", which is -40.
    const std::string good = writeFile(f, "curve.txt", "y  p\r\n-0.5 40\r\n0,0\r\n0.5 -40\r\n");
    form->fileName()->setText(QString::fromStdString(good));
    QVERIFY(form->readFileButton()->isEnabled());
    QTest::mouseClick(form->readFileButton(), Qt::LeftButton);
    QVERIFY(f.prompt.messages.empty());
    QCOMPARE(curve(f).RowCount(), 3);
    QCOMPARE(curve(f).Cell(1, 2).AsFloat(), -40.0);
    // The form's model sees the same three rows as the table it edits.
    QCOMPARE(form->model().rowCount(), 3);
    QCOMPARE(form->chart().graph().Lines(TLineList::Curves).at(0).Points.size(), std::size_t{3});

    const std::string bad = writeFile(f, "bad.txt", "-1 80\n0 0\n1 -8O\n");  // a letter O for a zero
    form->fileName()->setText(QString::fromStdString(bad));
    QTest::mouseClick(form->readFileButton(), Qt::LeftButton);
    // The one message names the file, the line, the item and the text that failed.
    QCOMPARE(f.prompt.messages.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(f.prompt.messages[0]),
             QString("File \"%1\", line 3, item 2: \"-8O\" is not a number.").arg(QString::fromStdString(bad)));
    // The table still holds the good file's three rows starting at -0.5, even though the bad
    // file's first two lines parse: a failing file changes nothing.
    QCOMPARE(curve(f).RowCount(), 3);
    QCOMPARE(curve(f).Cell(0, 0).AsFloat(), -0.5);
  }

  void browseAndEditUseTheProgramsDialogs() {
    MainWindowFixture f;
    TTableChartForm* form = openCurve(f);
    const std::string file = writeFile(f, "chosen.dat", "1 2\n");
    // The queued choice is what the program's open dialog returns when Browse asks for a file.
    f.prompt.files_to_open.push_back(keldor::gui::TChosenFile{file, 2});
    QTest::mouseClick(form->browseButton(), Qt::LeftButton);
    QCOMPARE(form->fileName()->text(), QString::fromStdString(file));
    // The browse request offers three filters, with text files first.
    QCOMPARE(f.prompt.open_requests.at(0).filters.at(0).name, std::string("Text Files (*.txt)"));
    QCOMPARE(f.prompt.open_requests.at(0).filters.size(), std::size_t{3});
    f.prompt.files_to_open.push_back(std::nullopt);  // cancelled: the name stays
    // This second request takes the queued nullopt.
    QTest::mouseClick(form->browseButton(), Qt::LeftButton);
    QCOMPARE(form->fileName()->text(), QString::fromStdString(file));
  }

  void clipboardTextFillsTheTable() {
    MainWindowFixture f;
    TTableChartForm* form = openCurve(f);
    // An empty clipboard is refused with a message, and the table keeps its rows.
    QApplication::clipboard()->clear();
    QTest::mouseClick(form->pasteButton(), Qt::LeftButton);
    QCOMPARE(f.prompt.messages.at(0), std::string("There is no text on the Clipboard"));
    // Two CRLF lines become two rows: column 0 gets 1 and 3, and column 1 gets 2 and 4.
    QApplication::clipboard()->setText("1 2\r\n3 4");
    QTest::mouseClick(form->pasteButton(), Qt::LeftButton);
    // Still only the message from the empty clipboard, so the paste raised no new one.
    QCOMPARE(f.prompt.messages.size(), std::size_t{1});
    QCOMPARE(curve(f).RowCount(), 2);
    QCOMPARE(curve(f).Cell(0, 1).AsFloat(), 3.0);
    QCOMPARE(curve(f).Cell(1, 1).AsFloat(), 4.0);
    // A paste marks the table as changed, just as typing would.
    QVERIFY(curve(f).Changed());
  }

  // The sets table is a chart table without a chart and without values
  // files: the chart window shows only the grid, with up to 10 rows.
  void chartTablesWithoutAChartShowTheGridAlone() {
    MainWindowFixture f;
    // Opens the sets table itself, not one of the curves in its cells.
    f.window->binding().showTable("PYCurves2");
    TTableChartForm* form = f.activeWidget<TTableChartForm>();
    QVERIFY(form);
    // Both accessors return null when the form has no chart, so a caller must test them before
    // use.
    QVERIFY(!form->chartView());
    QVERIFY(!form->pasteButton());
  }

  // Moment against EI up to 2.5E9: the exponent labels fit the chart, and
  // the grid below it shows 5 of the 7 rows.
  void momentEiChartScreenshot() {
    MainWindowFixture f;
    // Here each row's curve is in column 2 of the sections table, where the p-y sets keep theirs
    // in column 1.
    TGridTable& sections = f.table("MEICurves2");
    sections.SetRowCount(1);
    TGridTable& rows = *sections.Cell(2, 0).AsTable();
    rows.SetRowCount(7);
    // Pairs of moment and EI; EI falls from 2.5e9 to 0.7e9, which forces exponent labels on the Y
    // axis.
    const double values[7][2] = {{0, 2.5e9},          {500000, 2.45e9},  {1000000, 2.1e9}, {1500000, 1.2e9},
                                 {2000000, 0.9e9},    {2500000, 0.75e9}, {3000000, 0.7e9}};
    // Column 0 gets the moment and column 1 the EI for each of the seven rows.
    for (int row = 0; row < 7; ++row) {
      rows.Cell(0, row).SetFloat(values[row][0]);
      rows.Cell(1, row).SetFloat(values[row][1]);
    }
    rows.Show();
    TTableChartForm* form = f.activeWidget<TTableChartForm>();
    QVERIFY(form && form->chartView());
    // The Y labels for values of this size use an exponent format.
    QCOMPARE(form->chart().graph().YLabelFormat, std::string("#.0##E-0"));
    QCOMPARE(form->grid().rowsToShow(), 5);  // at most 5 rows under a chart
    Grab(*f.active(), "chart_table_window_moment_ei");
  }
};

// QTEST_MAIN supplies main() with a QApplication; the .moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(ChartTableWindowTest)
#include "chart_table_window_test.moc"
