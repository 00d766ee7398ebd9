/*
 * Turns keldor-run's argument list into CliOptions, and derives each data file's output paths.
 * Arguments are walked once; an option's value comes from its own --name=value or from the next
 * argument. Every unusable argument throws std::invalid_argument, which keldor-run prints with the
 * usage text. output_paths_for serves both check_distinct_outputs and the per-file analysis, so
 * the clash check sees the same paths that are later written.
 */
#include "cli/cli_options.h"

#include <charconv>
#include <map>
#include <stdexcept>

namespace keldor::engine::cli {
namespace {

int parse_jobs(const std::string& text) {
  int jobs = 0;
  // The whole text must be consumed: "4x" stops after the 4 and is refused, as are "0", "-3" and
  // "257".
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), jobs);
  if (error != std::errc() || end != text.data() + text.size() || jobs < 1 || jobs > kMaxJobs) {
    throw std::invalid_argument("--jobs needs a whole number from 1 to " + std::to_string(kMaxJobs) + " (got '" +
                                text + "')");
  }
  return jobs;
}

// Names must match exactly in lower case, so "JSON" is refused.
SummaryFormat parse_summary(const std::string& text) {
  if (text == "text") return SummaryFormat::text;
  if (text == "json") return SummaryFormat::json;
  if (text == "csv") return SummaryFormat::csv;
  throw std::invalid_argument("--summary needs text, json or csv (got '" + text + "')");
}

ResultsFormat parse_results(const std::string& text) {
  if (text == "csv") return ResultsFormat::csv;
  if (text == "json") return ResultsFormat::json;
  throw std::invalid_argument("--results needs csv or json (got '" + text + "')");
}

}  // namespace

CliOptions parse_cli_options(const std::vector<std::string>& args) {
  CliOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    std::optional<std::string> attached;  // the value of --option=value
    // Only arguments starting with "--" are split, at their first '=': "--out-dir=a=b" gives the
    // value "a=b". A short option such as "-j=4" stays whole and is then an unknown option.
    if (const auto equals = arg.find('='); arg.rfind("--", 0) == 0 && equals != std::string::npos) {
      attached = arg.substr(equals + 1);
      arg.resize(equals);
    }
    // When no value is attached, this consumes the next argument by advancing i, so the loop skips
    // it: "-j 4 a.kd4d" sets jobs to 4 and leaves a.kd4d as the only file.
    auto value = [&](const char* what) -> std::string {
      if (attached) return *attached;
      if (i + 1 >= args.size()) throw std::invalid_argument(arg + " needs " + what);
      return args[++i];
    };
    // The flags take no value, so "--quiet=yes" is refused instead of being read as --quiet.
    if (attached && (arg == "--help" || arg == "--quiet")) throw std::invalid_argument(arg + " takes no value");
    if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--out-dir") {
      options.out_dir = value("a directory");
    } else if (arg == "--jobs" || arg == "-j") {
      options.jobs = parse_jobs(value("a number"));
    } else if (arg == "--quiet" || arg == "-q") {
      options.quiet = true;
    } else if (arg == "--summary") {
      options.summary = parse_summary(value("text, json or csv"));
    } else if (arg == "--results") {
      options.results = parse_results(value("csv or json"));
    } else if (!arg.empty() && arg[0] == '-') {
      throw std::invalid_argument("unknown option '" + arg + "'");
    } else {
      // A repeated option overwrites its earlier value, while files pile up in order. The same
      // file given twice is kept here and is refused later by check_distinct_outputs.
      options.data_files.emplace_back(arg);
    }
  }
  // With --help the file list may be empty; otherwise at least one file is required.
  if (!options.help && options.data_files.empty()) throw std::invalid_argument("no data file given");
  return options;
}

