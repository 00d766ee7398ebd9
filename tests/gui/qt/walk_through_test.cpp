// A whole job done in the program as a user does it: a new wall entered
// through the dialogs, menus and table windows, saved, run with the engine
// library of this build, its report checked against a hand computation,
// and the file opened again from the recent list.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <regex>
#include <vector>

#include "data_dialog.h"
#include "grid_view.h"
#include "numeric_field.h"
#include "qt_test_support.h"
#include "table_form.h"

using keldor::qt::DataDialog;
using keldor::qt::testing::Grab;
using keldor::qt::testing::MainWindowFixture;
using keldor::qt::testing::TypeIntoField;

namespace {

namespace fs = std::filesystem;

// Types into a cell of the active table window and commits with Enter.
void TypeIntoCell(keldor::qt::GridView& grid, int row, int column, const QString& text) {
  grid.setCurrentIndex(grid.model()->index(row, column));
  QTest::keyClicks(grid.openEditor(), text);
  QTest::keyClick(grid.openEditor(), Qt::Key_Return);
}

// Pastes tab-separated rows at a cell of the grid with Ctrl+V.
void PasteAt(keldor::qt::GridView& grid, int row, int column, const QString& rows) {
  grid.setCurrentIndex(grid.model()->index(row, column));
  QApplication::clipboard()->setText(rows);
  QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
}

// Picks an item of a pick-list cell with the mouse and the keyboard.
void PickItem(keldor::qt::GridView& grid, int row, int column, int item) {
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(row, column)).center());
  auto* choices = grid.viewport()->findChild<QComboBox*>("cellChoices");
  QVERIFY(choices);
  QAbstractItemView* list = choices->view();
  list->setCurrentIndex(list->model()->index(0, 0));
  for (int i = 0; i < item; ++i) QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Return);
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

class WalkThroughTest : public QObject {
  Q_OBJECT

