// The page settings of a plot window: margins against minimum margins and
// the flags that exclude each other.
#include "results/page_setup.h"

#include <gtest/gtest.h>

namespace keldor::gui {
namespace {

using F = TPageSetupFlag;

TEST(PageSetup, MarginsNeverBelowTheirMinimum) {
  TPageSetup setup = PlotWindowPageSetup();
  EXPECT_EQ(setup.Margin(TPageSide::Top), 1000);
  setup.SetMinMargin(TPageSide::Left, 250);
  EXPECT_EQ(setup.MinMargin(TPageSide::Left), 250);
  setup.SetMargin(TPageSide::Left, 100);  // below the minimum: the minimum is stored
  EXPECT_EQ(setup.Margin(TPageSide::Left), 250);
  setup.SetMinMargin(TPageSide::Left, 400);  // above the margin: the margin is stored
  EXPECT_EQ(setup.MinMargin(TPageSide::Left), 250);
  setup.SetMargin(TPageSide::Right, 1500);
  EXPECT_EQ(setup.Margin(TPageSide::Right), 1500);
  EXPECT_EQ(setup.Margin(TPageSide::Left), 250);  // sides are independent
}

TEST(PageSetup, NewlyAddedFlagWinsOverItsPartner) {
  TPageSetup setup;
  EXPECT_TRUE(setup.Options().Has(F::poDefaultMinMargins));
  EXPECT_TRUE(setup.Options().Has(F::poHundredthsOfMillimeters));
  // Adding the partners of both pairs while keeping the old flags set.
  setup.SetOptions(TPageOptions::Of(
      {F::poDefaultMinMargins, F::poMinMargins, F::poHundredthsOfMillimeters, F::poThousandthsOfInches, F::poMargins}));
  EXPECT_FALSE(setup.Options().Has(F::poDefaultMinMargins));
  EXPECT_TRUE(setup.Options().Has(F::poMinMargins));
  EXPECT_FALSE(setup.Options().Has(F::poHundredthsOfMillimeters));
  EXPECT_TRUE(setup.Options().Has(F::poThousandthsOfInches));
  EXPECT_TRUE(setup.Options().Has(F::poMargins));
  EXPECT_TRUE(PlotWindowPageSetup().Options().Has(F::poThousandthsOfInches));
  EXPECT_FALSE(PlotWindowPageSetup().Options().Has(F::poHundredthsOfMillimeters));
}

}  // namespace
}  // namespace keldor::gui
