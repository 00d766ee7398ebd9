#include "pycurves/py_profile_builder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "model/run_stop.h"
#include "soil/earth_pressure_column.h"
#include "text/fixed_format.h"
#include "text/single_precision.h"

namespace keldor::engine {
namespace {

constexpr double kDepthTolerance = sp(1.0e-5f);
constexpr double kCurveInset = sp(0.1f);  // first and last curve from the layer faces

double radians(double degrees) { return degrees * sp(3.1416f) / 180; }

std::string length_text(double value) {
  const std::string text = format_fixed_point(value, 12, 4);
  return text.substr(text.find_first_not_of(' '));
}

StrengthPoint strength_point(double X, const std::array<double, 6>& values) {
  return {X, values[1], radians(values[2]), values[3], values[5]};
}

// A soil value along an input layer: linear between its top and bottom
// values, with X measured below the excavation level.
struct LayerLine {
  // For unit weight and subgrade modulus a bottom value of 0 (a slot left
  // empty: no soil has it) means not given; the top value then holds
  // through the layer.
  static LayerLine with_top_by_default(double X0, double v0, double X1, double v1) {
    return {X0, v0, X1, v1 == 0.0 ? v0 : v1};
  }

  double X0 = 0, v0 = 0, X1 = 0, v1 = 0;
  double at(double X) const {
    if (X == X0) return v0;
    if (X == X1) return v1;
    return v0 + (v1 - v0) * (X - X0) / (X1 - X0);
  }
};

StrengthPoint interpolated(const StrengthPoint& top, const StrengthPoint& bottom, double X) {
  const double f = (X - top.X) / (bottom.X - top.X);
  auto at = [f](double a, double b) { return a + (b - a) * f; };
  return {X, at(top.S, bottom.S), at(top.PHI, bottom.PHI), at(top.E50, bottom.E50), at(top.sixth, bottom.sixth)};
}

class ProfileBuilder {
 public:
  explicit ProfileBuilder(const ProblemState& state)
      : state_(state),
        HFREE_(state.geometry.HFREE),
        Xmax_(state.geometry.NI * state.geometry.H + 2 * state.geometry.H - HFREE_),
        DWB_(state.wall.DWB),
        GAMW_(unit_weight_of_water(state.control.IUNITS)) {
    profile_.WP = state.wall.WP;
  }

  PySoilProfile build() {
    for (std::size_t l = 0; l < state_.layers.size(); ++l) {
      if (!add_layer(static_cast<int>(l) + 1, state_.layers[l])) break;
    }
    if (profile_.layers.empty()) {
      throw ReportedStop({"ERROR -- NO SOIL LAYER REACHES BELOW THE EXCAVATION LEVEL ABOVE STATION NI+2;",
                          "NO P-Y CURVE CAN BE GENERATED (EXCAVATION DEPTH " + length_text(HFREE_) + ")"});
    }
    append_submerged_tail();
    return std::move(profile_);
  }

 private:
  // Adds the part of input layer `number` that lies in the profile; false
  // when the profile ends with it (the depth limit is reached).
  bool add_layer(int number, const SoilLayer& layer) {
    // X of the input layer's top: above the excavation level for the layer
    // that straddles it.
    double layer_top = 0, top = 0, bottom = 0;
    if (profile_.layers.empty()) {
      if (layer.ZBOT <= HFREE_) return true;  // wholly above the excavation level
      bottom = layer.ZBOT - HFREE_;
      layer_top = bottom - layer.THICK;
    } else {
      top = layer_top = profile_.layers.back().bottom;
      bottom = top + layer.THICK;
    }
    if (top >= Xmax_) return false;
    const double layer_bottom = bottom;
    auto line = [&](std::size_t slot) {
      return LayerLine::with_top_by_default(layer_top, layer.VTOP[slot], layer_bottom, layer.VBOT[slot]);
    };

    // Every value follows the layer's own straight line, also at the
    // excavation level and at the depth limit.
    StrengthPoint bottom_values = strength_point(bottom, layer.VBOT);
    const StrengthPoint top_values =
        top == layer_top ? strength_point(top, layer.VTOP)
                         : interpolated(strength_point(layer_top, layer.VTOP), bottom_values, top);
    const bool cut = bottom > Xmax_;
    if (cut) {
      bottom_values = interpolated(top_values, bottom_values, Xmax_);
      bottom = Xmax_;
    }
    const int index = static_cast<int>(profile_.layers.size()) + 1;
    check_thickness(index, number, bottom - top);
    const LayerLine k = line(4);
    const double k_gradient = k.v1 == k.v0 ? 0.0 : (k.v1 - k.v0) / (k.X1 - k.X0);
    profile_.layers.push_back({top, bottom, layer.KSOIL, k.at(top), k_gradient});
    profile_.strength.push_back(top_values);
    profile_.strength.push_back(bottom_values);
    weight_line_ = line(0);
    add_weight_points(index, top, bottom);
    return !cut;
  }

