// Builds the p-y soil profile from the soil layers of the problem block:
// the layers below the excavation level (HFREE), down to station NI+2, with
// the water table of the backfill side in the weight distribution.
#pragma once

#include <vector>

#include "model/problem_state.h"
#include "pycurves/py_soil_profile.h"

namespace keldor::engine {

// Throws ReportedStop when no layer reaches below the excavation level, when
// the first p-y layer is no thicker than 0.1 length units (a curve would lie
// above the excavation level) or a later one has no thickness, or when an
// effective unit weight is negative.
PySoilProfile build_py_soil_profile(const ProblemState& state);

// Five curve depths per p-y layer, in increasing depth: 0.1 below its top,
// at a quarter, half and three quarters of its thickness, and 0.1 above its
// bottom. The first curve of the first layer lies min(0.1, H/10) below the
// excavation level, H the increment length.
std::vector<double> py_curve_depths(const PySoilProfile& profile, double H);

// The curves of one p-y layer: indices [first, last) into the curve depths.
struct LayerCurves {
  int layer = 0;
  int first = 0, last = 0;
};
// A curve belongs to the first layer whose bottom lies at or below it; a
// layer that receives no curve is left out.
std::vector<LayerCurves> assign_curves_to_layers(const PySoilProfile& profile, const std::vector<double>& depths);

}  // namespace keldor::engine
