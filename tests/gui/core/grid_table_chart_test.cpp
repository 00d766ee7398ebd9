/*
 * Tests the chart tables of the main window: importing lines of numbers from a file or from pasted
 * text, refusing an oversized or faulty import as a whole, splitting one line into numbers,
 * building chart sub-tables from templates with their graphic parameters, and choosing axis label
 * formats. Most tests share a fixture that builds the main window's tables and takes the one
 * registered as Rows2. The others build their own tables from definition text. Import results are
 * checked through RowCount and Cell, which takes the column first and the row second.
 */
#include "tables/grid_table_chart.h"

#include <gtest/gtest.h>

#include "text/in_out_error.h"
#include "tables/main_window_tables.h"
#include "tables/table_registry.h"
#include "tables/table_values_import.h"
#include "text/value_stream.h"

namespace keldor::gui {
namespace {

class ChartTables : public ::testing::Test {
 protected:
  TMainWindowTables tables;
  // Bound after tables is built, because members are initialised in declaration order; the
  // reference stays usable while tables lives.
  TGridTable& rows2 = tables.Table("Rows2");
};

// Four preset rows shrink to the two usable lines of the fixture file, so an import replaces the
// row count instead of only filling rows.
TEST_F(ChartTables, FileLinesFillRowsAndSurplusRowsGo) {
  rows2.SetRowCount(4);
  EXPECT_EQ(ReadValuesFromFile(rows2, KELDOR_GUI_CORE_FIXTURES_DIR "/moment_ei.txt"), 2);
  ASSERT_EQ(rows2.RowCount(), 2);
  EXPECT_EQ(rows2.Cell(0, 0).AsFloat(), 100);
  EXPECT_EQ(rows2.Cell(1, 0).AsFloat(), 2.5e9);
  EXPECT_EQ(rows2.Cell(0, 1).AsFloat(), 200);
  EXPECT_EQ(rows2.Cell(1, 1).AsFloat(), 2.4e9);
}

TEST_F(ChartTables, SingleUsableLineFillsOneRow) {
  rows2.SetRowCount(3);
  EXPECT_EQ(ReadValuesFromFile(rows2, KELDOR_GUI_CORE_FIXTURES_DIR "/one_line.txt"), 1);
  EXPECT_EQ(rows2.RowCount(), 1);
  EXPECT_EQ(rows2.Cell(1, 0).AsFloat(), 6);
  // A path that cannot be opened throws EInOutError instead of returning a count.
  EXPECT_THROW(ReadValuesFromFile(rows2, "/nonexistent/values.txt"), EInOutError);
}

TEST_F(ChartTables, PastedLinesFillRowsWithOrWithoutFinalBreak) {
  // Lines end in CR LF here, and the last line has no break yet still counts, giving 2 rows;
  // Cell(1, 1) is the second number of the second line.
  EXPECT_EQ(PasteValuesFromText(rows2, "1 2\r\n3 4"), 2);
  ASSERT_EQ(rows2.RowCount(), 2);
  EXPECT_EQ(rows2.Cell(1, 1).AsFloat(), 4);
  EXPECT_EQ(PasteValuesFromText(rows2, "5 6\n7 8\n9 10\n"), 3);  // line feeds alone end lines too
  EXPECT_EQ(rows2.Cell(0, 2).AsFloat(), 9);
  // Text without numbers imports nothing and returns 0 instead of throwing.
  EXPECT_EQ(PasteValuesFromText(rows2, "no numbers here"), 0);
  EXPECT_EQ(rows2.RowCount(), 3);  // nothing used: the table stays as it was
}

// Rows2 takes at most 100 rows: 120 lines of numbers are refused as a
// whole, naming line 101, and the table keeps what it held.
TEST_F(ChartTables, ImportBeyondMaxRowsIsRefusedWhole) {
  // A single row holding 42 shows afterwards whether the refused import touched the table.
  rows2.SetRowCount(1);
  rows2.Cell(0, 0).SetFloat(42);
  std::string text;
  // Builds the lines "0 1" to "119 1"; the 101st line, "100 1", is the first one past the limit.
  for (int i = 0; i < 120; ++i) text += std::to_string(i) + " 1\n";
  EXPECT_THROW(
      try { PasteValuesFromText(rows2, text); } catch (const EInOutError& e) {
        EXPECT_STREQ(e.what(), "Line 101: the table takes at most 100 rows.");
        throw;
      },
      EInOutError);
  EXPECT_EQ(rows2.RowCount(), 1);
  EXPECT_EQ(rows2.Cell(0, 0).AsFloat(), 42);
  text.resize(text.find("100 1\n"));
  EXPECT_EQ(PasteValuesFromText(rows2, text), 100);
}

// A line of numbers that goes wrong is named with its item; the lines
// before it are not half-imported.
TEST_F(ChartTables, FaultyLinesAreReportedAndNothingIsImported) {
  rows2.SetRowCount(2);
  rows2.Cell(0, 1).SetFloat(7);
  const std::string file = KELDOR_GUI_CORE_FIXTURES_DIR "/bad_values.txt";
  struct Case {
    std::string text;
    std::string message;
  };
  const Case cases[] = {
      {"1 2\n3,,4", "Line 2, item 2: \"\" is not a number."},
      {"1 2\n3 4 5", "Line 2: more than 2 numbers where the table has 2 columns."},
      {"1 2\n\n  3", "Line 3: 1 number where the table has 2 columns."},
      {"1e999 2", "Line 1, item 1: \"1e999\" is not a number."},
  };
  for (const Case& c : cases) {
    try {
      PasteValuesFromText(rows2, c.text);
      // Reaching this line means faulty text was accepted.
      ADD_FAILURE() << c.text;
    } catch (const EInOutError& e) {
      EXPECT_EQ(e.what(), c.message);
    }
  }
  try {
    ReadValuesFromFile(rows2, file);
    ADD_FAILURE();
  } catch (const EInOutError& e) {
    // File errors put the quoted path before the same line and item wording that pasted text gets.
    EXPECT_EQ(e.what(), "File \"" + file + "\", line 3, item 2: \"2.4E9x\" is not a number.");
  }
  // After every refused import the table still has its two rows and the 7 set before.
  EXPECT_EQ(rows2.RowCount(), 2);
  EXPECT_EQ(rows2.Cell(0, 1).AsFloat(), 7);
  // Text after the numbers of a line is a note and is allowed.
  EXPECT_EQ(PasteValuesFromText(rows2, "1 2 kN\n3 4"), 2);
}

TEST(ChartValues, NumbersOfLine) {
  // Spaces, tabs and commas all separate numbers, and reading stops at the first item that is not
  // a number, so the 4 after x is never read.
  EXPECT_EQ(NumbersOfLine("  1\t2,3 x 4"), (std::vector<double>{1, 2, 3}));
  // An overflowing first item yields no numbers at all.
  EXPECT_TRUE(NumbersOfLine("1e999 2").empty());
  std::string many;
  for (int i = 0; i < 20; ++i) many += "1 ";
  // Twenty numbers come back as 15, so one line gives at most 15 values.
  EXPECT_EQ(NumbersOfLine(many).size(), 15u);
}

TEST_F(ChartTables, ChartTemplatesComeFromTheChartRegistry) {
  // Identifier 0 names Rows2 among chart tables, Soillayer among grid tables.
  TGridTable& curves = tables.Table("MEICurves2");
  curves.SetRowCount(1);
  // Column 2 of MEICurves2 holds a sub-table made from a chart template, as its caption and its
  // TGridTableChart type show.
  ASSERT_NE(curves.Cell(2, 0).AsTable(), nullptr);
  EXPECT_EQ(curves.Cell(2, 0).AsTable()->Caption(), "Moment and EI data");
  EXPECT_NE(dynamic_cast<TGridTableChart*>(curves.Cell(2, 0).AsTable()), nullptr);
}

TEST_F(ChartTables, SubTablesCopyGraphicParameters) {
  TGridTable& sets = tables.Table("PYCurves2");
  sets.SetRowCount(2);
  // The sub-table in row 1 copies its template's chart settings, and its window caption ends in 2,
  // the one-based row number.
  const auto& curve = dynamic_cast<const TGridTableChart&>(*sets.Cell(1, 1).AsTable());
  EXPECT_TRUE(curve.GraphicParameters().ShowChart);
  EXPECT_EQ(curve.GraphicParameters().YColumn, 1);
  EXPECT_EQ(curve.WindowCaption(), "External p-y Curve  2");
  EXPECT_TRUE(curve.GetDataFromFile());  // the row's window offers the values file as the template's would
}

TEST(ChartTable, RecreatedRowTableKeepsRowsAndSharedRealValues) {
  // A and B are chart templates with identifiers 901 and 902; the sub-table column of S lists
  // those two, one per pick-list item.
  TMainWindowTables tables(
      "object A: TGridTableChart\n  Identifier = 901\n  Caption = 'A'\n  MinRows = 2\n"
      "  Col = { 2 2 ('x') True False False 'FLOATCOLUMN2' 'L' 0.0 2 ('y') True False False 'FLOATCOLUMN2' 'F' 0.0"
      " True False 0 1 0 0 }\nend\n"
      "object B: TGridTableChart\n  Identifier = 902\n  Caption = 'B'\n  MinRows = 1\n"
      "  Col = { 2 2 ('x') True False False 'FLOATCOLUMN2' 'L' 5.0 1 ('n') True False 0 0 9"
      " True False 0 1 0 0 }\nend\n"
      "object S: TGridTableChart\n  Col = { 2 0 ('k') True False ('a' 'b') 3 () True False 'FLEXCOLUMN2' (901 902)"
      " False False 0 0 0 0 }\nend\n");
  TGridTable& sets = tables.Table("S");
  sets.SetRowCount(1);
  TGridTable* a = sets.Cell(1, 0).AsTable();
  // MinRows 2 plus one added group gives A three rows.
  a->AddGroup();
  a->Cell(0, 2).SetFloat(7.5);
  // Picking item 2 replaces the row's table with one made from B; it keeps A's three rows and the
  // 7.5 of the shared real column, while its second column starts at 0.
  sets.Cell(0, 0).SetInteger(2);
  TGridTable* b = sets.Cell(1, 0).AsTable();
  EXPECT_EQ(b->Caption(), "B");
  EXPECT_EQ(b->RowCount(), 3);
  EXPECT_EQ(b->Cell(0, 2).AsFloat(), 7.5);
  EXPECT_EQ(b->Cell(1, 2).AsInteger(), 0);
  EXPECT_EQ(tables.Table("B").RowCount(), 0);  // the template is untouched
}

TEST(ChartTable, SixSlotUnitsAndColRoundTrip) {
  TMainWindowTables tables;
  TGridTable& rows2 = tables.Table("Rows2");
  // Units system 2 relabels the rigidity column in kN-m^2.
  rows2.SetUnits(2);
  EXPECT_EQ(rows2.Column(1).CaptionLine(0), "Flexural rigidity (kN-m^2)  ");
  TValueWriter writer;
  // The column definitions are written and read into a new chart table of the same set; the chart
  // flag and Y column come back along with both columns.
  rows2.WriteCol(writer);
  TGridTableChart copy(tables.Set().Chart());
  TValueReader reader(writer.Text());
  copy.ReadCol(reader);
  EXPECT_TRUE(copy.GraphicParameters().ShowChart);
  EXPECT_EQ(copy.GraphicParameters().YColumn, 1);
  EXPECT_EQ(copy.ColumnCount(), 2);
}

// Observed cases: 0 to 5000 and 0.0001 to 0.01 use the grouped decimal format, an empty range (0,
// 0) too; 2.5e9, -200000 and ranges whose top is 0.0005 switch to the scientific format.
TEST(ChartAxis, LabelFormatFollowsTheRange) {
  EXPECT_EQ(AxisLabelFormat(0, 0), "#,##0.###");
  EXPECT_EQ(AxisLabelFormat(0, 5000), "#,##0.###");
  EXPECT_EQ(AxisLabelFormat(0, 2.5e9), "#.0##E-0");
  EXPECT_EQ(AxisLabelFormat(-200000, 10), "#.0##E-0");
  EXPECT_EQ(AxisLabelFormat(0.0001, 0.0005), "#.0##E-0");
  EXPECT_EQ(AxisLabelFormat(0, 0.0005), "#.0##E-0");
  EXPECT_EQ(AxisLabelFormat(0.0001, 0.01), "#,##0.###");
}

}  // namespace
}  // namespace keldor::gui
