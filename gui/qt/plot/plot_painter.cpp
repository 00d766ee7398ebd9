/*
 * Paints a whole graph onto any QPainter device. The helpers share the font, colour and layout
 * rules, so the plot window and the painter can agree on pixel positions. TPlotDrawing computes
 * its fonts, text height h and pen width once. Paint then computes the layout and draws in a fixed
 * order: background, titles, grid and ticks, curves, legend, soil strip and frames. PaintPlot
 * wraps the drawing in save and restore so the caller's painter state survives.
 */
#include "plot_painter.h"

#include <QFontMetrics>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "results/chart_axis_label.h"
#include "results/plot_layout.h"
#include "results/plot_legend.h"
#include "soil_patterns.h"
#include "text/general_format.h"

namespace keldor::gui {

QFont PlotFont(int tenths, int ppi, bool bold) {
  QFont font("Times New Roman");
  // The pixel size is 10 × tenths/10 × ppi/72, at least 1; for example, tenths 10 at 150 ppi gives
  // 20.83, rounded to 21 px.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(kPlotBasePointSize * tenths / 10.0 * ppi / 72.0))));
  font.setBold(bold);
  return font;
}

// This is the same height that TPlotDrawing keeps as h_ from the non-bold font, so a layout
// computed here matches the one used for painting.
int PlotTextHeight(const TGraphPlot& plot, int ppi) { return QFontMetrics(PlotFont(plot.SizeFont, ppi)).height(); }

TPlotLayout PlotLayoutOn(const TGraphPlot& plot, const TPlotPaintOptions& options) {
  return ComputePlotLayout(plot, options.width, options.height, options.ppi, PlotTextHeight(plot, options.ppi));
}

QColor PlotColour(int ordinal) {
  const std::uint32_t bgr = CurveColour(ordinal);
  // CurveColour packs red in the low byte, green in the next and blue in the third, so 0x0000FF is
  // pure red.
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>((bgr >> 16) & 0xFF));
}

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

QString TickLabel(double value, const std::string& format) {
  // An empty label format falls back to general formatting of the value.
  return Text(format.empty() ? FormatGeneral(value, 4) : FormatAxisLabel(value, format));
}

// Draws everything of one graph with the painter's state set up once.
class TPlotDrawing {
 public:
  TPlotDrawing(QPainter& painter, const TGraphPlot& plot, const TPlotView& view, const TPlotPaintOptions& options)
      : p_(painter), plot_(plot), view_(view), o_(options), font_(PlotFont(plot.SizeFont, options.ppi)),
        bold_(PlotFont(plot.SizeFont, options.ppi, true)) {
    h_ = QFontMetrics(font_).height();
    // Lines thicken with the device resolution: (round(ppi/300) + 1) × WidthLine. At 96 ppi that
    // is 1 × WidthLine; at 150 ppi lround(0.5) = 1 gives 2 ×; at 600 ppi it is 3 ×. A WidthLine
    // below 1 counts as 1.
    pen_width_ = (static_cast<int>(std::lround(o_.ppi / 300.0)) + 1) * std::max(1, plot_.WidthLine);
  }

  // The order is part of the result. Grid lines lie under the curves, the legend box covers
  // curves, and the frames come last so they stay on top of grid, curves and soil fill. When the
  // layout is not drawable, only the white background is left.
  void Paint() {
    p_.fillRect(QRect(0, 0, o_.width, o_.height), Qt::white);
    layout_ = PlotLayoutOn(plot_, o_);
    if (!layout_.drawable) return;
    GraphTitle();
    for (int i = 0; i < static_cast<int>(layout_.panels.size()); ++i) Titles(i);
    for (int i = 0; i < static_cast<int>(layout_.panels.size()); ++i) {
      // Panels whose ranges are not usable keep their titles and frames but get no ticks, grid or
      // curves.
      if (!Ranges(i).Usable()) continue;
      TicksAndGrid(i);
      Curves(i);
    }
    if (o_.hard_copy && plot_.ShowLegend) HardCopyLegend();
    // The soil strip is mapped by panel 0's ranges, so it is skipped when those are unusable.
    if (layout_.soil_strip && Ranges(0).Usable()) SoilStrip(*layout_.soil_strip);
    for (int i = 0; i < static_cast<int>(layout_.panels.size()); ++i) Frame(i);
  }

