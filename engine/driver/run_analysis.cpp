/*
 * Runs one analysis of a data file and returns what each solved block came to. run_analysis opens
 * the report, plot-data and notes files, then AnalysisRun drives the problem blocks. Each block is
 * read, echoed, passed through the earth-pressure and curve steps, iterated and summarised. Every
 * early end arrives as an exception caught in run_analysis, which reports the reason and sets the
 * error flags. It then writes the closing line and, when no further block follows, the final
 * results section. AnalysisRun keeps the last solved block's rows so that section can still be
 * written after a stop.
 */
#include "driver/run_analysis.h"

#include <cmath>
#include <fstream>
#include <optional>
#include <string>

#include "driver/block_reader.h"
#include "driver/curve_table_step.h"
#include "driver/earth_pressure_step.h"
#include "driver/run_context.h"
#include "model/problem_state.h"
#include "model/run_stop.h"
#include "output/input_echo.h"
#include "output/plot_data_writer.h"
#include "output/results_section.h"
#include "output/run_notes.h"
#include "output/user_data_echo.h"
#include "solver/derived_results.h"
#include "solver/iteration.h"
#include "solver/qw_curve.h"
#include "solver/station_table_builder.h"
#include "text/data_file_reader.h"
#include "text/report_writer.h"
#include "text/unit_labels.h"

namespace keldor::engine {

namespace {

// Keeps only stations 0 to NI, and for each quantity the value of largest magnitude with its
// depth. Only a strictly larger magnitude replaces it, so a tie keeps the earlier row: moments 5
// at 1.0, then -7 at 2.0, then 7 at 3.0 give -7 at 2.0.
BlockSummary summarise(const ProblemState& state, const IterationOutcome& outcome, const std::vector<ResultRow>& rows) {
  const int NI = state.geometry.NI;
  BlockSummary summary;
  // For an all-blank title, find_last_not_of gives npos, and npos + 1 wraps to 0, so the title
  // becomes empty.
  summary.title = state.TITLE.substr(0, state.TITLE.find_last_not_of(' ') + 1);
  summary.problem = state.problem_counter;
  summary.NSTAGE = state.control.NSTAGE;
  summary.IUNITS = state.control.IUNITS;
  summary.iterations = outcome.ITER;
  summary.messages = result_messages(outcome);
  auto keep_larger = [](ExtremeValue& extreme, double value, double depth) {
    if (std::fabs(value) > std::fabs(extreme.value)) extreme = {value, depth};
  };
  for (const ResultRow& row : rows) {
    if (row.station < 0 || row.station > NI) continue;
    keep_larger(summary.deflection, row.deflection, row.depth);
    keep_larger(summary.moment, row.moment, row.depth);
    keep_larger(summary.shear, row.shear, row.depth);
    summary.rows.push_back(row);
  }
  return summary;
}

// One run over the problem blocks of a data file.
class AnalysisRun {
 public:
  AnalysisRun(RunContext& run, ProblemState& state, BlockReader& block)
      : run_(run), report_(run.report), state_(state), block_(block) {}

  // A continuation code of 0 returns at once, leaving the last results section to run_analysis.
  // Otherwise the results of the block just solved go out before the next block is read, with
  // KPLOT 2 for KNEXT 9 and NSTAGE otherwise.
  void run(RunResult& result) {
    for (;;) {
      analyse_block(result);
      // Counted only when the block finished without a stop.
      ++result.blocks_read;
      if (state_.KNEXT == 0) return;
      state_.KPLOT = state_.KNEXT == 9 ? 2 : state_.control.NSTAGE;
      write_kept_results();
    }
  }

  // The results block of the current problem, also after an error stop: the
  // rows last kept, under the units code of the block being read.
  void write_kept_results() { run_.plot.results_section(state_.KPLOT, state_.control.IUNITS, kept_rows_); }

 private:
  // The reads stay in this order, since each takes the next records from the same reader, and
  // start_block must come before any record it resets.
  void analyse_block(RunResult& result) {
    block_.read_title();
    state_.start_block();
    block_.read_control();
    if (state_.problem_counter > 1) report_.blank(2);
    write_banner(report_);
    write_problem_heading(report_, state_);
    write_control_parameters(report_, state_.control);
    block_.read_geometry();
    block_.read_restraints();
    block_.read_stiffness_and_loads();

    const ControlRecord& c = state_.control;
    // With NEIS 0 no soil records are read. KOUTPT 0 gives an empty pressure section, 1 reads and
    // echoes the user's table, and 2 or more (or KPYOP 2) reads the wall and soil records.
    if (c.NEIS > 0) {
      block_.read_py_modifications();
      if (c.KOUTPT == 0) run_.plot.no_pressure_section();
      if (c.KOUTPT == 1) {
        block_.read_user_pressure_table();
        write_user_pressure_echo(report_, UnitLabels(c.label_code()), state_.pressure);
      }
      if (c.KOUTPT >= 2 || c.KPYOP == 2) block_.read_wall_and_soil();
      if (c.KOUTPT >= 1) apply_earth_pressure(state_, run_);
      check_data_beyond_tip(state_.tables, state_.geometry.NI);
    }
    build_curve_table(state_, block_, run_, curves_);
    block_.read_moment_ei_curves();
    solve(result);
    block_.read_continuation();
    // blocks.back() is the summary that solve just pushed, so the continuation code lands on this
    // block.
    result.blocks.back().KNEXT = state_.KNEXT;
  }

