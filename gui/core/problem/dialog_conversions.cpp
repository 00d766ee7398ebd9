#include "problem/dialog_conversions.h"

#include <cmath>

#include "problem/file_quantity.h"

namespace keldor::gui {

// The dialogs show what the data file holds: a depth held in inches is
// shown in feet, a surface pressure held in lb/in^2 in lb/ft^2, which are
// the file's conversions taken the other way.
double ShownDepth(double stored, int units) { return FromFileUnits(TFileQuantity::Depth, units, stored); }
double StoredDepth(double shown, int units) { return ToFileUnits(TFileQuantity::Depth, units, shown); }

double ShownSurfacePressure(double stored, int units) {
  return FromFileUnits(TFileQuantity::Cohesion, units, stored);
}
double StoredSurfacePressure(double shown, int units) {
  return ToFileUnits(TFileQuantity::Cohesion, units, shown);
}

int StoredIncrements(double shown) { return static_cast<int>(std::lround(shown)); }

}  // namespace keldor::gui