 private:
  // view_.shown must hold an entry for every panel of the layout; it is indexed without a check.
  const TPanelRanges& Ranges(int panel) const { return view_.shown[static_cast<std::size_t>(panel)]; }
  const TPixelRect& Panel(int panel) const { return layout_.panels[static_cast<std::size_t>(panel)]; }
  TAxisMapping Mapping(int panel) const {
    return TAxisMapping(Ranges(panel), Panel(panel), plot_.XOnTop, plot_.InvertX, plot_.InvertY);
  }
  // Three panels change where the X titles go: they are centred over each panel instead of the
  // whole width.
  bool Three() const { return layout_.panels.size() == 3; }
  // True when there is a graph title and it sits at the given edge, top or bottom.
  bool TitleAt(bool top) const { return !plot_.GraphTitle.empty() && plot_.TitleAtTop == top; }

  QPen Pen(const QColor& colour, int width, Qt::PenStyle style = Qt::SolidLine) const {
    QPen pen(colour, width, style);
    // Flat caps make tick marks end exactly at their length; round joins smooth polyline corners.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
  }

  // Text centred horizontally on x in a band of height h from top.
  void CentredText(const QString& text, double x, double top) {
    const int w = p_.fontMetrics().horizontalAdvance(text);
    // The rectangle is one pixel wider on each side than the measured text, so rounding does not
    // clip the first or last glyph.
    p_.drawText(QRectF(x - w / 2.0 - 1, top, w + 2, h_), Qt::AlignCenter, text);
  }

  // Text turned 90 degrees to the left, centred vertically on y, its band
  // of height h starting at x.
  void RotatedText(const QString& text, double left, double y) {
    p_.save();
    p_.translate(left, y);
    // After the translation and a -90° turn, local x runs up the page and local y runs right.
    // Centring on local x = 0 therefore centres the text vertically on y, and its band extends
    // rightwards from left.
    p_.rotate(-90);
    CentredText(text, 0, 0);
    p_.restore();
  }

  void GraphTitle() {
    if (plot_.GraphTitle.empty()) return;
    p_.setFont(bold_);
    p_.setPen(Qt::black);
    CentredText(Text(plot_.GraphTitle), o_.width / 2.0, plot_.TitleAtTop ? 0 : o_.height - h_);
  }

  void Titles(int panel) {
    // There is one row of pointers per panel, so panel must be 0, 1 or 2.
    const std::string* caption[3][4] = {{&plot_.XCaption, &plot_.XUnits, &plot_.YCaption, &plot_.YUnits},
                                        {&plot_.XCaption2, &plot_.XUnits2, &plot_.YCaption2, &plot_.YUnits2},
                                        {&plot_.XCaption3, &plot_.XUnits3, &plot_.YCaption3, &plot_.YUnits3}};
    const auto& c = caption[panel];
    const QString x_title = Text(AxisTitle(*c[0], *c[1], plot_.Units()));
    const QString y_title = Text(AxisTitle(*c[2], *c[3], plot_.Units()));
    const TPixelRect& r = Panel(panel);
    p_.setFont(bold_);
    p_.setPen(Qt::black);
    double x_top = 0;
    double x_centre = o_.width / 2.0;
    if (Three()) {
      x_centre = (r.left + r.right) / 2.0;
      // On three panels, the X title sits ppi/16 from the outer edge, plus another ppi/4 when the
      // graph title shares that edge. At 150 ppi that is 9.375 px, or 46.875 px with a title.
      x_top = plot_.XOnTop ? o_.ppi / 16.0 + (TitleAt(true) ? o_.ppi / 4.0 : 0)
                           : o_.height - h_ - o_.ppi / 16.0 - (TitleAt(false) ? o_.ppi / 4.0 : 0);
    } else {
      // h_/8 is integer division, so h_ = 21 gives an offset of 21 + 2 = 23 px, enough to clear
      // the graph title.
      const double inward = h_ + h_ / 8;
      x_top = plot_.XOnTop ? (TitleAt(true) ? inward : 0) : o_.height - h_ - (TitleAt(false) ? inward : 0);
    }
    if (!x_title.isEmpty()) CentredText(x_title, x_centre, x_top);
    // This leaves room for the rotated tick labels and gaps left of the panel: with h_ = 21 at 150
    // ppi, 42 + 18 + 2 = 62 px.
    const int y_left = r.left - (2 * h_ + o_.ppi / 8 + h_ / 8);
    if (!y_title.isEmpty()) RotatedText(y_title, y_left, (r.top + r.bottom) / 2.0);
  }

