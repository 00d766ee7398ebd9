// Reading data files (current, 3.0 and 2.0 layouts) and stage files into
// the problem and the main window's tables. A read error is shown to the
// user; what was read before it stays, and the tables are still raised to
// their minimum rows.
#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "tables/grid_table.h"
#include "tables/grid_table_chart.h"
#include "text/in_out_error.h"
#include "tables/main_window_tables.h"
#include "problem/modified_state.h"
#include "problem/program_data.h"
#include "toolkit/prompt.h"
#include "problem/data_file_schema.h"
#include "problem/soil_parameter_slots.h"
#include "text/word_reader.h"

namespace keldor::gui {

namespace {

// Chart tables are told apart by their dynamic type; reading never empties or raises them, so they
// keep their rows.
bool IsChartTable(const TGridTable& table) { return dynamic_cast<const TGridTableChart*>(&table) != nullptr; }

// Reads one problem block into the problem and its tables, in the order TBlockWriter writes it.
// The codes from the control record are kept in koutpt_ and kpyop_ and decide which optional
// sections the rest of the block holds, so ControlRecord must run before any section.
class TBlockReader {
 public:
  TBlockReader(TProgramData& data, TWordReader& reader, TFileLayout layout, TBlockKind kind)
      : data_(data), reader_(reader), layout_(layout), kind_(kind) {}

  void Read() {
    // The counts for restraints, wall sections, modifiers, curve sets and moment-EI curves come in
    // the control record, so those tables are already sized when their rows are read below.
    data_.Title = reader_.ReadLine();
    ControlRecord();
    ReadScalars(data_file::kIncrements);
    if (data_.Restraints) ReadRows(data_file::kRestraints, Table(data_file::kRestraints));
    ReadRows(data_file::kWallSections, Table(data_file::kWallSections));
    ConcentratedLoads();
    Springs();
    Modifiers();
    // Distributed loads appear only for code 1. The wall record, surcharges and soil layers appear
    // when earth pressures are generated (code above 1) or p-y curves are generated (code 2).
    if (koutpt_ == 1) DistributedLoads();
    if (koutpt_ > 1 || kpyop_ == 2) {
      WallRecord();
      if (layout_ == TFileLayout::Current) {
        Surcharges();
      } else {
        SingleSurchargeAsTable();
      }
      SoilLayers();
    }
    CurveSets();
    if (data_.MomentEICurves) ReadRows(data_file::kMomentEICurves, Table(data_file::kMomentEICurves));
  }

 private:
  // A row count read from the file, checked against the words the rest of
  // the file holds before any table is sized with it.
  int Count(int words_per_row) {
    const int count = reader_.ReadInteger();
    // Zero and negative counts give an empty table. The product is taken in 64 bits so a huge
    // count cannot overflow. Example: a count of 3 with 5 words per row needs 15 words left; with
    // fewer, the failure is reported on the count's word.
    if (count <= 0) return 0;
    if (static_cast<std::uint64_t>(count) * static_cast<std::uint64_t>(words_per_row) > reader_.RemainingWords()) {
      reader_.FailOnLastWord("The count " + std::to_string(count) + " is more than the rest of the file holds.");
    }
    return count;
  }

  TGridTable& Table(const char* name) { return data_.Table(name); }
  // The table a record fills depends on the block kind.
  TGridTable& Table(const TRowRecord& record) { return data_.Table(record.TableFor(kind_)); }

  void ReadScalars(std::span<const TScalarField> fields) {
    for (const TScalarField& field : fields) {
      // Each field names either an integer or a real member of the problem through a member
      // pointer; a set integer pointer selects the integer read.
      if (field.integer) {
        data_.*field.integer = reader_.ReadInteger();
      } else {
        data_.*field.real = reader_.ReadFloat();
      }
    }
  }

