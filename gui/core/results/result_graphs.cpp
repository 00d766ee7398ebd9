/*
 * Holds the result graphs of an analysis and fills them from a word-based plot file. LoadPlotFile
 * drives a TPlotFileLoader in order. Load reads the first case's pressure, p-y and node sections,
 * plus the soil layers and wall, then the remaining cases. Pad then evens out curve lengths, and
 * Captions sets titles that depend on units. The loader keeps the units flag read in each pressure
 * section, which the node section that follows applies, and counts non-finite values. On a read
 * error the graphs keep what was read, padded, and the result carries the error text.
 */
#include "results/result_graphs.h"

#include <algorithm>
#include <cstdint>

#include "tables/grid_table.h"
#include "text/in_out_error.h"
#include "toolkit/prompt.h"
#include "text/word_reader.h"

namespace keldor::gui {

namespace {

// Layer lines are included so that clearing and the point check cover every list a graph holds.
constexpr TLineList kAllLists[] = {TLineList::Curves, TLineList::LayerLines, TLineList::Curves2, TLineList::Curves3};

void SetTitles(TGraphPlot& plot, const char* caption, const char* x, const char* x_units, const char* y,
               const char* y_units) {
  plot.Caption = caption;
  plot.XCaption = x, plot.XUnits = x_units;
  plot.YCaption = y, plot.YUnits = y_units;
}

}  // namespace

// Depth plots keep XOnTop; the loader sets the depth and moment captions
// with their units by the file's units flag.
TResultGraphs::TResultGraphs() {
  SetTitles(pltLD, "Earth Pressure Distribution", "Earth Pressure", "F/L", "", "");
  pltLD.CurveName = "Case ";  // one unnamed curve per case
  SetTitles(PltCombine, "Earth Pressure Combined", "Earth Pressure", "F/L", "Depth", "L2");
  SetTitles(pltPY, "p-y Curves", "Deflection, y", "L", "Soil Resistance, p", "F/L");
  // p-y curves plot Y upwards, and with the limit flag ActivateCurves starts at most
  // kActiveCurveLimit of them active.
  pltPY.XOnTop = false;
  pltPY.LimitActiveCurves = true;
  pltPY.Markers = 0;
  SetTitles(pltDef, "Deflection vs Depth", "Deflection", "L", "", "");
  SetTitles(pltMom, "Moment vs Depth", "", "", "", "");
  SetTitles(pltShear, "Shear vs Depth", "", "", "", "");
  SetTitles(pltSoil, "Reaction vs Depth", "Soil Reaction", "F/L", "", "");
  pltDMS.Caption = "Deflection, Moment and Shear";
  pltDMS.ShowLayers = true;
  pltDMS.ShowWall = true;
}

std::vector<TGraphPlot*> TResultGraphs::All() {
  // Twelve graphs; ClearLines, HasPoints, the loader's reset and the unit setting in Captions all
  // walk this list.
  return {&pltLD, &PltCombine, &pltPY, &pltDef, &pltMom, &pltShear, &pltSoil,
          &pltDMS, &pltInter, &pltMomEi, &pltMomCurv, &pltLM};
}

void TResultGraphs::ClearLines() {
  for (TGraphPlot* plot : All()) {
    for (TLineList list : kAllLists) plot->SetCurveCount(list, 0);
  }
}

bool TResultGraphs::HasPoints() {
  for (TGraphPlot* plot : All()) {
    for (TLineList list : kAllLists) {
      for (const TLine& line : plot->Lines(list)) {
        // Stops at the first line holding any point; if every list of every graph is empty, the
        // answer is false.
        if (!line.Points.empty()) return true;
      }
    }
  }
  return false;
}

namespace {

constexpr TLineList kPanels[] = {TLineList::Curves, TLineList::Curves2, TLineList::Curves3};

class TPlotFileLoader {
 public:
  TPlotFileLoader(TWordReader& reader, const TPlotProblem& problem, TResultGraphs& graphs)
      : reader_(reader), problem_(problem), g_(graphs) {}

