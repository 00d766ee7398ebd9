// Table editing windows of the main window's tables, driven with mouse and keys.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "tables/column.h"
#include "grid_table_model.h"
#include "grid_view.h"
#include "tables/main_window_tables.h"
#include "qt_test_support.h"
#include "table_form.h"

using keldor::qt::GridView;
using keldor::qt::TTableForm;
using keldor::qt::testing::MainWindowFixture;

// Drives the real table windows with simulated clicks and keys, and checks the results both in the
// core's TGridTable and in the messages collected by the fixture's prompt.
class TableWindowTest : public QObject {
  Q_OBJECT

 private:
  // Asks the binding to show the table, then returns the widget of the now active sub-window as a
  // TTableForm; callers check it for null.
  static TTableForm* open(MainWindowFixture& f, const char* name) {
    f.window->binding().showTable(name);
    return f.activeWidget<TTableForm>();
  }
  // visualRect is in viewport coordinates, so the centre it gives is a viewport point.
  static QPoint cellCentre(GridView& grid, int row, int column) {
    return grid.visualRect(grid.model()->index(row, column)).center();
  }
  // Returns the grid's open line editor, or null when no editor is open.
  static QLineEdit* editor(GridView& grid) { return grid.openEditor(); }
  // A click lands on the cell's editor when one is open there, as on a screen.
  static void clickCell(GridView& grid, int row, int column) {
    const QModelIndex cell = grid.model()->index(row, column);
    // The point is mapped from viewport coordinates into the target's own coordinates, so the
    // click lands on the cell's centre whichever widget receives it.
    QWidget* target = editor(grid) && grid.currentIndex() == cell ? static_cast<QWidget*>(editor(grid)) : grid.viewport();
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(grid.viewport(), cellCentre(grid, row, column)));
  }
  // The editor is opened by the click, and selectAll makes the typed text replace the cell rather
  // than append to it. A failed QVERIFY here returns from this helper only, not from the test.
  static void typeInto(GridView& grid, int row, int column, const QString& text) {
    clickCell(grid, row, column);
    QLineEdit* line = editor(grid);
    QVERIFY(line);
    line->selectAll();
    QTest::keyClicks(line, text);
  }

 private slots:
  // Clicking column 0 leaves the last cell and commits both entries. The expression 29000*1200 is
  // evaluated and stored as 34,800,000.
  void typedEntriesAndExpressionsAreCommittedWhenTheCellIsLeft() {
    MainWindowFixture f;
    TTableForm* form = open(f, "PileSect");
    QVERIFY(form);
    GridView& grid = form->grid();
    typeInto(grid, 0, 1, "48");
    typeInto(grid, 0, 3, "29000*1200");  // EI as an expression
    clickCell(grid, 0, 0);
    keldor::gui::TGridTable& table = f.table("PileSect");
    QCOMPARE(table.Column(1).AsInteger(0), 48);
    QCOMPARE(table.Column(3).AsFloat(0), 34800000.0);
    QVERIFY(table.Changed());
    QVERIFY(f.prompt.messages.empty());
    QCOMPARE(f.active()->windowTitle(), QString("Wall Stiffness "));
  }

  // "12*" cannot be evaluated, so it gives one message, keeps the cursor and the text, and refuses
  // the close. Typing "2" makes "12*2", so the close succeeds and commits 24.
  void invalidEntryRefusesTheMoveAndTheClose() {
    MainWindowFixture f;
    TTableForm* form = open(f, "PileSect");
    GridView& grid = form->grid();
    typeInto(grid, 0, 3, "12*");
    clickCell(grid, 0, 1);
    QCOMPARE(f.prompt.messages.size(), std::size_t{1});
    QVERIFY(f.prompt.messages[0].starts_with("Entry could not be evaluated:"));
    QCOMPARE(grid.currentIndex().column(), 3);  // the cursor stays in its cell
    QVERIFY(editor(grid) && editor(grid)->text() == "12*");

    QMdiSubWindow* window = f.active();
    QVERIFY(!window->close());  // refused while the entry is invalid
    QCOMPARE(f.window->mdiArea().subWindowList().size(), 1);
    QTest::keyClicks(editor(grid), "2");
    QVERIFY(window->close());
    QCOMPARE(f.table("PileSect").Column(3).AsFloat(0), 24.0);
    QVERIFY(!f.window->binding().tableWindowOpen("PileSect"));
  }

  void rowButtonsWorkByRowGroup() {
    MainWindowFixture f;
    keldor::gui::TGridTable& table = f.table("SurchargeTable");
    // With a row group of 2, Add appends two rows (1 becomes 3) and Insert adds two more (3
    // becomes 5), which moves the typed 7 from row 2 to row 4.
    table.SetRowGroup(2);
    TTableForm* form = open(f, "SurchargeTable");
    GridView& grid = form->grid();
    QCOMPARE(table.RowCount(), 1);
    QTest::mouseClick(&form->addButton(), Qt::LeftButton);
    QCOMPARE(table.RowCount(), 3);
    QCOMPARE(grid.model()->headerData(2, Qt::Vertical).toInt(), 2);  // rows 2 and 3 form group 2
    typeInto(grid, 2, 1, "7");
    // Clicking another cell commits the 7 before the insert.
    clickCell(grid, 2, 2);
    QTest::mouseClick(&form->insertButton(), Qt::LeftButton);  // inserts a group before group 2
    QCOMPARE(table.RowCount(), 5);
    QCOMPARE(table.Column(1).AsFloat(4), 7.0);
    clickCell(grid, 3, 1);
    QTest::mouseClick(&form->deleteButton(), Qt::LeftButton);  // deletes the inserted group
    QCOMPARE(table.RowCount(), 3);
    QCOMPARE(table.Column(1).AsFloat(2), 7.0);
    QVERIFY(form->deleteButton().isEnabled());
  }

  // Rows and cells changed by the core (a file, a command) reach an open
  // window as the item model's row and data signals, never as a reset.
  void coreChangesReachAnOpenWindowWithoutAReset() {
    MainWindowFixture f;
    TTableForm* form = open(f, "PileSect");
    QAbstractItemModel& model = *form->grid().model();
    // Each spy entry holds the signal's arguments in order: for the row signals these are parent,
    // first and last, and for dataChanged the first is the top-left index.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy headers(&model, &QAbstractItemModel::headerDataChanged);
    keldor::gui::TGridTable& table = f.table("PileSect");
    const int rows = table.RowCount();

    // Appending one row at the end is seen as one rowsInserted signal whose first and last row are
    // both the old row count.
    table.AddGroup();
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(inserted[0][1].toInt(), rows);
    QCOMPARE(inserted[0][2].toInt(), rows);
    QCOMPARE(model.rowCount(), rows + 1);

    changed.clear();
    table.Column(1).SetInteger(rows, 48);
    QVERIFY(!changed.isEmpty());
    QCOMPARE(changed.last()[0].toModelIndex(), model.index(rows, 1));
    QCOMPARE(model.data(model.index(rows, 1)).toString(), QString("48"));

    // Inserting at 0 shifts the 48 from row `rows` to row `rows + 1`. Deleting row 0 then removes
    // exactly that one row, and the count stays at rows + 1.
    table.InsertGroup(0);
    QCOMPARE(inserted.size(), 2);
    QCOMPARE(inserted[1][1].toInt(), 0);
    QCOMPARE(model.data(model.index(rows + 1, 1)).toString(), QString("48"));
    table.DeleteGroup(0);
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed[0][1].toInt(), 0);
    QCOMPARE(removed[0][2].toInt(), 0);
    QCOMPARE(model.rowCount(), rows + 1);

    const QString english = model.headerData(3, Qt::Horizontal, Qt::DisplayRole).toString();
    // Switching units reaches the view as a single headerDataChanged signal, and the column 3
    // header text changes. Across all these changes no model reset is seen.
    f.window->binding().setUnits(2);
    QCOMPARE(headers.size(), 1);
    QVERIFY(model.headerData(3, Qt::Horizontal, Qt::DisplayRole).toString() != english);
    QCOMPARE(resets.size(), 0);
    QVERIFY(f.prompt.messages.empty());
  }

  void fixedRowCountShowsNoRowButtonsAndFullTableDisablesAdding() {
    MainWindowFixture f;
    TTableForm* sand = open(f, "TblSand1");
    QVERIFY(sand->addButton().isHidden());
    QVERIFY(sand->deleteButton().isHidden());
    TTableForm* piles = open(f, "PileSect");
    // Nine clicks on Add take PileSect to 10 rows. At that size Add and Insert are disabled, and
    // the grid is sized to show all 10 rows.
    for (int i = 0; i < 9; ++i) QTest::mouseClick(&piles->addButton(), Qt::LeftButton);
    QCOMPARE(f.table("PileSect").RowCount(), 10);
    QVERIFY(!piles->addButton().isEnabled());
    QVERIFY(!piles->insertButton().isEnabled());
    QCOMPARE(piles->grid().rowsToShow(), 10);
  }

  void enterWalksDownThenToTheNextColumn() {
    MainWindowFixture f;
    f.table("PileSect").SetRowCount(2);
    TTableForm* form = open(f, "PileSect");
    GridView& grid = form->grid();
    clickCell(grid, 0, 0);
    QTest::keyClicks(editor(grid), "0");
    // Enter commits the cell and moves down one row. From the last row it goes to the top of the
    // next column, and the typed 5 is stored in row 1.
    QTest::keyClick(editor(grid), Qt::Key_Return);
    QCOMPARE(grid.currentIndex().row(), 1);
    QTest::keyClicks(editor(grid), "5");
    QTest::keyClick(editor(grid), Qt::Key_Return);
    QCOMPARE(grid.currentIndex(), grid.model()->index(0, 1));  // column 2 is a pick list: skipped later
    QCOMPARE(f.table("PileSect").Column(0).AsInteger(1), 5);
    clickCell(grid, 1, 3);
    // From the last row of the last column tested here, Enter wraps back to the first cell.
    QTest::keyClick(editor(grid), Qt::Key_Return);
    QCOMPARE(grid.currentIndex(), grid.model()->index(0, 0));
  }

  void pickListAndSubTableButtonInCells() {
    MainWindowFixture f;
    TTableForm* form = open(f, "NewSoil");
    GridView& grid = form->grid();
    clickCell(grid, 0, 0);
    // The pick-list editor is a combo box named cellChoices inside the viewport. The popup is
    // hidden and activated is emitted directly, so picking item index 3 stores the value 4.
    auto* choices = grid.viewport()->findChild<QComboBox*>("cellChoices");
    QVERIFY(choices);
    choices->hidePopup();
    emit choices->activated(3);  // "Sand"
    QCOMPARE(f.table("NewSoil").Column(0).AsInteger(0), 4);
    QCOMPARE(grid.model()->index(0, 2).data().toString().isEmpty(), false);
    // Once a soil type is set, column 2 is no longer empty. Clicking it opens that row's own
    // parameter table in a second window.
    clickCell(grid, 0, 2);
    auto* sand = f.activeWidget<TTableForm>();
    QVERIFY(sand && sand != form);
    QCOMPARE(f.active()->windowTitle(), QString("Sand  1"));
    QVERIFY(sand->addButton().isHidden());
    keldor::qt::testing::Grab(*f.window, "table_window_soil_layers");
  }

  void deletingARowClosesItsSubTableWindowAndNewClosesAll() {
    MainWindowFixture f;
    keldor::gui::TGridTable& soil = f.table("NewSoil");
    soil.SetRowCount(2);
    soil.Column(0).SetInteger(1, 4);
    TTableForm* form = open(f, "NewSoil");
    clickCell(form->grid(), 1, 2);
    QCOMPARE(f.active()->windowTitle(), QString("Sand  2"));
    QCOMPARE(f.window->mdiArea().subWindowList().size(), 2);
    // The table window is made active again, so the click and the Delete go to it and not to the
    // sub-table window.
    f.window->mdiArea().setActiveSubWindow(f.window->mdiArea().subWindowList().front());
    clickCell(form->grid(), 1, 1);
    QTest::mouseClick(&form->deleteButton(), Qt::LeftButton);
    QCOMPARE(soil.RowCount(), 1);
    // QTRY_COMPARE polls the event loop, so a close that is carried out later is still seen.
    QTRY_COMPARE(f.window->mdiArea().subWindowList().size(), 1);
    // The row deletion counts as a change, so FileNew asks whether to save. The queued No lets it
    // go on and close every window.
    f.prompt.yes_no_cancel = {keldor::gui::TAnswer::No};  // the deleted row is a change
    f.window->command("FileNew")->trigger();
    QTRY_COMPARE(f.window->mdiArea().subWindowList().size(), 0);
    QVERIFY(f.prompt.messages.empty());
  }

  void draggingTheBorderSnapsToWholeCells() {
    MainWindowFixture f;
    f.table("DistLoad").SetRowCount(40);
    TTableForm* form = open(f, "DistLoad");
    QMdiSubWindow* window = f.active();
    GridView& grid = form->grid();
    const int row_height = grid.verticalHeader()->defaultSectionSize();
    QCOMPARE(grid.viewport()->height(), 10 * row_height);  // opened at whole rows
    const QSize before = window->size();
    // The window system resizes the window while the button is held on its border.
    QWidget* picture = form->findChildren<QLabel*>().back();
    // Holding the mouse button on the form's last label stands for a border drag while the window
    // is resized. Shrinking by two and a third rows (for 20-pixel rows, 46 pixels) snaps to 7 rows
    // and a height exactly three rows (60 pixels) lower.
    QTest::mousePress(picture, Qt::LeftButton);
    window->resize(before.width(), before.height() - 2 * row_height - row_height / 3);
    QTRY_COMPARE(grid.rowsToShow(), 7);  // 10 rows less two and a third: 7 whole rows fit
    QCOMPARE(window->height(), before.height() - 3 * row_height);
    QCOMPARE(grid.viewport()->height(), 7 * row_height);
    QCOMPARE(window->width(), before.width());
    QTest::mouseRelease(picture, Qt::LeftButton);
  }

  void blockCopyAndPasteAsTabSeparatedText() {
    MainWindowFixture f;
    TTableForm* form = open(f, "DistLoad");
    GridView& grid = form->grid();
    clickCell(grid, 0, 0);
    // CRLF line ends are accepted. The three pasted lines make three rows, and 5*2 is evaluated to
    // 10.
    QApplication::clipboard()->setText("0\t1.5\r\n2\t3.5\r\n4\t5*2\r\n");
    QTest::keyClick(editor(grid), Qt::Key_V, Qt::ControlModifier);
    keldor::gui::TGridTable& table = f.table("DistLoad");
    QCOMPARE(table.RowCount(), 3);
    QCOMPARE(table.Column(1).AsFloat(2), 10.0);
    QCOMPARE(editor(grid)->text(), QString("0"));
    grid.selectionModel()->select(QItemSelection(grid.model()->index(1, 0), grid.model()->index(2, 1)),
                                  QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(editor(grid), Qt::Key_C, Qt::ControlModifier);
    // The copied block uses tabs and plain \n line ends, and the evaluated value is written back
    // as 10.
    QCOMPARE(QApplication::clipboard()->text(), QString("2\t3.5\n4\t10\n"));
    QApplication::clipboard()->setText("1\tx\n");
    clickCell(grid, 0, 0);
    QTest::keyClick(editor(grid), Qt::Key_V, Qt::ControlModifier);
    // Pasting an entry that cannot be evaluated gives one message and moves the cursor to the
    // failing cell at (0, 1).
    QCOMPARE(f.prompt.messages.size(), std::size_t{1});  // the evaluator's message for "x"
    QCOMPARE(grid.currentIndex(), grid.model()->index(0, 1));
  }

  void pastedBlockBeyondTheTableIsReportedAndPickListsTakeItemText() {
    MainWindowFixture f;
    TTableForm* form = open(f, "NewSoil");
    GridView& grid = form->grid();
    clickCell(grid, 0, 1);
    grid.setCurrentIndex(grid.model()->index(0, 0));
    // The third column holds buttons and is passed over; a fourth lies beyond the table.
    grid.pasteText("sand\t4.5\t1: Sand\textra\nStiff Clay w/o Free Water\t9\n");
    keldor::gui::TGridTable& soil = f.table("NewSoil");
    QCOMPARE(soil.RowCount(), 2);
    QCOMPARE(soil.Column(0).AsInteger(0), 4);
    QCOMPARE(soil.Column(0).AsInteger(1), 3);
    QCOMPARE(soil.Column(1).AsFloat(1), 9.0);
    QCOMPARE(f.prompt.messages.size(), std::size_t{1});
    QVERIFY(f.prompt.messages[0].starts_with("The pasted cells do not all fit the table"));
  }

  void modalWindowKeepsAnInvalidEntryUntilItIsFixed() {
    MainWindowFixture f;
    bool refused = false;
    // ShowModal blocks, so the timer acts inside the modal window. A failed QVERIFY here returns
    // from the lambda only.
    QTimer::singleShot(0, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      QVERIFY(modal);
      GridView* grid = modal->findChild<GridView*>();
      typeInto(*grid, 0, 1, "x");
      refused = !modal->close();
      // The backspace removes the "x" before 12.5 is typed, so the second close is accepted and
      // commits 12.5.
      QTest::keyClicks(editor(*grid), "\b12.5");
      QVERIFY(modal->close());
    });
    f.table("DistLoad").ShowModal();
    QVERIFY(refused);
    QCOMPARE(f.table("DistLoad").Column(1).AsFloat(0), 12.5);
    QVERIFY(!f.window->binding().tableWindowOpen("DistLoad"));
  }

  void everyTableOfTheCatalogueOpensInItsWindow() {
    MainWindowFixture f;
    for (const auto& named : f.model().Tables().Tables()) {
      // Tables with no visible columns are skipped. Each of the others must open as the active
      // form with one model column per visible column, and must close again before the next one is
      // shown.
      if (named.table->VisibleColumnCount() == 0) continue;
      named.table->Show();
      auto* form = f.activeWidget<TTableForm>();
      QVERIFY2(form, named.name.c_str());
      QCOMPARE(form->model().columnCount(), named.table->VisibleColumnCount());
      keldor::qt::testing::Grab(*f.active(), QString("table_") + QString::fromStdString(named.name));
      QVERIFY(f.active()->close());
    }
    QVERIFY(f.prompt.messages.empty());
  }
};

// QTEST_MAIN builds the application and runs each private slot as a test.
QTEST_MAIN(TableWindowTest)
#include "table_window_test.moc"
