#include "problem_binding.h"

#include "dialog_conversions.h"
#include "main_form_model.h"
#include "main_menu_states.h"

namespace keldor::qt {

using namespace keldor::gui;

namespace {

TOptionSwitch CoreSwitch(DialogSwitch option) {
  return option == DialogSwitch::ConcentratedLoads ? TOptionSwitch::ConcentratedLoads : TOptionSwitch::LateralSprings;
}

}  // namespace

int ProblemBinding::units() const { return model_.Data().Units; }

double ProblemBinding::shown(ProblemField field) const {
  const TProgramData& d = model_.Data();
  switch (field) {
    case ProblemField::Increments: return d.Increments;
    case ProblemField::IncrementLength: return d.IncrementLength;
    case ProblemField::FreeHeight: return ShownDepth(d.FreeHeight, d.Units);
    case ProblemField::MaxDeflection: return d.MaxDeflection;
    case ProblemField::ClosureTolerance: return d.ClosureTolerance;
    case ProblemField::WidthActive: return d.WidthActive;
    case ProblemField::WaterDepthBackfill: return ShownDepth(d.WaterDepthBackfill, d.Units);
    case ProblemField::WidthPY: return d.WidthPY;
    case ProblemField::WaterDepthExcavation: return ShownDepth(d.WaterDepthExcavation, d.Units);
    case ProblemField::PressureFactor: return d.PressureFactor;
    case ProblemField::BackfillSlope: return d.BackfillSlope;
    case ProblemField::SurfacePressure: return ShownSurfacePressure(d.SurfacePressure, d.Units);
  }
  return 0;
}

void ProblemBinding::store(ProblemField field, double value) {
  TProgramData& d = model_.Data();
  switch (field) {
    case ProblemField::Increments: d.Increments = StoredIncrements(value); break;
    case ProblemField::IncrementLength: d.IncrementLength = value; break;
    case ProblemField::FreeHeight: d.FreeHeight = StoredDepth(value, d.Units); break;
    case ProblemField::MaxDeflection: d.MaxDeflection = value; break;
    case ProblemField::ClosureTolerance: d.ClosureTolerance = value; break;
    case ProblemField::WidthActive: d.WidthActive = value; break;
    case ProblemField::WaterDepthBackfill: d.WaterDepthBackfill = StoredDepth(value, d.Units); break;
    case ProblemField::WidthPY: d.WidthPY = value; break;
    case ProblemField::WaterDepthExcavation: d.WaterDepthExcavation = StoredDepth(value, d.Units); break;
    case ProblemField::PressureFactor: d.PressureFactor = value; break;
    case ProblemField::BackfillSlope: d.BackfillSlope = value; break;
    case ProblemField::SurfacePressure: d.SurfacePressure = StoredSurfacePressure(value, d.Units); break;
  }
}

QString ProblemBinding::title() const { return QString::fromStdString(model_.Data().Title); }

void ProblemBinding::storeTitle(const QString& title) {
  const std::string text = title.toStdString();
  if (text == model_.Data().Title) return;
  model_.Data().Title = text;
  markModified();
}

bool ProblemBinding::switchOn(DialogSwitch option) const { return SwitchOn(model_.Data(), CoreSwitch(option)); }

void ProblemBinding::setSwitch(DialogSwitch option, bool on) { SetSwitch(model_.Data(), CoreSwitch(option), on); }

const char* ProblemBinding::switchTable(DialogSwitch option) { return SwitchTable(CoreSwitch(option)); }

QString ProblemBinding::wordProcessor() const { return QString::fromStdString(model_.WordProcessor); }
void ProblemBinding::setWordProcessor(const QString& path) { model_.WordProcessor = path.toStdString(); }

void ProblemBinding::markModified() { model_.Modified().SetModified(true); }

void ProblemBinding::showTable(const char* name) { model_.Tables().Table(name).Show(); }

}  // namespace keldor::qt