  // Every row of `table` as the record describes it; a row-count value
  // sizes the row's sub-table, whose points follow the row.
  void ReadRows(const TRowRecord& record, TGridTable& table) {
    // The table must already have its row count; each row is read field by field. A row-count
    // field only sizes its sub-table, whose points are read after the row's other fields by
    // recursing with the curve-point record.
    for (int row = 0; row < table.RowCount(); ++row) {
      TGridTable* points = nullptr;
      for (const TFileField& field : record.Fields()) {
        if (field.quantity == TFileQuantity::RowCount) {
          points = SizedSubTable(table, field.column, row);
        } else {
          ReadField(field, table, row);
        }
      }
      if (points) ReadRows(data_file::kCurvePoints, *points);
    }
  }

  void ReadField(const TFileField& field, TGridTable& table, int row) {
    TData& cell = table.Cell(field.column, row);
    // A field that only the current layout holds consumes no word in older files; it takes the
    // record's older_value instead.
    if (field.current_layout_only && layout_ != TFileLayout::Current) {
      cell.SetFloat(field.older_value);
    } else if (field.quantity == TFileQuantity::Integer) {
      cell.SetInteger(reader_.ReadInteger());
    } else {
      // Reals are converted from the file's units into those the table holds.
      cell.SetFloat(FromFileUnits(field.quantity, table.Units(), reader_.ReadFloat()));
    }
  }

  TGridTable* SizedSubTable(TGridTable& table, int column, int row) {
    // The point count is checked against a full point's words each.
    const int count = Count(data_file::kCurvePoints.field_count);
    TGridTable* points = table.Cell(column, row).AsTable();
    if (!points) {
      reader_.FailOnLastWord("Row " + std::to_string(row + 1) + " of " + table.Caption() + " has no table of points.");
    }
    points->SetRowCount(count);
    return points;
  }

  void ControlRecord() {
    // Units are set before any value is read, so the tables convert the block's values from that
    // system. The words are read in the same order the writer's control line holds them: units,
    // restraints, wall sections, modifiers, KOUTPT, KPYOP, curve sets, stage count, moment-EI
    // curves.
    data_.SetUnitsSystem(reader_.ReadInteger());
    const int restraints = Count(data_file::kRestraints.field_count);
    Table(data_file::kRestraints).SetRowCount(restraints);
    data_.Restraints = restraints > 0;
    Table(data_file::kWallSections).SetRowCount(Count(data_file::kWallSections.field_count));
    const int modifiers = Count(data_file::kModifiers.field_count);
    Table(data_file::kModifiers).SetRowCount(modifiers);
    koutpt_ = reader_.ReadInteger();
    // The long-term block's code does not replace the option chosen in the short-term block.
    if (kind_ != TBlockKind::LongTerm) data_.EarthPressureOption = koutpt_;
    kpyop_ = reader_.ReadInteger();
    // The problem keeps the codes as read, until the next write derives them.
    data_.KOUTPT = koutpt_;
    data_.KPYOP = kpyop_;
    Switches();
    const int curve_sets = Count(data_file::kCurveSets.MinimumWords());
    Table(data_file::kCurveSets).SetRowCount(curve_sets);
    if (curve_sets > 0) data_.ExternalPYCurves = true;
    if (modifiers > 0) data_.PYModification = true;
    // The 2.0 layout has no stage count; in the other layouts the count is clamped, so 0 reads as
    // 1 and 8 as 5.
    if (layout_ != TFileLayout::V20) data_.StageCount = std::clamp(reader_.ReadInteger(), 1, 5);
    if (layout_ == TFileLayout::Current) {
      const int curves = Count(data_file::kMomentEICurves.field_count);
      // A long-term block's moment-EI count is consumed, but the table keeps the size the
      // short-term block gave it.
      if (kind_ != TBlockKind::LongTerm) {
        Table(data_file::kMomentEICurves).SetRowCount(curves);
        if (curves > 0) data_.MomentEICurves = true;
      }
    }
  }

