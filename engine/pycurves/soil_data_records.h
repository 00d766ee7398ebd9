// The records of the p-y scratch file "SOILDATA" as the values handed to
// them, for a run whose scratch files stay in memory: the text is written
// only when it is needed, and the reader takes the values the text would
// read back as (each rounded to the digits of its field) without the text.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/soil_data_curve.h"

namespace keldor::engine {

// Points of a generated curve: two 17-point branches, each from zero deflection.
inline constexpr int kGeneratedCurvePoints = 34;

// How a point record spaces its three fields (I5, then p and y as E10.3):
// one blank before each real, two blanks before each, or one blank before
// the pair only.
enum class PointRecordSpacing { single_blanks, double_blanks, packed };

struct SoilDataRecords {
  struct Point {
    int index = 0;
    double p = 0, y = 0;
    PointRecordSpacing spacing = PointRecordSpacing::single_blanks;  // generated curves
  };
  // A user set (free-format station, points and point records) or a
  // generated curve (free-format depth and 34, fixed-column point records).
  struct Curve {
    bool user_set = false;
    int station = 0;
    double depth = 0;
    std::vector<Point> points;
  };

  int count = 0;  // the first record
  std::vector<Curve> curves;

  // The file's text.
  std::string text() const;
  // The curves the reader finds in the text (the first user_sets of them
  // user sets), when every record reads back as its values rounded to its
  // field: nothing when the text would not read as written (a count or
  // kind that does not match, a value without a finite reading, fields
  // that run together), which the reader of the text then reports.
  std::optional<std::vector<SoilDataCurve>> read_back(int user_sets, double H) const;
};

// Record texts, each a line with its newline.
std::string soil_data_count_record(int curves);
std::string soil_data_heading_record(const SoilDataRecords::Curve& curve);
std::string soil_data_point_record(bool user_set, const SoilDataRecords::Point& point);

// The curve the reader makes of a curve's points as read (raw points 1 to
// n at index 1 to n): a user set as it is; a generated curve's two
// 17-point branches merged into one falling curve.
void set_soil_data_points(const std::vector<double>& y, const std::vector<double>& p, int points, SoilDataCurve& curve);

}  // namespace keldor::engine