  void Load() {
    for (TGraphPlot* plot : g_.All()) plot->SetPointCount(TLineList::Curves, 0);
    g_.pltInter.SetCurveCount(TLineList::Curves, 1);
    // Starting at 1 guarantees a slot for the first case before any case count has been read.
    int case_count = 1;

    // Slot 0 has to exist before PressureSection(0) writes into it, and PltCombine needs its three
    // parts: total, soils and surcharge.
    g_.pltLD.SetCurveCount(TLineList::Curves, 1);
    g_.PltCombine.SetCurveCount(TLineList::Curves, 3);
    PressureSection(0, true);
    PYSection();
    // The word after the p-y section is the case count, read as at least 1.
    case_count = std::max(case_count, CaseCount());
    // The depth plots and all three DMS panels get one curve per case before NodeSection indexes
    // them.
    for (TGraphPlot* plot : DepthPlots()) plot->SetCurveCount(TLineList::Curves, case_count);
    for (TLineList panel : kPanels) g_.pltDMS.SetCurveCount(panel, case_count);
    NodeSection(0);
    for (TGraphPlot* plot : DepthPlots()) plot->SetCurveCount(TLineList::Curves, case_count);
    for (TLineList panel : kPanels) g_.pltDMS.SetCurveCount(panel, case_count);
    SoilLayersAndWall();

    const int cases_after_first = case_count;
    // The loop bound is taken from the first case count; a larger count read inside the loop
    // widens the graphs but adds no further passes.
    for (int k = 1; k < cases_after_first; ++k) {
      // Slot k of pltLD has to exist before PressureSection(k) indexes it.
      g_.pltLD.SetCurveCount(TLineList::Curves, case_count);
      // With first false only the total curve is filled, so the combined graph keeps the first
      // case alone.
      PressureSection(k, false);
      PYSection();
      const int cases = CaseCount();
      g_.pltDef.SetCurveCount(TLineList::Curves, cases);
      case_count = std::max(case_count, cases);
      g_.pltDef.SetCurveCount(TLineList::Curves, case_count);
      for (TGraphPlot* plot : {&g_.pltMom, &g_.pltShear, &g_.pltSoil}) {
        plot->SetCurveCount(TLineList::Curves, case_count);
      }
      for (TLineList panel : kPanels) g_.pltDMS.SetCurveCount(panel, case_count);
      // Stage names are set before NodeSection fills slot k.
      NameCases(k);
      NodeSection(k);
      for (TGraphPlot* plot : DepthPlots()) plot->SetCurveCount(TLineList::Curves, case_count);
      g_.pltLD.SetCurveCount(TLineList::Curves, case_count);
    }
  }

  // Every graph's curves end up equally long.
  void Pad() {
    for (TGraphPlot* plot : {&g_.pltLD, &g_.PltCombine, &g_.pltPY, &g_.pltDef, &g_.pltMom, &g_.pltShear, &g_.pltSoil}) {
      plot->PadToLongest(TLineList::Curves);
    }
    for (TLineList panel : kPanels) g_.pltDMS.PadToLongest(panel);
  }

