/*
 * Lays out the Wall Properties fields in one grid, each added through addField. A row with a
 * button that opens the PileSect table through the problem follows the first field, and a note row
 * sits below the deflection field.
 */
#include "wall_properties_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace keldor::qt {

TDlgProp::TDlgProp(ProblemBinding& problem, Inform inform, QWidget* parent)
    : DataDialog(problem, std::move(inform), "Wall Properties", parent) {
  auto* grid = new QGridLayout(this);
  grid->setHorizontalSpacing(12);
  addField(*grid, {"deNI", "&Increments (nodes)", "", ProblemField::Increments, 1, 300, true});
  // The row is read after the first field is added, so the stiffness label and button take the
  // next empty row.
  const int row = grid->rowCount();
  auto* section = new QPushButton("Enter Section Data", this);
  section->setObjectName("btnSect");
  grid->addWidget(new QLabel("Wall Stiffness (EI)", this), row, 0);
  grid->addWidget(section, row, 1, Qt::AlignRight);
  // The table opens through problem_, not inside this dialog.
  connect(section, &QPushButton::clicked, this, [this] { problem_.showTable("PileSect"); });
  addField(*grid, {"deXGS", "Increment Length", "L", ProblemField::IncrementLength});
  addField(*grid, {"DeFH", "Free Height of Wall", "L2", ProblemField::FreeHeight});
  addField(*grid, {"deXLN", "Maximum Allowable Deflection for computation iteration", "L", ProblemField::MaxDeflection});
  auto* note = new QLabel("(Approx.10% of the wall height)  ", this);
  note->setIndent(12);
  // The note takes a new row of its own, in the label column only.
  grid->addWidget(note, grid->rowCount(), 0);
  addField(*grid, {"deSlope", "Deflection Closure Tolerance", "L", ProblemField::ClosureTolerance});
  // The dialog is fixed at its layout's size hint, so the user cannot resize it.
  grid->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace keldor::qt
