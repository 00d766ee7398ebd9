// The size a table editing window snaps to while the user drags its border:
// whole cells only. Four candidate layouts (no scroll bars, horizontal bar
// only, vertical bar only, both) are sized for the dragged size; the one
// whose size exceeds the dragged rectangle least wins, ties going in that
// order to no bars, vertical only, horizontal only, both.
#pragma once

#include <QSize>

#include <vector>

namespace keldor::qt {

struct SnapInput {
  std::vector<int> column_widths;  // data columns, grid lines included
  int row_height = 0;              // data row, grid line included
  int row_count = 0;
  QSize fixed;                     // window size without data columns, data rows and scroll bars
  int minimum_width = 0;           // the button row
  int vertical_bar_width = 0;
  int horizontal_bar_height = 0;
  int first_column = 0;            // current scroll position and counts shown
  int top_row = 0;
  int columns_shown = 0;
  int rows_shown = 0;
  QSize dragged;
  bool width_dragged = true;
  bool height_dragged = true;
};

struct SnapLayout {
  QSize size;
  int first_column = 0;
  int columns_shown = 0;
  int top_row = 0;
  int rows_shown = 0;
  bool horizontal_bar = false;
  bool vertical_bar = false;
};

SnapLayout SnapToCells(const SnapInput& input);

}  // namespace keldor::qt
