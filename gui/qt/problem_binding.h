// What the data dialogs read from and write into the current problem: the
// scalar fields as shown (English depths in feet, surface pressure in
// lb/ft^2), the title, the switches they own, the text editor setting and
// the tables they open. The only place where the dialogs meet the core's
// problem types. The problem is looked up through the model's handle at
// every call, so a dialog left open across New or Open sees the new problem;
// changes go through the handle's Edit, which tells the observers.
#pragma once

#include <QString>

#include <functional>

namespace keldor::gui {
class TMainFormModel;
class TProgramData;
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
  bool builtInViewer() const;
  void setBuiltInViewer(bool built_in);

  void markModified();
  void showTable(const char* name);
  // The table a switch governs.
  static const char* switchTable(DialogSwitch option);

 private:
  const keldor::gui::TProgramData& current() const;
  // Changes the problem's fields through the model, which tells its observers.
  void edit(bool title, const std::function<void(keldor::gui::TProgramData&)>& fields);
  static void store(keldor::gui::TProgramData& data, ProblemField field, double shown_value);

  keldor::gui::TMainFormModel& model_;
};

}  // namespace keldor::qt
