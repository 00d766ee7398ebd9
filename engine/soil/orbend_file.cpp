/*
 * Writes the generated pressure table to "ORBEND.001", reads it back scaled by the wall width, and
 * creates empty scratch files. Writing goes through open_for_writing and finish, which turn a
 * stream left in a failed state into a ReportedStop naming the file's full path. The file holds a
 * point count and then one record per point. read_orbend_file reads that same layout back record
 * by record through DataFileReader.
 */
#include "soil/orbend_file.h"

#include <string>

#include "model/run_stop.h"
#include "text/data_file_reader.h"
#include "text/fixed_format.h"
#include "text/free_format.h"

namespace keldor::engine {
namespace {

ReportedStop cannot_write(const ScratchPlace& scratch, const std::string& name) {
  // This failure is reported with input_error false: the data were fine but the scratch place
  // could not take the file.
  return ReportedStop({"CANNOT WRITE THE SCRATCH FILE " + scratch.path_of(name).string()}, 0, /*input_error=*/false);
}

std::unique_ptr<std::ostream> open_for_writing(const ScratchPlace& scratch, const std::string& name) {
  std::unique_ptr<std::ostream> out = scratch.create(name);
  // The stream is checked right after creation, so a place that cannot hold the file stops before
  // anything is written.
  if (!*out) throw cannot_write(scratch, name);
  return out;
}

// Flushes what was written; the stream closes when it goes.
void finish(std::unique_ptr<std::ostream> out, const ScratchPlace& scratch, const std::string& name) {
  // Flushing before the check makes buffered write failures show up here; the stream closes when
  // the pointer is destroyed at the end of this function.
  out->flush();
  if (!*out) throw cannot_write(scratch, name);
}

}  // namespace

void write_orbend_file(const ScratchPlace& scratch, const std::vector<PressurePoint>& points) {
  std::unique_ptr<std::ostream> out = open_for_writing(scratch, kOrbendFileName);
  *out << format_free_record({static_cast<std::int64_t>(points.size())}) << '\n';
  // The layout is parsed once and shared by every later call.
  static const FixedLayout kRow("5X,E10.3,4X,E10.3,4X,E10.3,4X,E10.3");
  for (const PressurePoint& p : points) {
    *out << kRow.format({p.EPDEPTH, p.EPTOTAL, p.EPACT, p.EPSUR}) << '\n';
  }
  finish(std::move(out), scratch, kOrbendFileName);
}

std::vector<PressurePoint> read_orbend_file(const ScratchPlace& scratch, double WA) {
  const std::string file = scratch.path_of(kOrbendFileName).string();
  const std::unique_ptr<std::istream> in = scratch.open(kOrbendFileName);
  if (!*in) throw ReportedStop({"ERROR -- THE EARTH PRESSURE FILE " + file + " CANNOT BE OPENED"});
  DataFileReader reader(*in, file);
  reader.begin_record("(NUMBER OF POINTS)");
  const int count = reader.read_int("NEP");
  // The count is checked against the storage limit before any point is read.
  check_storage(count, kMaxPressurePoints, "EARTH PRESSURE POINTS");
  std::vector<PressurePoint> points;
  for (int i = 1; i <= count; ++i) {
    reader.begin_record("(POINT " + std::to_string(i) + ")");
    PressurePoint p;
    p.EPDEPTH = reader.read_real("DEPTH");
    // Depths are kept as read, and only the three pressures are multiplied by WA. For example, WA
    // 2 and a stored total of 1.5 give 3.
    p.EPTOTAL = WA * reader.read_real("TOTAL");
    p.EPACT = WA * reader.read_real("ACTIVE");
    p.EPSUR = WA * reader.read_real("SURCHARGE");
    points.push_back(p);
  }
  return points;
}

void create_empty_file(const ScratchPlace& scratch, const std::string& name) {
  // Creating the file and finishing it at once leaves an empty file, with the same failure checks
  // as a real write.
  finish(open_for_writing(scratch, name), scratch, name);
}

}  // namespace keldor::engine
