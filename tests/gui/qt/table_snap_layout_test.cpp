// Snapping a table window to whole cells: the candidate that exceeds the
// dragged size least wins. Sizes below are worked by hand from
// three 100-pixel columns, 20-pixel rows, 30 rows, a window of 50 x 80
// besides cells and bars, and 15-pixel scroll bars.
#include <QTest>

#include "table_snap_layout.h"

using keldor::qt::SnapInput;
using keldor::qt::SnapLayout;
using keldor::qt::SnapToCells;

namespace {

SnapInput ThreeColumnsThirtyRows(QSize dragged) {
  SnapInput in;
  in.column_widths = {100, 100, 100};
  in.row_height = 20;
  in.row_count = 30;
  in.fixed = QSize(50, 80);
  in.vertical_bar_width = 15;
  in.horizontal_bar_height = 15;
  in.columns_shown = 3;
  in.rows_shown = 10;
  in.dragged = dragged;
  return in;
}

}  // namespace

class TableSnapLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void tallerThanWideDragKeepsAllColumnsWithVerticalBar() {
    // No bars: 350 x 680, excess 400*680 - 400*300. Vertical bar: 365 wide,
    // (300 - 80) / 20 = 11 rows, 80 + 220 = 300 high: excess 0.
    const SnapLayout layout = SnapToCells(ThreeColumnsThirtyRows({400, 300}));
    QVERIFY(layout.vertical_bar && !layout.horizontal_bar);
    QCOMPARE(layout.size, QSize(365, 300));
    QCOMPARE(layout.rows_shown, 11);
    QCOMPARE(layout.columns_shown, 3);
  }

  void narrowDragTakesBothBarsButKeepsTheButtonRowWide() {
    // Both bars: one column fits 260 - 50 - 15 = 195, but 50 + 15 + 100 = 165
    // is narrower than the 200-pixel button row, so a second column joins:
    // 265 wide; rows fit 300 - 80 - 15 = 205: 10 rows, 295 high.
    // Excess 265*300 - 260*300 = 1500, below the vertical-only 365*300 - 78000.
    SnapInput in = ThreeColumnsThirtyRows({260, 300});
    in.minimum_width = 200;
    const SnapLayout layout = SnapToCells(in);
    QVERIFY(layout.vertical_bar && layout.horizontal_bar);
    QCOMPARE(layout.size, QSize(265, 295));
    QCOMPARE(layout.columns_shown, 2);
    QCOMPARE(layout.rows_shown, 10);
  }

  void exactFitTiesGoToNoBars() {
    SnapInput in = ThreeColumnsThirtyRows({350, 680});
    const SnapLayout layout = SnapToCells(in);
    QVERIFY(!layout.vertical_bar && !layout.horizontal_bar);
    QCOMPARE(layout.size, QSize(350, 680));
  }

  void scrolledDownTopRowMovesUpWhenFewerRowsRemain() {
    SnapInput in = ThreeColumnsThirtyRows({365, 300});
    in.top_row = 25;  // only 5 rows below, 11 fit
    const SnapLayout layout = SnapToCells(in);
    QCOMPARE(layout.rows_shown, 11);
    QCOMPARE(layout.top_row, 19);
  }

  void widthOnlyDragKeepsTheRowsShown() {
    SnapInput in = ThreeColumnsThirtyRows({265, 500});
    in.height_dragged = false;
    in.rows_shown = 7;
    in.top_row = 3;
    const SnapLayout layout = SnapToCells(in);
    QCOMPARE(layout.rows_shown, 7);
    QCOMPARE(layout.top_row, 3);
  }
};

QTEST_GUILESS_MAIN(TableSnapLayoutTest)
#include "table_snap_layout_test.moc"
