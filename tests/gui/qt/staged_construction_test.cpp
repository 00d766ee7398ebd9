// Staged construction from the main window: the options dialog, the stage
// menu and buttons, Copy Previous Stage and a staged run whose report holds
// one heading per stage.
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <regex>

#include "data_dialog.h"
#include "numeric_field.h"
#include "qt_test_support.h"
#include "staged_options_dialog.h"

using keldor::qt::DataDialog;
using keldor::qt::DataDialogKind;
using keldor::qt::TDlgStaged;
using keldor::qt::testing::Grab;
using keldor::qt::testing::MainWindowFixture;
using keldor::qt::testing::TypeIntoField;

namespace {

namespace fs = std::filesystem;

// Copies the example into the fixture's folder, so the stage files and the report that the tests
// look for are written beside the copy. It queues the copy as the answer to the open-file prompt
// and triggers FileOpen, then returns the copy's path.
std::string OpenExample(MainWindowFixture& f, const char* example) {
  const std::string copy = f.folder.File(example);
  fs::copy_file(fs::path(KELDOR_EXAMPLES_DIR) / example, copy);
  f.prompt.files_to_open = {keldor::gui::TChosenFile{copy, 1}};
  f.window->command("FileOpen")->trigger();
  return copy;
}

// The dialog is looked up by object name on each call, and null comes back when none exists. That
// is why the cancel check accepts a dialog that was destroyed just as well as one that was hidden.
TDlgStaged* StagedDialog(MainWindowFixture& f) { return f.window->findChild<TDlgStaged*>("DlgStaged"); }

// Counts the non-overlapping matches as the distance from the first regex iterator to the end
// iterator, which gives 0 when nothing matches.
int CountOf(const std::string& text, const std::regex& pattern) {
  return static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), pattern), std::sregex_iterator()));
}

}  // namespace

class StagedConstructionTest : public QObject {
  Q_OBJECT

 private slots:
  void dialogArrowsStayBetweenTwoAndFiveAndCancelChangesNothing() {
    MainWindowFixture f;
    OpenExample(f, "cantilever_sand_si.kd4d");
    f.window->command("SpeedButton7")->trigger();
    TDlgStaged* dialog = StagedDialog(f);
    QVERIFY(dialog && dialog->isVisible());
    auto* box = dialog->findChild<QCheckBox*>("StageAnalysis");
    auto* count = dialog->findChild<QSpinBox*>("deStage");
    QVERIFY(!box->isChecked());
    QVERIFY(!count->isEnabled());
    QCOMPARE(count->value(), 1);
    // Ticking StageAnalysis raises the count from 1 to 2. Stepping down from 2 stays at 2, and
    // five steps up from 2 stop at 5, so the spin box is held between 2 and 5.
    box->click();
    QCOMPARE(count->value(), 2);
    count->stepDown();
    QCOMPARE(count->value(), 2);
    for (int i = 0; i < 5; ++i) count->stepUp();
    QCOMPARE(count->value(), 5);
    box->click();
    QCOMPARE(count->value(), 1);
    QVERIFY(!count->isEnabled());
    Grab(*dialog, "staged_options");
    // Button2 cancels: the StageCount in the data stays 1 even though the dialog showed other
    // values before it closed.
    dialog->findChild<QPushButton*>("Button2")->click();
    QCOMPARE(f.data().StageCount, 1);
    QVERIFY(!StagedDialog(f) || !StagedDialog(f)->isVisible());
  }

  void longTermDisablesStaging() {
    MainWindowFixture f;
    f.window->command("OptionsLong")->trigger();
    QVERIFY(!f.window->command("SpeedButton7")->isEnabled());
    // The menu item's enabled state is checked only after aboutToShow, as a user opening the menu
    // would cause it.
    emit f.window->menu("OptionsMenu")->aboutToShow();
    QVERIFY(!f.window->command("OptionsStaged")->isEnabled());
  }

