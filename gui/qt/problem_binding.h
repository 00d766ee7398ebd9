// What the data dialogs read from and write into the current problem: the
// scalar fields as shown (English depths in feet, surface pressure in
// lb/ft^2), the title, the switches they own, the text editor setting and
// the tables they open. The only place where the dialogs meet the core's
// problem types; the problem is looked up at every call, so a dialog left
// open across New or Open sees the new problem.
#pragma once

#include <QString>

namespace keldor::gui {
class TMainFormModel;
}

namespace keldor::qt {

enum class ProblemField {
  Increments,
  IncrementLength,
  FreeHeight,
  MaxDeflection,
  ClosureTolerance,
  WidthActive,
  WaterDepthBackfill,
  WidthPY,
  WaterDepthExcavation,
  PressureFactor,
  BackfillSlope,
  SurfacePressure,
};

enum class DialogSwitch { ConcentratedLoads, LateralSprings };

class ProblemBinding {
 public:
  explicit ProblemBinding(keldor::gui::TMainFormModel& model) : model_(model) {}

  int units() const;
  double shown(ProblemField field) const;
  void store(ProblemField field, double shown_value);

  QString title() const;
  // Stores the title when it differs and then marks the problem modified.
  void storeTitle(const QString& title);

  bool switchOn(DialogSwitch option) const;
  // Closes the switch's table window when it goes off.
  void setSwitch(DialogSwitch option, bool on);

  QString wordProcessor() const;
  void setWordProcessor(const QString& path);

  void markModified();
  void showTable(const char* name);
  // The table a switch governs.
  static const char* switchTable(DialogSwitch option);

 private:
  keldor::gui::TMainFormModel& model_;
};

}  // namespace keldor::qt
