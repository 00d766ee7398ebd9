/*
 * Builds the report's heading boxes and labelled lines as fixed-width text and writes each one
 * through line().
 */
#include "text/report_writer.h"

#include <string>

namespace keldor::engine {

void ReportWriter::box(std::string_view title) {
  const std::string stars(50, '*');
  // Longer titles are cut and shorter ones padded, so every box line is 50 wide.
  std::string inner(title.substr(0, 48));
  inner.resize(48, ' ');
  line("      " + stars);
  line("      *" + inner + "*");
  line("      " + stars);
}

void ReportWriter::labelled(std::string_view label, std::string_view value_text) {
  std::string padded(label);
  // Longer labels are not cut; they push the "=" to the right.
  if (padded.size() < 51) padded.resize(51, ' ');
  line("      " + padded + "= " + std::string(value_text));
}

}  // namespace keldor::engine