  void Captions() {
    // Only a flag of 1 selects English labels; any other value gives SI labels.
    const bool english = units_flag_ == 1;
    const char* moment = english ? "Moment (in-kips)" : "Moment (m-kN)";
    const char* bending = english ? "Bending Moment (in-kips)" : "Bending Moment (m-kN)";
    const char* depth = english ? "Depth (ft)" : "Depth (m)";
    g_.pltMomEi.XCaption = moment;
    g_.pltMomEi.YCaption = english ? "EI (kips-in^2)" : "EI (kN-m^2)";
    g_.pltMomCurv.YCaption = moment;
    g_.pltInter.XCaption = bending;
    g_.pltInter.YCaption = english ? "Axial Load (kips)" : "Axial Load (kN)";
    for (TGraphPlot* plot : {&g_.pltDef, &g_.pltSoil, &g_.pltLD, &g_.pltMom, &g_.pltShear}) plot->YCaption = depth;
    g_.pltMom.XCaption = bending;
    g_.pltShear.XCaption = english ? "Shear (kips)" : "Shear (kN)";
    g_.pltLM.XCaption = english ? "Maximum Moment (in-kips)" : "Maximum Moment (m-kN)";
    g_.pltLM.YCaption = english ? "Lateral Load (kips)" : "Lateral Load (kN)";
    TGraphPlot& dms = g_.pltDMS;
    // The DMS panels take the deflection, moment and shear titles just set above, so these lines
    // must follow them.
    dms.XCaption = g_.pltDef.XCaption, dms.YCaption = g_.pltDef.YCaption, dms.XUnits = g_.pltDef.XUnits;
    dms.XCaption2 = g_.pltMom.XCaption, dms.YCaption2 = g_.pltMom.YCaption, dms.XUnits2 = g_.pltMom.XUnits;
    dms.XCaption3 = g_.pltShear.XCaption, dms.YCaption3 = g_.pltShear.YCaption, dms.XUnits3 = g_.pltShear.XUnits;
    for (TGraphPlot* plot : g_.All()) plot->SetUnits(units_flag_);
  }

  int PressurePointCount() const { return max_pressure_points_; }
  int NonFiniteCount() const { return non_finite_; }

 private:
  std::vector<TGraphPlot*> DepthPlots() { return {&g_.pltDef, &g_.pltMom, &g_.pltShear, &g_.pltSoil}; }

  // A count read from the file, checked against the words left before
  // anything is sized with it.
  int Count(int words_per_item) {
    const int count = reader_.ReadInteger();
    // Zero or a negative count sizes nothing, and no items are read for it.
    if (count <= 0) return 0;
    // The product is formed in 64 bits so that a huge count cannot overflow; for example, 1000
    // pressure points of 4 words need 4000 words still unread.
    if (static_cast<std::uint64_t>(count) * static_cast<std::uint64_t>(words_per_item) > reader_.RemainingWords()) {
      reader_.FailOnLastWord("The count " + std::to_string(count) + " is more than the rest of the file holds.");
    }
    return count;
  }

  // A value of a point; a NaN or infinity (a run that did not close) is
  // kept, counted, and left out of ranges and lines when drawn.
  double Value() {
    bool non_finite = false;
    const double value = reader_.ReadFloatOrNonFinite(non_finite);
    // A non-finite value still returns as read, so the point keeps its place in its curve.
    if (non_finite) ++non_finite_;
    return value;
  }

  // A case count: each case needs at least a few words in the file.
  int CaseCount() { return std::max(Count(1), 1); }

  void PressureSection(int k, bool first) {
    const int points = Count(4);
    // The largest point count among the cases is what the caller receives.
    max_pressure_points_ = std::max(max_pressure_points_, points);
    TLine& total = g_.pltLD.Lines(TLineList::Curves)[static_cast<std::size_t>(k)];
    total.Points.assign(static_cast<std::size_t>(points), {});
    if (first) g_.PltCombine.SetPointCount(TLineList::Curves, points);
    std::vector<TLine>& parts = g_.PltCombine.Lines(TLineList::Curves);
    // The combined graph's depth scaling follows the problem's units, while the total curve's
    // scaling below follows the flag read from the file.
    const double combined_depth_divisor = problem_.units == 1 ? 12 : 1;
    for (std::size_t j = 0; j < static_cast<std::size_t>(points); ++j) {
      const double depth = Value();
      // A braced list evaluates its elements left to right, so the file order is kept: total,
      // soils, surcharge, matching the names set below.
      const double values[3] = {Value(), Value(), Value()};
      total.Points[j] = {values[0], depth};
      if (!first) continue;
      // Only the first case writes the combined graph; later cases skip this step.
      for (std::size_t c = 0; c < 3; ++c) parts[c].Points[j] = {values[c], depth / combined_depth_divisor};
    }
    if (first) {
      parts[0].LineName = "Total Earth Pressure";
      parts[1].LineName = "from Soils ";
      parts[2].LineName = "from Surcharge Loads";
    }
    // The units flag comes after the points, so the totals can only be scaled once all of them are
    // read.
    units_flag_ = reader_.ReadInteger();
    if (units_flag_ == 1) {
      for (TFloatPoint& point : total.Points) point.Y /= 12;
    }
  }