  // The switches follow from the codes; the long-term block and stage
  // files keep some of those the short-term block set.
  void Switches() {
    const bool short_term = kind_ == TBlockKind::ShortTerm;
    // Traced for the short-term block: code 3 turns earth-pressure generation on, code 1 turns it
    // off and sets the user switch, and code 0 leaves generation as it was and clears the user
    // switch. For a long-term block, code 0 turns generation off and keeps the user switch.
    if (short_term ? koutpt_ > 1 : koutpt_ == 2) data_.GenerateEarthPressure = 1;
    if (kind_ == TBlockKind::LongTerm && koutpt_ == 0) data_.GenerateEarthPressure = 0;
    // p-y generation stays on when no earth-pressure option is chosen:
    // clearing it would drop the soil layers at the next save.
    if (kpyop_ == 2) data_.GeneratePY = 1;
    if (short_term) {
      data_.NextCode = 0;
      data_.LongTerm = false;
    }
    // This comes after the code-2 rule, so any code below 2 turns p-y generation off whatever was
    // set before.
    if (kpyop_ < 2) data_.GeneratePY = 0;
    if (koutpt_ == 1) data_.GenerateEarthPressure = 0;
    if (kind_ != TBlockKind::LongTerm || koutpt_ != 0) data_.UserEarthPressure = koutpt_ == 1;
    if (kpyop_ == 1) data_.ExternalPYCurves = true;
    if (kpyop_ == 0) data_.ExternalPYCurves = false;
  }

  // A table whose row count stands in front of its rows; its switch (if
  // any) is on when rows follow.
  TGridTable& CountedRows(const TRowRecord& record, bool TProgramData::*switch_on = nullptr) {
    // The count is read and the table sized before the rows. With no switch (the null default),
    // the record only fills its table.
    TGridTable& table = Table(record);
    table.SetRowCount(Count(record.field_count));
    if (switch_on) data_.*switch_on = table.RowCount() > 0;
    ReadRows(record, table);
    return table;
  }

  void ConcentratedLoads() { CountedRows(data_file::kConcentratedLoads, &TProgramData::ConcentratedLoads); }

  void Springs() { CountedRows(data_file::kSprings, &TProgramData::LateralSprings); }

  void Modifiers() {
    // The row count came from the control record, so no count precedes these rows.
    TGridTable& table = Table(data_file::kModifiers);
    ReadRows(data_file::kModifiers, table);
    data_.PYModification = table.RowCount() > 0;
  }

  // The user switch follows whether any distributed-load rows were read, overriding what Switches
  // set from the code.
  void DistributedLoads() { data_.UserEarthPressure = CountedRows(data_file::kDistributedLoads).RowCount() > 0; }

  void WallRecord() {
    ReadScalars(data_file::kWall);
    // Some old files hold 0.036 in the place of the factor.
    if (data_.PressureFactor == 0.036) data_.PressureFactor = 1.0;
    ReadScalars(data_file::kSurcharge);
  }

  void Surcharges() { CountedRows(data_file::kSurcharges, &TProgramData::SurchargeLoads); }

  // Older files have one point, line and strip load at one distance, held
  // like the surcharge table's distances.
  void SingleSurchargeAsTable() {
    // Nothing becomes rows when the distance is not positive. The rows get codes 1, 2 and 3 for
    // the point, line and strip load. The magnitudes are stored as read, while the distance and
    // strip width are converted as surcharge lengths into the table's units.
    if (data_.SurchargeDistance <= 0) return;
    TGridTable& table = Table(data_file::kSurcharges);
    table.SetRowCount(3);
    const double magnitudes[] = {data_.PointLoad, data_.LineLoad, data_.StripLoad};
    const auto held = [&](double written) {
      return FromFileUnits(TFileQuantity::SurchargeLength, table.Units(), written);
    };
    for (int row = 0; row < 3; ++row) {
      table.Cell(0, row).SetInteger(row + 1);
      table.Cell(1, row).SetFloat(magnitudes[row]);
      table.Cell(2, row).SetFloat(held(data_.SurchargeDistance));
      table.Cell(3, row).SetFloat(held(data_.StripWidth));
    }
    data_.SurchargeLoads = true;
  }

