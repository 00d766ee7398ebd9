// What the nonlinear iteration tells the run notes after each solution and
// the results section after the last.
#pragma once

#include <array>

namespace keldor::engine {

// What the run-notes line of one iteration shows.
struct IterationMonitorLine {
  int ITER = 0;
  int NOFF = 0;
  int NNC = 0;
  std::array<double, 5> deflections{};  // stations 1 to 5
};

// State after the last iteration; the results section reports it.
struct IterationOutcome {
  int ITER = 0;
  int NOFF = 0;  // 1 when a deflection of the last iteration lay outside its curve
  int NEXC = 0;  // stations above YMAX in the last solution
  int NNC = 0;   // stations not closed in the last count
};

}  // namespace keldor::engine
