// The data dialogs, typed into and switched between as a user does.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "data_dialog.h"
#include "numeric_field.h"
#include "qt_test_support.h"
#include "switch_dialog.h"
#include "title_dialog.h"

using keldor::qt::DataDialog;
using keldor::qt::DataDialogKind;
using keldor::qt::TDataEdit;
using keldor::qt::testing::Grab;
using keldor::qt::testing::MainWindowFixture;

// Each slot builds its own fixture, and the dialogs are driven through the main window just as its
// menus would open them.
class DataDialogsTest : public QObject {
  Q_OBJECT

 private:
  // showDialog returns a base pointer, or null when another dialog refuses to let go; the cast
  // relies on each kind shown here being a DataDialog or a subclass of it.
  static DataDialog* show(MainWindowFixture& f, DataDialogKind kind) {
    return static_cast<DataDialog*>(f.window->showDialog(kind));
  }
  // Focus moves to the field as a user's click would; selecting all makes the keys replace the
  // field's text.
  static void type(TDataEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
  }

 private slots:
  void englishFreeHeightIsStoredInInchesAndShownInFeetByTheOtherDialog() {
    MainWindowFixture f;
    // Units 1 is the default for a new problem, and it shows lengths in feet.
    QCOMPARE(f.data().Units, 1);
    DataDialog* properties = show(f, DataDialogKind::Properties);
    QCOMPARE(properties->field("DeFH")->editLabel()->text(), QString("Free Height of Wall (ft)"));
    type(properties->field("DeFH"), "20");
    DataDialog* configuration = show(f, DataDialogKind::Configuration);  // deactivates Wall Properties
    // 20 ft is stored as 240 inches (20 × 12) when the dialog is left.
    QCOMPARE(f.data().FreeHeight, 240.0);
    QVERIFY(f.model().Modified().IsModified());
    // The Configuration dialog reads the stored 240 in and shows it in feet again.
    QCOMPARE(configuration->field("deHL")->text(), QString("20"));
  }

  void surfacePressureInPoundsPerSquareFootAndItsSiValue() {
    MainWindowFixture f;
    DataDialog* configuration = show(f, DataDialogKind::Configuration);
    type(configuration->field("deSP"), "100");
    // Stores the active dialog without leaving it.
    f.window->commitActiveChild();
    // 100 lb/ft^2 is stored per square inch: 100 / 144.
    QCOMPARE(f.data().SurfacePressure, 100.0 / 144);
    // Switching units redraws the open dialog from the stored value in the new units.
    f.window->command("OptionsSI")->trigger();
    // 100/144 lb/in^2 in kN/m^2: 100/144 * 0.00444822246806065062 / 0.0254^2 = 4.78803...
    QVERIFY(std::abs(configuration->field("deSP")->number() - 4.788) < 0.001);
    QCOMPARE(configuration->field("deSP")->editLabel()->text(),
             QString("Uniform Distributed Load at the top of backfill side  (kN/m^2)"));
  }

  void incrementsOf301IsRefusedAndKeepsWallPropertiesInFront() {
    MainWindowFixture f;
    show(f, DataDialogKind::Title);
    QMdiSubWindow* title = f.active();
    DataDialog* properties = show(f, DataDialogKind::Properties);
    QMdiSubWindow* window = f.active();
    // 301 is over the upper limit of 300.
    type(properties->field("deNI"), "301");
    // Activating another window leaves the field; the check refuses the value and brings Wall
    // Properties back to the front, which QTRY_COMPARE waits for.
    f.window->mdiArea().setActiveSubWindow(title);  // clicking the other window
    QTRY_COMPARE(f.active(), window);
    QCOMPARE(f.prompt.messages, std::vector<std::string>{"Entry must be less than or equal to 300"});
    // The same bad entry again, to show that opening a dialog from the menu is refused as well.
    type(properties->field("deNI"), "301");
    // show returns null because the new dialog was not opened.
    QVERIFY(!show(f, DataDialogKind::Surcharge));  // opening another dialog from the menu
    QCOMPARE(f.prompt.messages.size(), std::size_t{2});
    QCOMPARE(f.active(), window);
    // The field now shows the limit of 300, but nothing was stored: Increments keeps its default
    // of 0.
    QCOMPARE(properties->field("deNI")->text(), QString("300"));
    QCOMPARE(f.data().Increments, 0);
    // 0 is under the lower limit of 1, so closing is refused with a message.
    type(properties->field("deNI"), "0");
    QVERIFY(!window->close());
    QCOMPARE(f.prompt.messages.back(), std::string("Entry must be greater than or equal to 1"));
    type(properties->field("deNI"), "40");
    // A valid value lets the window close, and closing stores it.
    QVERIFY(window->close());
    QCOMPARE(f.data().Increments, 40);
    // Once closed, the dialog no longer exists for the main window.
    QVERIFY(!f.window->dialog(DataDialogKind::Properties));
  }

