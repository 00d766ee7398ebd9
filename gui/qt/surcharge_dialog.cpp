/*
 * Builds a data dialog showing a picture of the surcharge kinds and a button that opens the table
 * named "SurchargeTable" through the problem binding.
 */
#include "surcharge_dialog.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "svg_picture.h"

namespace keldor::qt {

TDlgRebar::TDlgRebar(ProblemBinding& problem, Inform inform, QWidget* parent)
    : DataDialog(problem, std::move(inform), "Additional Surcharge", parent) {
  auto* layout = new QVBoxLayout(this);
  auto* picture = new QLabel(this);
  // The picture is rendered for this window's logical DPI and device pixel ratio.
  picture->setPixmap(SvgPicture(":/pictures/surcharge_types.svg", logicalDpiX(), devicePixelRatio()));
  layout->addWidget(picture);
  auto* edit = new QPushButton("&Edit Surcharge Loads", this);
  edit->setObjectName("btnEdit");
  layout->addWidget(edit, 0, Qt::AlignHCenter);
  connect(edit, &QPushButton::clicked, this, [this] { problem_.showTable("SurchargeTable"); });
  // The fixed-size constraint sizes the dialog to its contents and keeps the user from resizing
  // it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace keldor::qt
