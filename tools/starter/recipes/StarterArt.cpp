/*
 * Supplies the surface colours, drawn motifs and perspective that picture recipes build on. The
 * material functions compute one pixel's colour from its coordinates and a seed alone, so a
 * surface can be sampled in any order and comes out the same each time. The drawing functions
 * paint straight into a caller's image, and some leave pixels untouched so that the background
 * shows. The perspective functions all read the same three plane tables, which must stay in step
 * with each other.
 */
#include "tools/starter/recipes/StarterArt.h"

#include <algorithm>
#include <cmath>

#include "support/utilTrace.h"
#include "tools/starter/StarterFont.h"
#include "tools/starter/StarterRandom.h"
#include "tools/starter/StarterSwatch.h"

VYR_TRACE_MODULE("StarterArt")

namespace {

// Plane widths and the ceiling and floor rows of planes 0 to 4, matching
// the cuts of the ceiling and floor pieces.
const double planeWidths[5] = {424.0, 320.0, 208.0, 152.0, 108.0};
const int ceilingRows[5] = {0, 18, 40, 50, 58};
const int floorRows[5] = {272, 240, 182, 152, 132};

// Callers pass whole cell numbers, so every pixel of one stone or plank gets the same value.
double Hash01(int64_t a, int64_t b, uint64_t seed) {
  return StarterValueNoise(static_cast<double>(a) + 0.5, static_cast<double>(b) + 0.5, seed);
}

// Depth between two planes found from a screen row: widths vary linearly
// with the row, depth linearly with the inverse width.
double DepthOfRow(double y, const int rows[5]) {
  for (int i = 0; i < 4; ++i) {
    double a = rows[i];
    double b = rows[i + 1];
    // Ceiling rows grow with depth and floor rows shrink, so both directions are tested.
    bool within = (a <= b) ? (y >= a && y <= b) : (y <= a && y >= b);
    if (!within && i < 3) continue;
    double t = (b != a) ? (y - a) / (b - a) : 0.0;
    double width = planeWidths[i] + (planeWidths[i + 1] - planeWidths[i]) * t;
    // Beyond the last plane the width runs on towards zero; the lower bound of 1 keeps the
    // division finite.
    double inverse = 1.0 / std::max(width, 1.0);
    double f = (inverse - 1.0 / planeWidths[i]) / (1.0 / planeWidths[i + 1] - 1.0 / planeWidths[i]);
    return i + f;
  }
  return 4.0;
}

}  // namespace

StarterColour StarterStoneAt(double u, double v, uint64_t seed, bool mossy) {
  const double blockHeight = 37.0;
  const double blockWidth = 80.0;
  const double joint = 3.0;
  // Rounding down rather than towards zero keeps the blocks even for negative coordinates. Odd
  // rows shift by half a block: (100, 50) falls in row 1, column 1, at 60 across and 13 down
  // within its block.
  int64_t row = static_cast<int64_t>(std::floor(v / blockHeight));
  double shift = (row % 2 == 0) ? 0.0 : blockWidth / 2.0;
  int64_t column = static_cast<int64_t>(std::floor((u + shift) / blockWidth));
  double inX = u + shift - column * blockWidth;
  double inY = v - row * blockHeight;
  double grain = StarterFractalNoise(u / 7.0, v / 7.0, seed, 3);
  // Mortar is laid on the left and top of a block; the next block supplies the joint on the other
  // two sides.
  if (inX < joint || inY < joint) {
    return StarterScaleColour(StarterPalette::mortar, 0.8 + 0.4 * grain);
  }
  double tone = 0.78 + 0.34 * Hash01(row, column, seed ^ 0x5151u);
  StarterColour colour = StarterScaleColour(StarterPalette::stone, tone * (0.82 + 0.36 * grain));
  // Lit left and top edges against darker right and bottom ones make the block stand out, as if
  // lit from the upper left.
  if (inX < joint + 2.0 || inY < joint + 2.0) colour = StarterScaleColour(colour, 1.18);
  if (inX > blockWidth - 2.0 || inY > blockHeight - 2.0) colour = StarterScaleColour(colour, 0.72);
  if (mossy) {
    double moss = StarterFractalNoise(u / 30.0, v / 30.0, seed ^ 0xA0A0u, 2);
    // Moss starts at the threshold with no strength and thickens gradually, so patches have no
    // hard rim: noise of 0.82 mixes in 0.44 of green.
    if (moss > 0.62) colour = StarterMixColour(colour, StarterRgb(60, 96, 44), (moss - 0.62) * 2.2);
  }
  return colour;
}

