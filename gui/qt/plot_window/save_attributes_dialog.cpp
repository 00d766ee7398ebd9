/*
 * Builds a form of three numeric fields with their labels, a group of colour buttons and OK and
 * Cancel. accept checks the fields in order and closes the dialog only when all three pass.
 * pictureSize then reads them back as width, height and pixels per inch; the colour buttons are
 * never read.
 */
#include "save_attributes_dialog.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "numeric_field.h"

namespace keldor::qt {

namespace {

// Each field gets a label made here, which the form layout later pairs with the field through
// editLabel.
TDataEdit* Field(QWidget* parent, const char* name, const QString& caption, double min, double value, Inform inform) {
  auto* field = new TDataEdit(parent);
  field->setObjectName(name);
  field->setInform(std::move(inform));
  field->setEditLabel(new QLabel(parent));
  field->setCaption(caption);
  field->setMinVal(min);
  field->setNumber(value);
  return field;
}

}  // namespace

TdlgFormat::TdlgFormat(Inform inform, QWidget* parent)
    : QDialog(parent), deHeight(Field(this, "deHeight", "&Height", 2, 4, inform)),
      deWidth(Field(this, "deWidth", "&Width", 2, 6, inform)),
      dePPI(Field(this, "dePPI", "&Pixels Per Inch", 10, 72, inform)), btnOK(new QPushButton("OK", this)),
      btnCancel(new QPushButton("Cancel", this)) {
  setObjectName("dlgFormat");
  setWindowTitle("Save Attributes");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  // The units text completes the labels: "Height (in)", "Width (in)".
  deHeight->setUnitsString("in");
  deWidth->setUnitsString("in");
  dePPI->setIntegerOnly(true);
  // The upper bound is the largest int, so the cast in pictureSize always fits.
  dePPI->setMaxVal(2147483647);
  btnOK->setObjectName("btnOK");
  btnCancel->setObjectName("btnCancel");
  connect(btnOK, &QPushButton::clicked, this, &TdlgFormat::accept);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* form = new QFormLayout(this);
  for (TDataEdit* field : {deHeight, deWidth, dePPI}) form->addRow(field->editLabel(), field);
  auto* colours = new QGroupBox("Colors", this);
  auto* radios = new QVBoxLayout(colours);
  for (const char* text : {"Black and White", "16 Colors", "256 Colors", "High Color (16 bit)", "True Color (24 bit)"}) {
    auto* radio = new QRadioButton(text, colours);
    // Only "16 Colors" starts checked; the choice has no effect on the saved picture.
    radio->setChecked(QString(text) == "16 Colors");
    radios->addWidget(radio);
  }
  form->addRow(colours);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);
  form->addRow(buttons);
}

keldor::gui::TPictureSize TdlgFormat::pictureSize() const {
  return {deWidth->number(), deHeight->number(), static_cast<int>(dePPI->number())};
}

void TdlgFormat::accept() {
  for (TDataEdit* field : {deHeight, deWidth, dePPI}) {
    // The first field that fails stops the check and the dialog stays open.
    if (!field->Validate()) return;
  }
  QDialog::accept();
}

}  // namespace keldor::qt
