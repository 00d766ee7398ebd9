// The outputs and scratch place that every step of a run writes to.
#pragma once

#include <ostream>

#include "model/console.h"
#include "model/scratch_place.h"
#include "output/plot_data_writer.h"
#include "text/report_writer.h"

namespace keldor::engine {

struct RunContext {
  ReportWriter& report;
  PlotDataWriter& plot;
  std::ostream& notes_stream;
  ReportWriter& notes;
  Console& console;
  ScratchPlace scratch;
};

}  // namespace keldor::engine
