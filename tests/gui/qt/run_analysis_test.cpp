// Running the engine from the main window and opening its text outputs:
// the menu item and the toolbar button over the engine library of this
// build, with data files in folders whose names hold blanks and letters
// outside ASCII.
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QMenu>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <set>

#include "commands/process_launcher.h"
#include "control_options_dialog.h"
#include "qt_test_support.h"
#include "text_viewer.h"

using keldor::qt::testing::Grab;
using keldor::qt::testing::MainWindowFixture;

namespace {

namespace fs = std::filesystem;

constexpr const char* kCompleted =
    "Computations are completed. Please, check output file for results or error messages.";

// A copy of an example in a folder "run här 1" inside the scratch folder.
std::string CopyExampleIntoOddFolder(const MainWindowFixture& f, const char* example) {
  // fs::u8path takes the narrow literal as UTF-8 whatever the locale is, so the letter outside
  // ASCII reaches the file system as one character and the name also holds a blank, both of which
  // later command lines must carry intact.
  const fs::path folder = f.folder.Path() / fs::u8path("run h\xC3\xA4r 1");
  fs::create_directories(folder);
  const fs::path copy = folder / example;
  // With default options copy_file throws if the target exists, so this works because each fixture
  // has its own fresh scratch folder and each test copies once.
  fs::copy_file(fs::path(KELDOR_EXAMPLES_DIR) / example, copy);
  return copy.string();
}

void OpenThroughTheDialog(MainWindowFixture& f, const std::string& file) {
  // The scripted prompt answers the open command's file question with this path, so FileOpen reads
  // it without a real dialog; the comparison proves the odd path came through unchanged.
  f.prompt.files_to_open = {keldor::gui::TChosenFile{file, 1}};
  f.window->command("FileOpen")->trigger();
  QCOMPARE(f.data().FileName, file);
  // Clearing here lets later exact comparisons of messages see only what the command under test
  // reported.
  f.prompt.messages.clear();  // the "has been read" note
}

// Only the top level is listed, and a std::set makes the before-and-after comparison independent
// of the order the directory is walked in.
std::set<fs::path> FolderContents(const fs::path& folder) {
  std::set<fs::path> contents;
  for (const auto& entry : fs::directory_iterator(folder)) contents.insert(entry.path());
  return contents;
}

// Remembers the command lines instead of starting programs.
class RecordingLauncher : public keldor::gui::TProcessLauncher {
 public:
  // Only a reference is kept, so the caller's vector must stay alive for as long as StartDetached
  // can still be called.
  explicit RecordingLauncher(std::vector<keldor::gui::TCommandLine>& started) : started_(started) {}
  bool StartDetached(const keldor::gui::TCommandLine& command) override {
    started_.push_back(command);
    // Reporting success means the model raises no error message, unlike the real launcher in
    // editorThatCannotStartIsReported.
    return true;
  }

 private:
  std::vector<keldor::gui::TCommandLine>& started_;
};

}  // namespace

class RunAnalysisTest : public QObject {
  Q_OBJECT

