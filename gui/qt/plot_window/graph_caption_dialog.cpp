/*
 * Builds the graph caption dialog: a line edit preset with the current title and two radio buttons
 * for top or bottom placement. The caller reads title() and atTop() after the dialog closes. The
 * only button is OK, and it accepts.
 */
#include "graph_caption_dialog.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace keldor::qt {

TfrmGraphCaption::TfrmGraphCaption(const QString& title, bool at_top, QWidget* parent)
    : QDialog(parent), edtCaption(new QLineEdit(title, this)), rbTop(new QRadioButton("Top", this)),
      rbBottom(new QRadioButton("Bottom", this)), btnOK(new QPushButton("&OK", this)) {
  setObjectName("frmGraphCaption");
  setWindowTitle("Graph Caption");
  // A fixed-size dialog with only a title bar and a close button, without minimize or maximize.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  edtCaption->setObjectName("edtCaption");
  // Wide enough for about forty 'x' characters in the dialog's font.
  edtCaption->setMinimumWidth(fontMetrics().horizontalAdvance(QString(40, 'x')));
  rbTop->setObjectName("rbTop");
  rbBottom->setObjectName("rbBottom");
  (at_top ? rbTop : rbBottom)->setChecked(true);
  btnOK->setObjectName("btnOK");
  btnOK->setDefault(true);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel("Enter Graph Caption", this);
  label->setBuddy(edtCaption);
  layout->addWidget(label);
  layout->addWidget(edtCaption);
  auto* location = new QGroupBox("Caption Location", this);
  auto* radios = new QHBoxLayout(location);
  radios->addWidget(rbTop);
  radios->addWidget(rbBottom);
  layout->addWidget(location);
  layout->addWidget(btnOK, 0, Qt::AlignHCenter);
  // SetFixedSize holds the dialog at its layout's size hint, so it cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString TfrmGraphCaption::title() const { return edtCaption->text(); }
bool TfrmGraphCaption::atTop() const { return rbTop->isChecked(); }

}  // namespace keldor::qt