 private slots:
  // The wall: 10 m long (40 increments of 0.25 m), EI = 100000 kN-m2, held
  // against deflection at the top (node 0) and at the tip (node 40), no
  // soil resistance, and a user-given pressure of 10 kN/m over the whole
  // length. That is a simply supported beam under a uniform load w:
  //   largest moment      w L^2 / 8          = 10 * 10^2 / 8            = 125 kN-m (mid-span)
  //   largest deflection  5 w L^4 / (384 EI) = 5 * 10 * 10^4 / 3.84e7   = 0.013021 m
  //   slope at the ends   w L^3 / (24 EI)    = 10 * 10^3 / 2.4e6        = 0.0041667
  // The finite-difference solution of a uniform load on a simply supported
  // beam matches these within a fraction of a percent at 40 increments.
  void newWallEnteredRunAndReopened() {
    MainWindowFixture f;
    f.window->command("FileNew")->trigger();
    f.window->command("OptionsSI")->trigger();

    f.window->command("DataTitle")->trigger();
    auto* title = f.active()->widget()->findChild<QLineEdit*>("TitleMemo");
    title->setFocus();
    title->selectAll();
    QTest::keyClicks(title, "SIMPLY SUPPORTED CHECK BEAM");

    f.window->command("DataProp")->trigger();  // stores the title on leaving it
    auto* properties = f.activeWidget<DataDialog>();
    QVERIFY(properties);
    TypeIntoField(properties, "deNI", "40");
    TypeIntoField(properties, "deXGS", "0.25");
    TypeIntoField(properties, "DeFH", "10");
    QTest::mouseClick(properties->findChild<QWidget*>("btnSect"), Qt::LeftButton);
    auto* sections = f.activeWidget<keldor::qt::TTableForm>();
    QVERIFY(sections);
    TypeIntoCell(sections->grid(), 0, 1, "40");
    TypeIntoCell(sections->grid(), 0, 3, "100000");

    f.window->command("OptionsUserPressure")->trigger();
    f.window->command("OptionsKPYOP")->trigger();  // no p-y curves: no soil resistance
    f.window->command("OptionsRestraints")->trigger();
    QVERIFY(!f.data().GeneratePY);

    f.window->command("DataSoilLayer")->trigger();
    auto* restraints = f.activeWidget<keldor::qt::TTableForm>();
    QVERIFY(restraints);
    PasteAt(restraints->grid(), 0, 1, "0\t0\t0\n40\t0\t0\n");  // deflection 0 at both ends
    f.window->command("DistributedActiveEarthPressureMenu")->trigger();
    auto* pressure = f.activeWidget<keldor::qt::TTableForm>();
    QVERIFY(pressure && pressure != restraints);
    PasteAt(pressure->grid(), 0, 0, "0\t10\n10\t10\n");
    Grab(*f.window, "walk_through_entered");

    const std::string file = f.folder.File("simply supported.kd4d");
    f.prompt.files_to_save = {keldor::gui::TChosenFile{file, 1}};
    f.window->command("FileSaveAs")->trigger();
    QCOMPARE(f.data().FileName, file);
    f.window->command("CompRun")->trigger();
    QCOMPARE(f.prompt.messages,
             std::vector<std::string>{
                 "Computations are completed. Please, check output file for results or error messages."});
    for (const char* extension : {".kd4o", ".kd4p", ".kd4r"}) {
      QVERIFY2(fs::exists(fs::path(file).replace_extension(extension)), extension);
    }
    // No menu has been opened since the run.
    for (const char* graph : {"CompDef", "CompMom", "CompShear", "DefMomShear", "SpeedButton8", "SpeedButton11"}) {
      QVERIFY2(f.window->command(graph)->isEnabled(), graph);
    }

    // The last results table; its row of node 20 (mid-span) and node 0 (top).
    const std::string report = ReadFile(fs::path(file).replace_extension(".kd4o"));
    const std::size_t results = report.rfind("RESULTS -- ITERATION");
    QVERIFY(results != std::string::npos);
    const auto row_of = [&](int node) {
      std::smatch row;
      const std::string table = report.substr(results);
      const std::regex pattern("\\n +" + std::to_string(node) + " +(\\S+) +(\\S+) +(\\S+) +(\\S+)");
      return std::regex_search(table, row, pattern) ? std::vector<double>{std::stod(row[1]), std::stod(row[2]),
                                                                          std::stod(row[3]), std::stod(row[4])}
                                                    : std::vector<double>{};
    };
    const std::vector<double> middle = row_of(20), top = row_of(0);  // depth, deflection, slope, moment
    QCOMPARE(middle.size(), std::size_t{4});
    QCOMPARE(top.size(), std::size_t{4});
    QCOMPARE(middle[0], 5.0);
    QVERIFY2(std::abs(std::abs(middle[3]) - 125.0) < 0.005 * 125.0, qPrintable(QString::number(middle[3])));
    QVERIFY2(std::abs(middle[1] - 0.013021) < 0.005 * 0.013021, qPrintable(QString::number(middle[1])));
    // End slope w L^3 / (24 EI) = 10 * 10^3 / 2.4e6 = 0.0041667.
    QVERIFY2(std::abs(std::abs(top[2]) - 0.0041667) < 0.005 * 0.0041667, qPrintable(QString::number(top[2])));

    f.window->command("FileNew")->trigger();
    QCOMPARE(f.data().Title, std::string("New Wall"));
    emit f.window->menu("FileMenu")->aboutToShow();
    f.window->command("RecentFile1")->trigger();
    QCOMPARE(f.window->windowTitle(), QString("KELDOR 2013.4.11 - Simply supported.kd4d"));
    QCOMPARE(f.data().Title, std::string("SIMPLY SUPPORTED CHECK BEAM"));
    QCOMPARE(f.data().Units, 2);
    QCOMPARE(f.data().Increments, 40);
    QCOMPARE(f.data().IncrementLength, 0.25);
    QCOMPARE(f.data().FreeHeight, 10.0);
    QCOMPARE(f.data().EarthPressureOption, 1);
    QVERIFY(f.data().Restraints && !f.data().GeneratePY);
    QCOMPARE(f.table("PileSect").Cell(1, 0).AsInteger(), 40);
    QCOMPARE(f.table("PileSect").Cell(3, 0).AsFloat(), 100000.0);
    QCOMPARE(f.table("Soillayer").RowCount(), 2);
    QCOMPARE(f.table("Soillayer").Cell(1, 1).AsInteger(), 40);
    QCOMPARE(f.table("DistLoad").RowCount(), 2);
    QCOMPARE(f.table("DistLoad").Cell(0, 1).AsFloat(), 10.0);
    QCOMPARE(f.table("DistLoad").Cell(1, 1).AsFloat(), 10.0);
    QVERIFY(f.model().ResultsLoaded());
    QVERIFY(f.window->command("CompMom")->isEnabled());
  }

