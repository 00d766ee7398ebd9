/*
 * Converts between stored and shown dialog values; only in English units (code 1) is a depth
 * divided by 12 and a surface pressure multiplied by 144 for showing, and the reverse for storing.
 */
#include "dialog_conversions.h"

#include <cmath>

namespace keldor::gui {

namespace {
constexpr double kInchesPerFoot = 12;
constexpr double kSquareInchesPerSquareFoot = 144;
constexpr int kEnglish = 1;
}  // namespace

double ShownDepth(double stored, int units) { return units == kEnglish ? stored / kInchesPerFoot : stored; }
double StoredDepth(double shown, int units) { return units == kEnglish ? shown * kInchesPerFoot : shown; }

double ShownSurfacePressure(double stored, int units) {
  return units == kEnglish ? stored * kSquareInchesPerSquareFoot : stored;
}
double StoredSurfacePressure(double shown, int units) {
  return units == kEnglish ? shown / kSquareInchesPerSquareFoot : shown;
}

// std::lround rounds halves away from zero, so 2.5 gives 3 and -2.5 gives -3.
int StoredIncrements(double shown) { return static_cast<int>(std::lround(shown)); }

}  // namespace keldor::gui