 private slots:
  void runFromTheMenuWritesTheOutputsAndLoadsThePlots() {
    MainWindowFixture f;
    const std::string file = CopyExampleIntoOddFolder(f, "cantilever_layered_sand_si.kd4d");
    OpenThroughTheDialog(f, file);
    // With no results yet, the results button starts disabled; after the run it must be enabled.
    QVERIFY(!f.window->command("SpeedButton5")->isEnabled());
    // The folder of the test executable is listed before the run, so the run can be shown to leave
    // no stray files beside the program.
    const fs::path program_folder = QCoreApplication::applicationDirPath().toStdString();
    const std::set<fs::path> program_files = FolderContents(program_folder);

    QElapsedTimer clock;
    clock.start();
    f.window->command("CompRun")->trigger();
    // The time is only logged, not asserted.
    qInfo("Run Analysis to plots loaded: %lld ms", static_cast<long long>(clock.elapsed()));

    // Exactly one message is expected, so any extra warning or error during the run fails here.
    QCOMPARE(f.prompt.messages, std::vector<std::string>{kCompleted});
    // Each output sits beside the data file under a new extension, for example
    // "cantilever_layered_sand_si.kd4d" gives "cantilever_layered_sand_si.kd4o".
    for (const char* extension : {".kd4o", ".kd4r", ".kd4p"}) {
      QVERIFY2(fs::exists(fs::path(file).replace_extension(extension)), extension);
    }
    QVERIFY(f.model().ResultsLoaded());
    const auto graphics = f.window->binding().graphicsMenu();
    QVERIFY(graphics.deflection && graphics.moment && graphics.shear && graphics.reaction);
    QVERIFY(f.window->command("SpeedButton5")->isEnabled());
    QVERIFY(!QApplication::overrideCursor());  // the busy cursor is gone
    QCOMPARE(FolderContents(program_folder), program_files);
    // Emitting aboutToShow runs the menu's refresh without popping it up, as if the user opened
    // it.
    emit f.window->menu("ComputationMenu")->aboutToShow();
    for (const char* item : {"CompInput", "CompKernel", "CompOutput"}) {
      QVERIFY2(f.window->command(item)->isEnabled(), item);
    }
  }

  // Items and buttons follow the problem's changes without their menu ever
  // being opened: toolbar commands and QAction::trigger() find them right.
  void commandStatesFollowTheProblemWithoutAMenuOpened() {
    MainWindowFixture f;
    const std::string file = CopyExampleIntoOddFolder(f, "cantilever_sand_si.kd4d");
    OpenThroughTheDialog(f, file);
    // These commands all depend on results being present, so they must switch together.
    const char* with_results[] = {"CompDef",      "CompMom",       "CompShear",     "CompSoil",
                                  "DefMomShear",  "CompKernel",    "CompOutput",    "SpeedButton5",
                                  "SpeedButton8", "SpeedButton11", "SpeedButton10", "SpeedButton12",
                                  "SpeedButton19"};
    // The lambda returns the first name whose state differs and an empty string when all agree, so
    // a failing QCOMPARE names the offending command.
    const auto all_enabled = [&](bool enabled) {
      for (const char* name : with_results) {
        if (f.window->command(name)->isEnabled() != enabled) return QString(name);
      }
      return QString();
    };
    QCOMPARE(all_enabled(false), QString());
    QVERIFY(!f.window->command("DataBoundCond")->isEnabled());
    // The second trigger toggles the option back, so the rest of the test runs on the problem as
    // it was read.
    f.window->command("OptionsConcentrated")->trigger();  // its own menu's state only
    QVERIFY(f.window->command("DataBoundCond")->isEnabled());
    f.window->command("OptionsConcentrated")->trigger();

    // SpeedButton4 runs the engine just as CompRun does, giving the same completion message.
    f.window->command("SpeedButton4")->trigger();
    QCOMPARE(f.prompt.messages, std::vector<std::string>{kCompleted});
    QCOMPARE(all_enabled(true), QString());

    // A new problem must drop the loaded results and every plotted curve, which disables the
    // results commands again.
    f.window->command("SpeedButton1")->trigger();  // New
    QVERIFY(!f.model().ResultsLoaded());
    for (keldor::gui::TGraphPlot* graph : f.model().Graphs().All()) {
      QVERIFY(graph->Lines(keldor::gui::TLineList::Curves).empty());
    }
    QCOMPARE(all_enabled(false), QString());
  }

