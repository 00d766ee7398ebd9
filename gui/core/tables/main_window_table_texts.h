// The explanatory comments the main window gives its tables at start-up;
// their editing windows show them under the row buttons.
#pragma once

namespace keldor::gui {

class TMainWindowTables;

void ApplyTableComments(TMainWindowTables& tables);

}  // namespace keldor::gui
