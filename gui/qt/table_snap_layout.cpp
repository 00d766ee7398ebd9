#include "table_snap_layout.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace keldor::qt {

namespace {

int ColumnsWidth(const SnapInput& in, int first, int count) {
  return std::accumulate(in.column_widths.begin() + first, in.column_widths.begin() + first + count, 0);
}

// Columns from the current first one to the right, then to the left, while
// they fit the width available to them; at least one, and at least enough
// to make the window as wide as its button row.
void FitColumns(const SnapInput& in, int available, int bar_width, SnapLayout& layout) {
  const int count = static_cast<int>(in.column_widths.size());
  if (!in.width_dragged) {
    layout.first_column = in.first_column;
    layout.columns_shown = in.columns_shown;
    return;
  }
  int first = std::clamp(in.first_column, 0, std::max(count - 1, 0));
  int last = std::min(first + 1, count);  // one past the last column taken
  const auto more = [&](int added_width) {
    const int width = ColumnsWidth(in, first, last - first);
    return width + added_width <= available || in.fixed.width() + bar_width + width < in.minimum_width;
  };
  while (last < count && more(in.column_widths[static_cast<std::size_t>(last)])) ++last;
  while (first > 0 && more(in.column_widths[static_cast<std::size_t>(first - 1)])) --first;
  layout.first_column = first;
  layout.columns_shown = std::max(last - first, 1);
}

// Rows from the current top one downwards while they fit; the top row moves
// up when fewer rows remain below it.
void FitRows(const SnapInput& in, int available, SnapLayout& layout) {
  if (!in.height_dragged) {
    layout.top_row = in.top_row;
    layout.rows_shown = in.rows_shown;
    return;
  }
  const int rows = std::clamp(in.row_height > 0 ? available / in.row_height : 1, 1, std::max(in.row_count, 1));
  layout.rows_shown = rows;
  layout.top_row = std::clamp(in.top_row, 0, std::max(in.row_count - rows, 0));
}

SnapLayout Candidate(const SnapInput& in, bool horizontal_bar, bool vertical_bar) {
  SnapLayout layout;
  layout.horizontal_bar = horizontal_bar;
  layout.vertical_bar = vertical_bar;
  const int bar_width = vertical_bar ? in.vertical_bar_width : 0;
  const int bar_height = horizontal_bar ? in.horizontal_bar_height : 0;
  if (horizontal_bar) {
    FitColumns(in, in.dragged.width() - in.fixed.width() - bar_width, bar_width, layout);
  } else {
    layout.columns_shown = static_cast<int>(in.column_widths.size());
  }
  if (vertical_bar) {
    FitRows(in, in.dragged.height() - in.fixed.height() - bar_height, layout);
  } else {
    layout.rows_shown = in.row_count;
  }
  const int width = in.fixed.width() + bar_width + ColumnsWidth(in, layout.first_column, layout.columns_shown);
  layout.size = QSize(std::max(width, in.minimum_width),
                      in.fixed.height() + bar_height + layout.rows_shown * in.row_height);
  return layout;
}

long long Excess(const QSize& candidate, const QSize& dragged) {
  const long long bound = 1LL * std::max(candidate.width(), dragged.width()) * std::max(candidate.height(), dragged.height());
  return bound - 1LL * dragged.width() * dragged.height();
}

}  // namespace

SnapLayout SnapToCells(const SnapInput& input) {
  // In the order that wins ties.
  const std::array<SnapLayout, 4> candidates = {Candidate(input, false, false), Candidate(input, false, true),
                                                Candidate(input, true, false), Candidate(input, true, true)};
  const SnapLayout* best = &candidates[0];
  for (const SnapLayout& candidate : candidates) {
    if (Excess(candidate.size, input.dragged) < Excess(best->size, input.dragged)) best = &candidate;
  }
  return *best;
}

}  // namespace keldor::qt