  void reopenedFromTheRecentListTheResultsComeBack() {
    MainWindowFixture f;
    const std::string file = CopyExampleIntoOddFolder(f, "cantilever_sand_si.kd4d");
    OpenThroughTheDialog(f, file);
    const double free_height = f.data().FreeHeight;
    f.window->command("SpeedButton4")->trigger();
    QCOMPARE(f.prompt.messages, std::vector<std::string>{kCompleted});
    f.window->command("FileNew")->trigger();
    QVERIFY(!f.window->command("SpeedButton5")->isEnabled());

    // The recent list's texts are refreshed when the File menu shows, so the signal is emitted
    // first; endsWith allows text before the path.
    emit f.window->menu("FileMenu")->aboutToShow();
    QVERIFY(f.window->command("RecentFile1")->text().endsWith(QString::fromStdString(file)));
    f.window->command("RecentFile1")->trigger();
    QCOMPARE(f.data().FileName, file);
    QCOMPARE(f.data().FreeHeight, free_height);
    QVERIFY(f.model().ResultsLoaded());  // its plot data is read with it
    QVERIFY(f.window->command("SpeedButton5")->isEnabled());
  }

  // Without the library the run says so; the program stays usable and the
  // next run, with the library found, goes through.
  void missingLibraryIsReportedAndTheNextRunTriesAgain() {
    MainWindowFixture f;
    const std::string file = CopyExampleIntoOddFolder(f, "cantilever_sand_si.kd4d");
    OpenThroughTheDialog(f, file);
    // The found folders are saved so the second run can restore them.
    const keldor::gui::TLibraryFolders found = f.model().LibraryFolders;
    // The first folder is a path inside the scratch folder that does not exist, and the other two
    // are empty, so the library cannot be loaded.
    f.model().LibraryFolders = {f.folder.File("no library here"), "", ""};
    f.window->command("SpeedButton4")->trigger();
    QCOMPARE(f.prompt.messages, std::vector<std::string>{"Attempt to initialize DLL failed"});
    QVERIFY(!fs::exists(fs::path(file).replace_extension(".kd4o")));
    // The busy cursor is taken away on failure too.
    QVERIFY(!QApplication::overrideCursor());

    f.prompt.messages.clear();
    f.model().LibraryFolders = found;
    // The library is looked up again on this run rather than the earlier failure being remembered.
    f.window->command("CompRun")->trigger();
    QCOMPARE(f.prompt.messages, std::vector<std::string>{kCompleted});
    QVERIFY(fs::exists(fs::path(file).replace_extension(".kd4o")));
  }

  // The editor commands pass the whole path, blanks and all, as one argument.
  void editorCommandsOpenTheDerivedFiles() {
    MainWindowFixture f;
    const std::string file = CopyExampleIntoOddFolder(f, "cantilever_sand_si.kd4d");
    OpenThroughTheDialog(f, file);
    // The real run comes first so the result commands are enabled and the derived files exist
    // before the recording launcher replaces the real one.
    f.window->command("CompRun")->trigger();
    std::vector<keldor::gui::TCommandLine> started;
    f.model().SetProcessLauncher(std::make_unique<RecordingLauncher>(started));
    // With no word processor set, all four starts go to "xdg-open", as the loop below checks.
    f.model().WordProcessor = "";
    f.window->command("CompInput")->trigger();
    f.window->command("CompKernel")->trigger();
    f.window->command("CompOutput")->trigger();
    f.window->command("SpeedButton5")->trigger();
    // In order: input opens the .kd4d, kernel the .kd4r, and both output and SpeedButton5 the
    // .kd4o.
    QCOMPARE(started.size(), std::size_t{4});
    const fs::path base(file);
    const std::string expected[4] = {file, fs::path(base).replace_extension(".kd4r").string(),
                                     fs::path(base).replace_extension(".kd4o").string(),
                                     fs::path(base).replace_extension(".kd4o").string()};
    for (std::size_t i = 0; i < 4; ++i) {
      QCOMPARE(started[i].program, std::string("xdg-open"));
      // A single-element argument vector proves the path with its blank was not split.
      QCOMPARE(started[i].arguments, std::vector<std::string>{expected[i]});
    }
  }