StarterColour StarterFlagstoneAt(double x, double depth, uint64_t seed) {
  // Half a tile, so two stones fit across each tile. The joints below are fractions of a stone,
  // not pixels.
  const double size = 0.5;
  int64_t row = static_cast<int64_t>(std::floor(depth / size));
  double shift = (row % 2 == 0) ? 0.0 : size / 2.0;
  int64_t column = static_cast<int64_t>(std::floor((x + shift) / size));
  double inX = (x + shift) / size - static_cast<double>(column);
  double inY = depth / size - static_cast<double>(row);
  double grain = StarterFractalNoise(x * 40.0, depth * 40.0, seed, 3);
  if (inX < 0.04 || inY < 0.05) return StarterScaleColour(StarterPalette::mortar, 0.7 + 0.3 * grain);
  double tone = 0.75 + 0.3 * Hash01(row, column, seed ^ 0x77u);
  return StarterScaleColour(StarterRgb(104, 98, 90), tone * (0.82 + 0.36 * grain));
}

StarterColour StarterWoodAt(double u, double v, uint64_t seed) {
  const double plank = 22.0;
  int64_t column = static_cast<int64_t>(std::floor(u / plank));
  double inX = u - column * plank;
  // The noise is stretched 16 times further down than across, which gives long vertical grain.
  // Adding the column to the seed stops streaks from running on into the next plank.
  double streak = StarterValueNoise(u / 2.5, v / 40.0, seed + static_cast<uint64_t>(column));
  double tone = 0.8 + 0.25 * Hash01(column, 0, seed ^ 0x3131u);
  StarterColour colour = StarterScaleColour(StarterPalette::wood, tone * (0.75 + 0.45 * streak));
  if (inX < 1.5) return StarterPalette::woodDark;
  if (inX > plank - 2.0) return StarterScaleColour(colour, 0.75);
  return colour;
}

void StarterDrawPanel(StarterImage& image, int x, int y, int w, int h, StarterColour base,
                      uint64_t seed) {
  VYR_TRACE(x, y, w, h);
  image.FillRect(x, y, w, h, base);
  image.Texture(x, y, w, h, 9.0, 0.18, seed, StarterKey);
  // The bevel grows with the shorter side but stays between 1 and 3 pixels; a side of 16 gives 2.
  int edge = std::max(1, std::min(3, std::min(w, h) / 8));
  image.Bevel(x, y, w, h, edge, StarterScaleColour(base, 1.6), StarterScaleColour(base, 0.45));
}

void StarterDrawStoneSlab(StarterImage& image, int x, int y, int w, int h, uint64_t seed) {
  VYR_TRACE(x, y, w, h);
  for (int py = 0; py < h; ++py) {
    for (int px = 0; px < w; ++px) {
      double grain = StarterFractalNoise(px / 11.0, py / 11.0, seed, 4);
      image.Set(x + px, y + py, StarterScaleColour(StarterPalette::stone, 0.75 + 0.4 * grain));
    }
  }
  int edge = std::max(2, std::min(w, h) / 24);
  image.Bevel(x, y, w, h, edge, StarterRgb(186, 178, 166), StarterRgb(58, 54, 50));
  // Light and dark are swapped against the outer bevel, so this inner line looks cut into the
  // stone.
  image.Bevel(x + edge * 3, y + edge * 3, w - edge * 6, h - edge * 6, 1, StarterRgb(60, 56, 52),
              StarterRgb(176, 168, 156));
}

void StarterDrawParchment(StarterImage& image, int x, int y, int w, int h, uint64_t seed) {
  VYR_TRACE(x, y, w, h);
  for (int py = 0; py < h; ++py) {
    for (int px = 0; px < w; ++px) {
      double edge = std::min(std::min(px, w - 1 - px), std::min(py, h - 1 - py));
      double ragged = StarterValueNoise(px / 5.0, py / 5.0, seed) * 3.0;
      // Skipped pixels keep what the image already held, which makes the torn outline.
      if (edge + 1.0 < ragged) continue;
      // Darkening runs from 0.7 at the rim to 1.0 six pixels in, so it meets the plain sheet
      // without a step.
      double darken = edge < 6.0 ? 0.7 + 0.05 * edge : 1.0;
      double grain = StarterFractalNoise(px / 9.0, py / 9.0, seed ^ 0x99u, 3);
      image.Set(x + px, y + py, StarterScaleColour(StarterPalette::parchment, darken * (0.88 + 0.2 * grain)));
    }
  }
}

