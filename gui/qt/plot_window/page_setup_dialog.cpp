/*
 * Implements the page-setup dialog. The paper box lists five standard sizes, each carrying its
 * width and length in thousandths of an inch as item data. Four spin boxes hold the margins in the
 * same unit. applied() takes a setup, overwrites its paper size and margins from the controls and
 * returns it, leaving its other fields as they were given.
 */
#include "page_setup_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPageSize>
#include <QSpinBox>
#include <cmath>

namespace keldor::qt {

using keldor::gui::TPageSetup;
using keldor::gui::TPageSide;

namespace {

// The three arrays share one order, so index i pairs a side with its spin-box name and label;
// margins uses that order too.
constexpr TPageSide kSides[4] = {TPageSide::Left, TPageSide::Top, TPageSide::Right, TPageSide::Bottom};
constexpr const char* kSideNames[4] = {"MarginLeft", "MarginTop", "MarginRight", "MarginBottom"};
constexpr const char* kSideLabels[4] = {"&Left", "&Top", "&Right", "&Bottom"};
const QPageSize::PageSizeId kPapers[] = {QPageSize::Letter, QPageSize::Legal, QPageSize::Tabloid, QPageSize::A4,
                                         QPageSize::A3};

// Thousandths of an inch.
int Thousandths(double inches) { return static_cast<int>(std::lround(inches * 1000)); }

}  // namespace

TPageSetupForm::TPageSetupForm(const TPageSetup& setup, QWidget* parent) : QDialog(parent), paper(new QComboBox(this)) {
  setObjectName("PageSetupDialog");
  setWindowTitle("Page Setup");
  paper->setObjectName("Paper");
  for (QPageSize::PageSizeId id : kPapers) {
    const QSizeF inches = QPageSize::size(id, QPageSize::Inch);
    paper->addItem(QPageSize::name(id), QSize(Thousandths(inches.width()), Thousandths(inches.height())));
    // A stored size selects a paper only when both rounded dimensions match; for example, Letter's
    // 8.5 by 11 inches gives 8500 by 11000. With no match, the box stays on its first entry,
    // Letter.
    if (Thousandths(inches.width()) == setup.PaperWidth && Thousandths(inches.height()) == setup.PaperLength) {
      paper->setCurrentIndex(paper->count() - 1);
    }
  }
  auto* form = new QFormLayout(this);
  form->addRow("&Paper", paper);
  for (int i = 0; i < 4; ++i) {
    auto* spin = new QSpinBox(this);
    spin->setObjectName(kSideNames[i]);
    // Margins run from 0 to 20 inches, in steps of a tenth of an inch.
    spin->setRange(0, 20000);
    spin->setSingleStep(100);
    spin->setSuffix(" /1000 in");
    spin->setValue(setup.Margin(kSides[i]));
    margins[static_cast<std::size_t>(i)] = spin;
    form->addRow(kSideLabels[i], spin);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  form->addRow(buttons);
}

TPageSetup TPageSetupForm::applied(TPageSetup setup) const {
  // The size is taken from the selected item's data, not from its name.
  const QSize size = paper->currentData().toSize();
  setup.PaperWidth = size.width();
  setup.PaperLength = size.height();
  for (int i = 0; i < 4; ++i) setup.SetMargin(kSides[i], margins[static_cast<std::size_t>(i)]->value());
  return setup;
}

}  // namespace keldor::qt