  // The real launcher: an editor that cannot be started is reported.
  void editorThatCannotStartIsReported() {
    MainWindowFixture f;
    const std::string file = CopyExampleIntoOddFolder(f, "cantilever_sand_si.kd4d");
    OpenThroughTheDialog(f, file);
    // A file that does not exist in the scratch folder makes the real launcher fail to start it.
    f.model().WordProcessor = f.folder.File("no such editor");
    f.window->command("CompInput")->trigger();
    QCOMPARE(f.prompt.messages, std::vector<std::string>{"An error occurred in running the Word Processor"});
  }

  // Control Options chooses the built-in viewer; the choice is kept in the
  // settings and read back by the next main window.
  void builtInViewerShowsTheReportAsWrittenAndFindsText() {
    MainWindowFixture f;
    const std::string file = CopyExampleIntoOddFolder(f, "cantilever_sand_si.kd4d");
    OpenThroughTheDialog(f, file);
    f.window->command("CompRun")->trigger();
    f.prompt.messages.clear();
    f.window->command("OptionsTextEditor")->trigger();
    auto* options = f.activeWidget<keldor::qt::TDlgOptions>();
    QVERIFY(options);
    // The built-in viewer is off by default, so the click turns it on.
    QVERIFY(!options->builtInViewer().isChecked());
    options->builtInViewer().click();
    // The menu refresh must run before CompOutput so it picks up the new viewer choice.
    emit f.window->menu("ComputationMenu")->aboutToShow();  // the user opens the menu
    f.window->command("CompOutput")->trigger();

    QVERIFY(f.model().BuiltInViewer);
    auto* viewer = f.window->findChild<keldor::qt::TTextViewer*>();
    QVERIFY(viewer);
    QCOMPARE(f.active()->widget(), viewer);
    const std::string report_file = fs::path(file).replace_extension(".kd4o").string();
    QCOMPARE(viewer->fileName().toStdString(), report_file);
    QVERIFY(viewer->text().isReadOnly());
    // The report's columns line up only when every character is as wide as every other.
    const QFontMetrics metrics(viewer->text().font());
    // Each sample character must advance as far as 'x', which holds only for a fixed-pitch font.
    for (const QChar c : QString("iW.*0 -|m")) QCOMPARE(metrics.horizontalAdvance(c), metrics.horizontalAdvance('x'));
    // Reading in binary keeps line endings as written, so the comparison is byte for byte after
    // UTF-8 decoding.
    std::ifstream report(fs::path(file).replace_extension(".kd4o"), std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(report)), std::istreambuf_iterator<char>());
    QCOMPARE(viewer->text().toPlainText(), QString::fromUtf8(written.data(), static_cast<qsizetype>(written.size())));

    QTest::keyClick(&viewer->text(), Qt::Key_F, Qt::ControlModifier);
    auto* find = viewer->findChild<QLineEdit*>("FindText");
    QVERIFY(find->hasFocus());
    QTest::keyClicks(find, "DEFLECTION");
    QTest::keyClick(find, Qt::Key_Return);
    // The text is upper-cased before comparing because the report's case is not fixed by the
    // search.
    QCOMPARE(viewer->text().textCursor().selectedText().toUpper(), QString("DEFLECTION"));
    find->setText("no such words in a report");
    // findNext returns false when no further match exists.
    QVERIFY(!viewer->findNext());
    Grab(*f.window, "report_viewer");

    // Closing stores the viewer choice and the recent list in the MapSettings that the fixture
    // owns.
    f.window->close();  // writes the settings
    // A second window over the same prompt and settings reads them back at startUp; it is never
    // shown.
    keldor::qt::TMainForm restarted(f.prompt, f.settings);
    restarted.startUp({});
    QVERIFY(restarted.binding().coreModel().BuiltInViewer);
    emit restarted.menu("FileMenu")->aboutToShow();
    QVERIFY(restarted.command("RecentFile1")->text().endsWith(QString::fromStdString(file)));
  }
};

// QTEST_MAIN provides main, creates the application object and runs each private slot as one test.
QTEST_MAIN(RunAnalysisTest)
#include "run_analysis_test.moc"
