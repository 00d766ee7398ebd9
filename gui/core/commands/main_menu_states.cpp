/*
 * Turns the problem's fields into the on, off and shown states of the Data, Options, Computation
 * and Graphics menus, and reads and writes the Options switches. Each state is computed afresh
 * from its arguments, and nothing is kept between calls. The boolean switches share one mapping to
 * the problem's fields, while p-y generation is an integer that is handled before that mapping is
 * used.
 */
#include "commands/main_menu_states.h"

#include <filesystem>

#include "tables/grid_table.h"
#include "tables/main_window_tables.h"
#include "problem/program_data.h"
#include "results/result_graphs.h"

namespace keldor::gui {

TDataMenuState DataMenuState(const TProgramData& data) {
  TDataMenuState state;
  // Both generators count only at exactly 1, so a GeneratePY of 2 leaves the soil data off here
  // although SwitchOn treats it as on.
  state.soil_data_enabled = data.GenerateEarthPressure == 1 || data.GeneratePY == 1;
  state.long_term_menus = data.LongTerm;
  state.long_term_items_shown = data.LongTerm && data.StageCount == 1;
  state.distributed_pressure_enabled = data.EarthPressureOption == 1;
  state.surcharge_enabled = data.SurchargeLoads;
  state.concentrated_loads_enabled = data.ConcentratedLoads;
  state.restraints_enabled = data.Restraints;
  state.py_modification_enabled = data.PYModification;
  state.external_py_enabled = data.ExternalPYCurves;
  state.springs_enabled = data.LateralSprings;
  state.moment_ei_enabled = data.MomentEICurves;
  return state;
}

namespace {

// The switch's field, const or not as the problem is.
template <typename Data>
auto* BooleanSwitch(Data& data, TOptionSwitch option) {
  using Field = decltype(&data.ConcentratedLoads);
  switch (option) {
    case TOptionSwitch::ConcentratedLoads: return &data.ConcentratedLoads;
    case TOptionSwitch::Restraints: return &data.Restraints;
    case TOptionSwitch::ExternalPYCurves: return &data.ExternalPYCurves;
    case TOptionSwitch::LateralSprings: return &data.LateralSprings;
    case TOptionSwitch::PYModification: return &data.PYModification;
    case TOptionSwitch::SurchargeLoads: return &data.SurchargeLoads;
    case TOptionSwitch::MomentEICurves: return &data.MomentEICurves;
    case TOptionSwitch::GeneratePY: break;
  }
  // The null is typed as Field so every return gives the deduced auto one type; the null for
  // GeneratePY is never dereferenced, because SwitchOn and SetSwitch handle that switch first.
  return Field{nullptr};
}

}  // namespace

bool SwitchOn(const TProgramData& data, TOptionSwitch option) {
  // Any positive value counts as on, so a toggle turns 2 into 0.
  if (option == TOptionSwitch::GeneratePY) return data.GeneratePY >= 1;
  return *BooleanSwitch(data, option);
}

const char* SwitchTable(TOptionSwitch option) {
  switch (option) {
    case TOptionSwitch::ConcentratedLoads: return "BoundCond";
    case TOptionSwitch::Restraints: return "Soillayer";
    case TOptionSwitch::ExternalPYCurves: return "PYCurves2";
    case TOptionSwitch::LateralSprings: return "SoilStrength";
    case TOptionSwitch::PYModification: return "PYMod";
    case TOptionSwitch::SurchargeLoads: return "SurchargeTable";
    case TOptionSwitch::MomentEICurves: return "MEICurves2";
    case TOptionSwitch::GeneratePY: break;
  }
  return "";
}

void SetSwitch(TProgramData& data, TOptionSwitch option, bool on) {
  if (option == TOptionSwitch::GeneratePY) {
    data.GeneratePY = on ? 1 : 0;
    return;
  }
  bool& value = *BooleanSwitch(data, option);
  const bool was_on = value;
  value = on;
  // Only a change from on to off closes the table's forms; switching an option that is already
  // off, or switching one on, leaves them open.
  if (was_on && !on) data.Tables().Table(SwitchTable(option)).CloseForms();
}

// GeneratePY 0 becomes 1, and 1 or 2 becomes 0; the boolean switches simply flip.
void ToggleSwitch(TProgramData& data, TOptionSwitch option) { SetSwitch(data, option, !SwitchOn(data, option)); }

TOptionsMenuState OptionsMenuState(const TProgramData& data) {
  TOptionsMenuState state;
  state.long_term_enabled = data.StageCount == 1;
  state.long_term_checked = data.LongTerm;
  state.staged_enabled = !data.LongTerm;
  state.staged_checked = data.StageCount > 1;
  return state;
}

TOptionsMenuState OptionsMenuOpened(TProgramData& data) {
  if (data.LongTerm) data.NextCode = 9;
  data.UserEarthPressure = data.EarthPressureOption == 1;
  return OptionsMenuState(data);
}

int EarthPressureMenuOpened(TProgramData& data) {
  if (data.EarthPressureOption == 0) data.EarthPressureOption = 1;
  data.UserEarthPressure = data.EarthPressureOption == 1;
  return data.EarthPressureOption;
}

std::string DerivedFileName(const std::string& file_name, const std::string& extension) {
  // replace_extension swaps only the last extension: "a.b.kd4d" with ".kd4o" gives "a.b.kd4o", and
  // a name without an extension gets it appended.
  return std::filesystem::path(file_name).replace_extension(extension).string();
}

TComputationMenuState ComputationMenuState(const std::string& file_name) {
  std::error_code ignored;
  // A file whose existence cannot be checked counts as missing.
  const auto exists = [&](const std::string& name) { return std::filesystem::exists(name, ignored); };
  return {exists(file_name), exists(DerivedFileName(file_name, ".kd4r")), exists(DerivedFileName(file_name, ".kd4o"))};
}

namespace {

bool HasCurves(const TGraphPlot& plot) {
  // Both conditions are needed: at least one curve, and a PointCount above one.
  return !plot.Lines(TLineList::Curves).empty() && plot.PointCount(TLineList::Curves) > 1;
}

}  // namespace

TGraphicsMenuState GraphicsMenuState(bool results_loaded, const std::string& file_name, TResultGraphs& graphs) {
  TGraphicsMenuState state;
  std::error_code ignored;
  // Without loaded results, or without the .kd4p file beside the data file, every item stays off.
  if (!results_loaded || !std::filesystem::exists(DerivedFileName(file_name, ".kd4p"), ignored)) return state;
  state.py = HasCurves(graphs.pltPY);
  state.deflection = HasCurves(graphs.pltDef);
  state.moment = HasCurves(graphs.pltMom);
  state.shear = HasCurves(graphs.pltShear);
  state.reaction = HasCurves(graphs.pltSoil);
  state.pressure = HasCurves(graphs.pltLD);
  state.deflection_moment_shear = state.deflection && state.moment && state.shear;
  state.pressure_combined = true;
  return state;
}

std::string RecentFileCaption(int number, const std::string& path, const std::string& current_folder) {
  const std::string prefix = current_folder + "/";
  // An empty folder cuts nothing; otherwise the first occurrence of the folder and a slash is
  // removed with everything before it, so folder "/w", path "/w/a.kd4d" and number 2 give "2
  // a.kd4d".
  const std::size_t at = current_folder.empty() ? std::string::npos : path.find(prefix);
  const std::string shown = at == std::string::npos ? path : path.substr(at + prefix.size());
  return std::to_string(number) + " " + shown;
}

}  // namespace keldor::gui
