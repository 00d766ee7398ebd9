/*
 * Writes one block's results section in the report. It starts with a title carrying the iteration
 * number, then gives each end message after a blank line. A two-line column heading with unit
 * labels follows, then one fixed-layout row per station from 0 to NI.
 */
#include "output/results_section.h"

#include <string>

namespace keldor::engine {
namespace {

// The text comes from result_messages, so every caller sees the same messages in the same order.
void write_messages(ReportWriter& report, const IterationOutcome& outcome) {
  for (const std::string& text : result_messages(outcome)) {
    report.blank();
    report.message(text);
  }
}

void write_column_heading(ReportWriter& report, const UnitLabels& u) {
  report.blank();
  report.line("   STA I      X         DEFL.       SLOPE'      MOMENT      SHEAR    NET REACT/STA    EI ");
  // Each unit label is padded with fixed runs of blanks so it sits under its column; the slope
  // column gets no unit.
  report.line(std::string(12, ' ') + u.L3() + std::string(9, ' ') + u.L3() + std::string(20, ' ') + u.F3() + "-" +
              u.L2() + std::string(7, ' ') + u.F4() + std::string(7, ' ') + u.F4() + std::string(7, ' ') + u.F3() +
              "-" + u.L2() + "**2");
  report.line("   ------    ----        ----       -----'      ------      ------    ---------    ----------");
}

}  // namespace

std::vector<std::string> result_messages(const IterationOutcome& outcome) {
  std::vector<std::string> messages;
  // NOFF counts only when it is exactly 1, while NEXC and NNC count when positive. For example,
  // NOFF 1, NEXC 3 and NNC 0 give two messages.
  if (outcome.NOFF == 1) messages.emplace_back("***** DEFLECTION OFF Q - W CURVES *****");
  if (outcome.NEXC > 0) {
    messages.push_back(format_fixed("'***** MAX ALLOWABLE DEFLECTION EXCEEDED AT ***',I4,'  *** STATIONS *****'",
                                    {static_cast<std::int64_t>(outcome.NEXC)}));
  }
  if (outcome.NNC > 0) messages.emplace_back("***** SOLUTION NOT CLOSED WITHIN SPECIFIED'TOLERANCE *****");
  return messages;
}

void write_results_section(ReportWriter& report, const UnitLabels& labels, const IterationOutcome& outcome,
                           const std::vector<ResultRow>& rows, int NI) {
  report.blank(2);
  report.formatted("5X,'RESULTS -- ITERATION',I3", {static_cast<std::int64_t>(outcome.ITER)});
  report.message(std::string(20, '-'));
  write_messages(report, outcome);
  write_column_heading(report, labels);
  static const FixedLayout kRow("2X,I4,2X,E10.3,6E12.3");
  for (const ResultRow& row : rows) {
    // Stations outside 0..NI are skipped: with NI 20, rows for station -1 or 21 are not written.
    if (row.station < 0 || row.station > NI) continue;
    report.formatted(kRow, {static_cast<std::int64_t>(row.station), row.depth, row.deflection,
                            row.slope, row.moment, row.shear, row.net_reaction, row.EI});
  }
}

}  // namespace keldor::engine
