// Held values and file values of each quantity kind: 1 ft = 12 in, so
// 10 ft are written as 120 in, 120 lb/ft as 10 lb/in, 144 lb/ft^2 as
// 1 lb/in^2, 1728 lb/ft^3 as 1 lb/in^3; SI surcharge lengths of 2500 mm as
// 2.5 m. Values come back exactly.
#include <gtest/gtest.h>

#include "problem/file_quantity.h"

namespace keldor::gui {
namespace {

struct QuantityCase {
  TFileQuantity quantity;
  int units;
  double held;
  double written;
};

TEST(FileQuantity, HeldAndWrittenValues) {
  const QuantityCase cases[] = {
      {TFileQuantity::Depth, 1, 10, 120},        {TFileQuantity::LineLoad, 1, 120, 10},
      {TFileQuantity::Cohesion, 1, 144, 1},      {TFileQuantity::UnitWeight, 1, 1728, 1},
      {TFileQuantity::SurchargeLength, 1, 7, 7}, {TFileQuantity::Depth, 2, 3.5, 3.5},
      {TFileQuantity::UnitWeight, 2, 18, 18},    {TFileQuantity::SurchargeLength, 2, 2500, 2.5},
      {TFileQuantity::Depth, 3, 10, 10},         {TFileQuantity::SurchargeLength, 3, 10, 10},
      {TFileQuantity::Real, 1, 0.1, 0.1},
  };
  for (const QuantityCase& c : cases) {
    EXPECT_EQ(ToFileUnits(c.quantity, c.units, c.held), c.written) << static_cast<int>(c.quantity) << " " << c.units;
    EXPECT_EQ(FromFileUnits(c.quantity, c.units, c.written), c.held) << static_cast<int>(c.quantity) << " " << c.units;
  }
}

}  // namespace
}  // namespace keldor::gui
