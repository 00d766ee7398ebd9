/*
 * Builds a side-view drawing of the problem: soil layers, the wall, ground surfaces, restraints,
 * p-y curve positions, springs and a small top view. TSideView holds world extents, with depth
 * growing downward. Activate derives the extents from the wall length, Resize stretches one axis
 * to the window's aspect, and ToPixel, WorldX and WorldY map between world and pixels.
 * DrawSideView runs a TSideDrawer that reads the problem and the view and collects lines, fills,
 * texts, circles and the wall rectangle into a TSideDrawing. The view should be activated and
 * sized first; a degenerate view yields an empty drawing.
 */
#include "problem/side_view.h"

#include <algorithm>
#include <cmath>
#include <charconv>

#include "problem/program_data.h"
#include "tables/grid_table.h"
#include "text/general_format.h"

namespace keldor::gui {

namespace {

// Degrees to radians, for the backfill slope's tangent.
constexpr double kDegree = 0.0174533;

int Round(double value) { return static_cast<int>(std::lround(value)); }

// Half-width of the wall bar: a fortieth of the free height; a wall with
// no free height keeps a visible bar of an eightieth of its length.
double HalfWidth(const TProgramData& data, double length) {
  return data.FreeHeight > 0 ? data.FreeHeight / 40 : length / 80;
}

int SoilPattern(int soil_type) {
  // Soil types 4 to 7 get their own fill patterns; every other type shares pattern 1.
  switch (soil_type) {
    case 4: return 7;
    case 5: return 8;
    case 6: return 9;
    case 7: return 10;
    default: return 1;
  }
}

// The real values of the bottom row (row 1, or the last one there is) of a
// layer's parameter table.
std::vector<double> BottomRowParameters(const TGridTable& layers, int row) {
  std::vector<double> values;
  const TGridTable* parameters = layers.ColumnCount() > 2 ? layers.Cell(2, row).AsTable() : nullptr;
  if (!parameters || parameters->RowCount() == 0) return values;
  // Row 1 when the table has two or more rows, else row 0: one row gives min(1, 0) = 0. No table
  // in column 2, or an empty one, gives no values.
  const int bottom = std::min(1, parameters->RowCount() - 1);
  for (int col = 0; col < parameters->ColumnCount(); ++col) values.push_back(parameters->Cell(col, bottom).AsFloat());
  return values;
}

class TSideDrawer {
 public:
  TSideDrawer(const TProgramData& data, const TSideView& view, const TSideDrawingOptions& options)
      : d_(data), v_(view), o_(options), w_(view.Width()), h_(view.Height()) {}

  TSideDrawing Draw() {
    if (v_.Degenerate()) return out_;
    // Soil layers are drawn only when KOUTPT is 2 or KPYOP is 2.
    if (d_.KOUTPT == 2 || d_.KPYOP == 2) Layers();
    Wall();
    Surfaces();
    Restraints();
    PyCurvePositions();
    Springs();
    TopView();
    return out_;
  }

 private:
  // Depths are measured from the wall top, which sits wall_top_ below the world origin.
  int DepthPixel(double depth) const { return v_.ToPixel(0, v_.WallTop() + depth).y; }
  int NodePixel(int node) const { return DepthPixel(node * d_.IncrementLength); }
  int Middle() const { return w_ / 2; }
  // Without a wall, both wall edges fall back to the window's middle.
  int WallLeft() const { return v_.Wall() ? v_.ToPixel(v_.Wall()->x_min, 0).x : Middle(); }
  int WallRight() const { return v_.Wall() ? v_.ToPixel(v_.Wall()->x_max, 0).x : Middle(); }
  // Layer depths are in feet in English problems, the wall's in inches.
  double LayerDepth(double shown) const { return d_.Units == 1 ? shown * 12 : shown; }

  void Line(int x1, int y1, int x2, int y2, int width = 1) { out_.lines.push_back({{x1, y1}, {x2, y2}, width}); }

