#include "soil/orbend_file.h"

#include <fstream>
#include <string>

#include "model/run_stop.h"
#include "text/data_file_reader.h"
#include "text/fixed_format.h"
#include "text/free_format.h"

namespace keldor::engine {
namespace {

ReportedStop cannot_write(const std::filesystem::path& file) {
  return ReportedStop({"CANNOT WRITE THE SCRATCH FILE " + file.string()}, 0, /*input_error=*/false);
}

std::ofstream open_for_writing(const std::filesystem::path& file) {
  std::ofstream out(file, std::ios::out | std::ios::trunc);
  if (!out) throw cannot_write(file);
  return out;
}

}  // namespace

void write_orbend_file(const std::filesystem::path& file, const std::vector<PressurePoint>& points) {
  std::ofstream out = open_for_writing(file);
  out << format_free_record({static_cast<std::int64_t>(points.size())}) << '\n';
  for (const PressurePoint& p : points) {
    out << format_fixed("5X,E10.3,4X,E10.3,4X,E10.3,4X,E10.3", {p.EPDEPTH, p.EPTOTAL, p.EPACT, p.EPSUR}) << '\n';
  }
  out.close();
  if (!out) throw cannot_write(file);
}

std::vector<PressurePoint> read_orbend_file(const std::filesystem::path& file, double WA) {
  std::ifstream in(file);
  if (!in) throw ReportedStop({"ERROR -- THE EARTH PRESSURE FILE " + file.string() + " CANNOT BE OPENED"});
  DataFileReader reader(in, file.string());
  reader.begin_record("(NUMBER OF POINTS)");
  const int count = reader.read_int("NEP");
  check_storage(count, kMaxPressurePoints, "EARTH PRESSURE POINTS");
  std::vector<PressurePoint> points;
  for (int i = 1; i <= count; ++i) {
    reader.begin_record("(POINT " + std::to_string(i) + ")");
    PressurePoint p;
    p.EPDEPTH = reader.read_real("DEPTH");
    p.EPTOTAL = WA * reader.read_real("TOTAL");
    p.EPACT = WA * reader.read_real("ACTIVE");
    p.EPSUR = WA * reader.read_real("SURCHARGE");
    points.push_back(p);
  }
  return points;
}

void create_empty_file(const std::filesystem::path& file) {
  std::ofstream out = open_for_writing(file);
  out.close();
  if (!out) throw cannot_write(file);
}

}  // namespace keldor::engine
