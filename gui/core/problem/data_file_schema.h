// The records of a problem block in the data file, described once for the
// reader and the writer: which table (or which fields of the problem) a
// record carries, its values in file order and how each is held. The
// control record (R2), whose counts and codes are derived, and the order
// and conditions of the records stay with the reader and the writer.
#pragma once

#include <array>
#include <span>

#include "problem/file_quantity.h"
#include "problem/program_data.h"

namespace keldor::gui {

// One value of a table row: its column and how it is held.
struct TFileField {
  int column = 0;
  TFileQuantity quantity = TFileQuantity::Real;
  bool current_layout_only = false;  // older layouts lack it; it then takes `older_value`
  double older_value = 0;
};

// A record of one line per table row.
struct TRowRecord {
  const char* table = nullptr;            // nullptr: a sub-table given by the caller
  const char* long_term_table = nullptr;  // the long-term block's table, when it has its own
  std::array<TFileField, 6> fields{};
  int field_count = 0;
  const char* separator = "\t";  // between values
  const char* end = "";          // after the last value

  std::span<const TFileField> Fields() const { return {fields.data(), static_cast<std::size_t>(field_count)}; }
  const char* TableFor(TBlockKind kind) const {
    return kind == TBlockKind::LongTerm && long_term_table ? long_term_table : table;
  }
  // Words a row takes at least, in any layout.
  int MinimumWords() const {
    int words = 0;
    for (const TFileField& field : Fields()) words += field.current_layout_only ? 0 : 1;
    return words;
  }
};

// One scalar of the problem: an integer or a real field, and the character
// written before it ('\0': none, for the first).
struct TScalarField {
  int TProgramData::*integer = nullptr;
  double TProgramData::*real = nullptr;
  char before = '\t';
};

namespace data_file {

constexpr TFileField Int(int column) { return {column, TFileQuantity::Integer}; }
constexpr TFileField Real(int column) { return {column, TFileQuantity::Real}; }
constexpr TFileField Of(int column, TFileQuantity quantity) { return {column, quantity}; }
constexpr TScalarField IntField(int TProgramData::*field, char before = '\t') { return {field, nullptr, before}; }
constexpr TScalarField RealField(double TProgramData::*field, char before = '\t') {
  return {nullptr, field, before};
}

// R3: increments, increment length, maximum deflection, tolerance, free height.
inline constexpr std::array<TScalarField, 5> kIncrements{
    IntField(&TProgramData::Increments, '\0'), RealField(&TProgramData::IncrementLength, ' '),
    RealField(&TProgramData::MaxDeflection), RealField(&TProgramData::ClosureTolerance),
    RealField(&TProgramData::FreeHeight)};
// R4: specified deflections and slopes.
inline constexpr TRowRecord kRestraints{"Soillayer", nullptr, {Int(0), Int(1), Real(2), Real(3)}, 4};
// R5: wall stiffness sections.
inline constexpr TRowRecord kWallSections{"PileSect", nullptr, {Int(0), Int(1), Int(2), Real(3)}, 4};
// R6: concentrated loads.
inline constexpr TRowRecord kConcentratedLoads{
    "BoundCond", nullptr, {Int(0), Int(1), Int(2), Real(3), Real(4), Real(5)}, 6};
// R7: springs; the file has the node range before the code.
inline constexpr TRowRecord kSprings{"SoilStrength", nullptr, {Int(1), Int(2), Int(0), Real(3), Real(4)}, 5};
// R8: p-y modification factors.
inline constexpr TRowRecord kModifiers{"PYMod", nullptr, {Of(0, TFileQuantity::Depth), Real(1), Real(2)}, 3};
// R9: user-specified earth pressure.
inline constexpr TRowRecord kDistributedLoads{
    "DistLoad", "LongDist", {Of(0, TFileQuantity::Depth), Of(1, TFileQuantity::LineLoad)}, 2};
// R10: the wall record.
inline constexpr std::array<TScalarField, 8> kWall{
    RealField(&TProgramData::FreeHeight, '\0'), RealField(&TProgramData::WidthActive),
    RealField(&TProgramData::WidthPY),        RealField(&TProgramData::WaterDepthBackfill),
    RealField(&TProgramData::WaterDepthExcavation), RealField(&TProgramData::PressureFactor),
    IntField(&TProgramData::NWall),           RealField(&TProgramData::BackfillSlope)};
// R11: the surface pressure and the single surcharge of older files.
inline constexpr std::array<TScalarField, 6> kSurcharge{
    RealField(&TProgramData::SurfacePressure, '\0'), RealField(&TProgramData::SurchargeDistance),
    RealField(&TProgramData::PointLoad),           RealField(&TProgramData::LineLoad),
    RealField(&TProgramData::StripLoad),           RealField(&TProgramData::StripWidth)};
// R12: additional surcharges.
inline constexpr TRowRecord kSurcharges{
    "SurchargeTable",
    nullptr,
    {Int(0), Real(1), Of(2, TFileQuantity::SurchargeLength), Of(3, TFileQuantity::SurchargeLength)},
    4};
// R13: a soil layer (type and bottom depth), followed by two lines of its
// parameters at the top and the bottom of the layer (soil_parameter_slots.h).
inline constexpr TRowRecord kSoilLayers{"NewSoil", "LongSoil", {Int(0), Of(1, TFileQuantity::Depth)}, 2, " ", " "};
inline constexpr int kSoilParameterTableColumn = 2;
// R14: an external p-y curve set, followed by its points.
inline constexpr TRowRecord kCurveSets{
    "PYCurves2",
    nullptr,
    {Int(0), Of(1, TFileQuantity::RowCount), TFileField{2, TFileQuantity::Real, true, 1.0},
     TFileField{3, TFileQuantity::Real, true, 1.0}},
    4};
// R15: a moment-EI curve, followed by its points.
inline constexpr TRowRecord kMomentEICurves{"MEICurves2", nullptr, {Int(0), Int(1), Of(2, TFileQuantity::RowCount)}, 3};
// The points of a curve: (y, p) or (bending moment, flexural rigidity).
inline constexpr TRowRecord kCurvePoints{nullptr, nullptr, {Real(0), Real(1)}, 2};

}  // namespace data_file

}  // namespace keldor::gui
