// The side view of the wall and soil profile as entered: where the wall,
// the ground surfaces, the layer boundaries with their texts, the
// restraints, the external p-y curve positions, the springs and the top
// view of the wall units go on a window of a given size. World
// coordinates: x across (0 at the wall's centre line), y downwards in the
// problem's internal length unit, the wall top at y = L / 10 for a wall of
// length L. The toolkit only draws the list made here.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace keldor::gui {

class TProgramData;

struct TWorldExtents {
  double x_min = -10;
  double x_max = 10;
  double y_min = 0;
  double y_max = 10;
  bool Degenerate() const { return !(x_max > x_min) || !(y_max > y_min); }
};

struct TViewPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const TViewPoint&, const TViewPoint&) = default;
};

class TSideView {
 public:
  // Rebuilds the wall and the data extents from the problem: a wall with
  // stiffness rows and a length, else no wall and the default extents.
  void Activate(const TProgramData& data);
  // Fits the view extents to a client area of width x height pixels,
  // keeping the data's proportions.
  void Resize(int width, int height);
  // Nothing can be mapped: degenerate extents or an empty client area.
  bool Degenerate() const;

  TViewPoint ToPixel(double x, double y) const;
  double WorldX(double pixel_x) const;
  double WorldY(double pixel_y) const;
  // The caption under the pointer: "  Depth: " and the depth below the
  // wall top with one decimal; empty when nothing is mapped.
  std::string DepthCaption(double pixel_x, double pixel_y) const;

  // The wall's rectangle in world coordinates.
  const std::optional<TWorldExtents>& Wall() const { return wall_; }
  const TWorldExtents& DataExtents() const { return data_; }
  const TWorldExtents& ViewExtents() const { return view_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  double WallTop() const { return wall_top_; }

 private:
  std::optional<TWorldExtents> wall_;
  TWorldExtents data_;
  TWorldExtents view_;
  int width_ = 0;
  int height_ = 0;
  double wall_top_ = 0;
};

// What the view draws, in window pixels.
struct TSideLine {
  TViewPoint from;
  TViewPoint to;
  int width = 1;  // pen width in pixels of the screen view
};

struct TViewRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// A soil layer's fill on one side of the wall (pattern codes of the
// plots' soil strip: 1 clay, 7 sand, 8 silt, 9 strong rock, 10 weak rock).
struct TSideFill {
  TViewRect rect;
  int pattern = 0;
};

struct TSideText {
  TViewPoint at;  // top-left corner of the text's line
  std::string text;
  bool centred = false;  // `at.x` is the middle of the text
};

struct TSideDrawing {
  std::vector<TSideFill> fills;
  std::optional<TViewRect> wall;  // filled with the text colour
  std::vector<TSideLine> lines;
  std::vector<TSideText> texts;
  std::vector<TViewRect> circles;  // white, outlined
};

struct TSideDrawingOptions {
  int text_height = 16;  // pixels per text line
  // Printed: the p-y curve positions only when external curves are on.
  bool printed = false;
};

// Everything the view shows of `data`, laid out by `view`.
TSideDrawing DrawSideView(const TProgramData& data, const TSideView& view, const TSideDrawingOptions& options);

// The two text lines of a soil layer: the type name and the parameters of
// the bottom row of its parameter table, e.g. "Sand" and "ø= 32; gamma= 120".
std::vector<std::string> SoilLayerTexts(int soil_type, const std::vector<double>& parameters);

}  // namespace keldor::gui
