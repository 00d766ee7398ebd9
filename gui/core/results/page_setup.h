// The page settings a plot window keeps between its page-setup dialogs:
// options, margins and minimum margins (in the unit the options choose),
// and the paper size. A margin never lies below its side's minimum margin.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

namespace keldor::gui {

enum class TPageSetupFlag {
  poDefaultMinMargins,
  poDisableMargins,
  poMargins,
  poMinMargins,
  poDisableOrientation,
  poDisablePaper,
  poDisablePrinter,
  poHundredthsOfMillimeters,
  poThousandthsOfInches,
};

enum class TPageSide { Left, Top, Right, Bottom };

class TPageOptions {
 public:
  bool Has(TPageSetupFlag flag) const { return (bits_ >> static_cast<int>(flag)) & 1u; }
  // The two minimum-margin flags exclude each other, as do the two units:
  // a flag newly added wins over its partner.
  void Set(TPageOptions wanted);
  static TPageOptions Of(std::initializer_list<TPageSetupFlag> flags);

 private:
  unsigned bits_ = 0;
};

class TPageSetup {
 public:
  // As a new component: default minimum margins, hundredths of a millimetre.
  TPageSetup();

  const TPageOptions& Options() const { return options_; }
  void SetOptions(TPageOptions options) { options_.Set(options); }

  int Margin(TPageSide side) const { return margin_[Index(side)]; }
  int MinMargin(TPageSide side) const { return min_margin_[Index(side)]; }
  // Stores the larger of the value and the side's minimum margin.
  void SetMargin(TPageSide side, int value);
  // Stores the smaller of the value and the side's margin.
  void SetMinMargin(TPageSide side, int value);

  int PaperWidth = 0;
  int PaperLength = 0;

 private:
  static std::size_t Index(TPageSide side) { return static_cast<std::size_t>(side); }
  TPageOptions options_;
  std::array<int, 4> margin_{};
  std::array<int, 4> min_margin_{};
};

// A plot window's page setup: thousandths of an inch, every margin one inch.
TPageSetup PlotWindowPageSetup();

}  // namespace keldor::gui