void StarterDrawButton(StarterImage& image, int x, int y, int w, int h, const std::string& label,
                       bool pressed, uint64_t seed) {
  VYR_TRACE(x, y, w, h, label, pressed);
  StarterColour base = pressed ? StarterRgb(64, 58, 52) : StarterRgb(104, 96, 86);
  image.FillRect(x, y, w, h, base);
  image.Texture(x, y, w, h, 8.0, 0.2, seed, StarterKey);
  StarterColour light = StarterScaleColour(base, 1.7);
  StarterColour dark = StarterScaleColour(base, 0.4);
  image.Bevel(x, y, w, h, std::max(1, std::min(4, h / 10)), pressed ? dark : light, pressed ? light : dark);
  if (label.empty()) return;
  // The largest whole scale that suits both height and width, but at least 1. A 120 x 30 button
  // with a label 50 wide allows 2 by height and 2 by width. The inner lower bound prevents
  // division by zero.
  int scale = std::max(1, std::min(h / 14, (w - 8) / std::max(StarterTextWidth(label, 1), 1)));
  int offset = pressed ? 1 : 0;
  // The shadow goes down first, one pixel right and below, so the label covers it.
  StarterDrawTextCentred(image, x + w / 2 + offset + 1, y + h / 2 + offset + 1, label, scale,
                         StarterPalette::shadow);
  StarterDrawTextCentred(image, x + w / 2 + offset, y + h / 2 + offset, label, scale,
                         pressed ? StarterRgb(220, 200, 120) : StarterPalette::text);
}

double StarterPlaneWidth(int plane) {
  VYR_TRACE(plane);
  return planeWidths[std::clamp(plane, 0, 4)];
}

int StarterCeilingRow(int plane) {
  VYR_TRACE(plane);
  return ceilingRows[std::clamp(plane, 0, 4)];
}

int StarterFloorRow(int plane) {
  VYR_TRACE(plane);
  return floorRows[std::clamp(plane, 0, 4)];
}

double StarterDepthOfCeilingRow(double y) { return DepthOfRow(y, ceilingRows); }

double StarterDepthOfFloorRow(double y) { return DepthOfRow(y, floorRows); }

double StarterWidthAtDepth(double depth) {
  depth = std::clamp(depth, 0.0, 4.0);
  // Depth 4 uses the last segment with f = 1, so plane + 1 stays inside the tables.
  int plane = std::min(static_cast<int>(depth), 3);
  double f = depth - plane;
  // Blending inverse widths undoes DepthOfRow: depth 1.5 gives about 252, where a straight blend
  // would give 264.
  double inverse = 1.0 / planeWidths[plane] + (1.0 / planeWidths[plane + 1] - 1.0 / planeWidths[plane]) * f;
  return 1.0 / inverse;
}

bool StarterMirrorMetal(const std::string& name, StarterColour* metal) {
  if (name.empty() || name == "gold") *metal = StarterPalette::gold;
  else if (name == "silver") *metal = StarterRgb(206, 212, 224);
  else if (name == "copper") *metal = StarterRgb(196, 112, 60);
  else return false;
  return true;
}

void StarterDrawGlow(StarterImage& image, double rx, double ry, double roughness, uint64_t seed,
                     const std::vector<StarterColour>& colours) {
  VYR_TRACE(rx, ry);
  const double cx = image.Width() / 2.0;
  const double cy = image.Height() / 2.0;
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      const double dx = (x + 0.5 - cx) / rx;
      const double dy = (y + 0.5 - cy) / ry;
      const double r = std::sqrt(dx * dx + dy * dy);
      const double n = StarterFractalNoise(x / 8.0, y / 8.0, seed, 4);
      // The value is highest at the centre and falls outwards, with noise fraying the rim. Pixels
      // under 0.12 are not written, so the caller must supply the transparent background.
      const double v = 1.0 - r + (n - 0.5) * roughness;
      if (v < 0.12) continue;
      const double t = std::clamp((v - 0.12) / 0.7, 0.0, 1.0) * (colours.size() - 1);
      // Stopping at the last pair keeps i + 1 in range at the heart. With three colours, v = 0.82
      // gives t = 2 and i = 1, a full mix of the third colour.
      const size_t i = std::min(static_cast<size_t>(t), colours.size() - 2);
      image.Set(x, y, StarterMixColour(colours[i], colours[i + 1], t - i));
    }
  }
}
