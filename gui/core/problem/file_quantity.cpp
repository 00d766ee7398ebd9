/*
 * Maps each file quantity and units system to one factor and direction, which ToFileUnits applies
 * and FromFileUnits inverts, so a value converted and converted back uses the same whole factor.
 */
#include "problem/file_quantity.h"

namespace keldor::gui {

namespace {

// The factor from held to written units: multiply (true) or divide by it.
struct TScale {
  double factor = 1;
  bool multiply = true;
};

TScale ScaleOf(TFileQuantity quantity, int units) {
  const bool english = units == 1;
  switch (quantity) {
    // English depth example: 3 ft held is written as 36 in, and 36 / 12 reads back as 3.
    case TFileQuantity::Depth: return english ? TScale{12, true} : TScale{};
    case TFileQuantity::LineLoad: return english ? TScale{12, false} : TScale{};
    case TFileQuantity::Cohesion: return english ? TScale{144, false} : TScale{};
    case TFileQuantity::UnitWeight: return english ? TScale{1728, false} : TScale{};
    // Only SI (2) scales surcharge lengths: 2500 mm held is written as 2.5 m.
    case TFileQuantity::SurchargeLength: return units == 2 ? TScale{1000, false} : TScale{};
    default: return {};
  }
}

}  // namespace

double ToFileUnits(TFileQuantity quantity, int units, double held) {
  const TScale scale = ScaleOf(quantity, units);
  // A factor of 1 means no conversion, which covers Integer, Real, RowCount and every quantity
  // outside the tested system.
  if (scale.factor == 1) return held;
  return scale.multiply ? held * scale.factor : held / scale.factor;
}

double FromFileUnits(TFileQuantity quantity, int units, double written) {
  const TScale scale = ScaleOf(quantity, units);
  if (scale.factor == 1) return written;
  return scale.multiply ? written / scale.factor : written * scale.factor;
}

}  // namespace keldor::gui
