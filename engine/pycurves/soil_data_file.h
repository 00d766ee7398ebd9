// The p-y scratch file "SOILDATA", written by the curve generation and read
// back by the run: the number of curves, the user curve sets with their
// multipliers applied, then the generated curves (a record with the depth
// below the top of the wall and 34, then 34 point records: the
// excavation-side branch, then the backfill-side branch).
#pragma once

#include <memory>
#include <ostream>
#include <vector>

#include "model/console.h"
#include "model/problem_state.h"
#include "model/scratch_place.h"
#include "model/soil_data_curve.h"
#include "pycurves/soil_data_records.h"

namespace keldor::engine {

inline constexpr const char* kSoilDataFileName = "SOILDATA";

// In a directory the records are written as they come; in memory they are
// kept as values and handed over on close (see SoilDataRecords).
class SoilDataFile {
 public:
  // Creates (or replaces) the file in the scratch place; a file that cannot
  // be written ends the run with a message naming it.
  explicit SoilDataFile(const ScratchPlace& scratch);

  void write_count(int curves);
  // Station, number of points, then index, PMULT*P and YMULT*Y per point.
  void write_user_set(const PyCurveSet& set);
  // Depth below the top of the wall and the 34 points that follow.
  void write_curve_heading(double depth);
  // Point number, p and y: I5, 1X, E10.3, 1X, E10.3 unless spaced otherwise.
  void write_point(int index, double p, double y, PointRecordSpacing spacing = PointRecordSpacing::single_blanks);
  void close();

 private:
  void write(const std::string& record);

  ScratchPlace scratch_;
  std::unique_ptr<std::ostream> out_;  // in a directory
  SoilDataRecords records_;
};

// Reads the file back: the user sets as written, each generated curve's two
// 17-point branches merged into one falling curve. user_sets: how many of
// the curves are user sets. Writes the number of curves to the console.
// Throws the storage stop above 400 curves and a report message when the
// file cannot be read as written.
std::vector<SoilDataCurve> read_soil_data(const ScratchPlace& scratch, int user_sets, double H,
                                          Console& console);

}  // namespace keldor::engine
