/*
 * Keeps page options as a bit set over the flag enum, and per-side margins that never drop below
 * their minimum. Set merges requested flags so that, within each exclusive pair, a newly turned-on
 * flag displaces its partner. The constructor and PlotWindowPageSetup both build their options
 * this way.
 */
#include "results/page_setup.h"

#include <algorithm>

namespace keldor::gui {

namespace {

// Flag n maps to bit n, following enum order, so poDefaultMinMargins is bit 0 and
// poThousandthsOfInches bit 8.
unsigned Bit(TPageSetupFlag flag) { return 1u << static_cast<int>(flag); }

// Of a pair that excludes each other, the one newly added stays.
unsigned KeepNewcomer(unsigned before, unsigned after, TPageSetupFlag a, TPageSetupFlag b) {
  const bool a_added = (after & Bit(a)) && !(before & Bit(a));
  const bool b_added = (after & Bit(b)) && !(before & Bit(b));
  // If both flags of the pair were newly added, both lines run and neither bit survives.
  if (a_added) after &= ~Bit(b);
  if (b_added) after &= ~Bit(a);
  return after;
}

}  // namespace

TPageOptions TPageOptions::Of(std::initializer_list<TPageSetupFlag> flags) {
  TPageOptions options;
  for (TPageSetupFlag flag : flags) options.bits_ |= Bit(flag);
  return options;
}

void TPageOptions::Set(TPageOptions wanted) {
  // Both calls compare against the old bits_. Example: old {default min, hundredths}, wanted
  // {default min, thousandths}: thousandths is new, so hundredths is cleared and the result is
  // {default min, thousandths}.
  unsigned bits = KeepNewcomer(bits_, wanted.bits_, TPageSetupFlag::poDefaultMinMargins, TPageSetupFlag::poMinMargins);
  bits = KeepNewcomer(bits_, bits, TPageSetupFlag::poHundredthsOfMillimeters, TPageSetupFlag::poThousandthsOfInches);
  bits_ = bits;
}

TPageSetup::TPageSetup() {
  options_ = TPageOptions::Of({TPageSetupFlag::poDefaultMinMargins, TPageSetupFlag::poHundredthsOfMillimeters});
}

void TPageSetup::SetMargin(TPageSide side, int value) { margin_[Index(side)] = std::max(value, MinMargin(side)); }

void TPageSetup::SetMinMargin(TPageSide side, int value) {
  min_margin_[Index(side)] = std::min(value, Margin(side));
}

TPageSetup PlotWindowPageSetup() {
  TPageSetup setup;
  // On a fresh setup thousandths is the newcomer and replaces hundredths, while default minimum
  // margins stays.
  setup.SetOptions(TPageOptions::Of({TPageSetupFlag::poDefaultMinMargins, TPageSetupFlag::poThousandthsOfInches}));
  for (TPageSide side : {TPageSide::Left, TPageSide::Top, TPageSide::Right, TPageSide::Bottom}) {
    // Minimum margins are still zero here, so each margin is stored as 1000, one inch in
    // thousandths.
    setup.SetMargin(side, 1000);
  }
  return setup;
}

}  // namespace keldor::gui