  // A sand layer entered in the soil table and its parameter window reaches
  // the engine. Rankine's coefficients for a friction angle of 32 degrees:
  //   Ka = tan^2(45 - 32/2) = tan^2(29) = 0.5543^2 = 0.3073
  //   Kp = tan^2(45 + 32/2) = tan^2(61) = 1.8040^2 = 3.2546
  void soilEnteredInItsTablesReachesTheReport() {
    MainWindowFixture f;
    f.window->command("OptionsSI")->trigger();
    f.window->command("OptionsTriangular")->trigger();  // generated earth pressure
    f.window->command("DataProp")->trigger();
    auto* properties = f.activeWidget<DataDialog>();
    TypeIntoField(properties, "deNI", "40");
    TypeIntoField(properties, "deXGS", "0.25");
    QTest::mouseClick(properties->findChild<QWidget*>("btnSect"), Qt::LeftButton);
    auto* sections = f.activeWidget<keldor::qt::TTableForm>();
    TypeIntoCell(sections->grid(), 0, 1, "40");
    TypeIntoCell(sections->grid(), 0, 3, "100000");
    f.window->command("DataCSD")->trigger();
    auto* configuration = f.activeWidget<DataDialog>();
    QVERIFY(configuration && configuration != properties);
    TypeIntoField(configuration, "deHL", "4");
    TypeIntoField(configuration, "deWidth", "1");
    TypeIntoField(configuration, "dePYW", "1");
    TypeIntoField(configuration, "deHW", "20");
    TypeIntoField(configuration, "DeHW2", "20");

    f.window->command("DataAxLoads")->trigger();
    auto* layers = f.activeWidget<keldor::qt::TTableForm>();
    QVERIFY(layers);
    PickItem(layers->grid(), 0, 0, 3);  // "Sand"
    TypeIntoCell(layers->grid(), 0, 1, "10");
    QTest::mouseClick(layers->grid().viewport(), Qt::LeftButton, {},
                      layers->grid().visualRect(layers->grid().model()->index(0, 2)).center());
    auto* parameters = f.activeWidget<keldor::qt::TTableForm>();
    QVERIFY(parameters && parameters != layers);
    PasteAt(parameters->grid(), 0, 0, "18\t32\t20000\n18\t32\t20000\n");
    keldor::gui::TGridTable* sand = f.table("NewSoil").Cell(2, 0).AsTable();
    QVERIFY(sand);
    QCOMPARE(sand->Cell(1, 1).AsFloat(), 32.0);
    Grab(*f.window, "walk_through_sand");

    const std::string file = f.folder.File("sand.kd4d");
    f.prompt.files_to_save = {keldor::gui::TChosenFile{file, 1}};
    f.window->command("CompRun")->trigger();  // a new problem asks for its name first
    QCOMPARE(f.data().FileName, file);
    const std::string report = ReadFile(fs::path(file).replace_extension(".kd4o"));
    std::smatch coefficients;
    QVERIFY2(std::regex_search(report, coefficients,
                               std::regex(R"(COEFFICIENT\s*\n\s+1\s+(\S+)\s+(\S+))")),
             report.substr(0, 3000).c_str());
    QCOMPARE(std::stod(coefficients[1]), 0.307);
    QCOMPARE(std::stod(coefficients[2]), 3.25);
    QVERIFY(report.find("END OF ANALYSIS") != std::string::npos);
  }
};

QTEST_MAIN(WalkThroughTest)
#include "walk_through_test.moc"