std::string cli_usage() {
  return "Usage: keldor-run FILE.kd4d [--out-dir DIR]\n"
         "       keldor-run [OPTIONS] FILE.kd4d [FILE.kd4d ...]\n"
         "\n"
         "Analyses the retaining wall(s) of each Keldor data file FILE.kd4d and writes\n"
         "the report (.kd4o), the plot data (.kd4p) and the run notes (.kd4r) beside\n"
         "it, or into DIR. Scratch files go to a private temporary directory for each\n"
         "analysis, so several analyses may run at once.\n"
         "\n"
         "Options:\n"
         "  --out-dir DIR      write the output files into DIR (created when missing)\n"
         "  --jobs N, -j N     analyse up to N files at once (threads; default 1)\n"
         "  --quiet, -q        do not print the engine's progress text (standard error)\n"
         "  --summary FORMAT   print only a summary on standard output, one record per\n"
         "                     problem block: text, json (one array) or csv (with a\n"
         "                     header line). Fields: file, status, block, case (single,\n"
         "                     stage N, short term, long term), title, units, iterations,\n"
         "                     closed, messages, and the largest deflection, moment and\n"
         "                     shear with their depths. A file that stopped before a\n"
         "                     block was solved has a record for that block with its\n"
         "                     error message and no values.\n"
         "  --results FORMAT   also write the results table of every block (station,\n"
         "                     depth, deflection, slope, moment, shear, soil reaction\n"
         "                     per station, EI) beside the report as FILE.results.csv\n"
         "                     (header line with columns and units) or FILE.results.json\n"
         "  --help, -h         print this text\n"
         "\n"
         "Exit status: 0 analysis completed; 1 the report carries an input error;\n"
         "2 the command or the data file could not be used; 3 the analysis failed\n"
         "internally (the report says so). With several files, the worst (highest)\n"
         "status of them all.\n";
}

OutputPaths output_paths_for(const std::filesystem::path& data_file, const CliOptions& options) {
  // Without --out-dir the outputs sit beside the data file. With it only the file name is kept, so
  // a/x.kd4d and b/x.kd4d both map to OUT/x.kd4o.
  std::filesystem::path base = data_file;
  if (options.out_dir) base = *options.out_dir / data_file.filename();
  // replace_extension swaps only the last extension, so "wall.kd4d" gives "wall.kd4o" and
  // "wall.results.csv", and a file named "wall" has the extension appended.
  auto with = [&](const char* extension) { return std::filesystem::path(base).replace_extension(extension); };
  return {with(".kd4o"), with(".kd4p"), with(".kd4r"),
          with(options.results == ResultsFormat::json ? ".results.json" : ".results.csv")};
}

void check_distinct_outputs(const CliOptions& options) {
  namespace fs = std::filesystem;
  // weakly_canonical resolves the existing part of the path, symbolic links included, so
  // "./a.kd4d", "a.kd4d" and a path through a link to the same folder compare equal even before
  // any output exists.
  auto normal = [](const fs::path& path) { return fs::weakly_canonical(fs::absolute(path)).lexically_normal(); };
  std::map<fs::path, fs::path> report_owner;
  for (const fs::path& file : options.data_files) {
    const OutputPaths outputs = output_paths_for(file, options);
    const fs::path data = normal(file);
    for (const fs::path* output : {&outputs.report, &outputs.plot, &outputs.notes}) {
      // A data file "x.kd4o" has the report path "x.kd4o", so it would be overwritten by its own
      // report.
      if (normal(*output) == data) {
        throw std::invalid_argument("the data file '" + file.string() + "' would be overwritten by its own output");
      }
    }
    // Only report paths are keyed: all outputs of a file share one base, so equal reports also
    // mean equal plot and notes files.
    const auto [owner, added] = report_owner.emplace(normal(outputs.report), file);
    if (!added) {
      throw std::invalid_argument("'" + owner->second.string() + "' and '" + file.string() +
                                  "' would write the same output files (" + owner->first.string() + ")");
    }
  }
}

}  // namespace keldor::engine::cli