  // Three stages, stage 2 deepened, stage 3 copied from stage 2, then a run.
  void stagedWalkThrough() {
    MainWindowFixture f;
    const std::string file = OpenExample(f, "cantilever_sand_si.kd4d");
    // The menu item opens the dialog modally: answer it once it is up.
    QTimer::singleShot(0, [&] {
      TDlgStaged* dialog = StagedDialog(f);
      dialog->findChild<QCheckBox*>("StageAnalysis")->click();
      dialog->findChild<QSpinBox*>("deStage")->stepUp();
      dialog->findChild<QPushButton*>("Button1")->click();
    });
    // The trigger blocks in the modal dialog's event loop, and the zero-delay timer runs inside
    // that loop. Ticking the box gives 2 stages, one step up gives 3, and Button1 accepts them.
    f.window->command("OptionsStaged")->trigger();
    QCOMPARE(f.data().StageCount, 3);
    QCOMPARE(f.window->statusText(), QString("Construction Stage Number: 1"));
    for (int stage = 1; stage <= 3; ++stage) {
      // Each stage gets its own file next to the copy: .st1, .st2 and .st3.
      QVERIFY(fs::exists(fs::path(file).replace_extension(".st" + std::to_string(stage))));
    }
    // Stage 1's height, the baseline that the later stages are compared against.
    const double first_height = f.data().FreeHeight;

    f.window->command("SpeedButton15")->trigger();
    auto* properties = static_cast<DataDialog*>(f.window->showDialog(DataDialogKind::Properties));
    // One more than the current height, for example 10 becomes 11.
    const double deeper = properties->field("DeFH")->number() + 1;
    TypeIntoField(properties, "DeFH", QString::number(deeper));
    f.window->command("SpeedButton16")->trigger();  // stores stage 2 first
    QCOMPARE(f.data().CurrentStage, 3);
    QCOMPARE(f.data().FreeHeight, first_height);

    // Emitting aboutToShow before the check lets StageCopyPrevious's enabled state be read as a
    // user opening the menu would see it.
    emit f.window->menu("StageMenu")->aboutToShow();
    QVERIFY(f.window->command("StageCopyPrevious")->isEnabled());
    // A queued yes answers the copy confirmation. Its exact wording is then checked, with Stage 2
    // as the source and Stage 3 as the target.
    f.prompt.yes_no = {true};
    f.window->command("StageCopyPrevious")->trigger();
    QCOMPARE(f.prompt.questions, std::vector<std::string>{"Do you want to copy all information from Stage 2 to Stage 3"});
    QCOMPARE(properties->field("DeFH")->number(), deeper);
    QVERIFY(f.data().FreeHeight > first_height);

    // Going back to stage 1 restores its height and its status text, and leaves SpeedButton14
    // checked.
    f.window->command("Stage1")->trigger();
    QCOMPARE(f.data().FreeHeight, first_height);
    QCOMPARE(f.window->statusText(), QString("Construction Stage Number: 1"));
    QVERIFY(f.window->command("SpeedButton14")->isChecked());

    f.window->command("CompRun")->trigger();
    QCOMPARE(f.prompt.messages.back(),
             std::string("Computations are completed. Please, check output file for results or error messages."));
    std::ifstream report(fs::path(file).replace_extension(".kd4o"));
    const std::string text((std::istreambuf_iterator<char>(report)), std::istreambuf_iterator<char>());
    for (int stage = 1; stage <= 3; ++stage) {
      // The \b after the number keeps stage 1's pattern from being satisfied by a heading such as
      // "Stage No : 12".
      QVERIFY2(CountOf(text, std::regex("Stage No : *" + std::to_string(stage) + "\\b")) >= 1,
               qPrintable(QString("stage %1").arg(stage)));
    }
    Grab(*f.window, "main_window_staged_run");
  }
};

// QTEST_MAIN builds the application and runs each private slot as a test. The moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(StagedConstructionTest)
#include "staged_construction_test.moc"