  void TicksAndGrid(int panel) {
    const TPixelRect& r = Panel(panel);
    const TAxisMapping map = Mapping(panel);
    const std::vector<TAxisTick> x_ticks = AxisTicks(Ranges(panel).x, r.Width(), h_);
    const std::vector<TAxisTick> y_ticks = AxisTicks(Ranges(panel).y, r.Height(), h_);
    // When either axis has no ticks, neither axis gets grid lines, labels or marks.
    if (x_ticks.empty() || y_ticks.empty()) return;
    // The tick mark length is one sixteenth of an inch, 9.375 px at 150 ppi.
    const double mark = o_.ppi / 16.0;
    const QPen tick_pen = Pen(Qt::black, pen_width_);
    const QPen grid_pen = Pen(QColor(140, 140, 140), std::max(1, pen_width_ / 2), Qt::DotLine);
    p_.setFont(font_);
    // X tick marks sit on the edge that carries the X labels and point into the panel: down from
    // the top or up from the bottom.
    const double edge = plot_.XOnTop ? r.top : r.bottom;
    const double inward = plot_.XOnTop ? mark : -mark;
    for (const TAxisTick& tick : x_ticks) {
      const double x = map.ScreenX(tick.value);
      // Only major ticks get a grid line and a label; every tick gets a mark.
      if (tick.major) {
        p_.setPen(grid_pen);
        p_.drawLine(QPointF(x, r.top), QPointF(x, r.bottom));
        p_.setPen(Qt::black);
        // Labels sit ppi/32 above the top edge, or ppi/16 below the bottom edge.
        const double top = plot_.XOnTop ? r.top - o_.ppi / 32.0 - h_ : r.bottom + o_.ppi / 16.0;
        CentredText(TickLabel(tick.value, plot_.XLabelFormat), x, top);
      }
      p_.setPen(tick_pen);
      p_.drawLine(QPointF(x, edge), QPointF(x, edge + inward));
    }
    for (const TAxisTick& tick : y_ticks) {
      const double y = map.ScreenY(tick.value);
      if (tick.major) {
        p_.setPen(grid_pen);
        p_.drawLine(QPointF(r.left, y), QPointF(r.right, y));
        p_.setPen(Qt::black);
        // Y labels are always on the left, rotated, with their band ending ppi/32 left of the
        // panel edge.
        RotatedText(TickLabel(tick.value, plot_.YLabelFormat), r.left - o_.ppi / 32.0 - h_, y);
      }
      p_.setPen(tick_pen);
      p_.drawLine(QPointF(r.left, y), QPointF(r.left + mark, y));
    }
  }

