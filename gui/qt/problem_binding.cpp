/*
 * Maps dialog fields and switches onto the core's problem data. Every read goes through current(),
 * which takes the problem from the model's handle at each call. shown and store convert depths and
 * surface pressure using the problem's units, and pass the other fields as they are. Writes go
 * through the handle's Edit with a change set: empty for fields, Title for the title, Options for
 * the switches. The text editor settings live on the model itself and bypass Edit.
 */
#include "problem_binding.h"

#include "commands/main_form_model.h"
#include "commands/main_menu_states.h"
#include "problem/dialog_conversions.h"

namespace keldor::qt {

using namespace keldor::gui;

namespace {

TOptionSwitch CoreSwitch(DialogSwitch option) {
  // Any value other than ConcentratedLoads maps to LateralSprings.
  return option == DialogSwitch::ConcentratedLoads ? TOptionSwitch::ConcentratedLoads : TOptionSwitch::LateralSprings;
}

}  // namespace

const TProgramData& ProblemBinding::current() const { return *model_.Problem(); }

// Dialog fields are no part the main window shows; the title is its caption's neighbour.
void ProblemBinding::edit(bool title, const std::function<void(TProgramData&)>& fields) {
  // The title flag picks the change set: Title when set, an empty one otherwise.
  model_.Problem().Edit(title ? TProblemChanges(TProblemChange::Title) : TProblemChanges(), fields);
}

int ProblemBinding::units() const { return current().Units; }

double ProblemBinding::shown(ProblemField field) const {
  const TProgramData& d = current();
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
  // Reached only for a value outside the enum.
  return 0;
}

void ProblemBinding::store(ProblemField field, double value) {
  // A field edit reports no named change and does not mark the problem modified; only storeTitle
  // does.
  edit(false, [&](TProgramData& d) { store(d, field, value); });
}

void ProblemBinding::store(TProgramData& d, ProblemField field, double value) {
  switch (field) {
    case ProblemField::Increments: d.Increments = StoredIncrements(value); break;
    case ProblemField::IncrementLength: d.IncrementLength = value; break;
    // The conversion uses the units the problem has when storing, the same as shown reads with, so
    // a value round-trips.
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

QString ProblemBinding::title() const { return QString::fromStdString(current().Title); }

void ProblemBinding::storeTitle(const QString& title) {
  const std::string text = title.toStdString();
  // An unchanged title makes no edit and leaves the modified flag alone.
  if (text == current().Title) return;
  edit(true, [&](TProgramData& d) { d.Title = text; });
  markModified();
}

bool ProblemBinding::switchOn(DialogSwitch option) const { return SwitchOn(current(), CoreSwitch(option)); }

void ProblemBinding::setSwitch(DialogSwitch option, bool on) {
  model_.Problem().Edit(TProblemChange::Options, [&](TProgramData& d) { SetSwitch(d, CoreSwitch(option), on); });
}

// Static, because the table depends only on the core switch.
const char* ProblemBinding::switchTable(DialogSwitch option) { return SwitchTable(CoreSwitch(option)); }

QString ProblemBinding::wordProcessor() const { return QString::fromStdString(model_.WordProcessor); }
// These model settings change without Edit and without marking the problem modified.
void ProblemBinding::setWordProcessor(const QString& path) { model_.WordProcessor = path.toStdString(); }
bool ProblemBinding::builtInViewer() const { return model_.BuiltInViewer; }
void ProblemBinding::setBuiltInViewer(bool built_in) { model_.BuiltInViewer = built_in; }

void ProblemBinding::markModified() { model_.Modified().SetModified(true); }

void ProblemBinding::showTable(const char* name) { model_.Tables().Table(name).Show(); }

}  // namespace keldor::qt