  void PYSection() {
    const int curves = Count(2);
    // The curve count is reset from each case's section, so each case replaces the previous p-y
    // curves.
    g_.pltPY.SetCurveCount(TLineList::Curves, curves);
    for (TLine& curve : g_.pltPY.Lines(TLineList::Curves)) {
      // Each curve starts with its own value, then its point count, then X, Y pairs.
      curve.LineValue = Value();
      const int points = Count(2);
      curve.Points.assign(static_cast<std::size_t>(points), {});
      for (TFloatPoint& point : curve.Points) point = {Value(), Value()};
    }
    g_.pltPY.CurveName = "Depth";
  }

  void NodeSection(int k) {
    // Each node has five values: depth, deflection, moment, shear and soil reaction.
    const int nodes = Count(5);
    g_.pltDMS.ShowThree = true;
    reader_.ReadInteger();  // not used
    std::vector<TFloatPoint> deflection(static_cast<std::size_t>(nodes)), moment = deflection, shear = deflection,
                                                                       soil = deflection;
    for (std::size_t j = 0; j < static_cast<std::size_t>(nodes); ++j) {
      double z = Value();
      const double y = Value();
      double m = Value();
      double v = Value();
      const double p = Value();
      // With flag 1, depth is divided by 12 and moment and shear by 1000.
      if (units_flag_ == 1) z /= 12, m /= 1000, v /= 1000;
      // Each graph plots its quantity on X against depth on Y.
      deflection[j] = {y, z}, moment[j] = {m, z}, shear[j] = {v, z}, soil[j] = {p, z};
    }
    // The case goes into the graphs only once all its nodes are read.
    const std::size_t at = static_cast<std::size_t>(k);
    // Slot k has to exist already; Load sizes the depth plots and the DMS panels before each call.
    g_.pltDef.Lines(TLineList::Curves)[at].Points = deflection;
    g_.pltMom.Lines(TLineList::Curves)[at].Points = moment;
    g_.pltShear.Lines(TLineList::Curves)[at].Points = shear;
    g_.pltSoil.Lines(TLineList::Curves)[at].Points = soil;
    g_.pltDMS.Lines(TLineList::Curves)[at].Points = deflection;
    g_.pltDMS.Lines(TLineList::Curves2)[at].Points = moment;
    g_.pltDMS.Lines(TLineList::Curves3)[at].Points = shear;
  }

  void NameCases(int k) {
    for (TGraphPlot* plot : {&g_.pltDef, &g_.pltMom, &g_.pltShear, &g_.pltSoil, &g_.pltDMS}) {
      std::vector<TLine>& curves = plot->Lines(TLineList::Curves);
      // Slot 0 is renamed on every case, along with the slot of the current case.
      curves[0].LineName = "Stage: 1";
      curves[static_cast<std::size_t>(k)].LineName = "Stage: " + std::to_string(k + 1);
      // With a long-term problem the first two curves take these names, replacing the stage names
      // just set, including slot 1's.
      if (problem_.long_term && curves.size() >= 2) {
        curves[0].LineName = "Short-Term";
        curves[1].LineName = "Long-Term";
      }
    }
  }

