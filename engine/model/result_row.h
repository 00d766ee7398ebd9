// One row of the results along the wall: what the solver derives at a
// station and what the report and the plot-data file show.
#pragma once

namespace keldor::engine {

struct ResultRow {
  int station = 0;
  double depth = 0;
  double deflection = 0;
  double slope = 0;
  double moment = 0;
  double shear = 0;
  double net_reaction = 0;  // per station
  double EI = 0;
};

}  // namespace keldor::engine
