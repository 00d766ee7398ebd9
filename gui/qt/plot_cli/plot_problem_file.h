// Loading a plot-data file for keldor-plot: the problem comes from the
// data file given, else from the one beside it (same name, ".kd4d") when
// there is one.
#pragma once

#include <string>
#include <vector>

#include "results/result_graphs.h"

namespace keldor::gui {

struct TLoadedPlotData {
  bool complete = false;
  std::vector<std::string> notes;  // what could not be read
};

TLoadedPlotData LoadPlotData(const std::string& plot_file, std::string data_file, TResultGraphs& graphs);

}  // namespace keldor::gui