  void clearingApplyConcentratedLoadsClosesItsTableWindow() {
    MainWindowFixture f;
    // Sets the switch through the fixture, so the dialog opens with its box checked.
    f.edit(keldor::gui::TProblemChange::Options, [](auto& data) { data.ConcentratedLoads = true; });
    auto* loads = static_cast<keldor::qt::SwitchDialog*>(show(f, DataDialogKind::ConcentratedLoads));
    QVERIFY(loads->checkBox().isChecked());
    // The Edit button opens the BoundCond table window.
    QTest::mouseClick(&loads->editButton(), Qt::LeftButton);
    QVERIFY(f.window->binding().tableWindowOpen("BoundCond"));
    // Brings the first sub-window back to the front before the box is cleared.
    f.window->mdiArea().setActiveSubWindow(f.window->mdiArea().subWindowList().front());
    // Clearing the box closes the table window, disables Edit, clears the switch and marks the
    // problem modified.
    QTest::mouseClick(&loads->checkBox(), Qt::LeftButton);
    QVERIFY(!f.window->binding().tableWindowOpen("BoundCond"));
    QVERIFY(!loads->editButton().isEnabled());
    QVERIFY(!f.data().ConcentratedLoads);
    QVERIFY(f.model().Modified().IsModified());
  }

  void titleIsStoredWhenChangedAndEditorPathWhenLeft() {
    MainWindowFixture f;
    auto* title = static_cast<keldor::qt::TdlgTitle*>(show(f, DataDialogKind::Title));
    QCOMPARE(title->titleMemo().text(), QString("New Wall"));
    title->titleMemo().selectAll();
    // The new text is stored only when the dialog is left, here by opening Options.
    QTest::keyClicks(&title->titleMemo(), "Quay wall, berth 4");
    show(f, DataDialogKind::Options);
    QCOMPARE(f.data().Title, std::string("Quay wall, berth 4"));
    auto* path = f.window->dialog(DataDialogKind::Options)->findChild<QLineEdit*>("EdtWord");
    // The text editor's path is kept on the model, not in the problem data, and commitActiveChild
    // stores it.
    path->setText("/usr/bin/gedit");
    f.window->commitActiveChild();
    QCOMPARE(f.model().WordProcessor, std::string("/usr/bin/gedit"));
  }

  void everyDialogIsGrabbed() {
    MainWindowFixture f;
    // A fixed window size keeps the screenshots comparable from run to run.
    f.window->resize(1100, 760);
    for (auto [kind, name] : {std::pair{DataDialogKind::Title, "title"}, {DataDialogKind::Properties, "wall_properties"},
                              {DataDialogKind::Configuration, "wall_configuration"},
                              {DataDialogKind::Surcharge, "surcharge"},
                              {DataDialogKind::ConcentratedLoads, "concentrated_loads"},
                              {DataDialogKind::Springs, "springs"}, {DataDialogKind::Options, "control_options"}}) {
      // Each dialog opens over the one before, which is left without any error message.
      show(f, kind);
      Grab(*f.active(), QString("dialog_") + name);
    }
    // None of the seven dialogs raised a message when it was left with its defaults.
    QVERIFY(f.prompt.messages.empty());
  }
};

// QTEST_MAIN supplies main(); the .moc include is needed for the Q_OBJECT class declared in this
// file.
QTEST_MAIN(DataDialogsTest)
#include "data_dialogs_test.moc"
