/*
 * Turns SOILDATA back into curves. An in-memory run reuses the kept records directly when each
 * value reads back exactly. If not, it renders their text and parses it, so problems are reported
 * just as for a file. Otherwise the file is opened and parsed record by record. The first
 * user_sets curves are user sets, each read with its station. The remaining curves are generated
 * ones, each with a depth, a station rounded from depth/H, and exactly 34 points.
 */
#include "pycurves/soil_data_file.h"

#include <cmath>
#include <sstream>
#include <string>

#include "model/problem_state.h"
#include "model/run_stop.h"
#include "text/data_file_reader.h"

namespace keldor::engine {

namespace {

constexpr int kRawPoints = kGeneratedCurvePoints;  // two branches, each from zero deflection

std::vector<SoilDataCurve> read_soil_data_text(std::istream& in, const std::string& file, int user_sets, double H,
                                               Console& console) {
  DataFileReader reader(in, file);
  reader.begin_record("(NUMBER OF CURVES)");
  const int count = reader.read_int("NCURVE");
  console.line(" " + std::to_string(count));
  // The storage limit is checked before the sign, and a negative count is then reported against
  // NCURVE.
  check_storage(count, kMaxCurves, "P-Y CURVES");
  if (count < 0) reader.fail("NCURVE", "A NEGATIVE NUMBER OF CURVES (" + std::to_string(count) + ")");

  std::vector<SoilDataCurve> curves(static_cast<std::size_t>(count));
  for (int c = 0; c < count; ++c) {
    SoilDataCurve& curve = curves[static_cast<std::size_t>(c)];
    // A curve's kind comes only from its position in the file.
    curve.generated = c >= user_sets;
    const std::string name = "(CURVE " + std::to_string(c + 1) + ")";
    reader.begin_record(name);
    if (curve.generated) {
      curve.depth = reader.read_real("DEPTH");
      // With depth 7.4 and H = 2, 3.7 rounds to station 4.
      curve.station = static_cast<int>(std::lround(curve.depth / H));
    } else {
      curve.station = reader.read_int("STATION");
    }
    const int points = reader.read_int("POINTS");
    // User sets may have up to kMaxCurvePoints points; a generated curve must have exactly 34.
    if (points < 0 || points > kMaxCurvePoints || (curve.generated && points != kRawPoints)) {
      reader.fail("POINTS", "UNEXPECTED NUMBER OF POINTS " + std::to_string(points));
    }
    // The arrays are 1-based, and index 0 stays unused, to match set_soil_data_points.
    std::vector<double> y(kRawPoints + 1), p(kRawPoints + 1);
    for (int i = 1; i <= points; ++i) {
      reader.begin_record(name);
      // The stored index is read but ignored; points are placed in the order they are read.
      reader.read_int("INDEX");
      p[static_cast<std::size_t>(i)] = reader.read_real("P");
      y[static_cast<std::size_t>(i)] = reader.read_real("Y");
    }
    set_soil_data_points(y, p, points, curve);
  }
  return curves;
}

}  // namespace

std::vector<SoilDataCurve> read_soil_data(const ScratchPlace& scratch, int user_sets, double H,
                                          Console& console) {
  const std::string file = scratch.path_of(kSoilDataFileName).string();
  // The pointer form of any_cast gives null when nothing is kept or the kept value has another
  // type, and then the file on disk is read.
  if (const auto* records = std::any_cast<SoilDataRecords>(scratch.kept(kSoilDataFileName))) {
    if (std::optional<std::vector<SoilDataCurve>> curves = records->read_back(user_sets, H)) {
      // Prints the count here as well, so the console matches the path that parses text.
      console.line(" " + std::to_string(records->count));
      return std::move(*curves);
    }
    // When the records would not read back, parsing their text produces the same error messages as
    // a file would.
    std::istringstream text(records->text());
    return read_soil_data_text(text, file, user_sets, H, console);
  }
  const std::unique_ptr<std::istream> in = scratch.open(kSoilDataFileName);
  if (!*in) throw ReportedStop({"ERROR -- THE P-Y CURVE FILE " + file + " CANNOT BE OPENED"});
  return read_soil_data_text(*in, file, user_sets, H, console);
}

}  // namespace keldor::engine
