/*
 * Samples the active pressure on the retained sublayers, 1 to LEXC - 1, at evenly spaced depths
 * and integrates it. SublayerPressure gives the pressure at a depth inside one sublayer: linear
 * when uncracked, and a triangle below the crack otherwise. triangular_distribution walks the
 * sublayers, adds surcharge, subtracts water standing in front of the wall, and sums SUMF by the
 * trapezoidal rule; redistribute_as_trapezoid can then reshape the totals from that SUMF.
 * distribution_point_count counts the same points as the sampling loop, so storage can be checked
 * before sampling.
 */
#include "soil/earth_pressure_distribution.h"

#include <algorithm>
#include <cmath>

#include "model/run_stop.h"
#include "soil/surcharge_pressure.h"
#include "text/fixed_format.h"
#include "text/single_precision.h"

namespace keldor::engine {
namespace {

// Points placed in a sublayer: its thickness in sample spacings, rounded to
// the nearest integer, and at least one.
double points_in(const Sublayer& sub, double spacing) { return std::max(1.0, std::round(sub.THICK / spacing)); }

// Soil and water pressure at depth t below the top of retained sublayer L.
class SublayerPressure {
 public:
  // Holds references to the sublayer and to its forces, so it must not outlive the column or the
  // forces.
  SublayerPressure(const EarthPressureColumn& column, const SublayerForces& forces, int L, double DWB)
      : sub_(column.sublayer(L)), forces_(forces), cracked_(forces.cracked(sub_)) {
    // Water pressure acts only in drained sublayers below the table, where the soil weight is
    // taken as buoyant.
    const double GW = sub_.BELOWWT && sub_.DRAINED ? column.GAMW : 0;
    slope_ = effective_unit_weight(sub_, column.GAMW) * sub_.KA * sub_.AMODF + GW;
    // Pressure at the sublayer top: the water head below DWB, plus Ka times the vertical stress,
    // less 2c√Ka, with every soil term scaled by AMODF.
    top_ = (sub_.ZTOP - DWB) * GW + sub_.SIGVP * sub_.KA * sub_.AMODF - 2 * sub_.COH * sub_.SQKA * sub_.AMODF;
  }

  double at(double t) const {
    if (!cracked_) return slope_ * t + top_;
    // Below the crack the pressure grows linearly over the height HC.
    const double HC = forces_.HC;
    const double below_crack = t - (sub_.THICK - HC);
    // The triangle 2 PA4 x / HC² integrates over HC to exactly PA4. For example, PA4 30 and HC 3
    // give a pressure of 20 at the bottom.
    return below_crack > 0 && HC > 0 ? 2 * forces_.PA4 * below_crack / (HC * HC) : 0;
  }

 private:
  const Sublayer& sub_;
  const SublayerForces& forces_;
  bool cracked_;
  double slope_ = 0, top_ = 0;
};

}  // namespace

double sample_spacing(double H) { return std::min(1.0, H); }

double distribution_point_count(const EarthPressureColumn& column, double H) {
  // Starts at 1 for the surface point. The count is a double so that a tiny H cannot overflow an
  // integer before the caller checks it.
  double count = 1;
  for (int L = 1; L <= column.LEXC - 1; ++L) count += points_in(column.sublayer(L), sample_spacing(H));
  return count;
}

EarthPressureDistribution triangular_distribution(const EarthPressureColumn& column,
                                                  const EarthPressureForces& forces, const WallRecord& wall,
                                                  const std::vector<SurchargeRow>& surcharges, double H) {
  EarthPressureDistribution result;
  const Sublayer& first = column.sublayer(1);
  // The surface point is Ka times the top stress, with no cohesion term and no AMODF.
  const double surface = first.KA * first.SIGVP;
  result.points.push_back({0, surface, surface, 0});

  for (int L = 1; L <= column.LEXC - 1; ++L) {
    const Sublayer& sub = column.sublayer(L);
    const SublayerPressure pressure(column, forces.of(L), L, wall.DWB);
    const int N = static_cast<int>(points_in(sub, sample_spacing(H)));
    for (int M = 1; M <= N; ++M) {
      // Points sit at the bottom of each of N equal steps, so the last one reaches the sublayer
      // bottom; THICK 3 with N 3 gives t = 1, 2, 3.
      const double t = M * sub.THICK / N;
      const double D = sub.ZTOP + t;
      // 1-based number of the point about to be added.
      const int K = static_cast<int>(result.points.size()) + 1;
      const double surcharge = surcharge_pressure(surcharges, wall.HWALL, D);
      double active = pressure.at(t);
      double total = active + surcharge;
      if (D > wall.DWE) {
        // Water standing in front of the wall pushes back on the retained soil.
        if (sub.BELOWWT) {
          total -= (D - wall.DWE) * column.GAMW;
          active -= (D - wall.DWE) * column.GAMW;
        }
        // A total that falls to zero or below under the water in front becomes a tiny positive
        // value that grows with K.
        if (total < sp(1e-5f)) total = K * sp(1e-12f);
      }
      const PressurePoint& previous = result.points.back();
      // Adds the trapezoid between the previous point and this one, before this point is pushed.
      result.SUMF += (previous.EPTOTAL + total) / 2 * (D - previous.EPDEPTH);
      result.points.push_back({D, total, active, surcharge});
    }
  }
  return result;
}

void redistribute_as_trapezoid(EarthPressureDistribution& distribution, int NSPR, double XANCH1, double XANCH2) {
  const double HE = distribution.points.back().EPDEPTH;
  const double XA1 = NSPR > 0 ? XANCH1 : 0;
  // A and B are the ramp lengths and PL is the plateau. With one anchor, A + PL + B = 2XA1/3 +
  // HE/3 + 2(HE - XA1)/3 = HE.
  const double A = 2 * XA1 / 3;
  double PL = HE / 3;
  double B = 2 * (HE - XA1) / 3;
  if (NSPR > 1) {
    B = 2 * (HE - XANCH2) / 3;
    // With two or more springs, the plateau fills whatever the ramps leave between the anchors.
    PL = HE - A - B;
  }
  // Area of the trapezoid of unit height.
  const double loaded_length = HE - (A + B) / 2;
  if (!(loaded_length > 0)) {
    throw ReportedStop({"TRAPEZOIDAL EARTH PRESSURE CANNOT BE FORMED",
                        "(EXCAVATION DEPTH =" + format_exponent(HE, 10, 3) + ", FIRST ANCHOR DEPTH =" +
                            format_exponent(XA1, 10, 3) + ", LAST ANCHOR DEPTH =" +
                            format_exponent(NSPR > 1 ? XANCH2 : XA1, 10, 3) + ")"});
  }
  // For example, HE 9 without springs gives A 0, B 6, PL 3 and a loaded length of 6, so PMAX = 1.3
  // SUMF / 6.
  const double PMAX = sp(1.3f) * distribution.SUMF / loaded_length;
  for (PressurePoint& point : distribution.points) {
    const double D = point.EPDEPTH;
    if (D < A) {
      point.EPTOTAL = PMAX * D / A;
    } else if (D <= A + PL) {
      point.EPTOTAL = PMAX;
    } else {
      // Falls from PMAX to 0 at A + PL + B. SUMF and the active and surcharge values stay those of
      // the triangular shape.
      point.EPTOTAL = PMAX - (D - A - PL) * PMAX / B;
    }
  }
}

}  // namespace keldor::engine