  void solve(RunResult& result) {
    write_problem_heading(report_, state_);
    write_monitor_heading(run_.notes);
    const IterationOutcome outcome =
        iterate(state_.geometry, state_.ITMAX, state_.tables, curves_, state_.moment_ei_curves, Y_,
                [&](const IterationMonitorLine& line) { write_monitor_line(run_.notes, line); });
    // kept_rows_ is replaced only here, so after a stop in a later block it still holds the last
    // solved block's rows.
    kept_rows_ = derive_results(state_.geometry, state_.tables, Y_);
    write_results_section(report_, UnitLabels(state_.control.label_code()), outcome, kept_rows_, state_.geometry.NI);
    result.blocks.push_back(summarise(state_, outcome, kept_rows_));
  }

  RunContext& run_;
  ReportWriter& report_;
  ProblemState& state_;
  BlockReader& block_;
  CurveTable curves_;
  StationTable<double> Y_;
  std::vector<ResultRow> kept_rows_;  // of the last solved block
};

void write_closing_line(ReportWriter& report) {
  report.blank(3);
  report.line("     END OF ANALYSIS" + std::string(29, ' '));
}

// The report of a fault that is not the data's: what failed, then the
// closing line as after any stop.
void report_internal_fault(ReportWriter& report, RunResult& result, const std::string& what) {
  report.blank(2);
  report.message("INTERNAL ERROR -- THE ANALYSIS FAILED INTERNALLY");
  report.message("(" + what + ")");
  result.internal_error = true;
  result.error_message = what;
}

// Lines are joined with single blanks, so {"A", "(B)"} gives "A (B)".
std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : " ") + line;
  return text;
}

}  // namespace

RunResult run_analysis(const RunPaths& paths, Console& console) {
  RunResult result;
  std::ifstream data(paths.data);
  std::ofstream report_file(paths.report, std::ios::trunc);
  std::ofstream plot_file(paths.plot, std::ios::trunc);
  std::ofstream notes_file(paths.notes, std::ios::trunc);
  // The three output files are checked before anything is written. A failure returns with no
  // report text, closing line or results section.
  for (const auto& [stream, path] : {std::pair{&report_file, &paths.report}, std::pair{&plot_file, &paths.plot},
                                     std::pair{&notes_file, &paths.notes}}) {
    if (!*stream) {
      result.input_error = true;
      result.error_message = "cannot write " + path->string();
      console.line(" CANNOT WRITE THE FILE " + path->string());
      return result;
    }
  }

  ReportWriter report(report_file);
  PlotDataWriter plot(plot_file);
  ReportWriter notes(notes_file);
  RunContext context{report, plot, notes_file, notes, console,
                     paths.scratch_in_memory ? ScratchPlace::in_memory() : ScratchPlace(paths.scratch_dir)};
  ProblemState state;
  // These are optionals so they can be built inside the try and still be reached after it;
  // analysis stays empty when the data file cannot be opened.
  std::optional<DataFileReader> reader;
  std::optional<BlockReader> block;
  std::optional<AnalysisRun> analysis;
  try {
    if (!data) throw ReportedStop({"ERROR -- THE DATA FILE " + paths.data.string() + " CANNOT BE OPENED"});
    reader.emplace(data, paths.data.string());
    block.emplace(*reader, state, report);
    analysis.emplace(context, state, *block);
    analysis->run(result);
  } catch (const ReportedStop& stop) {
    report.blank(2);
    for (const std::string& line : stop.lines()) report.message(line);
    report.blank(stop.blank_lines_after());
    // The stop's own flag decides which of the two flags is set.
    result.input_error = stop.input_error();
    result.internal_error = !stop.input_error();
    result.error_message = joined(stop.lines());
  } catch (const SoilStop& stop) {
    // Only a stop with a code reaches the console; the report always gets the reason.
    if (!stop.code().empty()) console.line(" STOP " + stop.code());
    report.blank(2);
    report.message("ERROR STOP IN THE SOIL DATA" + (stop.code().empty() ? "" : " (STOP CODE " + stop.code() + ")"));
    report.message(stop.reason());
    result.input_error = true;
    result.error_message = stop.reason();
  } catch (const std::exception& fault) {
    report_internal_fault(report, result, fault.what());
  } catch (...) {
    report_internal_fault(report, result, "an exception of unknown type");
  }
  write_closing_line(report);
  // start_block resets KNEXT to 0, so a stop inside a block also gets this final section. It holds
  // the kept rows, or an empty section under units code 0 when the run stopped before AnalysisRun
  // existed.
  if (state.KNEXT == 0) {
    if (analysis) {
      analysis->write_kept_results();
    } else {
      plot.results_section(state.KPLOT, 0, {});
    }
  }
  return result;
}

}  // namespace keldor::engine