  int SoilType() {
    const int soil_type = reader_.ReadInteger();
    // IsSoilType decides which types pass; a failing type is reported on its own word.
    if (!IsSoilType(soil_type)) reader_.FailOnLastWord("A soil type from 1 to 7 was expected but not found.");
    return soil_type;
  }

  // The 2.0 layout gives layer thicknesses and five values per layer, all
  // as the tables hold them; the others give bottoms and two lines of six.
  void SoilLayers() {
    const TRowRecord& record = data_file::kSoilLayers;
    TGridTable& layers = Table(record);
    const bool older = layout_ == TFileLayout::V20;
    const int values_per_level = older ? kOlderSoilValueCount : static_cast<int>(TSoilSlots().size());
    // Each layer takes the record's words plus one set of values in the 2.0 layout, or two sets in
    // the others.
    layers.SetRowCount(Count(record.field_count + (older ? 1 : 2) * values_per_level));
    const int units = older ? 3 : layers.Units();  // 3: values taken as written
    double bottom = 0;
    for (int row = 0; row < layers.RowCount(); ++row) {
      const int soil_type = SoilType();
      layers.Cell(record.fields[0].column, row).SetInteger(soil_type);
      const double depth = FromFileUnits(record.fields[1].quantity, units, reader_.ReadFloat());
      // 2.0 thicknesses are summed into bottoms: thicknesses 5 and 3 give bottoms 5 and 8.
      bottom = older ? bottom + depth : depth;
      layers.Cell(record.fields[1].column, row).SetFloat(bottom);
      TGridTable* parameters = layers.Cell(data_file::kSoilParameterTableColumn, row).AsTable();
      if (!parameters) reader_.FailOnLastWord("The soil layer has no parameter table.");
      // The parameter table is raised to its minimum rows first, so both levels have a row to
      // store into.
      if (parameters->RowCount() < parameters->MinRows()) parameters->SetRowCount(parameters->MinRows());
      if (older) {
        const std::vector<double> values = ReadValues(values_per_level);
        // The 2.0 layout's single set of values is stored at both the top and the bottom level.
        for (int level = 0; level < 2; ++level) StoreSoilValues(*parameters, level, soil_type, values, units);
      } else {
        for (int level = 0; level < 2; ++level) {
          StoreSoilValues(*parameters, level, soil_type, ReadValues(values_per_level), units);
        }
      }
    }
  }

  std::vector<double> ReadValues(int count) {
    std::vector<double> values(static_cast<std::size_t>(count));
    for (double& value : values) value = reader_.ReadFloat();
    return values;
  }

  static void StoreSoilValues(TGridTable& parameters, int level, int soil_type, const std::vector<double>& values,
                              int units) {
    // Values pair with the soil type's slots by position. Extra values, slots with no column in
    // the table, and levels past the table's rows are skipped.
    const TSoilSlots& slots = SoilSlots(soil_type);
    for (std::size_t i = 0; i < values.size() && i < slots.size(); ++i) {
      const TSoilSlot& slot = slots[i];
      if (slot.column < 0 || slot.column >= parameters.ColumnCount() || level >= parameters.RowCount()) continue;
      parameters.Cell(slot.column, level).SetFloat(FromFileUnits(slot.quantity, units, values[i]));
    }
  }

  void CurveSets() {
    TGridTable& sets = Table(data_file::kCurveSets);
    // The row count came from the control record; the switch then follows whether any rows were
    // read.
    ReadRows(data_file::kCurveSets, sets);
    data_.ExternalPYCurves = sets.RowCount() > 0;
  }

