/*
 * Prints what keldor-run shows on standard output for each data file, in the format chosen by
 * options.summary. Callers must call begin once, file for each data file, then end once. begin
 * opens the JSON array or writes the CSV header. file writes either the output paths and block
 * lines or one record per SummaryRecord, and end closes the JSON array. first_record_ persists
 * across files, so JSON records from all files are comma-separated within one array.
 */
#include "cli/summary_output.h"

#include <cstdio>
#include <string>

#include "cli/block_labels.h"
#include "cli/field_text.h"
#include "cli/summary_records.h"

namespace keldor::engine::cli {
namespace {

// Formats into a 256-byte buffer; snprintf truncates longer output, so the returned string holds
// at most 255 characters.
std::string printed(const char* format, auto... values) {
  char text[256];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

// The iteration count, closure, messages and extremes of a solved block.
void write_block_lines(std::ostream& out, int iterations, const std::vector<std::string>& messages,
                       int iunits, const BlockExtremes& extremes) {
  const ResultUnits units = result_units(iunits);
  // A block is called closed only when it has no messages; for example, 1 iteration and no
  // messages prints "1 iteration, closed".
  out << printed("%d iteration%s%s\n", iterations, iterations == 1 ? "" : "s", messages.empty() ? ", closed" : "");
  for (const std::string& message : messages) out << "  " << message << '\n';
  auto line = [&](const char* what, const ExtremeValue& extreme, const char* unit) {
    // The depth is always labelled with the length unit, while the value takes the unit passed in.
    out << printed("  largest %-10s % .4e %-5s at depth %.4g %s\n", what, extreme.value, unit, extreme.depth,
                   units.length);
  };
  line("deflection", extremes.deflection, units.length);
  line("moment", extremes.moment, units.moment);
  line("shear", extremes.shear, units.force);
}

void write_paths(std::ostream& out, const FileOutcome& outcome, bool with_results) {
  out << "report:     " << outcome.outputs.report.string() << "\n"
      << "plot data:  " << outcome.outputs.plot.string() << "\n"
      << "run notes:  " << outcome.outputs.notes.string() << "\n";
  // The results path is printed only when a results format was requested.
  if (with_results) out << "results:    " << outcome.outputs.results.string() << "\n";
  for (std::size_t b = 0; b < outcome.result.blocks.size(); ++b) {
    const BlockSummary& block = outcome.result.blocks[b];
    out << "block " << b + 1 << ": ";
    write_block_lines(out, block.iterations, block.messages, block.IUNITS,
                      {block.deflection, block.moment, block.shear});
  }
}

void write_text_record(std::ostream& out, const SummaryRecord& r) {
  out << r.file;
  if (r.block) out << ", block " << *r.block;
  if (!r.case_label.empty()) out << " (" << r.case_label << ")";
  if (!r.title.empty()) out << ": " << r.title;
  out << "\n";
  // A record without extremes is a block or file that was not solved; it shows its exit status and
  // messages instead of iteration lines.
  if (!r.extremes) {
    out << "  not solved (exit status " << r.status << ")\n";
    for (const std::string& message : r.messages) out << "  " << message << '\n';
    return;
  }
  out << "  units " << result_units(r.IUNITS).system << "; ";
  write_block_lines(out, r.iterations, r.messages, r.IUNITS, *r.extremes);
}

// Maps k 0 to deflection, 1 to moment and any other value to shear, matching the order of
// kCsvHeader and of the names in write_json_record.
const ExtremeValue& extreme_at(const BlockExtremes& extremes, int k) {
  return k == 0 ? extremes.deflection : k == 1 ? extremes.moment : extremes.shear;
}

const char* const kCsvHeader =
    "file,status,block,case,title,units,iterations,closed,messages,"
    "max_deflection,max_deflection_depth,max_moment,max_moment_depth,max_shear,max_shear_depth\n";

void write_csv_record(std::ostream& out, const SummaryRecord& r) {
  std::string messages;
  // Messages are joined with " | " so they fit one CSV field.
  for (const std::string& message : r.messages) messages += (messages.empty() ? "" : " | ") + message;
  out << csv_field(r.file) << ',' << r.status << ',' << (r.block ? std::to_string(*r.block) : "") << ','
      << csv_field(r.case_label) << ',' << csv_field(r.title) << ','
      << csv_field(r.extremes ? result_units(r.IUNITS).system : "") << ',' << r.iterations << ','
      << (r.closed ? "yes" : "no") << ',' << csv_field(messages);
  for (int k = 0; k < 3; ++k) {
    if (r.extremes) {
      const ExtremeValue& extreme = extreme_at(*r.extremes, k);
      out << ',' << csv_number(extreme.value) << ',' << csv_number(extreme.depth);
    } else {
      // Two empty fields keep the value and depth columns aligned for an unsolved record.
      out << ",,";
    }
  }
  out << '\n';
}

void write_json_record(std::ostream& out, const SummaryRecord& r) {
  out << "{\"file\": " << json_string(r.file) << ", \"status\": " << r.status
      << ", \"block\": " << (r.block ? std::to_string(*r.block) : "null") << ", \"case\": " << json_string(r.case_label)
      << ", \"title\": " << json_string(r.title)
      << ", \"units\": " << json_string(r.extremes ? result_units(r.IUNITS).system : "")
      << ",\n  \"iterations\": " << r.iterations << ", \"closed\": " << (r.closed ? "true" : "false")
      << ", \"messages\": [";
  for (std::size_t m = 0; m < r.messages.size(); ++m) out << (m ? ", " : "") << json_string(r.messages[m]);
  out << "]";
  const char* names[] = {"max_deflection", "max_moment", "max_shear"};
  for (int k = 0; k < 3; ++k) {
    out << ",\n  \"" << names[k] << "\": ";
    if (!r.extremes) {
      out << "null";
      continue;
    }
    const ExtremeValue& extreme = extreme_at(*r.extremes, k);
    out << "{\"value\": " << json_number(extreme.value) << ", \"depth\": " << json_number(extreme.depth) << "}";
  }
  out << "}";
}

}  // namespace

SummaryOutput::SummaryOutput(std::ostream& out, const CliOptions& options) : out_(out), options_(options) {}

void SummaryOutput::begin() {
  if (options_.summary == SummaryFormat::json) out_ << "[";
  if (options_.summary == SummaryFormat::csv) out_ << kCsvHeader;
}

void SummaryOutput::file(const FileOutcome& outcome) {
  if (options_.summary == SummaryFormat::none) {
    // With no summary format only analysed files print anything; a file that could not be used
    // adds nothing here.
    if (outcome.analysed) write_paths(out_, outcome, options_.results != ResultsFormat::none);
    return;
  }
  for (const SummaryRecord& record : summary_records(outcome)) {
    if (options_.summary == SummaryFormat::text) write_text_record(out_, record);
    if (options_.summary == SummaryFormat::csv) write_csv_record(out_, record);
    if (options_.summary == SummaryFormat::json) {
      // The separator depends on first_record_, not on the record's place within this file, so
      // records of all files join into one array.
      out_ << (first_record_ ? "\n " : ",\n ");
      write_json_record(out_, record);
    }
    first_record_ = false;
  }
  // Flushing after each file lets its lines appear as soon as that file is done.
  out_.flush();
}

void SummaryOutput::end() {
  // With no records the array closes as "[]" on one line.
  if (options_.summary == SummaryFormat::json) out_ << (first_record_ ? "]\n" : "\n]\n");
}

}  // namespace keldor::engine::cli