  void Layers() {
    const TGridTable& layers = d_.Table("NewSoil");
    const int excavation = DepthPixel(d_.FreeHeight);
    int top = DepthPixel(0);
    int free_text_top = top;
    for (int i = 0; i < layers.RowCount(); ++i) {
      const double bottom_depth = LayerDepth(layers.Cell(1, i).AsFloat());
      const int bottom = DepthPixel(bottom_depth);
      const int soil_type = layers.Cell(0, i).AsInteger();
      const int pattern = SoilPattern(soil_type);
      // The left side is filled from the ground surface down; the right side starts only at the
      // excavation level.
      if (bottom > top) out_.fills.push_back({{0, top, WallLeft(), bottom}, pattern});
      const int right_top = std::max(top, excavation);
      if (bottom > right_top) out_.fills.push_back({{WallRight(), right_top, w_, bottom}, pattern});
      // A layer line crosses the whole width only at or below the free height; above it, the line
      // stops at the middle.
      Line(0, bottom, bottom_depth >= d_.FreeHeight ? w_ : Middle(), bottom);
      // A thin layer's texts push the next layer's down rather than overlap them.
      int text_top = std::max(top + 2, free_text_top);
      for (const std::string& text : SoilLayerTexts(soil_type, BottomRowParameters(layers, i))) {
        out_.texts.push_back({{o_.text_height / 4, text_top}, text});
        text_top += o_.text_height;
      }
      free_text_top = text_top;
      // top never moves up, so a layer whose bottom lies above the previous bottom gets no fill.
      top = std::max(top, bottom);
    }
  }

  void Wall() {
    if (!v_.Wall()) return;
    const TViewPoint a = v_.ToPixel(v_.Wall()->x_min, v_.Wall()->y_min);
    const TViewPoint b = v_.ToPixel(v_.Wall()->x_max, v_.Wall()->y_max);
    // The right edge is kept at least one pixel right of the left, so a very thin wall still
    // shows.
    out_.wall = TViewRect{a.x, a.y, std::max(b.x, a.x + 1), b.y};
  }

  // Five short strokes under a ground surface, ending `gap` pixels off the wall.
  void Hatch(int y, bool backfill) {
    for (int k = 1; k <= 5; ++k) {
      // Backfill strokes start 110 down to 30 pixels left of the wall as k runs from 1 to 5.
      // Excavation strokes start 10 to 90 pixels right of it. Each stroke is 15 wide and drops 5.
      const int x = backfill ? WallLeft() - 10 - 20 * (6 - k) : WallRight() + 10 + 20 * (k - 1);
      Line(x, y, x + 15, y + 5);
    }
  }

  void Surfaces() {
    const int top = DepthPixel(0);
    if (d_.BackfillSlope > 0) {
      // The backfill rises away from the wall at its slope, up to the window's top edge.
      const double rise = std::tan(d_.BackfillSlope * kDegree);
      // The run is capped at top/rise, so the line ends at or below the window's top edge, and at
      // the middle, so it ends at or right of the left edge. Example: top 50, slope 45 degrees,
      // middle 200 gives rise about 1, run 50, end near (150, 0).
      const double run = rise > 0 ? std::min<double>(Middle(), top / rise) : Middle();
      Line(Middle(), top, Round(Middle() - run), Round(top - run * rise));
    } else {
      Line(0, top, Middle(), top);
      Hatch(top, true);
    }
    const int excavation = DepthPixel(d_.FreeHeight);
    Line(Middle(), excavation, w_, excavation);
    Hatch(excavation, false);
  }

