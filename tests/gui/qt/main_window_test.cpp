// The main window: its menus, toolbar, status bar, child windows and files,
// driven through menus, shortcuts and buttons.
#include <QDialog>
#include <QFileDialog>
#include <QTimer>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QToolBar>
#include <QToolButton>

#include <filesystem>

#include "about_box.h"
#include "data_dialog.h"
#include "grid_table_model.h"
#include "grid_view.h"
#include "help_window.h"
#include "numeric_field.h"
#include "qt_prompt.h"
#include "qt_test_support.h"
#include "table_form.h"

using keldor::qt::DataDialog;
using keldor::qt::DataDialogKind;
using keldor::qt::testing::Grab;
using keldor::qt::testing::MainWindowFixture;
using keldor::qt::testing::TypeIntoField;

namespace {

// Lists a menu as text: "-" for a separator, and otherwise the text with its shortcut, so "&New"
// with Ctrl+N gives "&New [Ctrl+N]".
QStringList ItemTexts(QMenu* menu) {
  QStringList texts;
  for (QAction* action : menu->actions()) {
    if (action->isSeparator()) {
      texts << "-";
    } else if (!action->objectName().startsWith("RecentFile") && !action->property("childItem").toBool()) {
      texts << action->text() + (action->shortcut().isEmpty() ? "" : " [" + action->shortcut().toString() + "]");
    }
  }
  return texts;
}

std::string CopyExample(const MainWindowFixture& f, const char* example) {
  const std::string copy = f.folder.File(example);
  // Copies the example into the fixture's scratch folder so it can be opened and saved without
  // touching the source; copy_file with default options throws if the copy already exists.
  std::filesystem::copy_file(std::string(KELDOR_EXAMPLES_DIR) + "/" + example, copy);
  return copy;
}

// Drags the file over the window and drops it; whether the window took the drag.
bool DropFile(MainWindowFixture& f, const std::string& file) {
  QMimeData mime;
  mime.setUrls({QUrl::fromLocalFile(QString::fromStdString(file))});
  QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(f.window.get(), &enter);
  QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(f.window.get(), &drop);
  return enter.isAccepted();
}

// What the window shows of the problem, in one line.
QString Shown(MainWindowFixture& f) {
  const keldor::gui::TProgramData& data = f.data();
  return QStringList{f.window->windowTitle(), QString::fromStdString(data.Title), QString::number(data.Increments),
                     QString::number(data.FreeHeight), QString::number(data.CurrentStage), f.window->statusText(),
                     f.model().Modified().IsModified() ? "modified" : "not modified",
                     QString::number(f.table("PileSect").Cell(3, 0).AsFloat()),
                     QString::number(f.table("NewSoil").RowCount())}
      .join(" | ");
}

}  // namespace