  void SoilLayersAndWall() {
    TGraphPlot& dms = g_.pltDMS;
    if (dms.PointCount(TLineList::Curves) == 0) return;
    const TGridTable* layers = problem_.soil_layers;
    const int count = layers ? layers->RowCount() : 0;
    dms.SetCurveCount(TLineList::LayerLines, 0);
    // Two lines beyond the layers hold the wall: its full length and its free height.
    dms.SetCurveCount(TLineList::LayerLines, count + 2);
    std::vector<TLine>& lines = dms.Lines(TLineList::LayerLines);
    for (int i = 0; i < count; ++i) {
      // Column 0 holds the soil type code; a code other than 4 to 7 stays clay with pattern 1.
      const int soil_type = layers->Cell(0, i).AsInteger();
      std::string kind = " CLAY ";
      double pattern = 1;
      if (soil_type == 4) kind = " SAND ", pattern = 7;
      if (soil_type == 5) kind = " SILT ", pattern = 8;
      if (soil_type == 6) kind = "STRONG ROCK", pattern = 9;
      if (soil_type == 7) kind = "WEAK ROCK", pattern = 10;
      TLine& line = lines[static_cast<std::size_t>(i)];
      line.LineName = "LAYER " + std::to_string(i + 1) + kind;
      // A layer line is a single point: X carries the fill pattern and Y the value from column 1.
      line.Points = {{pattern, layers->Cell(1, i).AsFloat()}};
    }
    // WallLineCount equals the index of the first wall line.
    dms.WallLineCount = count;
    // The wall's lengths are in inches in English problems, the plotted
    // depths (and the layer table) in feet.
    const double to_plot_depth = problem_.units == 1 ? 1.0 / 12 : 1.0;
    lines[static_cast<std::size_t>(count)].LineName = "PILE";
    lines[static_cast<std::size_t>(count)].Points = {
        {0, problem_.increments * problem_.increment_length * to_plot_depth}};
    lines[static_cast<std::size_t>(count) + 1].LineName = "PILE";
    lines[static_cast<std::size_t>(count) + 1].Points = {{0, problem_.free_height * to_plot_depth}};
  }

  TWordReader& reader_;
  const TPlotProblem& problem_;
  TResultGraphs& g_;
  // Zero until the first pressure section reads it; each node section applies the latest value
  // read.
  int units_flag_ = 0;
  int max_pressure_points_ = 0;
  int non_finite_ = 0;
};

}  // namespace

std::string NonFiniteValuesMessage(int count) {
  // A count of 1 gives "1 value ... is"; any other count takes the plural.
  return std::to_string(count) + (count == 1 ? " value" : " values") +
         " of the plot data " + (count == 1 ? "is" : "are") +
         " not a number (NaN or infinite): the analysis did not close. The graphs leave those points out.";
}

TPlotLoadResult LoadPlotFile(const std::string& file_name, const TPlotProblem& problem, TResultGraphs& graphs,
                             TPrompt& prompt) {
  TPlotLoadResult result;
  try {
    TWordReader reader(file_name);
    TPlotFileLoader loader(reader, problem, graphs);
    try {
      loader.Load();
    } catch (const EInOutError&) {
      // On a read error the partial graphs are still padded and the counts recorded before
      // rethrowing; Captions is skipped and complete stays false.
      loader.Pad();
      result.pressure_point_count = loader.PressurePointCount();
      result.non_finite_values = loader.NonFiniteCount();
      throw;
    }
    loader.Pad();
    loader.Captions();
    result.pressure_point_count = loader.PressurePointCount();
    result.non_finite_values = loader.NonFiniteCount();
    result.complete = true;
    // Non-finite values are reported only after a complete load.
    if (result.non_finite_values > 0) prompt.Information(NonFiniteValuesMessage(result.non_finite_values));
  } catch (const EInOutError& error) {
    // Any EInOutError from the outer block ends here, leaving complete false and this message in
    // the result.
    result.error = error.what();
    prompt.Information("An error occured in running the main program.");
  }
  return result;
}

}  // namespace keldor::gui
