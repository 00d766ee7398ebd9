// The nonlinear iteration: replace every curve by its line at the current
// deflections, solve, and repeat until the deflections close, one exceeds
// the allowable maximum, or the iteration limit is reached.
#pragma once

#include <functional>
#include <vector>

#include "model/iteration_outcome.h"
#include "model/problem_state.h"
#include "solver/qw_curve.h"

namespace keldor::engine {

using IterationMonitor = std::function<void(const IterationMonitorLine&)>;

// Runs the iteration from Y = 0 (stations -3 to NI+3) for at most ITMAX
// solutions (at least one). EI of `tables` changes through the moment-EI
// curves; Y holds the last solution on return. The monitor is called once
// per iteration, after its solution.
IterationOutcome iterate(const Geometry& geometry, int ITMAX, StationTables& tables, const CurveTable& curves,
                         const std::vector<MomentEiCurve>& moment_ei_curves, StationTable<double>& Y,
                         const IterationMonitor& monitor);

}  // namespace keldor::engine
