// Data and stage files: exact text written, conversions at the file
// boundary, the older layouts, read errors and round trips.
#include <gtest/gtest.h>

#include <filesystem>

#include "text/atomic_file.h"
#include "tables/grid_table.h"
#include "problem_harness.h"

namespace keldor::gui {
namespace {

using testing_support::ProblemHarness;
using testing_support::ReadText;
using testing_support::WriteText;

// Folder of fixture files, given to the build as a compile definition.
const std::string kFixtures = KELDOR_GUI_CORE_FIXTURES_DIR;

// Splits on CR LF; a trailing piece without CR LF fails the test and is dropped, and empty text
// gives no lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    // EXPECT rather than ASSERT, since ASSERT cannot return from a function with a value.
    EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
    if (end == std::string::npos) break;
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// The whole text is compared, so any change in separators, spacing or number form fails here.
TEST(ProjectFile, NewProblemText) {
  ProblemHarness h;
  EXPECT_EQ(h.data->DataFileText(),
            "New Wall\r\n"
            "1 0\t1\t0\t0\t2 0 1 0\r\n"  // KOUTPT 0: no option chosen; KPYOP 2: p-y generation on
            "0 0\t100\t1E-5\t0\r\n"
            "0\t1\t1\t0\r\n"
            "0\r\n"
            "0\r\n"
            "0\t0\t0\t0\t0\t1\t1\t0\r\n"
            "0\t0\t0\t0\t0\t0\r\n"
            "0\r\n"
            "1\r\n"
            "1 0 \r\n"
            "0 0 0.0  0 0 0.0  \r\n"
            "0 0 0.0  0 0 0.0  \r\n"
            "0\r\n");
}

// KOUTPT 0 with KPYOP 2 keeps p-y generation on, so a second save keeps the soil layers.
TEST(ProjectFile, NewProblemReadBackKeepsPYGeneration) {
  ProblemHarness h;
  h.data->FileName = h.folder.File("new.kd4d");
  h.Table("NewSoil").Cell(1, 0).SetFloat(12);
  h.data->WriteDataFile();
  const std::string written = ReadText(h.data->FileName);
  ASSERT_TRUE(h.Read(h.data->FileName));
  EXPECT_EQ(h.data->GeneratePY, 1);
  // Writing the read-back problem gives the same bytes as the first write.
  EXPECT_EQ(h.data->DataFileText(), written);
}

// 10 ft = 120 in; 120 lb/ft³ / 1728 = 0.069444444 lb/in³; 1000 lb/ft² / 144 = 6.9444444 lb/in².
// Read back: 0.069444444 × 1728 = 119.999999232.
TEST(ProjectFile, EnglishSoilLayerConvertsAtTheFileBoundary) {
  ProblemHarness h;
  h.data->FileName = h.folder.File("soil.kd4d");
  TGridTable& layers = h.Table("NewSoil");
  layers.Cell(1, 0).SetFloat(10);
  TGridTable& clay = *layers.Cell(2, 0).AsTable();
  clay.Cell(0, 0).SetFloat(120);
  clay.Cell(1, 0).SetFloat(1000);
  clay.Cell(2, 0).SetFloat(0.01);
  h.data->WriteDataFile();
  const std::vector<std::string> lines = Lines(ReadText(h.data->FileName));
  ASSERT_GE(lines.size(), 13u);
  // Type 1 and 10 ft written as 120 in.
  EXPECT_EQ(lines[10], "1 120 ");
  EXPECT_EQ(lines[11], "0.069444444 6.9444444 0.0  0.01 0 0.0  ");

  ASSERT_TRUE(h.Read(h.folder.File("soil.kd4d")));
  EXPECT_EQ(h.Table("NewSoil").Cell(1, 0).AsFloat(), 10);
  const TGridTable& read_clay = *h.Table("NewSoil").Cell(2, 0).AsTable();
  EXPECT_NEAR(read_clay.Cell(0, 0).AsFloat(), 119.999999232, 1e-9);
  // The stored value is 119.999999232 while its text shows 120.
  EXPECT_EQ(read_clay.Cell(0, 0).AsText(), "120");
  // 6.9444444 × 144 = 999.9999936, within 1e-5 of 1000.
  EXPECT_NEAR(read_clay.Cell(1, 0).AsFloat(), 1000, 1e-5);
}

TEST(ProjectFile, SoilTypesPlaceTheirValuesInTheirSlots) {
  ProblemHarness h;
  h.data->SetUnitsSystem(2);
  TGridTable& layers = h.Table("NewSoil");
  layers.SetRowCount(3);
  const int types[] = {4, 5, 7};
  for (int row = 0; row < 3; ++row) {
    layers.Cell(0, row).SetInteger(types[row]);
    TGridTable& parameters = *layers.Cell(2, row).AsTable();
    for (int col = 0; col < parameters.ColumnCount(); ++col) parameters.Cell(col, 0).SetFloat(col + 1);
  }
  const std::vector<std::string> lines = Lines(h.data->DataFileText());
  ASSERT_GE(lines.size(), 20u);
  // The values land in the slots of their type and the unused slots hold 0.0.
  EXPECT_EQ(lines[11], "1 0.0  2 0.0  3 0.0  ");  // sand: unit weight, friction angle, k
  EXPECT_EQ(lines[14], "1 3 2 4 5 0.0  ");        // silt: cohesion before friction angle
  EXPECT_EQ(lines[17], "1 2 0.0  3 4 5 ");        // weak rock: krm, modulus, RQD
}

// 2500 mm = 2.5 m in the file.
TEST(ProjectFile, SISurchargeDistanceIsWrittenInMetres) {
  ProblemHarness h;
  h.data->SetUnitsSystem(2);
  h.data->SurchargeLoads = true;
  h.data->FileName = h.folder.File("strip.kd4d");
  TGridTable& surcharges = h.Table("SurchargeTable");
  surcharges.Cell(0, 0).SetInteger(3);
  surcharges.Cell(1, 0).SetFloat(20);
  surcharges.Cell(2, 0).SetFloat(2500);
  surcharges.Cell(3, 0).SetFloat(1500);
  h.data->WriteDataFile();
  const std::vector<std::string> lines = Lines(ReadText(h.data->FileName));
  ASSERT_GE(lines.size(), 10u);
  // Type and load are written as entered; 1500 mm becomes 1.5 m like the distance.
  EXPECT_EQ(lines[9], "3\t20\t2.5\t1.5");
  ASSERT_TRUE(h.Read(h.data->FileName));
  // Reading multiplies back to millimetres, and the SI units and surcharge switch come from the
  // file.
  EXPECT_EQ(h.Table("SurchargeTable").Cell(2, 0).AsFloat(), 2500);
  EXPECT_TRUE(h.data->SurchargeLoads);
  EXPECT_EQ(h.data->Units, 2);
}

TEST(ProjectFile, EnglishDistributedLoadsAndModifiersConvert) {
  ProblemHarness h;
  h.data->UserEarthPressure = true;
  h.data->PYModification = true;
  h.data->GeneratePY = 0;
  h.Table("DistLoad").Cell(0, 1).SetFloat(10);   // ft
  h.Table("DistLoad").Cell(1, 1).SetFloat(240);  // lb/ft
  h.Table("PYMod").Cell(0, 1).SetFloat(5);       // ft
  const std::vector<std::string> lines = Lines(h.data->DataFileText());
  EXPECT_EQ(lines[1], "1 0\t1\t2\t1\t0 0 1 0");
  // 5 ft × 12 = 60 in.
  EXPECT_EQ(lines[7], "60\t1\t1");  // 5 ft
  EXPECT_EQ(lines[8], "2");
  EXPECT_EQ(lines[10], "120\t20");  // 10 ft, 240 lb/ft = 20 lb/in
}

TEST(ProjectFile, LongTermFileHasTwoBlocksAndReadsBack) {
  ProblemHarness h;
  h.data->FileName = h.folder.File("long.kd4d");
  h.data->LongTerm = true;
  h.data->EarthPressureOption = 3;
  h.data->GenerateEarthPressure = 1;
  h.Table("NewSoil").Cell(1, 0).SetFloat(20);
  h.Table("LongSoil").Cell(0, 0).SetInteger(4);
  h.Table("LongSoil").Cell(1, 0).SetFloat(30);
  h.data->WriteDataFile();
  const std::vector<std::string> lines = Lines(ReadText(h.data->FileName));
  ASSERT_EQ(lines.size(), 28u);
  EXPECT_EQ(lines[1], "1 0\t1\t0\t3\t2 0 1 0");  // short-term block keeps the trapezoidal option
  EXPECT_EQ(lines[13], "9");
  EXPECT_EQ(lines[14], "New Wall");
  EXPECT_EQ(lines[15], "1 0\t1\t0\t2\t2 0 1 0");  // the long-term block writes 2 for a generated pressure
  // Type 4 and 30 ft written as 360 in.
  EXPECT_EQ(lines[24], "4 360 ");
  EXPECT_EQ(lines[27], "0");

  ASSERT_TRUE(h.Read(h.data->FileName));
  EXPECT_TRUE(h.data->LongTerm);
  EXPECT_EQ(h.data->EarthPressureOption, 3);
  EXPECT_EQ(h.Table("NewSoil").Cell(1, 0).AsFloat(), 20);
  EXPECT_EQ(h.Table("LongSoil").Cell(0, 0).AsInteger(), 4);
  EXPECT_EQ(h.Table("LongSoil").Cell(1, 0).AsFloat(), 30);
  // A clean read shows no message.
  EXPECT_TRUE(h.prompt.messages.empty());
}

TEST(ProjectFile, StageFileCarriesTheMarkerTitleAndTheStageNumber) {
  ProblemHarness h;
  h.data->StageCount = 3;
  h.data->CurrentStage = 2;
  h.data->EarthPressureOption = 3;
  const std::vector<std::string> lines = Lines(h.data->StageFileText());
  // A stage past the first writes this marker where the title would be.
  EXPECT_EQ(lines.front(), " Stage No : 2");
  // Option 3 is written as 2, and the seventh field carries StageCount 3 where a new problem
  // writes 1.
  EXPECT_EQ(lines[1], "1 0\t1\t0\t2\t2 0 3 0");
  EXPECT_EQ(lines.back(), "2");
  h.data->CurrentStage = 1;
  // Stage 1 writes the title as in a data file.
  EXPECT_EQ(Lines(h.data->StageFileText()).front(), "New Wall");
}

TEST(ProjectFile, OlderLayout30) {
  ProblemHarness h;
  ASSERT_TRUE(h.Read(kFixtures + "/layout30.kdd", TFileLayout::V30));
  EXPECT_EQ(h.data->Title, "OLD 3.0 CANTILEVER WALL IN SAND, GENERATED PRESSURE");
  EXPECT_EQ(h.data->EarthPressureOption, 2);
  EXPECT_EQ(h.data->GenerateEarthPressure, 1);
  EXPECT_EQ(h.data->GeneratePY, 0);
  EXPECT_TRUE(h.data->ExternalPYCurves);
  EXPECT_EQ(h.data->Increments, 60);
  // The single surcharge becomes three table rows at its distance.
  TGridTable& surcharges = h.Table("SurchargeTable");
  // The one surcharge of this layout becomes three rows, all of type 3.
  ASSERT_EQ(surcharges.RowCount(), 3);
  EXPECT_EQ(surcharges.Cell(0, 2).AsInteger(), 3);
  EXPECT_EQ(surcharges.Cell(1, 1).AsFloat(), 50);
  EXPECT_EQ(surcharges.Cell(2, 1).AsFloat(), 60);
  EXPECT_EQ(surcharges.Cell(3, 0).AsFloat(), 24);
  EXPECT_TRUE(h.data->SurchargeLoads);
  // 360 in = 30 ft; 0.0636574 lb/in³ × 1728 = 110.0000 lb/ft³.
  EXPECT_EQ(h.Table("NewSoil").Cell(1, 0).AsFloat(), 30);
  const TGridTable& sand = *h.Table("NewSoil").Cell(2, 0).AsTable();
  // 0.0636574 × 1728 = 110.0000 lb/ft³, close to 110 though not exact.
  EXPECT_NEAR(sand.Cell(0, 1).AsFloat(), 110.0, 1e-3);
  EXPECT_EQ(sand.Cell(1, 1).AsFloat(), 32);
  // Sets of this layout have no multipliers: they read as 1.
  TGridTable& sets = h.Table("PYCurves2");
  // The three sets keep their point lists; the multiplier column reads 1.
  ASSERT_EQ(sets.RowCount(), 3);
  EXPECT_EQ(sets.Cell(0, 2).AsInteger(), 60);
  EXPECT_EQ(sets.Cell(2, 2).AsFloat(), 1.0);
  EXPECT_EQ(sets.Cell(1, 2).AsTable()->RowCount(), 9);
  EXPECT_EQ(sets.Cell(1, 2).AsTable()->Cell(1, 8).AsFloat(), -540);
}

TEST(ProjectFile, OlderLayout20) {
  ProblemHarness h;
  ASSERT_TRUE(h.Read(kFixtures + "/layout20.kdd", TFileLayout::V20));
  // The value in the factor's place is not used as the factor.
  EXPECT_EQ(h.data->PressureFactor, 1.0);  // 0.036 in the factor's place reads as 1
  EXPECT_EQ(h.data->StageCount, 1);
  EXPECT_FALSE(h.data->SurchargeLoads);
  // Thickness 30 and five values applying to the top and the bottom, unconverted.
  EXPECT_EQ(h.Table("NewSoil").Cell(1, 0).AsFloat(), 30);
  const TGridTable& sand = *h.Table("NewSoil").Cell(2, 0).AsTable();
  // The one set of values read fills both the top row and the bottom row of the sand table.
  for (int level = 0; level < 2; ++level) {
    EXPECT_EQ(sand.Cell(0, level).AsFloat(), 110);
    EXPECT_EQ(sand.Cell(1, level).AsFloat(), 32);
    EXPECT_EQ(sand.Cell(2, level).AsFloat(), 90);
  }
  EXPECT_EQ(h.Table("PYCurves2").RowCount(), 3);
}

TEST(ProjectFile, OlderLayout20LayersSumTheirThicknesses) {
  ProblemHarness h;
  const std::string file = h.folder.File("two.kdd");
  WriteText(file,
            "T\n1 0 1 0 2 2 0\n10 1 1 1 5\n0 10 1 100\n0\n0\n5 1 1 100 100 1 1 0\n0 0 0 0 0 0\n2\n"
            "1 4\n100 500 0 0.01 30\n4 6\n110 0 30 0 25\n");
  // Layer lines give 4 and 6; the second layer row holds their sum, 10.
  ASSERT_TRUE(h.Read(file, TFileLayout::V20));
  EXPECT_EQ(h.Table("NewSoil").Cell(1, 0).AsFloat(), 4);
  EXPECT_EQ(h.Table("NewSoil").Cell(1, 1).AsFloat(), 10);
  // 500 from the first layer's values is stored unconverted.
  EXPECT_EQ(h.Table("NewSoil").Cell(2, 0).AsTable()->Cell(1, 1).AsFloat(), 500);
}

// The file text to read, and the start of the one message the reader must show.
struct BadFileCase {
  const char* name;
  const char* text;
  const char* message_start;
};

class BadDataFile : public testing::TestWithParam<BadFileCase> {};

// The message of the reader is shown, what was read stays, and the
// tables are raised to their minimum rows.
TEST_P(BadDataFile, ShowsTheReaderMessageAndKeepsWhatWasRead) {
  ProblemHarness h;
  const std::string file = h.folder.File("bad.kd4d");
  WriteText(file, GetParam().text);
  EXPECT_FALSE(h.Read(file));
  ASSERT_EQ(h.prompt.messages.size(), 1u);
  // rfind with position 0 matches only at the start, so this checks that the message begins with
  // message_start.
  EXPECT_EQ(h.prompt.messages[0].rfind(GetParam().message_start, 0), 0u) << h.prompt.messages[0];
  // The title line read before the error stays in the problem.
  EXPECT_EQ(h.data->Title, "Kept title");
  EXPECT_GE(h.Table("PileSect").RowCount(), 1);
  EXPECT_FALSE(h.modified.IsModified());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadDataFile,
    testing::Values(
        BadFileCase{"ends early", "Kept title\n1 0 1 0 0 2 0 1 0\n10 1\n", "This file either invalid or incomplete."},
        BadFileCase{"word not a number", "Kept title\n1 0 1 0 0 2 0 1 0\n10 1 x 1 1\n", "Error on Line 3 Item 3\r"},
        BadFileCase{"huge count", "Kept title\n1 0 2000000000 0 0 2 0 1 0\n10 1 1 1 1\n", "Error on Line 2 Item 3\r"},
        BadFileCase{"huge point count",
                    "Kept title\n1 0 1 0 0 0 1 1 0\n10 1 1 1 1\n0 10 1 5\n0\n0\n5 2000000000 1 1\n1 2\n",
                    "Error on Line 7 Item 2\r"},
        BadFileCase{"soil type out of range",
                    "Kept title\n1 0 1 0 0 2 0 1 0\n10 1 1 1 1\n0 10 1 5\n0\n0\n1 1 1 0 0 1 1 0\n0 0 0 0 0 0\n0\n"
                    "1\n9 10\n1 1 1 1 1 1\n1 1 1 1 1 1\n",
                    "Error on Line 11 Item 1\r"}));

TEST(ProjectFile, MissingFileIsReported) {
  ProblemHarness h;
  EXPECT_FALSE(h.Read(h.folder.File("absent.kd4d")));
  ASSERT_EQ(h.prompt.messages.size(), 1u);
  EXPECT_NE(h.prompt.messages[0].find("absent.kd4d"), std::string::npos);
  // After a missing file the tables stay at their minimum rows.
  EXPECT_EQ(h.Table("NewSoil").RowCount(), 1);
}

TEST(ProjectFile, WriteFailureNamesTheFileAndKeepsTheOldOne) {
  ProblemHarness h;
  h.data->FileName = h.folder.File("missing-folder/x.kd4d");
  try {
    h.data->WriteDataFile();
    FAIL() << "no error";
  } catch (const EFileWriteError& error) {
    // The message names the path and carries the system's reason.
    EXPECT_NE(std::string(error.what()).find("missing-folder/x.kd4d"), std::string::npos);
    EXPECT_NE(std::string(error.what()).find("No such file"), std::string::npos);
  }
  // A successful save replaces the file whole and leaves no temporary behind.
  h.data->FileName = h.folder.File("x.kd4d");
  WriteText(h.data->FileName, "old");
  h.data->WriteDataFile();
  // The old content "old" is gone and the file starts with the new problem's title.
  EXPECT_EQ(ReadText(h.data->FileName).rfind("New Wall\r\n", 0), 0u);
  // One entry means no temporary file is left and the missing folder was not created.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(h.folder.Path()), {}), 1);
}

// The engine's examples were written by hand (other number forms and
// separators), so the round trip is checked after one normalising write:
// read, write, read, write gives the same text twice.
TEST(ProjectFile, EngineExamplesRoundTrip) {
  // Each .kd4d in the examples folder gets its own harness, so a failure in one file cannot affect
  // the next.
  for (const auto& entry : std::filesystem::directory_iterator(KELDOR_EXAMPLES_DIR)) {
    if (entry.path().extension() != ".kd4d") continue;
    // Labels every failure with the example's path.
    SCOPED_TRACE(entry.path().string());
    ProblemHarness h;
    ASSERT_TRUE(h.Read(entry.path().string()));
    const std::string first = h.folder.File("first.kd4d");
    h.data->FileName = first;
    h.data->WriteDataFile();
    ASSERT_TRUE(h.Read(first));
    const std::string second = h.folder.File("second.kd4d");
    h.data->FileName = second;
    h.data->WriteDataFile();
    // The first and second writes are compared, not the example itself, since the example's number
    // forms differ.
    EXPECT_EQ(ReadText(first), ReadText(second));
    EXPECT_TRUE(h.prompt.messages.empty());
  }
}

}  // namespace
}  // namespace keldor::gui