  void Restraints() {
    if (!d_.Restraints) return;
    const TGridTable& rows = d_.Table("Soillayer");
    // Each restraint is a three-stroke fork, 2 pixels thick, at the node in column 1 of the table.
    const int x0 = Round(0.5 * w_);
    const int x1 = Round(0.52 * w_);
    const int fork = Round(0.01 * w_);
    for (int i = 0; i < rows.RowCount(); ++i) {
      const int y = NodePixel(rows.Cell(1, i).AsInteger());
      Line(x0, y, x1, y, 2);
      Line(x0, y, x1, y - fork, 2);
      Line(x0, y, x1, y + fork, 2);
    }
  }

  void PyCurvePositions() {
    // On paper only external curves show the markers; on screen they also show when
    // PressurePointCount exceeds 1.
    const bool shown = o_.printed ? d_.ExternalPYCurves : d_.PressurePointCount > 1 || d_.ExternalPYCurves;
    if (!shown) return;
    const TGridTable& sets = d_.Table("PYCurves2");
    const int head = Round(0.01 * w_);
    for (int i = 0; i < sets.RowCount(); ++i) {
      const int y = NodePixel(sets.Cell(0, i).AsInteger());
      Line(Round(0.5 * w_), y, Round(0.45 * w_), y);
      Line(Round(0.43 * w_), y, Round(0.38 * w_), y);
      Line(Round(0.38 * w_), y, Round(0.4 * w_), y - head);
      Line(Round(0.38 * w_), y, Round(0.4 * w_), y + head);
    }
  }

  void Springs() {
    if (!d_.LateralSprings) return;
    const TGridTable& rows = d_.Table("SoilStrength");
    for (int i = 0; i < rows.RowCount(); ++i) {
      const int node = rows.Cell(1, i).AsInteger();
      // Springs at or below the free height, taken as node times increment length, are left out.
      if (node * d_.IncrementLength >= d_.FreeHeight) continue;
      const int y = NodePixel(node);
      Line(Round(0.5 * w_), y, Round(0.6 * w_), y, 5);
    }
  }

  // Five wall units seen from above, in the upper right: circles of the
  // p-y width with centres the active width apart, scaled to fit.
  void TopView() {
    if (!(d_.WidthActive > 0 && d_.WidthPY > 0)) return;
    const double span = 4 * d_.WidthActive + d_.WidthPY;
    // The scale fits the five circles' span (four active widths plus one p-y width) in 30% of the
    // height, and a circle's diameter in 8% of the width. Example: active 10, p-y 5, height 500,
    // width 800 gives 3.33 against 12.8, so the scale is 3.33 and the radius about 8.3 pixels.
    const double scale = std::min(0.3 * h_ / span, 0.08 * w_ / d_.WidthPY);
    const double centre_x = 0.85 * w_;
    const double first = 5 + 1.5 * o_.text_height;
    const double radius = scale * d_.WidthPY / 2;
    for (int i = 0; i < 5; ++i) {
      const double centre_y = first + radius + i * scale * d_.WidthActive;
      out_.circles.push_back({Round(centre_x - radius), Round(centre_y - radius), Round(centre_x + radius),
                              Round(centre_y + radius)});
    }
    out_.texts.push_back({{Round(centre_x), 5}, "top view", true});
    out_.texts.push_back({{Middle(), 5}, "side view", true});
  }

