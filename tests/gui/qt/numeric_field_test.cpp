// The numeric entry field, typed into as a user does.
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "numeric_field.h"
#include "qt_test_support.h"

using keldor::qt::TDataEdit;

// Qt Test runs each private slot as one test. A slot ending in _data supplies the rows for the
// slot of the same name without that suffix.
class NumericFieldTest : public QObject {
  Q_OBJECT

 private:
  // Form is one shown window holding a label, the field under test and a second line edit that Tab
  // can move focus to. messages collects, in order, every text the field reports through
  // setInform.
  struct Form {
    QWidget window;
    QLabel* label = new QLabel(&window);
    TDataEdit* field = new TDataEdit(&window);
    QLineEdit* other = new QLineEdit(&window);
    QStringList messages;

    Form() {
      auto* layout = new QVBoxLayout(&window);
      layout->addWidget(label);
      layout->addWidget(field);
      layout->addWidget(other);
      field->setInform([this](const QString& text) { messages << text; });
      field->setEditLabel(label);
      // The window must be shown and exposed before setFocus, so that the field really takes
      // keyboard focus and key clicks reach it.
      window.show();
      (void)QTest::qWaitForWindowExposed(&window);
      field->setFocus();
    }
    // selectAll comes first so the typed text replaces the field's contents instead of extending
    // them.
    void type(const QString& text) {
      field->selectAll();
      QTest::keyClicks(field, text);
    }
  };

 private slots:
  void incrementsFieldRefusesWhatIsNotAnIntegerWithinItsBounds_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    // Integers out of bounds are replaced by the nearest bound, so 0 shows 1 and 301 shows 300. A
    // fraction or text stays as typed.
    QTest::newRow("below") << "0" << "Entry must be greater than or equal to 1" << "1";
    QTest::newRow("above") << "301" << "Entry must be less than or equal to 300" << "300";
    QTest::newRow("fraction") << "2.5" << "Entry must be an integer." << "2.5";
    QTest::newRow("text") << "abc" << "Entry must be a valid integer." << "abc";
  }
  void incrementsFieldRefusesWhatIsNotAnIntegerWithinItsBounds() {
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, shown);
    Form form;
    form.field->setIntegerOnly(true);
    form.field->setMaxVal(300);
    form.field->setMinVal(1);
    form.type(typed);
    QTest::keyClick(form.field, Qt::Key_Tab);  // leaving the field validates it
    QCOMPARE(form.messages, QStringList{message});
    QCOMPARE(form.field->text(), shown);
    QVERIFY(form.field->hasFocus());
    QCOMPARE(form.field->Validate(), shown != typed);  // a bound put in is valid; a bad text stays invalid
  }

  void expressionIsEvaluatedOnEnterAndOperatorExtendsTheSelectedValue() {
    Form form;
    form.type("12*3.5");
    QTest::keyClick(form.field, Qt::Key_Return);
    // 12*3.5 is evaluated on Return to 42, and the text is replaced by the result.
    QCOMPARE(form.field->text(), QString("42"));
    QCOMPARE(form.field->number(), 42.0);
    QCOMPARE(form.field->selectedText(), QString("42"));  // Enter selects the whole text
    QTest::keyClicks(form.field, "/4");                   // extends instead of replacing
    QCOMPARE(form.field->text(), QString("42/4"));
    QTest::keyClick(form.field, Qt::Key_Return);
    // 42/4 evaluates to 10.5.
    QCOMPARE(form.field->number(), 10.5);
    QTest::keyClicks(form.field, "7");  // a digit replaces the selection
    QCOMPARE(form.field->text(), QString("7"));
    QVERIFY(form.messages.isEmpty());
  }

  void labelShowsCaptionWithUnitsAndFollowsEnabling() {
    Form form;
    form.field->setCaption("Uniform Distributed Load");
    form.field->setUnitsString("F/L2^2");
    // The units string F/L2^2 is shown as lbs/ft^2 here; after setUnits(2) it is shown as kN/m^2.
    QCOMPARE(form.label->text(), QString("Uniform Distributed Load (lbs/ft^2)"));
    form.field->setUnits(2);
    QCOMPARE(form.label->text(), QString("Uniform Distributed Load (kN/m^2)"));
    form.field->setEnabled(false);
    QVERIFY(!form.label->isEnabled());
    form.field->setEnabled(true);
    form.field->setNumber(1e-5);
    keldor::qt::testing::Grab(form.window, "numeric_field");
  }
};

// QTEST_MAIN supplies main(). The moc include is needed because a Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(NumericFieldTest)
#include "numeric_field_test.moc"
