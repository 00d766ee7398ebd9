// Writing problem blocks: data files (one block, or a short-term and a
// long-term block) and stage files (one block and the stage number). Items
// are separated by tabs and blanks as the program has always written them;
// reals in the general format with 8 significant digits; lines end CR LF.
#include <span>
#include <string>

#include "text/atomic_file.h"
#include "text/general_format.h"
#include "tables/grid_table.h"
#include "tables/main_window_tables.h"
#include "problem/modified_state.h"
#include "problem/program_data.h"
#include "problem/data_file_schema.h"
#include "problem/soil_parameter_slots.h"

namespace keldor::gui {

namespace {

std::string R(double value) { return FormatGeneral(value, 8); }
std::string I(int value) { return std::to_string(value); }

// Appends the text of one or more blocks to a string the caller owns, with each block laid out as
// TBlockReader expects.
class TBlockWriter {
 public:
  TBlockWriter(TProgramData& data, std::string& text) : data_(data), text_(text) {}

  void Line(const std::string& line) { text_ += line + "\r\n"; }

  void Block(TBlockKind kind, const std::string& title) {
    // The codes are derived and the switched-off tables emptied first, so the counts in the
    // control line agree with the sections written after it. kind_ must be set before Table() is
    // used, since the block kind selects the tables.
    data_.DeriveFileCodes(kind);
    kind_ = kind;
    TGridTable& restraints = Table(data_file::kRestraints);
    TGridTable& sections = Table(data_file::kWallSections);
    TGridTable& modifiers = Table(data_file::kModifiers);
    TGridTable& curve_sets = Table(data_file::kCurveSets);

    Line(title);
    // The order is the one ControlRecord reads back.
    Line(I(data_.Units) + " " + I(restraints.RowCount()) + "\t" + I(sections.RowCount()) + "\t" +
         I(modifiers.RowCount()) + "\t" + I(data_.KOUTPT) + "\t" + I(data_.KPYOP) + " " + I(curve_sets.RowCount()) +
         " " + I(data_.StageCount) + " " + I(data_.NMEI));
    Scalars(data_file::kIncrements);
    // Restraints, wall sections and modifiers have their counts in the control line, so only their
    // rows follow.
    if (data_.Restraints) Rows(data_file::kRestraints, restraints);
    Rows(data_file::kWallSections, sections);
    CountedRows(data_file::kConcentratedLoads);
    CountedRows(data_file::kSprings);
    if (data_.PYModification) Rows(data_file::kModifiers, modifiers);
    if (data_.KOUTPT == 1) CountedRows(data_file::kDistributedLoads);
    // This is the reader's condition for the wall record and soil layers. The surcharges are
    // always written as a counted table, the current layout's form.
    if (data_.KOUTPT >= 2 || data_.KPYOP == 2) {
      Scalars(data_file::kWall);
      Scalars(data_file::kSurcharge);
      CountedRows(data_file::kSurcharges);
      SoilLayers(Table(data_file::kSoilLayers));
    }
    // Curve sets and moment-EI curves are written only when their switch is on and they have at
    // least one row; the control line already holds their counts.
    if (data_.ExternalPYCurves && curve_sets.RowCount() > 0) Rows(data_file::kCurveSets, curve_sets);
    TGridTable& moment_ei = Table(data_file::kMomentEICurves);
    if (data_.MomentEICurves && moment_ei.RowCount() > 0) Rows(data_file::kMomentEICurves, moment_ei);
  }

 private:
  TGridTable& Table(const TRowRecord& record) { return data_.Table(record.TableFor(kind_)); }

  void Scalars(std::span<const TScalarField> fields) {
    std::string line;
    for (const TScalarField& field : fields) {
      // A field's before character, when set, goes in front of its value.
      if (field.before != '\0') line += field.before;
      line += field.integer ? I(data_.*field.integer) : R(data_.*field.real);
    }
    Line(line);
  }

  static std::string FieldText(const TFileField& field, const TGridTable& table, int row) {
    const TData& cell = table.Cell(field.column, row);
    switch (field.quantity) {
      case TFileQuantity::Integer: return I(cell.AsInteger());
      // A row-count field writes the size of the cell's sub-table, or 0 when the cell holds none.
      case TFileQuantity::RowCount: return I(cell.AsTable() ? cell.AsTable()->RowCount() : 0);
      default: return R(ToFileUnits(field.quantity, table.Units(), cell.AsFloat()));
    }
  }

