/*
 * Parses the stored definitions one object at a time: the name, the table class that chooses its
 * family in the set, then property assignments up to "end". ReadProperty sends each property to
 * the matching setter, and Col to the table's column reader. Any unexpected word stops the read
 * with an EStreamError that names the line.
 */
#include "tables/table_definitions_reader.h"

#include "tables/grid_table.h"
#include "tables/grid_table_chart.h"
#include "tables/table_set.h"
#include "text/stream_error.h"
#include "text/value_stream.h"

namespace keldor::gui {

namespace {

void ReadProperty(const std::string& property, TGridTable& table, TValueReader& reader) {
  // Null for a plain grid table, so the chart-only properties below fall through to the
  // unknown-property error on such a table.
  auto* chart = dynamic_cast<TGridTableChart*>(&table);
  if (property == "Comments") {
    table.SetComments(reader.ReadString());
  } else if (property == "Identifier") {
    table.SetIdentifier(reader.ReadInteger());
  } else if (property == "Caption") {
    table.SetCaption(reader.ReadString());
  } else if (property == "MaxRows") {
    table.SetMaxRows(reader.ReadInteger());
  } else if (property == "MinRows") {
    table.SetMinRows(reader.ReadInteger());
  } else if (property == "HardwiredButton") {
    table.SetHardwiredButton(reader.ReadBoolean());
  } else if (property == "RowGroup") {
    table.SetRowGroup(reader.ReadInteger());
  } else if (property == "TopLeft") {
    table.SetTopLeft(reader.ReadString());
  } else if (chart && property == "GetDataFromFile") {
    chart->SetGetDataFromFile(reader.ReadBoolean());
  } else if (chart && property == "OKCancelButtons") {
    chart->SetOKCancelButtons(reader.ReadBoolean());
  } else if (chart && property == "InvertedXAxis") {
    chart->SetInvertedXAxis(reader.ReadBoolean());
  } else if (chart && property == "InvertedYAxis") {
    chart->SetInvertedYAxis(reader.ReadBoolean());
  } else if (property == "Col") {
    reader.ReadSymbol('{');
    table.ReadCol(reader);
    reader.ReadSymbol('}');
  } else {
    throw EStreamError("Unknown property " + property + " on line " + std::to_string(reader.Line()));
  }
}

// The line is counted only for the message: counting it for every table
// made reading the definitions quadratic in their length.
std::unique_ptr<TGridTable> CreateTable(TValueReader& reader, TTableSet& set) {
  const std::string class_name = reader.ReadName();
  // Grid tables join the set's grid family and chart tables its chart family. Each family has its
  // own registry.
  if (class_name == "TGridTable") return std::make_unique<TGridTable>(set.Grid());
  if (class_name == "TGridTableChart") return std::make_unique<TGridTableChart>(set.Chart());
  throw EStreamError("Unknown table class " + class_name + " on line " + std::to_string(reader.Line()));
}

}  // namespace

std::vector<TNamedTable> ReadTableDefinitions(std::string_view text, TTableSet& set) {
  std::vector<TNamedTable> tables;
  TValueReader reader(text);
  while (!reader.AtEnd()) {
    // Each definition must begin with the word "object".
    if (reader.ReadName() != "object") throw EStreamError("'object' expected on line " + std::to_string(reader.Line()));
    TNamedTable named;
    named.name = reader.ReadName();
    reader.ReadSymbol(':');
    named.table = CreateTable(reader, set);
    // The table stays in loading mode while its properties are applied, in the order they are
    // written.
    named.table->SetLoading(true);
    for (std::string property = reader.ReadName(); property != "end"; property = reader.ReadName()) {
      reader.ReadSymbol('=');
      ReadProperty(property, *named.table, reader);
    }
    named.table->SetLoading(false);
    // The tables keep the order of the text. Duplicate names are kept as well, and Table later
    // returns the first of them.
    tables.push_back(std::move(named));
  }
  return tables;
}

}  // namespace keldor::gui