  // The outline of curve's marker at each point, as line segments drawn
  // in one call (a call per marker is slow with hundreds of points).
  void Markers(int curve, const QPolygonF& at) {
    // Each marker is scaled to ppi/32. The index wraps from the last vertex to the first, which
    // closes each outline; an empty vertex list draws nothing.
    const std::vector<TFloatPoint> vertices = MarkerVertices(CurveMarkerShape(plot_, curve), o_.ppi / 32.0);
    std::vector<QLineF> outline;
    outline.reserve(static_cast<std::size_t>(at.size()) * vertices.size());
    for (const QPointF& centre : at) {
      for (std::size_t v = 0; v < vertices.size(); ++v) {
        const TFloatPoint& a = vertices[v];
        const TFloatPoint& b = vertices[(v + 1) % vertices.size()];
        outline.emplace_back(centre + QPointF(a.X, a.Y), centre + QPointF(b.X, b.Y));
      }
    }
    p_.drawLines(outline.data(), static_cast<int>(outline.size()));
  }

  void Curves(int panel) {
    const std::vector<TLine>& lines = plot_.Lines(PanelList(panel));
    const TPixelRect& r = Panel(panel);
    // Only the first line of the panel's list is checked for two points.
    if (lines.empty() || lines.front().Points.size() < 2) {
      p_.setFont(font_);
      p_.setPen(Qt::darkGray);
      CentredText("No data", (r.left + r.right) / 2.0, (r.top + r.bottom - h_) / 2.0);
      return;
    }
    const TAxisMapping map = Mapping(panel);
    // This is panel 1's list; its lines decide activity and visibility by index, and other lines
    // count as their own owners only where panel 1 has fewer lines.
    const std::vector<TLine>& first = plot_.Lines(TLineList::Curves);
    p_.save();
    // The clip is one pixel wider and taller, so curves running along the right and bottom edges
    // stay visible. IntersectClip keeps any clip that the caller set.
    p_.setClipRect(QRect(r.left, r.top, r.Width() + 1, r.Height() + 1), Qt::IntersectClip);
    p_.setBrush(Qt::NoBrush);
    int ordinal = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      // Panel 1 decides activity and visibility for every panel.
      const TLine& owner = i < first.size() ? first[i] : lines[i];
      if (!owner.Active) continue;
      // The ordinal advances for every active curve, hidden or not, so hiding a curve does not
      // shift the colours of the others.
      const int k = ordinal++;
      if (!owner.Shown) continue;
      p_.setPen(Pen(PlotColour(CurveColourOrdinal(plot_, static_cast<int>(i), k)), pen_width_));
      // Drawing stops at the count that DrawnPointCount gives for this plot and list size.
      const std::size_t count = DrawnPointCount(plot_, lines.size(), lines[i].Points.size());
      QPolygonF run;
      QPolygonF marked;
      for (std::size_t j = 0; j < count; ++j) {
        const TFloatPoint& point = lines[i].Points[j];
        // A non-finite point ends the current run of the line and starts a new one after it, so
        // the gap shows as a break rather than a jump.
        if (!std::isfinite(point.X) || !std::isfinite(point.Y)) {
          p_.drawPolyline(run);
          run.clear();
          continue;
        }
        const QPointF at(map.ScreenX(point.X), map.ScreenY(point.Y));
        run << at;
        // Markers go on the first point and on every Markers-th index; with Markers 5 these are
        // indices 0, 5, 10 and so on. A Markers value of 0 or less marks only the first point.
        if (j == 0 || (plot_.Markers > 0 && j % static_cast<std::size_t>(plot_.Markers) == 0)) marked << at;
      }
      p_.drawPolyline(run);
      Markers(static_cast<int>(i), marked);
    }
    p_.restore();
  }

  void HardCopyLegend() {
    std::vector<TLegendRow> rows = LegendRows(plot_);
    // Hidden rows take no space in the key.
    std::erase_if(rows, [](const TLegendRow& row) { return !row.shown; });
    // A single curve known only by its number needs no key.
    const bool unnamed = rows.size() == 1 && rows[0].text == plot_.CurveName + "1";
    if (rows.empty() || unnamed || Panel(0).Width() <= 0) return;
    // The legend size is LegendFont tenths of the plot's scaled size, in integer arithmetic:
    // LegendFont 8 with SizeFont 10 gives 8 tenths.
    const QFont font = PlotFont(plot_.LegendFont * plot_.SizeFont / 10, o_.ppi);
    p_.setFont(font);
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const TLegendRow& row : rows) widest = std::max(widest, metrics.horizontalAdvance(Text(row.text)));
    const TPixelRect& r = Panel(0);
    // Each column holds its marker at ppi/16 from its left and its text from ppi/8, plus a gap
    // before the next column.
    const int column_width = widest + o_.ppi * 3 / 16;
    const int row_height = metrics.height() + o_.ppi / 32;
    // Rows that do not fit the panel's height go into further columns.
    const int per_column = std::max(1, (r.Height() - 2) / row_height);
    const int columns = (static_cast<int>(rows.size()) + per_column - 1) / per_column;
    const int shown_rows = std::min(per_column, static_cast<int>(rows.size()));
    const int box_width = columns * column_width + o_.ppi / 16;  // text clear of the right edge
    const int box_height = shown_rows * row_height + 2;
    // The box corner is chosen from the points drawn in panel 0 and the box size.
    const TFloatPoint corner = ChooseLegendCorner(r, box_width, box_height, DrawnCurvePoints(plot_, Ranges(0), r));
    const QRect box(static_cast<int>(corner.X), static_cast<int>(corner.Y), box_width, box_height);
    p_.fillRect(box, Qt::white);
    p_.setPen(Pen(Qt::black, pen_width_));
    p_.setBrush(Qt::NoBrush);
    p_.drawRect(box);
    for (std::size_t n = 0; n < rows.size(); ++n) {
      const int column = static_cast<int>(n) / per_column;
      const int row = static_cast<int>(n) % per_column;
      const QColor colour = PlotColour(CurveColourOrdinal(plot_, rows[n].curve, rows[n].ordinal));
      const int left = box.left() + column * column_width;
      const int top = box.top() + 1 + row * row_height;
      p_.setPen(Pen(colour, pen_width_));
      // The marker is centred ppi/16 from the column's left edge, at mid-row.
      Markers(rows[n].curve, QPolygonF{QPointF(left + o_.ppi / 16.0, top + row_height / 2.0)});
      p_.drawText(QRect(left + o_.ppi / 8, top, widest + o_.ppi / 16, row_height), Qt::AlignVCenter | Qt::AlignLeft,
                  Text(rows[n].text));
    }
  }

  void SoilStrip(const TPixelRect& strip) {
    const std::vector<TLine>& lines = plot_.Lines(TLineList::LayerLines);
    // The first WallLineCount layer lines, clamped to the list size, are the layers. Each layer's
    // first point gives its pattern code in X and its bottom depth in Y.
    const int layer_count = std::clamp(plot_.WallLineCount, 0, static_cast<int>(lines.size()));
    const TAxisMapping map = Mapping(0);
    // The wall needs its two lines, each with its point.
    const bool wall = plot_.ShowWall && static_cast<int>(lines.size()) >= layer_count + 2 &&
                      !lines[static_cast<std::size_t>(layer_count)].Points.empty() &&
                      !lines[static_cast<std::size_t>(layer_count) + 1].Points.empty();
    // Pattern cells are 1/8 inch on hard copies and 1/6 inch on screen.
    const double cell = o_.hard_copy ? o_.ppi / 8.0 : o_.ppi / 6.0;
    // With a wall, the strip splits into fifths: soil behind the wall in the left two, the wall in
    // the middle one, and soil below the excavation in the right two.
    const double fifth = strip.Width() / 5.0;
    auto depth_pixel = [&](double depth) {
      // Depths are clamped into the strip; a non-finite depth maps to the strip's bottom.
      return std::isfinite(depth) ? std::clamp(map.ScreenY(depth), double(strip.top), double(strip.bottom))
                                  : double(strip.bottom);
    };
    p_.save();
    p_.setClipRect(QRect(strip.left, strip.top, strip.Width() + 1, strip.Height() + 1), Qt::IntersectClip);
    const QPen outline = Pen(Qt::black, pen_width_);
    const QPen motif = Pen(QColor(60, 60, 60), std::max(1, pen_width_ / 2));
    const double excavation = wall ? depth_pixel(lines[static_cast<std::size_t>(layer_count) + 1].Points.front().Y)
                                   : strip.top;
    double top = strip.top;
    p_.setFont(font_);
    for (int i = 0; i < layer_count; ++i) {
      const TLine& layer = lines[static_cast<std::size_t>(i)];
      if (layer.Points.empty()) continue;
      const double bottom = depth_pixel(layer.Points.front().Y);
      const int code = std::isfinite(layer.Points.front().X) ? static_cast<int>(layer.Points.front().X) : 0;
      std::vector<QRectF> parts;
      if (wall) {
        parts.push_back(QRectF(QPointF(strip.left, top), QPointF(strip.left + 2 * fifth, bottom)));
        // On the right, soil starts no higher than the excavation, so a layer wholly above it gets
        // no right-hand part.
        const double right_top = std::max(top, excavation);
        if (bottom > right_top) parts.push_back(QRectF(QPointF(strip.left + 3 * fifth, right_top), QPointF(strip.right, bottom)));
      } else {
        parts.push_back(QRectF(QPointF(strip.left, top), QPointF(strip.right, bottom)));
      }
      for (const QRectF& part : parts) {
        if (part.height() <= 0) continue;
        p_.setPen(motif);
        FillSoilPattern(p_, part, code, cell);
        p_.setPen(outline);
        p_.setBrush(Qt::NoBrush);
        p_.drawRect(part);
      }
      // Layer names are written only without a wall, and only when the layer is taller than one
      // text line.
      if (!wall && bottom - top > h_) {
        const QString name = Text(layer.LineName).trimmed();
        const int w = p_.fontMetrics().horizontalAdvance(name) + h_ / 2;
        const QRectF label((strip.left + strip.right - w) / 2.0, (top + bottom - h_) / 2.0, w, h_);
        p_.fillRect(label, Qt::white);
        p_.setPen(Qt::black);
        p_.drawText(label, Qt::AlignCenter, name);
      }
      // top never moves upwards, so layers given out of depth order get zero height rather than
      // overlapping.
      top = std::max(top, bottom);
    }
    if (wall) {
      const double tip = depth_pixel(lines[static_cast<std::size_t>(layer_count)].Points.front().Y);
      // The wall is filled in grey over the middle fifth, from the strip's top down to its tip.
      p_.fillRect(QRectF(QPointF(strip.left + 2 * fifth, strip.top), QPointF(strip.left + 3 * fifth, tip)),
                  QColor(128, 128, 128));
    }
    p_.restore();
  }

  void Frame(int panel) {
    const TPixelRect& r = Panel(panel);
    p_.setPen(Pen(Qt::black, pen_width_));
    p_.setBrush(Qt::NoBrush);
    p_.drawRect(QRect(r.left, r.top, r.Width(), r.Height()));
  }

  QPainter& p_;
  const TGraphPlot& plot_;
  const TPlotView& view_;
  const TPlotPaintOptions& o_;
  QFont font_;
  QFont bold_;
  int h_ = 0;
  int pen_width_ = 1;
  TPlotLayout layout_;
};

}  // namespace

void PaintPlot(QPainter& painter, const TGraphPlot& plot, const TPlotView& view, const TPlotPaintOptions& options) {
  // The save and restore around the drawing leave the caller's pen, brush, font, clip and
  // transform as they were.
  painter.save();
  TPlotDrawing(painter, plot, view, options).Paint();
  painter.restore();
}

}  // namespace keldor::gui
