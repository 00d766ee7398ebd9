// How a value is held by the program and how the data file holds it. In
// the English system some table columns hold feet-based values (their units
// codes contain "L2") while the file holds inch-based ones; in the SI system
// surcharge distances and strip widths ("L1") are held in mm and written in
// m. Every other value is written as held.
#pragma once

namespace keldor::gui {

enum class TFileQuantity {
  Integer,          // written as held
  Real,             // written as held
  Depth,            // English: ft held, in written
  LineLoad,         // English: lb/ft held, lb/in written
  Cohesion,         // English: lb/ft^2 held, lb/in^2 written
  UnitWeight,       // English: lb/ft^3 held, lb/in^3 written
  SurchargeLength,  // SI: mm held, m written
  RowCount,         // the number of rows of the row's sub-table in that column
};

// The held value in the file's units, and back, in units system `units`
// (1 English, 2 SI, 3 other). Each direction multiplies or divides by the
// exact whole factor, so a value read back is the value written.
double ToFileUnits(TFileQuantity quantity, int units, double held);
double FromFileUnits(TFileQuantity quantity, int units, double written);

}  // namespace keldor::gui
