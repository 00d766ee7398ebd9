// A p-y curve as read back from the p-y scratch file "SOILDATA".
#pragma once

#include <vector>

namespace keldor::engine {

struct SoilDataCurve {
  bool generated = false;
  double depth = 0;  // generated curves
  int station = 0;   // user sets; for generated curves the nearest station to depth/H
  // Deflection and soil reaction per unit length; a generated curve holds
  // its 33 merged points, falling from left to right.
  std::vector<double> y, p;
};

}  // namespace keldor::engine