// Each slot builds its own fixture; slots that change the current folder restore it before they
// end.
class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void everyMenuItemWithItsAcceleratorAndShortcut() {
    MainWindowFixture f;
    QStringList titles;
    // The top-level menus in menu-bar order.
    for (QAction* menu : f.window->menuBar()->actions()) titles << menu->text();
    QCOMPARE(titles, (QStringList{"&File", "Da&ta", "&Options", "&Stage Construction", "&Computation", "&Graphics",
                                  "&Window", "&Help"}));
    QCOMPARE(ItemTexts(f.window->menu("FileMenu")),
             (QStringList{"&New [Ctrl+N]", "&Open... [Ctrl+O]", "&Save [Ctrl+S]", "Save &As...", "-", "-",
                          "E&xit [Ctrl+Q]"}));
    QCOMPARE(ItemTexts(f.window->menu("DataMenu")),
             (QStringList{"&Title", "-", "Wall &Properties", "&Wall Configuration", "&Soil Layer Data",
                          "&Soil Layer Data", "-", "&Distributed Active Earth Pressure",
                          "&Distributed Active Earth Pressure", "&Additional Surcharge Loads",
                          "&Concentrated Loads on the Wall", "-", "&Boundary Condition on Deflection or Slope",
                          "Modification &Factors for p-y Curves", "-", "Sets of &External p-y Curves",
                          "&Lateral Springs and Rotational Restraints", "Sets of Nonlinear Moment vs EI Curves"}));
    QCOMPARE(ItemTexts(f.window->menu("OptionsMenu")),
             (QStringList{"&Units", "-", "Earth-Pressure Options", "Generate &p-y Curves", "-",
                          "Apply &Concentrated Loads", "Apply &Restraints on Deflection or Slope",
                          "Apply User Specified p-y Curves (&External)", "Apply &Lateral Springs and Rotation Restraints",
                          "Apply External p-y &Modification Factors", "Apply Additional Surcharge Loads",
                          "Apply Nonlinear Moment vs EI Curves", "-", "Conduct Short-Term and Long-Term &Analyses",
                          "Conduct &Staged-Construction Analysis...", "-", "&Option of Text Editor..."}));
    QCOMPARE(ItemTexts(f.window->menu("OptionsUnits")),
             (QStringList{"&English Units (lbs, in)", "&SI Units (kN, m)", "&Other Units (F, L)"}));
    QCOMPARE(ItemTexts(f.window->menu("StageMenu")),
             (QStringList{"Stage &1", "Stage &2", "Stage &3", "Stage &4", "Stage &5", "Update &Current Stage", "-",
                          "Copy &Previous Stage"}));
    QCOMPARE(ItemTexts(f.window->menu("ComputationMenu")),
             (QStringList{"&Run Analysis", "-", "Edit I&nput Text", "Edit &Processor-Run Notes", "Edit &Output Text",
                          "-", "&View Wall Geometry"}));
    QCOMPARE(ItemTexts(f.window->menu("GraphicsMenu")),
             (QStringList{"p-&y Curves", "-", "&Deflection vs Depth", "&Moment vs Depth", "&Shear vs Depth",
                          "&Reaction vs Depth", "&Deflection, Moment and Shear", "-", "Earth &Pressure Distribution",
                          "Earth Pressure Combined"}));
    QCOMPARE(ItemTexts(f.window->menu("HelpMenu")),
             (QStringList{"&Contents", "&User's Manual", "&Technical Manual", "-", "&About...", "Check for &Updates"}));
    QStringList hints;
    // The toolbar's tooltips in order, with "-" for separators.
    for (QAction* button : f.window->toolBar().actions()) hints << (button->isSeparator() ? "-" : button->toolTip());
    QCOMPARE(hints, (QStringList{"New Data File", "Open Data File", "Save Data File", "-", "Run Analysis",
                                 "Stage Construction Option", "View Output File", "View Soil Profile", "-",
                                 "View p-y Curves", "Deflection Diagram", "Moment Diagram", "LShear Diagram",
                                 "Soil-Reaction Diagram", "Deflection, Moment and Shear", "Pressure Diagram", "-",
                                 "Stage Const. 1", "Stage Const. 2", "Stage Const. 3", "Stage Const. 4",
                                 "Stage Const. 5"}));
  }

  void dataItemsAreEnabledFromTheSwitchesWhenTheMenuOpens() {
    MainWindowFixture f;
    // The Data items are enabled from the switches when the menu is about to show, so the signal
    // is emitted by hand here.
    emit f.window->menu("DataMenu")->aboutToShow();
    QVERIFY(!f.window->command("DataBoundCond")->isEnabled());
    // The Options switch turns on concentrated loads; the next aboutToShow then enables Boundary
    // Condition.
    f.window->command("OptionsConcentrated")->trigger();
    QVERIFY(f.data().ConcentratedLoads);
    QVERIFY(!f.model().Modified().IsModified());  // toggling is no modification
    emit f.window->menu("DataMenu")->aboutToShow();
    QVERIFY(f.window->command("DataBoundCond")->isEnabled());
    // Opening the earth-pressure submenu sets a new problem's option to 1 and checks "by user".
    emit f.window->menu("OptionsKOutpt")->aboutToShow();  // a new problem's option becomes "by user"
    QVERIFY(f.window->command("OptionsUserPressure")->isChecked());
    QCOMPARE(f.data().EarthPressureOption, 1);
  }

  void longTermSwapsTheSoilAndPressureMenus() {
    MainWindowFixture f;
    QVERIFY(f.window->command("DataAxLoads")->isVisible());
    QVERIFY(!f.window->command("SoilLayerDataMenuAction")->isVisible());
    // Long-term swaps which soil and loading items are visible.
    f.window->command("OptionsLong")->trigger();
    QVERIFY(f.data().LongTerm);
    QVERIFY(!f.window->command("DataAxLoads")->isVisible());
    QVERIFY(!f.window->command("DistributedActiveEarthPressureMenu")->isVisible());
    QVERIFY(f.window->command("SoilLayerDataMenuAction")->isVisible());
    QVERIFY(f.window->command("DataLoadingAction")->isVisible());
    emit f.window->menu("DataMenu")->aboutToShow();
    // SoilLongTerm is visible only after the Data menu has refreshed itself.
    QVERIFY(f.window->command("SoilLongTerm")->isVisible());
    f.window->command("SoilLongTerm")->trigger();
    QCOMPARE(f.active()->windowTitle(), QString("Soil Layers (Long-Term) "));
  }

  void stageMenuAndButtonsAreHiddenForOneStage() {
    MainWindowFixture f;
    // With one stage, the Stage menu and the stage buttons are hidden and the status bar is empty.
    QVERIFY(!f.window->command("StageMenuAction")->isVisible());
    QVERIFY(!f.window->command("SpeedButton14")->isVisible());
    QCOMPARE(f.window->statusText(), QString());
    // The data file gets a name first, since a stage's file is named after it (".st2" in a later
    // test).
    f.edit(keldor::gui::TProblemChange::Title, [&](auto& data) { data.FileName = f.folder.File("staged.kd4d"); });
    // The model reports the change to the window, which then shows three stage buttons (14 to 16)
    // with stage 1 checked.
    f.model().ApplyStageCount(3);  // the core's command: the window hears of it
    QVERIFY(f.window->command("StageMenuAction")->isVisible());
    QVERIFY(f.window->command("SpeedButton16")->isVisible());
    QVERIFY(f.window->command("SpeedButton14")->isChecked());
    QCOMPARE(f.window->statusText(), QString("Construction Stage Number: 1"));
    // SpeedButton15 switches to stage 2, and the status bar follows.
    f.window->command("SpeedButton15")->trigger();
    QCOMPARE(f.window->statusText(), QString("Construction Stage Number: 2"));
    Grab(*f.window, "main_window_staged");
  }

  // A stage switch replaces the problem's values: an open dialog shows the
  // stage it switched to, not what it read before.
  void openDialogShowsTheStageSwitchedTo() {
    MainWindowFixture f;
    f.edit(keldor::gui::TProblemChange::Title, [&](auto& data) { data.FileName = f.folder.File("staged.kd4d"); });
    f.model().ApplyStageCount(2);
    // The dialog stays open across the switches.
    auto* properties = static_cast<DataDialog*>(f.window->showDialog(DataDialogKind::Properties));
    TypeIntoField(properties, "DeFH", "20");
    // Before switching, the typed 20 ft goes into stage 1 as 240 in; stage 2 starts at 0.
    f.window->command("SpeedButton15")->trigger();  // stores the dialog into stage 1 first
    QCOMPARE(f.data().CurrentStage, 2);
    QCOMPARE(f.data().FreeHeight, 0.0);
    QCOMPARE(properties->field("DeFH")->number(), 0.0);
    // Back in stage 1, both the data and the open dialog show the stored value again.
    f.window->command("SpeedButton14")->trigger();
    QCOMPARE(f.data().FreeHeight, 240.0);
    QCOMPARE(properties->field("DeFH")->number(), 20.0);
    QVERIFY(f.prompt.messages.empty());
  }

  void startsWithTheFileNamedOnTheCommandLine() {
    // This fixture only supplies a scratch folder for the copy.
    MainWindowFixture probe;
    const std::string file = CopyExample(probe, "cantilever_sand_english.kd4d");
    // chopped(5) removes ".kd4d"; the window finds the file without the extension and shows the
    // name in its caption with a capital first letter.
    MainWindowFixture f({QString::fromStdString(file).chopped(5)});  // without ".kd4d"
    QCOMPARE(f.window->windowTitle(), QString("KELDOR 2013.4.11 - Cantilever_sand_english.kd4d"));
    QVERIFY(f.prompt.messages.empty());
    DataDialog* properties = static_cast<DataDialog*>(f.window->showDialog(DataDialogKind::Properties));
    // The dialog shows in feet what is stored in inches.
    QCOMPARE(properties->field("DeFH")->number(), f.data().FreeHeight / 12);
    f.window->command("DistributedActiveEarthPressureMenu")->trigger();  // user-given pressure
    Grab(*f.window, "main_window_example");
  }

  void ctrlSAndTheSaveButtonStoreTheActiveDialogFirst() {
    MainWindowFixture f;
    f.edit(keldor::gui::TProblemChange::Title, [&](auto& data) { data.FileName = f.folder.File("wall.kd4d"); });
    auto* properties = static_cast<DataDialog*>(f.window->showDialog(DataDialogKind::Properties));
    TypeIntoField(properties, "DeFH", "20");
    // Ctrl+S while the focus is in the field stores the field, writes the file and clears the
    // modified state.
    QTest::keyClick(properties->field("DeFH"), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(f.data().FreeHeight, 240.0);
    QVERIFY(QFileInfo::exists(QString::fromStdString(f.data().FileName)));
    QVERIFY(!f.model().Modified().IsModified());

    TypeIntoField(properties, "deXGS", "6");
    // The Save toolbar button is the tool button for the SpeedButton3 action.
    auto* save = qobject_cast<QToolButton*>(f.window->toolBar().widgetForAction(f.window->command("SpeedButton3")));
    QTest::mouseClick(save, Qt::LeftButton);
    // The button, like the shortcut, stores the active dialog before it saves.
    QCOMPARE(f.data().IncrementLength, 6.0);
    QVERIFY(!f.model().Modified().IsModified());
  }

  void newProblemEnteredInTheWindowsSurvivesSaveAndOpen() {
    MainWindowFixture f;
    auto* properties = static_cast<DataDialog*>(f.window->showDialog(DataDialogKind::Properties));
    TypeIntoField(properties, "deNI", "60");
    TypeIntoField(properties, "DeFH", "15");
    // btnSect opens the PileSect table over the dialog.
    QTest::mouseClick(properties->findChild<QWidget*>("btnSect"), Qt::LeftButton);
    auto* sections = f.activeWidget<keldor::qt::TTableForm>();
    QVERIFY(sections);
    keldor::qt::GridView& grid = sections->grid();
    grid.setCurrentIndex(grid.model()->index(0, 1));
    QTest::keyClicks(grid.openEditor(), "60");
    // The value in column 3 is typed without Return, so Save As has to store the open editor as
    // well.
    QTest::keyClick(grid.openEditor(), Qt::Key_Return);  // commits and walks on
    grid.setCurrentIndex(grid.model()->index(0, 3));
    QTest::keyClicks(grid.openEditor(), "4.2e7");
    const std::string file = f.folder.File("entered.kd4d");
    // The queued name answers the save dialog.
    f.prompt.files_to_save = {keldor::gui::TChosenFile{file, 1}};
    f.window->command("FileSaveAs")->trigger();
    QCOMPARE(f.data().FileName, file);

    // New clears the problem, so what follows can only come from the file.
    f.window->command("FileNew")->trigger();
    QCOMPARE(f.data().Increments, 0);
    f.prompt.files_to_open = {keldor::gui::TChosenFile{file, 1}};
    f.window->command("FileOpen")->trigger();
    QCOMPARE(f.window->windowTitle(), QString("KELDOR 2013.4.11 - Entered.kd4d"));
    properties = static_cast<DataDialog*>(f.window->showDialog(DataDialogKind::Properties));
    QCOMPARE(properties->field("deNI")->text(), QString("60"));
    QCOMPARE(properties->field("DeFH")->text(), QString("15"));
    f.table("PileSect").Show();
    auto* reopened = f.activeWidget<keldor::qt::TTableForm>();
    QCOMPARE(reopened->model().index(0, 1).data().toString(), QString("60"));
    // "4.2e7" was stored as a number and is shown as 42000000.
    QCOMPARE(reopened->model().index(0, 3).data().toString(), QString("42000000"));
    emit f.window->menu("FileMenu")->aboutToShow();
    // After one open, only the first recent-file entry is visible, and it shows the full path.
    QVERIFY(f.window->command("RecentFile1")->isVisible());
    QCOMPARE(f.window->command("RecentFile1")->text(), "1 " + QString::fromStdString(file));
    QVERIFY(!f.window->command("RecentFile2")->isVisible());
  }

  void droppedFileIsOpenedFromItsFolder() {
    MainWindowFixture f;
    const QString folder_before = QDir::currentPath();
    const std::string file = CopyExample(f, "anchored_wall_si.kd4d");
    // DropFile returns true only if the window accepted the drag.
    QVERIFY(DropFile(f, file));
    QCOMPARE(f.window->windowTitle(), QString("KELDOR 2013.4.11 - Anchored_wall_si.kd4d"));
    // Opening a dropped file moves the current folder to the file's own folder.
    QCOMPARE(QDir::currentPath().toStdString(), std::filesystem::path(file).parent_path().string());
    emit f.window->menu("FileMenu")->aboutToShow();
    // The recent entry is the bare name, because the file lies in the current folder.
    QCOMPARE(f.window->command("RecentFile1")->text(), QString("1 anchored_wall_si.kd4d"));  // under the current folder
    // Restores the folder so later slots start where this one began.
    QDir::setCurrent(folder_before);
  }

  void fileThatStopsHalfWayLeavesTheProblemAsItWas_data() {
    // One row for each way in which a file enters the program; the row's name is also the path
    // value.
    QTest::addColumn<QString>("path");
    for (const char* path :
         {"open dialog", "staged file", "recent file", "dropped file", "command line", "stage switch",
          "copy previous stage"}) {
      QTest::newRow(path) << QString(path);
    }
  }

  // Every way a data or stage file comes into the program: a file that
  // stops half-way is reported by its name, and the problem on screen, the
  // caption and the modified state stay as they were.
  void fileThatStopsHalfWayLeavesTheProblemAsItWas() {
    QFETCH(QString, path);
    // Saved so that it can be restored at the end, since the dropped-file row changes the current
    // folder.
    const QString folder_before = QDir::currentPath();
    // This fixture supplies the scratch folder and, in the command-line row, the untouched window
    // that gives the expected view.
    MainWindowFixture fresh;
    // A wall that stops in its soil layers; as a staged file, in its third stage.
    const std::string broken = fresh.folder.File("broken.kd4d");
    // The staged row uses a file that fails in its third stage; every other row uses a wall file
    // that stops in its soil layers.
    std::filesystem::copy_file(path == "staged file" ? KELDOR_QT_FIXTURES_DIR "/staged_third_stage_stops.kd4d"
                                                     : KELDOR_QT_FIXTURES_DIR "/truncated_wall.kd4d",
                               broken);
    // In the command-line row the broken file is opened as the window starts, so there is no
    // earlier problem to keep.
    const bool at_start = path == "command line";
    MainWindowFixture f(at_start ? QStringList{QString::fromStdString(broken)} : QStringList{});
    // The message names the stage too when a stage is what fails: "broken.kd4d, stage 3".
    std::string bad_file = path == "staged file" ? broken + ", stage 3" : broken;
    if (!at_start) {
      // A good example is opened first, so there is a problem that must survive the failed load.
      const std::string good = CopyExample(f, "cantilever_sand_si.kd4d");
      f.prompt.files_to_open = {keldor::gui::TChosenFile{good, 1}};
      f.window->command("FileOpen")->trigger();
      if (path == "stage switch" || path == "copy previous stage") {
        f.window->binding().applyStageCount(3);
        // The stage 2 file lies next to the data file with the ".st2" extension; overwriting it
        // with the broken file makes reading stage 2 fail.
        bad_file = std::filesystem::path(good).replace_extension(".st2").string();
        std::filesystem::copy_file(broken, bad_file, std::filesystem::copy_options::overwrite_existing);
        // Stage 3 is made current, so Copy Previous Stage reads the broken stage 2 file.
        if (path == "copy previous stage") f.window->command("SpeedButton16")->trigger();
      }
      // A changed value and the modified flag, which must both survive the failed load.
      f.edit({}, [](auto& data) { data.FreeHeight = 3.25; });
      f.model().Modified().SetModified(true);
      // Drops messages from the setup so that only the failure's message is counted.
      f.prompt.messages.clear();
    }
    const QString before = Shown(at_start ? fresh : f);

    // Each queued answer is given to one question: do not save before opening, but do copy the
    // previous stage.
    f.prompt.yes_no_cancel = {keldor::gui::TAnswer::No};  // do not save the changes
    f.prompt.yes_no = {true};                             // do copy the previous stage
    if (path == "open dialog" || path == "staged file") {
      f.prompt.files_to_open = {keldor::gui::TChosenFile{broken, 1}};
      f.window->command("FileOpen")->trigger();
    } else if (path == "recent file") {
      f.model().UpdatePrevFile(broken);
      emit f.window->menu("FileMenu")->aboutToShow();
      f.window->command("RecentFile1")->trigger();
    } else if (path == "dropped file") {
      DropFile(f, broken);
    } else if (path == "stage switch") {
      // Switching to stage 2 reads the broken stage file.
      f.window->command("SpeedButton15")->trigger();
    } else if (path == "copy previous stage") {
      f.window->command("StageCopyPrevious")->trigger();
    }

    QCOMPARE(Shown(f), before);
    QCOMPARE(f.prompt.messages.size(), std::size_t{1});
    const std::string& message = f.prompt.messages.front();
    // The message has to start with the failing file's name and give the line and item where
    // reading stopped.
    QVERIFY2(message.find(bad_file + ": Error on Line 14 Item 1") == 0, message.c_str());
    QDir::setCurrent(folder_before);
  }

  // The program's own file dialog: its filters read as written, and a name
  // typed without extension is the ".kd4d" file that Save As writes (so
  // the dialog's overwrite question is about that file).
  void saveDialogGivesATypedNameTheDataExtension() {
    // The program's real prompt is used here in place of the fixture's, so a real QFileDialog
    // opens.
    keldor::qt::QtPrompt prompt;
    keldor::qt::testing::MapSettings settings;
    keldor::qt::testing::ScratchFolder folder;
    keldor::qt::TMainForm window(prompt, settings);
    window.show();
    QStringList filters;
    QString suffix;  // what the dialog adds to a bare name before it asks about overwriting
    // trigger() blocks in the modal dialog's own event loop, and this zero-delay timer runs inside
    // that loop once the dialog is up.
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      filters = dialog->nameFilters();
      suffix = dialog->defaultSuffix();
      dialog->setDirectory(QString::fromStdString(folder.Path().string()));
      auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
      name->clear();
      QTest::keyClicks(name, "wall");
      // Return accepts the bare name "wall"; the default suffix turns it into "wall.kd4d".
      QTest::keyClick(name, Qt::Key_Return);
    });
    window.command("FileSaveAs")->trigger();
    QCOMPARE(filters, (QStringList{"Keldor 2013 (*.kd4d)", "Keldor 3.0 (*.kdd)", "Keldor 2.0 (*.kdd)",
                                   "All Files (*.*)"}));
    QCOMPARE(suffix, QString("kd4d"));
    // The data file's name is the suffixed one, and that file was written.
    QCOMPARE(window.binding().dataFileName().toStdString(), folder.File("wall.kd4d"));
    QVERIFY(std::filesystem::exists(folder.File("wall.kd4d")));
  }

  void windowMenuListsChildrenWithTheActiveOneChecked() {
    MainWindowFixture f;
    emit f.window->menu("ArrangeMenu")->aboutToShow();
    // With no child windows, the first window-list entry is hidden.
    QVERIFY(!f.window->command("N1")->isVisible());
    f.window->showDialog(DataDialogKind::Title);
    f.window->command("DataProp")->trigger();
    emit f.window->menu("ArrangeMenu")->aboutToShow();
    QStringList checked, all;
    for (QAction* item : f.window->menu("ArrangeMenu")->actions()) {
      if (!item->property("childItem").toBool()) continue;
      all << item->text();
      if (item->isChecked()) checked << item->text();
    }
    QCOMPARE(all, (QStringList{"Project Title", "Wall Properties"}));
    // Of the two windows, only the one opened last, Wall Properties, is checked as active.
    QCOMPARE(checked, QStringList{"Wall Properties"});
    f.window->command("WindowTile")->trigger();
    Grab(*f.window, "main_window_tiled");
  }

  void closingAsksToSaveChangesAndCanBeCancelled() {
    MainWindowFixture f;
    f.model().Modified().SetModified(true);
    // Each queued answer is given to the next question.
    f.prompt.yes_no_cancel = {keldor::gui::TAnswer::Cancel};
    // Cancel keeps the window open, and the question was asked once.
    QVERIFY(!f.window->close());
    QCOMPARE(f.prompt.questions, std::vector<std::string>{"Do you want to save any changes?"});
    f.prompt.yes_no_cancel = {keldor::gui::TAnswer::No};
    // No closes the window without saving.
    QVERIFY(f.window->close());
  }

  void helpAboutAndUpdates() {
    MainWindowFixture f;
    f.window->command("HelpAbout")->trigger();
    auto* about = f.window->findChild<keldor::qt::TAboutBox*>();
    QVERIFY(about);
    QCOMPARE(about->windowTitle(), QString("About Keldor"));
    QStringList texts;
    for (QLabel* label : about->findChildren<QLabel*>()) texts << label->text();
    QVERIFY(texts.contains("Version 2013.4.11"));
    QVERIFY(texts.contains("A program for the analysis of flexible retaining structures"));
    Grab(*about, "about_box");
    // Closing the About box before the next command leaves no modal window open.
    about->accept();
    f.window->command("HelpUpdates")->trigger();
    // The update check reports a message that contains the version.
    QVERIFY(f.prompt.messages.back().find("2013.4.11") != std::string::npos);
    f.window->command("HelpContents")->trigger();
    auto* guide = f.activeWidget<keldor::qt::THelpWindow>();
    QVERIFY(guide && guide->toPlainText().contains("Table windows"));
    // Contents opens the guide at its top.
    QCOMPARE(guide->verticalScrollBar()->value(), 0);
    Grab(*f.window, "help_window");
    // The Technical Manual opens the guide at its method section, which lies
    // well below the top.
    f.window->command("HelpTechnicalManual")->trigger();
    QVERIFY(guide->verticalScrollBar()->value() > 0);
    QVERIFY(guide->cursorForPosition(QPoint(4, 4)).block().text().contains("Method of analysis"));
    // A link of the contents list leads to its section.
    guide->setSource(QUrl("#short-term-and-long-term-analyses"));
    QVERIFY(guide->cursorForPosition(QPoint(4, 4)).block().text().contains("Short-term and long-term analyses"));
  }
};

// QTEST_MAIN supplies main(); the .moc include is needed for the Q_OBJECT class declared in this
// file.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