  TProgramData& data_;
  TWordReader& reader_;
  TFileLayout layout_;
  TBlockKind kind_;
  int koutpt_ = 0;
  int kpyop_ = 0;
};

}  // namespace

std::unique_ptr<TProgramData> TProgramData::CreateFromFile(TProgramContext& context, const std::string& file_name,
                                                           TFileLayout layout) {
  // The problem is returned even when reading failed, and it holds what was read.
  auto data = std::make_unique<TProgramData>(context);
  data->ReadDataFile(file_name, layout);
  return data;
}

std::unique_ptr<TProgramData> TProgramData::CreateFromText(TProgramContext& context, const std::string& file_name,
                                                           const std::string& text, TFileLayout layout) {
  auto data = std::make_unique<TProgramData>(context);
  data->ReadDataText(file_name, text, layout);
  return data;
}

// Raises every plain table below its minimum to that minimum (chart
// tables keep the counts read) and clears the modified state.
static void FinishReading(TProgramData& data, TModifiedState& modified) {
  for (const TNamedTable& named : data.Tables().Tables()) {
    TGridTable& table = *named.table;
    if (!IsChartTable(table) && table.RowCount() < table.MinRows()) table.SetRowCount(table.MinRows());
  }
  modified.SetModified(false);
}

bool TProgramData::ReadDataFile(const std::string& file_name, TFileLayout layout) {
  return ReadData(file_name, layout, [&] { return TWordReader(file_name); });
}

bool TProgramData::ReadDataText(const std::string& file_name, const std::string& text, TFileLayout layout) {
  return ReadData(file_name, layout, [&] { return TWordReader::FromText(text); });
}

bool TProgramData::ReadData(const std::string& file_name, TFileLayout layout, const std::function<TWordReader()>& open) {
  // FileName is set before reading, so it names the file even after a failed read. Only plain
  // tables are emptied; chart tables keep their rows.
  FileName = file_name;
  for (const TNamedTable& named : Tables().Tables()) {
    if (!IsChartTable(*named.table)) named.table->SetRowCount(0);
  }
  bool complete = true;
  try {
    TWordReader reader = open();
    TBlockReader(*this, reader, layout, TBlockKind::ShortTerm).Read();
    // The 2.0 layout ends after one block. In the others a code follows, where 9 announces a
    // long-term block followed by a trailing integer.
    if (layout != TFileLayout::V20) {
      NextCode = reader.ReadInteger();
      if (NextCode == 9) {
        LongTerm = true;
        reader.ReadLine();  // the rest of the line of the code
        TBlockReader(*this, reader, layout, TBlockKind::LongTerm).Read();
        reader.ReadInteger();
      }
    }
  } catch (const EInOutError& error) {
    // A read error stops the block where it happened; the message is shown, and the tables are
    // still finished below.
    context_.prompt.Information(error.what());
    complete = false;
  }
  FinishReading(*this, context_.modified);
  // After any read, older layouts included, the problem counts as in the current layout, the one
  // it is written in.
  CurrentLayout = true;
  return complete;
}

bool TProgramData::ReadStageFile(const std::string& file_name) {
  return ReadStage([&] { return TWordReader(file_name); });
}

bool TProgramData::ReadStageText(const std::string& text) {
  return ReadStage([&] { return TWordReader::FromText(text); });
}

bool TProgramData::ReadStage(const std::function<TWordReader()>& open) {
  bool complete = true;
  try {
    TWordReader reader = open();
    // Stage files are read in the current layout, or in the 3.0 layout when CurrentLayout is
    // false. The tables are not emptied first, so only the tables the block sizes are replaced.
    TBlockReader(*this, reader, CurrentLayout ? TFileLayout::Current : TFileLayout::V30, TBlockKind::Stage).Read();
    NextCode = reader.ReadInteger();
    // The number after the block sets the long-term flag: only 9 turns it on.
    LongTerm = NextCode == 9;
  } catch (const EInOutError& error) {
    context_.prompt.Information(error.what());
    complete = false;
  }
  FinishReading(*this, context_.modified);
  return complete;
}

}  // namespace keldor::gui