  const TProgramData& d_;
  const TSideView& v_;
  const TSideDrawingOptions& o_;
  int w_;
  int h_;
  TSideDrawing out_;
};

}  // namespace

void TSideView::Activate(const TProgramData& data) {
  // The wall runs from 0.1 to 1.1 of its length below the origin, leaving a top margin for the
  // ground surface. The data extents add 5% at the sides and below. Example: 40 increments of 12
  // give length 480, wall depths 48 to 528 and extents from 0 to 554.4.
  const double length = data.Increments * data.IncrementLength;
  const bool usable = std::isfinite(length) && length > 0;
  wall_top_ = usable ? 0.1 * length : 0;
  if (data.Table("PileSect").RowCount() == 0 || !usable) {
    // No wall to show (a new problem, or one whose wall was cleared).
    wall_.reset();
    data_ = TWorldExtents{};
  } else {
    const double a = HalfWidth(data, length);
    wall_ = TWorldExtents{-a, a, wall_top_, 1.1 * length};
    data_ = TWorldExtents{-1.05 * a, 1.05 * a, 0, 1.05 * wall_->y_max};
  }
  // Recomputes the view from the new extents at the kept window size.
  Resize(width_, height_);
}

void TSideView::Resize(int width, int height) {
  width_ = width;
  height_ = height;
  view_ = data_;
  if (width <= 0 || height <= 0 || data_.Degenerate()) return;
  // r compares the window's aspect with the data's. When the window is relatively wider, the x
  // extents grow; they are symmetric about 0, so the wall stays centred. Otherwise the y extents
  // grow; y_min is 0 here, so only the bottom moves.
  const double r = (double(width) / height) / ((data_.x_max - data_.x_min) / (data_.y_max - data_.y_min));
  if (r >= 1) {
    view_.x_min *= r;
    view_.x_max *= r;
  } else {
    view_.y_min /= r;
    view_.y_max /= r;
  }
}

bool TSideView::Degenerate() const { return width_ <= 0 || height_ <= 0 || view_.Degenerate(); }

TViewPoint TSideView::ToPixel(double x, double y) const {
  // A linear map from the view extents onto 0..width and 0..height, rounded to the nearest pixel;
  // pixel y grows with depth.
  return {Round(width_ * (x - view_.x_min) / (view_.x_max - view_.x_min)),
          Round(height_ * (y - view_.y_min) / (view_.y_max - view_.y_min))};
}

double TSideView::WorldX(double pixel_x) const {
  // The inverse of ToPixel's map, without rounding.
  return view_.x_min + pixel_x / width_ * (view_.x_max - view_.x_min);
}

double TSideView::WorldY(double pixel_y) const {
  return view_.y_min + pixel_y / height_ * (view_.y_max - view_.y_min);
}

std::string TSideView::DepthCaption(double /*pixel_x*/, double pixel_y) const {
  if (Degenerate()) return "";
  char text[64];
  // Depth is measured below the wall top and shown fixed with one decimal.
  const auto written = std::to_chars(text, text + sizeof text, WorldY(pixel_y) - wall_top_, std::chars_format::fixed, 1);
  return "  Depth: " + std::string(text, written.ptr);
}

TSideDrawing DrawSideView(const TProgramData& data, const TSideView& view, const TSideDrawingOptions& options) {
  return TSideDrawer(data, view, options).Draw();
}

std::vector<std::string> SoilLayerTexts(int soil_type, const std::vector<double>& parameters) {
  static constexpr const char* kNames[] = {"Soft clay", "Stiff clay w/free water", "Stiff clay w/o free water",
                                           "Sand", "Silt", "Rock", "Weak Rock"};
  // Types outside 1 to 7 get no text; without parameters only the type's name is returned. An
  // index past the parameters shows as ?.
  if (soil_type < 1 || soil_type > 7) return {};
  std::vector<std::string> texts{kNames[soil_type - 1]};
  auto value = [&](std::size_t i) { return i < parameters.size() ? FormatGeneral(parameters[i]) : std::string("?"); };
  if (parameters.empty()) return texts;
  // Every type shows parameter 0 as gamma; the other values are labelled by type.
  switch (soil_type) {
    case 4: texts.push_back("ø= " + value(1) + "; gamma= " + value(0)); break;
    case 5: texts.push_back("ø= " + value(1) + "; c= " + value(2) + "; gamma= " + value(0)); break;
    case 6:
    case 7: texts.push_back("compressive strength= " + value(1) + "; gamma= " + value(0)); break;
    default: texts.push_back("c= " + value(1) + "; gamma= " + value(0)); break;
  }
  return texts;
}

}  // namespace keldor::gui
