/*
 * Builds the fixed-size About dialog: the program's SVG picture at the left, the product lines
 * beside it and an OK button below. WA_DeleteOnClose makes the dialog free itself when closed, so
 * whoever shows it need not keep it.
 */
#include "about_box.h"

#include <QBoxLayout>
#include <QDate>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLocale>

#include "svg_picture.h"

namespace keldor::qt {

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName("AboutBox");
  setWindowTitle("About Keldor");
  setAttribute(Qt::WA_DeleteOnClose);
  const QLocale locale;
  auto* icon = new QLabel(this);
  icon->setPixmap(SvgPicture(":/pictures/keldor.svg", logicalDpiX(), devicePixelRatio()));
  auto* product = new QLabel("<b>KELDOR 2013</b>", this);
  QFont large = product->font();
  // The product name is shown at 1.4 times the label's default point size.
  large.setPointSizeF(large.pointSizeF() * 1.4);
  product->setFont(large);
  auto* texts = new QVBoxLayout;
  texts->addWidget(product);
  texts->addWidget(new QLabel("Version " KELDOR_VERSION, this));
  texts->addWidget(new QLabel("A program for the analysis of flexible retaining structures", this));
  texts->addSpacing(8);
  // Both dates use the user's locale in short format; the first is today's date, the second is
  // fixed.
  texts->addWidget(new QLabel(locale.toString(QDate::currentDate(), QLocale::ShortFormat), this));
  texts->addWidget(new QLabel(locale.toString(QDate(2013, 9, 18), QLocale::ShortFormat), this));
  auto* top = new QHBoxLayout;
  top->addWidget(icon, 0, Qt::AlignTop);
  top->addSpacing(12);
  top->addLayout(texts);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(buttons);
  // SetFixedSize fixes the dialog at its layout's size hint, so it cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace keldor::qt
