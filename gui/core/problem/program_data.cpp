/*
 * Sets up the current problem, converts its scalar values between units systems and derives the
 * codes written to a data block. The constructor resets the problem to defaults and brings the
 * main window's tables to their minimum rows. SetUnitsSystem rescales stored lengths and loads,
 * but only between systems 1 and 2. DeriveFileCodes must run before a block is written: it fixes
 * KOUTPT, KPYOP and NMEI and empties the tables whose switches are off. Every table is reached
 * through the context's TMainWindowTables, which the problem shares with the window.
 */
#include "problem/program_data.h"

#include <algorithm>

#include "problem/data_file_schema.h"
#include "tables/grid_table.h"
#include "tables/main_window_tables.h"
#include "problem/modified_state.h"

namespace keldor::gui {

TFileLayout LayoutFromIndex(int index) {
  if (index == 1) return TFileLayout::Current;
  if (index == 2) return TFileLayout::V30;
  return TFileLayout::V20;
}

// Units is already 1 here, so SetUnitsSystem(1) converts nothing, but it still passes the units to
// the tables and fires units_changed. Each table is cut to zero rows before being raised to its
// minimum, so no old row survives. The modified flag is cleared last, after all these edits.
TProgramData::TProgramData(TProgramContext& context) : context_(context) {
  if (context_.close_all_children) context_.close_all_children();
  SetUnitsSystem(1);
  for (const TNamedTable& named : Tables().Tables()) {
    named.table->SetRowCount(0);
    named.table->SetRowCount(named.table->MinRows());
  }
  context_.modified.SetModified(false);
}

TMainWindowTables& TProgramData::Tables() const { return context_.tables; }

TGridTable& TProgramData::Table(const char* name) const { return context_.tables.Table(name); }

// English and SI lengths convert with 0.0254 and 39.3701, which are not
// exact reciprocals: a round trip moves lengths in the sixth digit.
void TProgramData::SetUnitsSystem(int units) {
  // Out-of-range systems are clamped, so 0 becomes 1 and 7 becomes 3. Only a move between 1 and 2
  // leaves a nonzero; any change to or from 3, or no change, rescales nothing. Example, 1 to 2: a
  // length of 10 becomes 0.254, a line load is scaled by b/a and a pressure by b/(a*a), so each
  // follows its force and length parts.
  units = std::clamp(units, 1, 3);
  double a = 0;
  double b = 0;
  if (Units == 1 && units == 2) {
    a = 0.0254;
    b = 0.00444822246806065062;
  } else if (Units == 2 && units == 1) {
    a = 39.3701;
    b = 224.8089;
  }
  if (a != 0) {
    for (double* length : {&IncrementLength, &MaxDeflection, &ClosureTolerance, &FreeHeight, &WaterDepthBackfill,
                           &WaterDepthExcavation, &WidthActive, &WidthPY, &SurchargeDistance, &StripWidth}) {
      *length *= a;
    }
    PointLoad *= b;
    LineLoad *= b / a;
    SurfacePressure *= b / (a * a);
    StripLoad *= b / (a * a);
  }
  Units = units;
  Tables().SetUnits(units);
  if (context_.units_changed) context_.units_changed();
}

void TProgramData::DeriveFileCodes(TBlockKind kind) {
  // Later steps override earlier ones. Take a non-user problem with GeneratePY 0 and
  // GenerateEarthPressure 1: the first step sets the generated option, the next sets 0, and the
  // last restores the option. The user case forces 1 and turns generation off. The short-term
  // block takes EarthPressureOption; the other blocks take 2.
  const int generated_option = kind == TBlockKind::ShortTerm ? EarthPressureOption : 2;
  if (!UserEarthPressure) KOUTPT = generated_option;
  if (!UserEarthPressure && GeneratePY == 0) KOUTPT = 0;
  if (UserEarthPressure) {
    KOUTPT = 1;
    GenerateEarthPressure = 0;
  }
  if (!UserEarthPressure && GenerateEarthPressure == 1) KOUTPT = generated_option;
  // 2 when p-y curves are generated, else 1 with external curves, else 0.
  KPYOP = GeneratePY == 1 ? 2 : ExternalPYCurves ? 1 : 0;
  NMEI = MomentEICurves ? Table(data_file::kMomentEICurves.table).RowCount() : 0;

  const std::pair<const TRowRecord&, bool> switched_tables[] = {
      {data_file::kConcentratedLoads, ConcentratedLoads}, {data_file::kRestraints, Restraints},
      {data_file::kCurveSets, ExternalPYCurves},          {data_file::kModifiers, PYModification},
      {data_file::kSprings, LateralSprings},              {data_file::kSurcharges, SurchargeLoads}};
  for (const auto& [record, on] : switched_tables) {
    // Rows of switched-off tables are dropped from the problem itself, not only from the file, so
    // a save with a switch off leaves that table empty.
    if (!on) Table(record.table).SetRowCount(0);
  }
  // No row follows the last wall section to interpolate to: its code
  // (the third value of the record) says "constant".
  TGridTable& sections = Table(data_file::kWallSections.table);
  const int code_column = data_file::kWallSections.fields[2].column;
  if (sections.RowCount() > 0) sections.Cell(code_column, sections.RowCount() - 1).SetInteger(1);
}

}  // namespace keldor::gui