  static std::string RowLine(const TRowRecord& record, const TGridTable& table, int row) {
    std::string line;
    for (const TFileField& field : record.Fields()) {
      // The separator goes between fields, never before the first; the record's end text closes
      // the line.
      if (&field != &record.fields[0]) line += record.separator;
      line += FieldText(field, table, row);
    }
    return line + record.end;
  }

  // One line per row; a row-count value is followed by the points of the
  // row's sub-table.
  void Rows(const TRowRecord& record, const TGridTable& table) {
    for (int row = 0; row < table.RowCount(); ++row) {
      Line(RowLine(record, table, row));
      for (const TFileField& field : record.Fields()) {
        if (field.quantity != TFileQuantity::RowCount) continue;
        // The points follow right after their row's line, matching the reader's recursion.
        if (const TGridTable* points = table.Cell(field.column, row).AsTable()) Rows(data_file::kCurvePoints, *points);
      }
    }
  }

  void CountedRows(const TRowRecord& record) {
    const TGridTable& table = Table(record);
    // The count line precedes the rows, as the reader's Count expects.
    Line(I(table.RowCount()));
    Rows(record, table);
  }

  // Each layer's line is followed by two lines of its parameters at the top
  // and the bottom of the layer.
  void SoilLayers(const TGridTable& layers) {
    Line(I(layers.RowCount()));
    for (int row = 0; row < layers.RowCount(); ++row) {
      Line(RowLine(data_file::kSoilLayers, layers, row));
      const int soil_type = layers.Cell(data_file::kSoilLayers.fields[0].column, row).AsInteger();
      const TGridTable* parameters = layers.Cell(data_file::kSoilParameterTableColumn, row).AsTable();
      for (int level = 0; level < 2; ++level) {
        std::string values;
        for (const TSoilSlot& slot : SoilSlots(soil_type)) {
          const bool present = parameters && slot.column >= 0 && slot.column < parameters->ColumnCount() &&
                               level < parameters->RowCount();
          // A slot the parameter table lacks is written as 0.0, so the line keeps its number of
          // values.
          if (!present) {
            values += "0.0  ";
            continue;
          }
          const double held = parameters->Cell(slot.column, level).AsFloat();
          values += R(ToFileUnits(slot.quantity, parameters->Units(), held)) + " ";
        }
        Line(values);
      }
    }
  }

  TProgramData& data_;
  std::string& text_;
  TBlockKind kind_ = TBlockKind::ShortTerm;
};

}  // namespace

std::string TProgramData::DataFileText() {
  std::string text;
  TBlockWriter writer(*this, text);
  writer.Block(TBlockKind::ShortTerm, Title);
  // NextCode is recomputed from LongTerm on each write. 9 adds a long-term block closed by a 0
  // line; otherwise the 0 ends the file.
  NextCode = LongTerm ? 9 : 0;
  writer.Line(std::to_string(NextCode));
  if (NextCode == 9) {
    writer.Block(TBlockKind::LongTerm, Title);
    writer.Line("0");
  }
  return text;
}

std::string TProgramData::StageFileText() {
  std::string text;
  TBlockWriter writer(*this, text);
  // Stage 1 keeps the problem title; later stages get a numbered label. The stage number is the
  // last line.
  writer.Block(TBlockKind::Stage, CurrentStage == 1 ? Title : " Stage No : " + std::to_string(CurrentStage));
  writer.Line(std::to_string(CurrentStage));
  return text;
}

void TProgramData::WriteDataFile() {
  // If WriteFileAtomically throws, the two lines below are skipped, so the problem stays marked
  // modified.
  WriteFileAtomically(FileName, DataFileText(), SaveStepHook);
  context_.modified.SetModified(false);
  CurrentLayout = true;
}

void TProgramData::WriteStageFile() {
  WriteFileAtomically(StageFileName, StageFileText(), SaveStepHook);
  context_.modified.SetModified(false);
  CurrentLayout = true;
}

}  // namespace keldor::gui