  // The curves 0.1 inside the faces of a layer thinner than 0.1 lie in the
  // neighbouring layers, which take them with their own soil; but in the
  // first layer the one 0.1 above its bottom would lie above the excavation
  // level. A layer without thickness holds no soil at all.
  void check_thickness(int index, int number, double thickness) const {
    const bool first = index == 1;
    if (thickness > (first ? kCurveInset : 0.0)) return;
    const std::string layer = "ERROR -- P-Y LAYER " + std::to_string(index) + " (SOIL LAYER " + std::to_string(number) +
                              ") IS " + length_text(thickness) + " THICK BELOW THE EXCAVATION LEVEL;";
    if (!first) throw ReportedStop({layer, "ITS BOTTOM MUST LIE BELOW ITS TOP"});
    throw ReportedStop({layer, "ITS LAST P-Y CURVE, 0.1 LENGTH UNITS ABOVE ITS BOTTOM, WOULD LIE ABOVE THE EXCAVATION:",
                        "THE FIRST LAYER BELOW THE EXCAVATION LEVEL MUST BE THICKER THAN 0.1 LENGTH UNITS"});
  }

  // Two points of the layer's effective unit weight: its total weight at
  // the point, less the weight of water below the backfill water table.
  void add_weight_points(int index, double top, double bottom) {
    const double top_depth = top + HFREE_;
    const double bottom_depth = bottom + HFREE_;
    // A top point at the water table carries the submerged weight: the soil
    // below it lies under water.
    const bool top_submerged = top_depth >= DWB_ - kDepthTolerance;
    const bool water_inside = top_depth < DWB_ - kDepthTolerance && DWB_ < bottom_depth - kDepthTolerance;
    WeightPoint top_point{top, weight_line_.at(top) - (top_submerged ? GAMW_ : 0.0)};
    WeightPoint bottom_point{bottom, weight_line_.at(bottom) - (bottom_depth > DWB_ + kDepthTolerance ? GAMW_ : 0.0)};
    if (water_inside) bottom_point = {DWB_ - HFREE_, weight_line_.at(DWB_ - HFREE_)};
    if (!profile_.weight.empty() && top_point.X > profile_.weight.back().X) top_point.X = profile_.weight.back().X;
    add_weight_point(index, top_point);
    add_weight_point(index, bottom_point);
  }

  void add_weight_point(int index, const WeightPoint& point) {
    if (point.gamma < 0) {
      throw ReportedStop({"ERROR -- THE EFFECTIVE UNIT WEIGHT OF P-Y LAYER " + std::to_string(index) +
                              " BELOW THE WATER TABLE IS NEGATIVE:",
                          "ITS UNIT WEIGHT " + length_text(point.gamma + GAMW_) + " IS LESS THAN THAT OF WATER " +
                              length_text(GAMW_) + " (GIVE THE TOTAL UNIT WEIGHT)"});
    }
    profile_.weight.push_back(point);
  }

  // When the water table lies inside the last layer, the weight
  // distribution ends there: extend it submerged to the profile's base.
  void append_submerged_tail() {
    const WeightPoint last = profile_.weight.back();
    const double base = profile_.strength.back().X;
    if (last.X >= base) return;
    const int index = static_cast<int>(profile_.layers.size());
    add_weight_point(index, {last.X, last.gamma - GAMW_});
    add_weight_point(index, {base, weight_line_.at(base) - GAMW_});
  }

  const ProblemState& state_;
  const double HFREE_, Xmax_, DWB_, GAMW_;
  PySoilProfile profile_;
  LayerLine weight_line_;  // total unit weight along the last layer added
};

}  // namespace

PySoilProfile build_py_soil_profile(const ProblemState& state) { return ProfileBuilder(state).build(); }

std::vector<double> py_curve_depths(const PySoilProfile& profile, double H) {
  std::vector<double> depths;
  depths.reserve(profile.layers.size() * 5);
  for (const PyLayer& layer : profile.layers) {
    const double t = layer.bottom - layer.top;
    // The first curve at the excavation level stays within a tenth of an
    // increment of it, so that the excavation station gets its soil spring
    // whatever the length unit.
    const double first_inset = depths.empty() && H < 1.0 ? H / 10 : kCurveInset;
    std::array<double, 5> five = {layer.top + first_inset, layer.top + sp(0.25f) * t, layer.top + sp(0.5f) * t,
                                  layer.top + sp(0.75f) * t, layer.bottom - kCurveInset};
    // In a layer thinner than 0.4 the insets pass the quarter points: the
    // curves go down the layer in order all the same.
    std::sort(five.begin(), five.end());
    depths.insert(depths.end(), five.begin(), five.end());
  }
  return depths;
}

std::vector<LayerCurves> assign_curves_to_layers(const PySoilProfile& profile, const std::vector<double>& depths) {
  std::vector<LayerCurves> ranges;
  for (std::size_t c = 0; c < depths.size(); ++c) {
    int owner = -1;
    for (std::size_t l = 0; l < profile.layers.size(); ++l) {
      if (profile.layers[l].bottom >= depths[c]) {
        owner = static_cast<int>(l);
        break;
      }
    }
    if (owner < 0) continue;  // below the profile: no layer takes it
    const int index = static_cast<int>(c);
    if (!ranges.empty() && ranges.back().layer == owner && ranges.back().last == index) {
      ranges.back().last = index + 1;
    } else {
      ranges.push_back({owner, index, index + 1});
    }
  }
  return ranges;
}

}  // namespace keldor::engine
