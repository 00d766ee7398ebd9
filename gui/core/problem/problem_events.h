// What views of the problem hear: which parts of the current problem
// changed, or that the problem was replaced as a whole (New, Open, stage
// switching), after which a view reads everything afresh.
#pragma once

namespace keldor::gui {

enum class TProblemChange : unsigned {
  Title = 1u << 0,     // title or data-file name: the window caption
  Units = 1u << 1,     // units system (values and unit labels)
  Options = 1u << 2,   // options and switches
  Stages = 1u << 3,    // stage count or current stage (stage menu, buttons, status text)
  Modified = 1u << 4,  // the modified state
  Results = 1u << 5,   // the results-loaded flag or the result graphs
  Toolbar = 1u << 6,   // files beside the data file may have come (report, plot data): refresh the toolbar
};

class TProblemChanges {
 public:
  constexpr TProblemChanges() = default;
  constexpr TProblemChanges(TProblemChange change) : bits_(static_cast<unsigned>(change)) {}
  constexpr bool Has(TProblemChange change) const { return (bits_ & static_cast<unsigned>(change)) != 0; }
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr TProblemChanges operator|(TProblemChanges other) const { return Bits(bits_ | other.bits_); }
  constexpr TProblemChanges operator&(TProblemChanges other) const { return Bits(bits_ & other.bits_); }
  constexpr TProblemChanges& operator|=(TProblemChanges other) { return *this = *this | other; }
  friend constexpr bool operator==(TProblemChanges, TProblemChanges) = default;

 private:
  static constexpr TProblemChanges Bits(unsigned bits) {
    TProblemChanges changes;
    changes.bits_ = bits;
    return changes;
  }
  unsigned bits_ = 0;
};

constexpr TProblemChanges operator|(TProblemChange a, TProblemChange b) {
  return TProblemChanges(a) | TProblemChanges(b);
}

class TProblemObserver {
 public:
  virtual ~TProblemObserver() = default;
  // Once per command, after it, with every part it changed.
  virtual void ProblemChanged(TProblemChanges changes) = 0;
  // The problem object was replaced or reloaded as a whole: title, units,
  // options and stages are to be read again. Modified state and results
  // follow as ProblemChanged when they changed too.
  virtual void ProblemReplaced() = 0;
};

}  // namespace keldor::gui
