// The enabling, checking and showing rules of the main window's menus,
// evaluated from the problem each time a menu opens, and the option
// switches of the Options menu with the tables they govern.
#pragma once

#include <string>

namespace keldor::gui {

class TProgramData;
struct TResultGraphs;

struct TDataMenuState {
  bool soil_data_enabled = false;        // Wall Configuration and Soil Layer Data
  bool long_term_menus = false;          // the Short-Term / Long-Term submenus replace the single items
  bool long_term_items_shown = false;    // their Short-Term and Long-Term items
  bool distributed_pressure_enabled = false;
  bool surcharge_enabled = false;
  bool concentrated_loads_enabled = false;
  bool restraints_enabled = false;
  bool py_modification_enabled = false;
  bool external_py_enabled = false;
  bool springs_enabled = false;
  bool moment_ei_enabled = false;
};
TDataMenuState DataMenuState(const TProgramData& data);

// The switches of the Options menu, each with the table its data live in.
enum class TOptionSwitch {
  GeneratePY,
  ConcentratedLoads,
  Restraints,
  ExternalPYCurves,
  LateralSprings,
  PYModification,
  SurchargeLoads,
  MomentEICurves,
};
bool SwitchOn(const TProgramData& data, TOptionSwitch option);
// The table whose editing window closes when the switch goes off; empty for p-y generation.
const char* SwitchTable(TOptionSwitch option);
// Inverts a switch; going off closes its table's editing window (the rows
// stay). p-y generation is first forced into 0 or 1. Not a modification.
void ToggleSwitch(TProgramData& data, TOptionSwitch option);
// Sets a switch from a dialog's check box, with the same closing rule.
void SetSwitch(TProgramData& data, TOptionSwitch option, bool on);

struct TOptionsMenuState {
  bool long_term_enabled = false;
  bool long_term_checked = false;
  bool staged_enabled = false;
  bool staged_checked = false;
};
TOptionsMenuState OptionsMenuState(const TProgramData& data);
// Opening the Options menu: also sets NextCode (9 with long-term analyses)
// and UserEarthPressure.
TOptionsMenuState OptionsMenuOpened(TProgramData& data);
// Opening the Earth-Pressure Options submenu: an unset option becomes 1
// (specified by user). Returns the option to check.
int EarthPressureMenuOpened(TProgramData& data);

struct TComputationMenuState {
  bool input_text_enabled = false;   // the data file exists
  bool run_notes_enabled = false;    // the .kd4r file exists
  bool output_text_enabled = false;  // the .kd4o file exists
};
TComputationMenuState ComputationMenuState(const std::string& file_name);

// The Graphics menu items (and their toolbar buttons).
struct TGraphicsMenuState {
  bool py = false, deflection = false, moment = false, shear = false, reaction = false;
  bool deflection_moment_shear = false, pressure = false, pressure_combined = false;
};
TGraphicsMenuState GraphicsMenuState(bool results_loaded, const std::string& file_name, TResultGraphs& graphs);

// A recent-file item: its number, a blank and the path, relative when it
// lies under the current folder.
std::string RecentFileCaption(int number, const std::string& path, const std::string& current_folder);

// A derived file name: the data file with another extension (".kd4o").
std::string DerivedFileName(const std::string& file_name, const std::string& extension);

}  // namespace keldor::gui
