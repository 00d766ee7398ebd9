// Slope, moment, shear and net soil reaction along the wall, derived from
// the deflections of the last solution.
#pragma once

#include <vector>

#include "model/problem_state.h"
#include "model/result_row.h"

namespace keldor::engine {

// Rows for stations -1 to NI+1, in order (row k holds station k-1). The
// report shows stations 0 to NI, the plot-data file 0 to NI+1. Y holds the
// solution for stations -1 to NI+1; the imaginary stations -2 and NI+2 are
// extrapolated linearly, and the moments of -2 and -1 are taken as 0. The
// moment at an end station of the wall is the wall's own (full EI there).
std::vector<ResultRow> derive_results(const Geometry& geometry, const StationTables& tables,
                                      const StationTable<double>& Y);

}  // namespace keldor::engine
