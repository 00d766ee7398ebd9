// The scratch files of the earth-pressure generation: "ORBEND.001", the
// distribution read back by the run driver, and the empty "debug.dat".
#pragma once

#include <vector>

#include "model/problem_state.h"
#include "model/scratch_place.h"

namespace keldor::engine {

inline constexpr const char* kOrbendFileName = "ORBEND.001";
inline constexpr const char* kDebugFileName = "debug.dat";

// The point count as a free record, then one record per point:
// 5X,E10.3,4X,E10.3,4X,E10.3,4X,E10.3 (depth, total, active, surcharge).
// A file that cannot be written: ReportedStop naming it.
void write_orbend_file(const ScratchPlace& scratch, const std::vector<PressurePoint>& points);

// The generated table read back as the file holds it (its E10.3 fields
// fix the precision of the applied pressures), times the wall width WA. A
// file that cannot be opened or read as written: ReportedStop naming it.
std::vector<PressurePoint> read_orbend_file(const ScratchPlace& scratch, double WA);

// Creates (or empties) a scratch file and closes it again.
void create_empty_file(const ScratchPlace& scratch, const std::string& name);

}  // namespace keldor::engine
