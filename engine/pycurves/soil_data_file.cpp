/*
 * Keeps every SOILDATA record as a value in records_. When the scratch place is a directory, it
 * also streams each record's text to the file as it arrives. Callers write the count, then each
 * user set, then each generated curve's heading followed by its points, and finish with close.
 * close either hands the kept records to the in-memory scratch place or flushes the file and
 * checks it. A write failure on the stream is noticed only at construction and at close.
 */
#include "pycurves/soil_data_file.h"

#include <stdexcept>

#include "model/run_stop.h"

namespace keldor::engine {
namespace {

// Serves both the creation and the close failures. It carries code 0 and is not marked as an input
// error.
ReportedStop write_failure(const ScratchPlace& scratch) {
  return ReportedStop({"ERROR -- THE P-Y SCRATCH FILE " + scratch.path_of(kSoilDataFileName).string() + " CANNOT BE WRITTEN"}, 0,
                      /*input_error=*/false);
}

}  // namespace

SoilDataFile::SoilDataFile(const ScratchPlace& scratch) : scratch_(scratch) {
  // In memory out_ stays null, and every write only records values.
  if (scratch_.in_memory_place()) return;
  out_ = scratch.create(kSoilDataFileName);
  if (!*out_) throw write_failure(scratch_);
}

void SoilDataFile::write(const std::string& record) {
  // Individual writes are not checked; a bad stream state shows up at close.
  out_->write(record.data(), static_cast<std::streamsize>(record.size()));
}

void SoilDataFile::write_count(int curves) {
  records_.count = curves;
  if (out_) write(soil_data_count_record(curves));
}

void SoilDataFile::write_user_set(const PyCurveSet& set) {
  // The multipliers are applied here, so both the records and the text hold scaled values. Point
  // indexes start at 1.
  SoilDataRecords::Curve& curve = records_.curves.emplace_back();
  curve.user_set = true;
  curve.station = set.CSTA;
  for (std::size_t i = 0; i < set.Y.size(); ++i) {
    curve.points.push_back({static_cast<int>(i + 1), set.PMULT * set.P[i], set.YMULT * set.Y[i]});
  }
  if (!out_) return;
  write(soil_data_heading_record(curve));
  for (const SoilDataRecords::Point& point : curve.points) write(soil_data_point_record(true, point));
}

void SoilDataFile::write_curve_heading(double depth) {
  SoilDataRecords::Curve& curve = records_.curves.emplace_back();
  curve.depth = depth;
  if (out_) write(soil_data_heading_record(curve));
}

void SoilDataFile::write_point(int index, double p, double y, PointRecordSpacing spacing) {
  // Each point attaches to the last heading, so a point with no heading before it cannot be
  // placed.
  if (records_.curves.empty()) throw std::logic_error("SOILDATA point record before its curve heading");
  const SoilDataRecords::Point& point = records_.curves.back().points.emplace_back(
      SoilDataRecords::Point{index, p, y, spacing});
  if (out_) write(soil_data_point_record(false, point));
}

void SoilDataFile::close() {
  if (!out_) {
    // records_ is moved out, so close must be the last call.
    scratch_.keep(kSoilDataFileName, std::move(records_));
    return;
  }
  // Flushing first lets buffered write errors reach the stream state that is checked next.
  out_->flush();
  if (!*out_) throw write_failure(scratch_);
  out_.reset();
}

}  // namespace keldor::engine
