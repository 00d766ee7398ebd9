// Station tables of simple walls, set by hand for the solver tests: a
// uniform row from station 0 to NI puts half values at both ends.
#pragma once

#include <vector>

#include "model/problem_state.h"
#include "solver/station_table_builder.h"

namespace keldor::engine::test {

struct Wall {
  Geometry geometry;
  StationTables tables;
  StationTable<double> Y;

  Wall(int NI, double H) {
    geometry.NI = NI;
    geometry.H = H;
    geometry.YMAX = 1e30;
    geometry.TOL = 1e-12;
    tables.clear_codes(NI);
    tables.clear_loads(NI);
  }

  int NI() const { return geometry.NI; }
  double H() const { return geometry.H; }
  double length() const { return geometry.NI * geometry.H; }

  // A table value per unit length, constant from station 0 to NI, as a
  // station table holds it: full inside, half at the two ends.
  void uniform(StationTable<double>& table, double value) {
    for (int j = 0; j <= NI(); ++j) table[j] = (j == 0 || j == NI()) ? 0.5 * value : value;
  }

  // Adds a restraint row and sets the codes of all rows, as a block does.
  void restrain(int KASE, int STA, double YSPEC, double SSPEC) {
    tables.restraints.push_back({KASE, STA, YSPEC, SSPEC});
    apply_restraint_codes(tables, tables.restraints, NI());
  }
};

}  // namespace keldor::engine::test
