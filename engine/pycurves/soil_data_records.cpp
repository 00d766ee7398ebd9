#include "pycurves/soil_data_records.h"

#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <string>
#include <utility>

#include "model/problem_state.h"
#include "text/fixed_format.h"
#include "text/free_format.h"
#include "text/real_reading.h"
#include "text/rounded_digits.h"

namespace keldor::engine {
namespace {

constexpr int kBranchPoints = kGeneratedCurvePoints / 2;
constexpr int kMergedPoints = kGeneratedCurvePoints - 1;

void append_point_field(std::string& record, double value) { append_exponent(record, value, 10, 3); }

// What the reader finds in a free-format real item, or nothing.
std::optional<double> free_item_read_back(double value) { return read_real_item(format_free_real(value)); }

// What the reader finds in the E10.3 field of a value ("-0.123E+02"), or
// nothing. read_real_item reads the item's digits ddd and exponent e as the
// exact decimal ddd x 10^(e-3) when there is one; any other item goes
// through read_real_item itself.
std::optional<double> point_field_read_back(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  if (value == 0.0) return 0.0;
  char digits[3];
  const int exponent = significant_digits(std::fabs(value), 3, digits);
  // A three-digit exponent takes the letter's place ("0.150-119"), which reads as no number.
  if (std::abs(exponent) > 99) return std::nullopt;
  const auto ddd = static_cast<std::uint64_t>((digits[0] - '0') * 100 + (digits[1] - '0') * 10 + (digits[2] - '0'));
  if (const std::optional<double> magnitude = exact_decimal(ddd, exponent - 3)) {
    return value < 0 ? -*magnitude : *magnitude;
  }
  std::string field;
  append_point_field(field, value);
  return read_real_item(std::string_view(field).substr(field.find_first_not_of(' ')));
}

using ReadPoint = std::pair<std::optional<double>, std::optional<double>>;  // p and y as read

// Raw points 1 to n as read, at index 1 to n of y and p; false when one
// of them does not read.
template <class Reading>
bool read_back_points(const SoilDataRecords::Curve& curve, Reading read_point, std::vector<double>& y,
                      std::vector<double>& p) {
  y.assign(curve.points.size() + 1, 0.0);
  p.assign(curve.points.size() + 1, 0.0);
  for (std::size_t i = 1; i <= curve.points.size(); ++i) {
    const auto [p_read, y_read] = read_point(curve.points[i - 1]);
    if (!p_read || !y_read) return false;
    p[i] = *p_read;
    y[i] = *y_read;
  }
  return true;
}

std::optional<SoilDataCurve> user_set_read_back(const SoilDataRecords::Curve& set) {
  const auto points = static_cast<int>(set.points.size());
  std::vector<double> y, p;
  const auto read_point = [](const SoilDataRecords::Point& point) {
    return ReadPoint{free_item_read_back(point.p), free_item_read_back(point.y)};
  };
  if (points > kMaxCurvePoints || !read_back_points(set, read_point, y, p)) return std::nullopt;
  SoilDataCurve curve;
  curve.station = set.station;
  set_soil_data_points(y, p, points, curve);
  return curve;
}

std::optional<SoilDataCurve> generated_read_back(const SoilDataRecords::Curve& generated, double H) {
  const std::optional<double> depth = free_item_read_back(generated.depth);
  const auto read_point = [](const SoilDataRecords::Point& point) {
    if (point.index < -9999 || point.index > 99999) return ReadPoint{};  // beyond I5
    // Packed records put y right after p: a negative y fills its field and runs into p.
    if (point.spacing == PointRecordSpacing::packed && point.y < 0) return ReadPoint{};
    return ReadPoint{point_field_read_back(point.p), point_field_read_back(point.y)};
  };
  std::vector<double> y, p;
  if (!depth || generated.points.size() != kGeneratedCurvePoints || !read_back_points(generated, read_point, y, p)) {
    return std::nullopt;
  }
  SoilDataCurve curve;
  curve.generated = true;
  curve.depth = *depth;
  curve.station = static_cast<int>(std::lround(*depth / H));
  set_soil_data_points(y, p, kGeneratedCurvePoints, curve);
  return curve;
}

}  // namespace

std::string soil_data_count_record(int curves) { return format_free_record({std::int64_t{curves}}) + '\n'; }

std::string soil_data_heading_record(const SoilDataRecords::Curve& curve) {
  if (curve.user_set) {
    return format_free_record({std::int64_t{curve.station}, static_cast<std::int64_t>(curve.points.size())}) + '\n';
  }
  return format_free_record({curve.depth, std::int64_t{kGeneratedCurvePoints}}) + '\n';
}

std::string soil_data_point_record(bool user_set, const SoilDataRecords::Point& point) {
  if (user_set) return format_free_record({std::int64_t{point.index}, point.p, point.y}) + '\n';
  const bool wide = point.spacing == PointRecordSpacing::double_blanks;
  std::string record;
  append_integer(record, point.index, 5);
  record += wide ? "  " : " ";
  append_point_field(record, point.p);
  record += wide ? "  " : point.spacing == PointRecordSpacing::packed ? "" : " ";
  append_point_field(record, point.y);
  record += '\n';
  return record;
}

std::string SoilDataRecords::text() const {
  std::string text = soil_data_count_record(count);
  for (const Curve& curve : curves) {
    text += soil_data_heading_record(curve);
    for (const Point& point : curve.points) text += soil_data_point_record(curve.user_set, point);
  }
  return text;
}

std::optional<std::vector<SoilDataCurve>> SoilDataRecords::read_back(int user_sets, double H) const {
  if (count < 0 || count > kMaxCurves || static_cast<std::size_t>(count) != curves.size()) return std::nullopt;
  std::vector<SoilDataCurve> read;
  read.reserve(curves.size());
  for (int c = 0; c < count; ++c) {
    const Curve& curve = curves[static_cast<std::size_t>(c)];
    if (curve.user_set != (c < user_sets)) return std::nullopt;
    std::optional<SoilDataCurve> one = curve.user_set ? user_set_read_back(curve) : generated_read_back(curve, H);
    if (!one) return std::nullopt;
    read.push_back(std::move(*one));
  }
  return read;
}

void set_soil_data_points(const std::vector<double>& y, const std::vector<double>& p, int points, SoilDataCurve& curve) {
  if (!curve.generated) {
    curve.y.assign(y.begin() + 1, y.begin() + 1 + points);
    curve.p.assign(p.begin() + 1, p.begin() + 1 + points);
    return;
  }
  // Points 1-17 resist positive deflection (excavation side), 18-34 negative
  // deflection (backfill side). The backfill branch is mirrored to negative
  // deflections in reverse order; its origin (point 18) and the excavation
  // branch's origin (point 1) meet at zero, and point 1 is dropped.
  curve.y.resize(kMergedPoints);
  curve.p.resize(kMergedPoints);
  for (int i = 1; i <= kBranchPoints; ++i) {
    curve.y[static_cast<std::size_t>(i - 1)] = -y[static_cast<std::size_t>(35 - i)];
    curve.p[static_cast<std::size_t>(i - 1)] = p[static_cast<std::size_t>(35 - i)];
  }
  for (int i = kBranchPoints + 1; i <= kMergedPoints; ++i) {
    curve.y[static_cast<std::size_t>(i - 1)] = y[static_cast<std::size_t>(i - 16)];
    curve.p[static_cast<std::size_t>(i - 1)] = -p[static_cast<std::size_t>(i - 16)];
  }
}

}  // namespace keldor::engine
