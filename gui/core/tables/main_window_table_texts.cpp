/*
 * Gives six of the main window's tables their help texts, looking each up by component name, so a
 * name missing from the table definitions makes Table throw ETableError. Three of the texts end
 * with the same note on linear interpolation.
 */
#include "tables/main_window_table_texts.h"

#include "tables/grid_table.h"
#include "tables/main_window_tables.h"

namespace keldor::gui {

namespace {

// The note shared by the PileSect, BoundCond and SoilStrength texts, each of which puts it after
// its own lines.
constexpr const char* kInterpolation =
    "Linear interpolation (when selected) is performed from START node of previous line to END node of the "
    "following line.";

}  // namespace

void ApplyTableComments(TMainWindowTables& tables) {
  // Held as a std::string so that the literal before it can be joined with operator+; adding two
  // string literals would not compile.
  const std::string interpolation = kInterpolation;
  tables.Table("PileSect")
      .SetComments("The nodal number at the top of the wall is set to be 0.\n"
                   "Values of Flexural Stiffness (EI) must be specified for all nodes of the wall.\n" +
                   interpolation);
  tables.Table("BoundCond")
      .SetComments("The concentrated loads are applied at nodal points only (including the specified START and "
                   "END nodes).\n" +
                   interpolation);
  tables.Table("SoilStrength")
      .SetComments("The spring stiffnesses are applied at nodal points only (including the specified START and "
                   "END nodes).\n" +
                   interpolation);
  tables.Table("TblRock2").SetComments("* krm is a strain constant that seve to establish the overall stiffness of the curves");
  // Each unit line ends with a space before its line break, so the lines appear with trailing
  // blanks.
  tables.Table("SurchargeTable")
      .SetComments("The unit for point load is lbs or kN \n"
                   "The unit for line load is lbs/in. or kN/m \n"
                   "The unit for strip load is lbs/in^2 or kN/m^2 ");
  tables.Table("PYCurve2")
      .SetComments("* Use negative (-) values for deflections to the left (to backfill)\n"
                   "     and positive (+) to the right (to excavation).\n"
                   "Lateral movement (y) should start from negative deflection\n"
                   "     (towards backfill) and gradually increase to positive\n"
                   "     deflection (towards excavation) for the range of the response.\n"
                   "Positive soil resistance (p) should correspond to the negative\n"
                   "     soil movement (-y) and negative soil resistance (-p) should\n"
                   "     correspond to the positive soil movement (y).");
}

}  // namespace keldor::gui
