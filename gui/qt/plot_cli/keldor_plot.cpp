// keldor-plot: draws one graph of a plot-data file (.kd4p) into a picture
// file with the plot painter, on the offscreen platform (no display needed).
#include <QGuiApplication>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "graph_choice.h"
#include "plot_export.h"
#include "plot_problem_file.h"
#include "results/plot_legend.h"

namespace {

using namespace keldor::gui;

// Printed to standard output by --help; argument errors print a short pointer to it instead.
constexpr const char* kUsage =
    "Usage: keldor-plot FILE.kd4p --graph GRAPH [--block N] [--size WxH] [--dpi N]\n"
    "                   [--data FILE.kd4d] --out PICTURE\n"
    "\n"
    "Draws one graph of the plot-data file FILE.kd4p written by an analysis into\n"
    "PICTURE, a .png, .svg, .pdf or .bmp file. The data file of the analysis (by\n"
    "default FILE.kd4d beside the plot data, when present) supplies the soil\n"
    "layers and the wall of the dms graph and the names of short-term and\n"
    "long-term cases.\n"
    "\n"
    "Graphs:\n"
    "  deflection   deflection vs depth\n"
    "  moment       bending moment vs depth\n"
    "  shear        shear vs depth\n"
    "  reaction     soil reaction vs depth\n"
    "  py           p-y curves (of the last block)\n"
    "  pressure     earth pressure distribution\n"
    "  combined     earth pressure combined: total, from soils, from surcharges (first block)\n"
    "  dms          deflection, moment and shear side by side, with the soil layers and the wall\n"
    "\n"
    "Options:\n"
    "  --block N    draw only the curve of block (case or stage) N, from 1\n"
    "  --size WxH   picture size in inches (default 6x4, dms 9x6)\n"
    "  --dpi N      pixels per inch (default 150)\n"
    "  --data FILE  the data file of the analysis, when it is not beside the plot data\n"
    "  --help       show this text\n";

// Exit code 2 marks wrong arguments, 1 a failure while working; Note reports without stopping.
int Usage(const std::string& message) {
  std::cerr << "keldor-plot: " << message << "\nRun keldor-plot --help for the options.\n";
  return 2;
}

int Fail(const std::string& message) {
  std::cerr << "keldor-plot: " << message << "\n";
  return 1;
}

void Note(const std::string& message) { std::cerr << "keldor-plot: " << message << "\n"; }

// block 0 means all blocks. sized records an explicit --size, so the dms default of 9 × 6 in does
// not override it. The default here is 150 ppi rather than TPictureSize's 72.
struct TArguments {
  std::string plot_file;
  std::string graph;
  std::string out;
  std::string data_file;
  int block = 0;
  bool sized = false;
  TPictureSize size{6, 4, 150};
};

bool ParsePositive(const std::string& text, double& value) {
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  // The whole text must be a number: "6in", "", "inf", "nan", "0" and "-2" all fail. The value is
  // written even when the check fails.
  return !text.empty() && end && *end == '\0' && std::isfinite(value) && value > 0;
}

// The parsed arguments, or the message of the first thing wrong with them.
std::string Parse(const std::vector<std::string>& args, TArguments& a) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool takes_value = arg == "--graph" || arg == "--block" || arg == "--size" || arg == "--dpi" || arg == "--out" ||
                             arg == "--data";
    // This check comes before any args[++i], so an option with no value gets a message instead of
    // reading past the end.
    if (takes_value && i + 1 == args.size()) return arg + " needs a value";
    double number = 0;
    if (arg == "--graph") {
      a.graph = args[++i];
    } else if (arg == "--out") {
      a.out = args[++i];
    } else if (arg == "--data") {
      a.data_file = args[++i];
    } else if (arg == "--block") {
      // The block must be a whole number from 1 to 1e6, so "2.5" fails and the int conversion
      // stays in range.
      if (!ParsePositive(args[++i], number) || number != std::floor(number) || number > 1e6) {
        return "--block needs a whole number from 1, not '" + args[i] + "'";
      }
      a.block = static_cast<int>(number);
    } else if (arg == "--dpi") {
      if (!ParsePositive(args[++i], number) || number != std::floor(number) || number > 10000) {
        return "--dpi needs a whole number from 1 to 10000, not '" + args[i] + "'";
      }
      a.size.ppi = static_cast<int>(number);
    } else if (arg == "--size") {
      const std::string& value = args[++i];
      // Splits at the first x or X: "6x4" gives 6 and 4, while "6x" fails on the empty height.
      const std::size_t x = value.find_first_of("xX");
      if (x == std::string::npos || !ParsePositive(value.substr(0, x), a.size.width_inches) ||
          !ParsePositive(value.substr(x + 1), a.size.height_inches)) {
        return "--size needs WIDTHxHEIGHT in inches, such as 6x4, not '" + value + "'";
      }
      a.sized = true;
    } else if (!arg.empty() && arg[0] == '-') {
      return "unknown option '" + arg + "'";
    } else if (a.plot_file.empty()) {
      a.plot_file = arg;
    } else {
      return "more than one plot-data file: '" + a.plot_file + "' and '" + arg + "'";
    }
  }
  // The required arguments are checked after the loop, so options may come in any order.
  if (a.plot_file.empty()) return "no plot-data file given";
  if (a.graph.empty()) return "no graph given (--graph)";
  if (a.out.empty()) return "no picture file given (--out)";
  if (!FindGraph(a.graph)) return "unknown graph '" + a.graph + "'";
  // This uses the same suffix test as SavePlotPicture, so a bad picture name fails before any data
  // is loaded.
  if (PictureFormat(QString::fromStdString(a.out)).isEmpty()) {
    return "unknown picture type of '" + a.out + "': use .png, .svg, .pdf or .bmp";
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  // --help is looked for before parsing, so it works even beside wrong arguments.
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    }
  }
  TArguments a;
  if (const std::string wrong = Parse(args, a); !wrong.empty()) return Usage(wrong);
  std::error_code error;
  // The error_code overload reports a missing path as false rather than throwing; a directory also
  // fails.
  if (!std::filesystem::is_regular_file(a.plot_file, error)) {
    return Fail("cannot read the plot-data file '" + a.plot_file + "': no such file");
  }

  if (!a.data_file.empty() && !std::filesystem::is_regular_file(a.data_file, error)) {
    return Fail("cannot read the data file '" + a.data_file + "': no such file");
  }
  TResultGraphs graphs;
  const TLoadedPlotData loaded = LoadPlotData(a.plot_file, a.data_file, graphs);
  // Loading notes are printed but do not stop the run.
  for (const std::string& message : loaded.notes) Note(message);
  // Parse has already checked the name, so the lookup cannot return null here.
  const TGraphChoice& choice = *FindGraph(a.graph);
  TGraphPlot& plot = graphs.*(choice.plot);
  if (const std::string missing = GraphDataProblem(plot); !missing.empty()) {
    return Fail(a.plot_file + " holds no data for the " + a.graph + " graph: " + missing);
  }
  // Curves are activated before SelectBlock, so the block choice overrides the default activity.
  ActivateCurves(plot);
  if (a.block > 0) {
    if (const std::string wrong = SelectBlock(plot, choice, a.block); !wrong.empty()) return Fail(wrong);
  }
  for (const std::string& message : DrawingNotes(plot, a.graph)) Note(message);
  // A three-panel graph without --size gets 9 × 6 in.
  if (!a.sized && plot.ShowThree) a.size.width_inches = 9, a.size.height_inches = 6;

  // The platform must be chosen before QGuiApplication is built; a value the user already set is
  // kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qt_argc = 1;
  // Qt sees only the program name, so it cannot act on keldor-plot's options; qt_argc must outlive
  // the application object, which keeps a reference to it.
  char* qt_argv[] = {argv[0], nullptr};
  // Fonts and font metrics need a QGuiApplication before any painting.
  QGuiApplication application(qt_argc, qt_argv);
  const QString wrong = SavePlotPicture(plot, InitialView(plot, true), QString::fromStdString(a.out), a.size);
  if (!wrong.isEmpty()) return Fail(wrong.toStdString());
  return 0;
}
