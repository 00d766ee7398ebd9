// What the data dialogs show of the problem's stored values. In English
// units depths and heights are held in inches but shown in feet, and the
// surface pressure is held in lb/in^2 but shown in lb/ft^2; the SI and
// other systems show values as held.
#pragma once

namespace keldor::gui {

double ShownDepth(double stored, int units);
double StoredDepth(double shown, int units);
double ShownSurfacePressure(double stored, int units);
double StoredSurfacePressure(double shown, int units);
// Increments are entered as numbers and stored rounded to the nearest integer.
int StoredIncrements(double shown);

}  // namespace keldor::gui
