// SOILDATA kept in memory: the reader takes the curves from the written
// values without the text, and must find exactly what it reads from the
// file's text, or stop with the same message.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <random>
#include <string>

#include "model/run_stop.h"
#include "pycurves/soil_data_file.h"
#include "support/run_fixture.h"

namespace keldor::engine {
namespace {

using testing_support::RecordingConsole;
using testing_support::TempDir;

using Writer = std::function<void(SoilDataFile&)>;

struct Outcome {
  std::vector<SoilDataCurve> curves;
  std::vector<std::string> console;
  std::vector<std::string> stop;  // the stop's lines, the file's name as in memory
};

Outcome read_written(const ScratchPlace& place, const std::string& file_name, const Writer& write, int user_sets) {
  SoilDataFile file(place);
  write(file);
  file.close();
  Outcome out;
  RecordingConsole console;
  try {
    out.curves = read_soil_data(place, user_sets, 1.5, console);
  } catch (const ReportedStop& stop) {
    for (std::string line : stop.lines()) {
      // The stop message holds the path of the file it read, which differs between the temporary
      // directory and the memory place. Replacing its first occurrence with SOILDATA lets the two
      // stops compare equal; for example, a directory path ending in /SOILDATA becomes just
      // SOILDATA.
      if (const auto at = line.find(file_name); at != std::string::npos) line.replace(at, file_name.size(), "SOILDATA");
      out.stop.push_back(line);
    }
  }
  out.console = console.lines;
  return out;
}

// Compares raw bytes rather than values. A double compare would let 0.0 equal -0.0 and would never
// let a NaN equal itself; here the two vectors must hold exactly the same bits.
bool same_bits(const std::vector<double>& a, const std::vector<double>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

// Runs one writer twice, once to a file on disk that is read back from its text and once into
// memory. It requires the same stop lines, console lines and bit-identical curves from both reads;
// expect_stop states whether the text read must stop.
void expect_as_from_the_text(const Writer& write, int user_sets, bool expect_stop) {
  TempDir dir;
  const ScratchPlace memory = ScratchPlace::in_memory();
  const Outcome from_text = read_written(dir.path(), (dir / "SOILDATA").string(), write, user_sets);
  const Outcome from_values = read_written(memory, "SOILDATA", write, user_sets);
  EXPECT_FALSE(*memory.open("SOILDATA"));  // no text was made in memory
  EXPECT_EQ(from_values.stop, from_text.stop);
  EXPECT_EQ(!from_text.stop.empty(), expect_stop);
  EXPECT_EQ(from_values.console, from_text.console);
  // This is an ASSERT so that the loop below never indexes past the end of the shorter vector.
  ASSERT_EQ(from_values.curves.size(), from_text.curves.size());
  for (std::size_t c = 0; c < from_text.curves.size(); ++c) {
    const SoilDataCurve& a = from_values.curves[c];
    const SoilDataCurve& b = from_text.curves[c];
    EXPECT_EQ(a.generated, b.generated);
    EXPECT_EQ(a.station, b.station);
    // The depth is compared bitwise, like the points.
    EXPECT_EQ(std::memcmp(&a.depth, &b.depth, sizeof(double)), 0) << "curve " << c;
    EXPECT_TRUE(same_bits(a.y, b.y)) << "curve " << c;
    EXPECT_TRUE(same_bits(a.p, b.p)) << "curve " << c;
  }
}

// A generated curve at the depth with 34 points from the value source.
void write_generated(SoilDataFile& file, double depth, PointRecordSpacing spacing,
                     const std::function<double()>& value) {
  file.write_curve_heading(depth);
  // Points are numbered 1 to kGeneratedCurvePoints. Each point takes two draws from value, and one
  // of them is made non-negative with fabs.
  for (int k = 1; k <= kGeneratedCurvePoints; ++k) file.write_point(k, value(), std::fabs(value()), spacing);
}

TEST(SoilDataInMemory, ValuesOfEveryMagnitudeReadAsFromTheText) {
  PyCurveSet set;
  set.CSTA = 4;
  set.PMULT = 0.7;
  set.YMULT = 1.3;
  set.Y = {0.0, 0.1, 1.0 / 3.0};
  set.P = {0.0, -2.5, 123456.789};
  expect_as_from_the_text(
      [&](SoilDataFile& file) {
        // The same values for both files: the sequence starts afresh for each.
        std::mt19937_64 random(34);
        std::uniform_real_distribution<double> log_magnitude(-40.0, 40.0);
        // Each draw picks a sign from one raw draw, then a magnitude of 10^u with u in [-40, 40].
        // The values therefore span roughly 1e-40 to 1e40 with both signs.
        const auto value = [&] { return (random() % 2 ? -1.0 : 1.0) * std::pow(10.0, log_magnitude(random)); };
        // A count of 7 is one user set plus the six generated curves below.
        file.write_count(7);
        file.write_user_set(set);
        for (int c = 0; c < 6; ++c) {
          // For c = 0 to 5 this gives spacings 0, 1, 2, 0, 1, 2, so each spacing is written twice.
          const auto spacing = static_cast<PointRecordSpacing>(c % 3);
          // The depths are 0.0333..., 1.5333..., up to 7.5333.... Their decimal forms do not end,
          // so both reads agree only if the written digits give back the same double.
          write_generated(file, 1.5 * c + 0.1 / 3.0, spacing, value);
        }
      },
      1, /*expect_stop=*/false);
}

TEST(SoilDataInMemory, TextsThatDoNotReadAsWrittenStopAsFromTheText) {
  // Builds a value source that returns v on every call.
  const auto constant = [](double v) { return [v] { return v; }; };
  const struct {
    const char* what;
    Writer write;
    int user_sets;
  } cases[] = {
      {"a packed record with a negative y runs its fields together",
       [&](SoilDataFile& f) {
         f.write_count(1);
         f.write_curve_heading(3.0);
         for (int k = 1; k <= kGeneratedCurvePoints; ++k) f.write_point(k, 1.0, -0.01, PointRecordSpacing::packed);
       },
       0},
      {"a three-digit exponent takes the place of the letter",
       [&](SoilDataFile& f) {
         f.write_count(1);
         write_generated(f, 3.0, PointRecordSpacing::single_blanks, constant(2.5e-150));
       },
       0},
      {"a user set value without a finite reading",
       [&](SoilDataFile& f) {
         PyCurveSet set;
         set.Y = {0.0, 1.0};
         // With PMULT 10, a product of 1e308 and 10 would exceed the largest double (about
         // 1.8e308).
         set.P = {0.0, 1e308};
         set.PMULT = 10.0;
         f.write_count(1);
         f.write_user_set(set);
       },
       1},
      {"fewer curves than counted",
       [&](SoilDataFile& f) {
         // Two curves are counted but only one is written.
         f.write_count(2);
         write_generated(f, 3.0, PointRecordSpacing::single_blanks, constant(1.0));
       },
       0},
      {"a generated curve where a user set is expected",
       [&](SoilDataFile& f) {
         f.write_count(1);
         // One user set is expected, but the only curve written is a generated one.
         write_generated(f, 3.0, PointRecordSpacing::single_blanks, constant(1.0));
       },
       1},
      {"more curves than the table holds",
       [&](SoilDataFile& f) {
         f.write_count(kMaxCurves + 1);
         // The loop runs for c = 0 to kMaxCurves, which writes kMaxCurves + 1 curves to match the
         // count.
         for (int c = 0; c <= kMaxCurves; ++c) write_generated(f, 3.0, PointRecordSpacing::single_blanks, constant(1.0));
       },
       0},
  };
  for (const auto& c : cases) {
    // Labels any failure below with the case's description.
    SCOPED_TRACE(c.what);
    expect_as_from_the_text(c.write, c.user_sets, /*expect_stop=*/true);
  }
}

}  // namespace
}  // namespace keldor::engine
