/*
 * Keeps a picture as three bytes per pixel, rows from the top, and draws shapes, noise and edge
 * effects into it. Apart from Fill, the drawing methods write through Set, which ignores positions
 * outside, so shapes may hang over the border. Reading outside gives the fill colour passed to the
 * constructor, and the edge effects depend on that. Transparency is a key colour that the caller
 * names, not a channel of its own. Effects that look at neighbours read from a copy of the
 * picture, while those that treat each pixel alone work in place.
 */
#include "tools/starter/StarterImage.h"

#include <algorithm>
#include <cmath>

#include "support/utilTrace.h"
#include "tools/starter/StarterRandom.h"

VYR_TRACE_MODULE("StarterImage")

namespace {

// Rounds to the nearest whole number, so 127.5 becomes 128. The ends are cut off first, because
// converting a double that does not fit into uint8_t is undefined.
uint8_t Clamp(double value) {
  if (value <= 0.0) return 0;
  if (value >= 255.0) return 255;
  return static_cast<uint8_t>(value + 0.5);
}

}  // namespace

StarterColour StarterScaleColour(StarterColour colour, double factor) {
  return StarterColour{Clamp(colour.r * factor), Clamp(colour.g * factor), Clamp(colour.b * factor)};
}

// At t = 0 the result is a, at t = 1 it is b; 100 and 200 at 0.25 give 125. The channels are
// subtracted as int, so b may be darker than a.
StarterColour StarterMixColour(StarterColour a, StarterColour b, double t) {
  return StarterColour{Clamp(a.r + (b.r - a.r) * t), Clamp(a.g + (b.g - a.g) * t),
                       Clamp(a.b + (b.b - a.b) * t)};
}

// A negative size counts as 0 and gives an empty picture. The fill is also kept as the background,
// which a later call of Fill does not change.
StarterImage::StarterImage(int width, int height, StarterColour fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), background_(fill) {
  VYR_TRACE(width, height);
  rgb_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 3u);
  Fill(fill);
}

StarterColour StarterImage::Get(int x, int y) const {
  if (!Inside(x, y)) return background_;
  size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 3u;
  return StarterColour{rgb_[at], rgb_[at + 1], rgb_[at + 2]};
}

void StarterImage::Set(int x, int y, StarterColour colour) {
  if (!Inside(x, y)) return;
  size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 3u;
  rgb_[at] = colour.r;
  rgb_[at + 1] = colour.g;
  rgb_[at + 2] = colour.b;
}

void StarterImage::Fill(StarterColour colour) {
  VYR_TRACE();
  // Written as a sum because size() - 2 would wrap around for an empty picture.
  for (size_t at = 0; at + 2 < rgb_.size(); at += 3) {
    rgb_[at] = colour.r;
    rgb_[at + 1] = colour.g;
    rgb_[at + 2] = colour.b;
  }
}

void StarterImage::FillRect(int x, int y, int w, int h, StarterColour colour) {
  VYR_TRACE(x, y, w, h);
  // Cutting the rectangle to the picture first keeps the loops short for a large overhang. The
  // right and bottom ends are exclusive: x = -2 with w = 5 covers columns 0 to 2, and a width of 0
  // or less draws nothing.
  int x0 = std::max(x, 0);
  int y0 = std::max(y, 0);
  int x1 = std::min(x + w, width_);
  int y1 = std::min(y + h, height_);
  for (int py = y0; py < y1; ++py) {
    for (int px = x0; px < x1; ++px) Set(px, py, colour);
  }
}

void StarterImage::FrameRect(int x, int y, int w, int h, int thickness, StarterColour colour) {
  VYR_TRACE(x, y, w, h, thickness);
  FillRect(x, y, w, thickness, colour);
  FillRect(x, y + h - thickness, w, thickness, colour);
  FillRect(x, y, thickness, h, colour);
  FillRect(x + w - thickness, y, thickness, h, colour);
}

void StarterImage::Bevel(int x, int y, int w, int h, int thickness, StarterColour light,
                         StarterColour dark) {
  VYR_TRACE(x, y, w, h, thickness);
  // Each round draws a ring one pixel further in. The dark sides come after the light ones, so the
  // bottom left and top right corners of the ring end up dark.
  for (int i = 0; i < thickness; ++i) {
    FillRect(x + i, y + i, w - 2 * i, 1, light);
    FillRect(x + i, y + i, 1, h - 2 * i, light);
    FillRect(x + i, y + h - 1 - i, w - 2 * i, 1, dark);
    FillRect(x + w - 1 - i, y + i, 1, h - 2 * i, dark);
  }
}

void StarterImage::Line(double x0, double y0, double x1, double y1, double thickness,
                        StarterColour colour) {
  VYR_TRACE();
  double dx = x1 - x0;
  double dy = y1 - y0;
  double length = std::sqrt(dx * dx + dy * dy);
  // A line is never thinner than one pixel, whatever thickness is asked for.
  double radius = std::max(thickness, 1.0) / 2.0;
  int minX = static_cast<int>(std::floor(std::min(x0, x1) - radius));
  int maxX = static_cast<int>(std::ceil(std::max(x0, x1) + radius));
  int minY = static_cast<int>(std::floor(std::min(y0, y1) - radius));
  int maxY = static_cast<int>(std::ceil(std::max(y0, y1) + radius));
  minX = std::max(minX, 0);
  minY = std::max(minY, 0);
  maxX = std::min(maxX, width_ - 1);
  maxY = std::min(maxY, height_ - 1);
  for (int py = minY; py <= maxY; ++py) {
    for (int px = minX; px <= maxX; ++px) {
      double cx = px + 0.5;
      double cy = py + 0.5;
      // The place along the segment nearest to the pixel's centre, as a fraction of its length. A
      // segment without length would divide by zero, so it uses its start and is drawn as a dot.
      double t = length > 0.0 ? ((cx - x0) * dx + (cy - y0) * dy) / (length * length) : 0.0;
      // Holding the nearest point between the two ends gives the line round ends; otherwise it
      // would run on across the whole bounding box.
      t = std::clamp(t, 0.0, 1.0);
      double ex = x0 + t * dx - cx;
      double ey = y0 + t * dy - cy;
      // Compares squares to save a root. The extra 0.25 widens the line a little: at thickness 1
      // the limit is 0.5, so centres up to about 0.71 away are set.
      if (ex * ex + ey * ey <= radius * radius + 0.25) Set(px, py, colour);
    }
  }
}

void StarterImage::FillEllipse(double cx, double cy, double rx, double ry, StarterColour colour) {
  VYR_TRACE();
  if (rx <= 0.0 || ry <= 0.0) return;
  int y0 = std::max(static_cast<int>(std::floor(cy - ry)), 0);
  int y1 = std::min(static_cast<int>(std::ceil(cy + ry)), height_ - 1);
  int x0 = std::max(static_cast<int>(std::floor(cx - rx)), 0);
  int x1 = std::min(static_cast<int>(std::ceil(cx + rx)), width_ - 1);
  for (int py = y0; py <= y1; ++py) {
    for (int px = x0; px <= x1; ++px) {
      // Measures from the pixel's centre in units of the radius, so the ellipse becomes a circle
      // of radius 1. The radii were checked above because they divide here.
      double nx = (px + 0.5 - cx) / rx;
      double ny = (py + 0.5 - cy) / ry;
      if (nx * nx + ny * ny <= 1.0) Set(px, py, colour);
    }
  }
}

void StarterImage::Ring(double cx, double cy, double rx, double ry, double thickness,
                        StarterColour colour) {
  VYR_TRACE();
  if (rx <= 0.0 || ry <= 0.0) return;
  double irx = std::max(rx - thickness, 0.0);
  double iry = std::max(ry - thickness, 0.0);
  int y0 = std::max(static_cast<int>(std::floor(cy - ry)), 0);
  int y1 = std::min(static_cast<int>(std::ceil(cy + ry)), height_ - 1);
  int x0 = std::max(static_cast<int>(std::floor(cx - rx)), 0);
  int x1 = std::min(static_cast<int>(std::ceil(cx + rx)), width_ - 1);
  for (int py = y0; py <= y1; ++py) {
    for (int px = x0; px <= x1; ++px) {
      double ox = (px + 0.5 - cx) / rx;
      double oy = (py + 0.5 - cy) / ry;
      if (ox * ox + oy * oy > 1.0) continue;
      bool inner = false;
      // Once the thickness reaches either radius there is no hole left, and the ring is drawn as a
      // full ellipse.
      if (irx > 0.0 && iry > 0.0) {
        double ix = (px + 0.5 - cx) / irx;
        double iy = (py + 0.5 - cy) / iry;
        inner = ix * ix + iy * iy < 1.0;
      }
      if (!inner) Set(px, py, colour);
    }
  }
}

// Fills row by row: finds where the edges cross the middle of the row, sorts the crossings and
// paints between each pair. The last point is joined to the first, and areas that the outline
// encloses twice stay empty.
void StarterImage::FillPolygon(const std::vector<StarterPoint>& points, StarterColour colour) {
  VYR_TRACE(static_cast<int>(points.size()));
  if (points.size() < 3) return;
  std::vector<double> crossings;
  for (int py = 0; py < height_; ++py) {
    double cy = py + 0.5;
    crossings.clear();
    for (size_t i = 0; i < points.size(); ++i) {
      const StarterPoint& a = points[i];
      const StarterPoint& b = points[(i + 1) % points.size()];
      // Each edge includes its upper end but not its lower one, so an outline passing through a
      // corner at this height is counted once. Level edges never match, which also keeps the
      // division below from meeting zero.
      if ((a.y <= cy && b.y > cy) || (b.y <= cy && a.y > cy)) {
        crossings.push_back(a.x + (cy - a.y) * (b.x - a.x) / (b.y - a.y));
      }
    }
    std::sort(crossings.begin(), crossings.end());
    for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
      // Starts at the first pixel whose centre is not left of the crossing: 2.3 gives pixel 2,
      // with its centre at 2.5. The right end is exclusive by the same rule, so two polygons
      // sharing an edge neither overlap nor leave a gap.
      int x0 = std::max(static_cast<int>(std::ceil(crossings[i] - 0.5)), 0);
      int x1 = std::min(static_cast<int>(std::ceil(crossings[i + 1] - 0.5)), width_);
      for (int px = x0; px < x1; ++px) Set(px, py, colour);
    }
  }
}

void StarterImage::Gradient(int x, int y, int w, int h, StarterColour from, StarterColour to,
                            bool vertical) {
  VYR_TRACE(x, y, w, h, vertical);
  int steps = vertical ? h : w;
  for (int i = 0; i < steps; ++i) {
    // Divides by steps - 1 so that the last strip is exactly the second colour: five strips use 0,
    // 0.25, 0.5, 0.75 and 1. A single strip takes the first colour.
    double t = steps > 1 ? static_cast<double>(i) / (steps - 1) : 0.0;
    StarterColour colour = StarterMixColour(from, to, t);
    if (vertical) {
      FillRect(x, y + i, w, 1, colour);
    } else {
      FillRect(x + i, y, 1, h, colour);
    }
  }
}

void StarterImage::Texture(int x, int y, int w, int h, double scale, double amount, uint64_t seed,
                           StarterColour key) {
  VYR_TRACE(x, y, w, h);
  int x0 = std::max(x, 0);
  int y0 = std::max(y, 0);
  int x1 = std::min(x + w, width_);
  int y1 = std::min(y + h, height_);
  for (int py = y0; py < y1; ++py) {
    for (int px = x0; px < x1; ++px) {
      StarterColour c = Get(px, py);
      if (c == key) continue;
      // Sampled by position in the picture, not in the rectangle, so neighbouring rectangles with
      // the same seed and scale join without a seam.
      double n = StarterFractalNoise(px / scale, py / scale, seed, 3);
      // Noise of 0.5 leaves the colour alone. With an amount of 0.4, noise of 0 gives a factor of
      // 0.8 and noise of 1 a factor of 1.2.
      StarterColour shaded = StarterScaleColour(c, 1.0 - amount / 2.0 + amount * n);
      // Shading may land exactly on the key colour, which would then count as transparent. Such a
      // pixel is scaled once more, which takes a channel of 255 to 250.
      Set(px, py, shaded == key ? StarterScaleColour(shaded, 0.98) : shaded);
    }
  }
}

void StarterImage::Shade(int x, int y, int w, int h, double factor, StarterColour key) {
  VYR_TRACE(x, y, w, h);
  int x0 = std::max(x, 0);
  int y0 = std::max(y, 0);
  int x1 = std::min(x + w, width_);
  int y1 = std::min(y + h, height_);
  for (int py = y0; py < y1; ++py) {
    for (int px = x0; px < x1; ++px) {
      StarterColour c = Get(px, py);
      if (c != key) Set(px, py, StarterScaleColour(c, factor));
    }
  }
}

void StarterImage::EdgeLight(StarterColour key, double strength) {
  VYR_TRACE();
  // Neighbours are compared in the untouched copy, since a pixel already relit could be mistaken
  // for the key or no longer match it.
  StarterImage original = *this;
  for (int py = 0; py < height_; ++py) {
    for (int px = 0; px < width_; ++px) {
      StarterColour c = original.Get(px, py);
      if (c == key) continue;
      // Light comes from the top left. A pixel with key colour on both a lit and a dark side, as
      // in a line one pixel wide, keeps its colour. Beyond the border Get returns the background,
      // so a picture created with the key as its fill is also lit along its own edges.
      bool lit = original.Get(px - 1, py) == key || original.Get(px, py - 1) == key;
      bool dark = original.Get(px + 1, py) == key || original.Get(px, py + 1) == key;
      if (lit && !dark) Set(px, py, StarterScaleColour(c, 1.0 + strength));
      if (dark && !lit) Set(px, py, StarterScaleColour(c, 1.0 - strength));
    }
  }
}

void StarterImage::Outline(StarterColour key, StarterColour outline) {
  VYR_TRACE();
  // Without the copy, fresh outline pixels would count as part of the shape and the outline would
  // spread across the picture.
  StarterImage original = *this;
  for (int py = 0; py < height_; ++py) {
    for (int px = 0; px < width_; ++px) {
      if (original.Get(px, py) != key) continue;
      bool touches = false;
      for (int dy = -1; dy <= 1 && !touches; ++dy) {
        for (int dx = -1; dx <= 1 && !touches; ++dx) {
          // Diagonal neighbours count too. The Inside test matters when the background is not the
          // key: positions beyond the border would then look like part of a shape.
          if ((dx != 0 || dy != 0) && original.Inside(px + dx, py + dy) &&
              original.Get(px + dx, py + dy) != key) {
            touches = true;
          }
        }
      }
      if (touches) Set(px, py, outline);
    }
  }
}

void StarterImage::Replace(StarterColour from, StarterColour to) {
  VYR_TRACE();
  for (int py = 0; py < height_; ++py) {
    for (int px = 0; px < width_; ++px) {
      if (Get(px, py) == from) Set(px, py, to);
    }
  }
}

void StarterImage::Blit(const StarterImage& source, int x, int y, StarterColour key) {
  VYR_TRACE(x, y);
  for (int py = 0; py < source.Height(); ++py) {
    for (int px = 0; px < source.Width(); ++px) {
      StarterColour c = source.Get(px, py);
      if (c != key) Set(x + px, y + py, c);
    }
  }
}

StarterImage StarterImage::Scaled(int width, int height) const {
  VYR_TRACE(width, height);
  StarterImage result(width, height, background_);
  if (width_ == 0 || height_ == 0) return result;
  for (int py = 0; py < height; ++py) {
    // Takes the nearest source row, rounding down: 3 rows stretched to 6 are read as 0, 0, 1, 1,
    // 2, 2. The product is formed in 64 bits so that large sizes do not overflow.
    int sy = static_cast<int>(static_cast<int64_t>(py) * height_ / std::max(height, 1));
    for (int px = 0; px < width; ++px) {
      int sx = static_cast<int>(static_cast<int64_t>(px) * width_ / std::max(width, 1));
      result.Set(px, py, Get(sx, sy));
    }
  }
  return result;
}

StarterImage StarterImage::MirroredLeftRight() const {
  VYR_TRACE();
  StarterImage result(width_, height_, background_);
  for (int py = 0; py < height_; ++py) {
    // Column 0 goes to column width - 1, into a new picture, so no pixel is overwritten before it
    // is read.
    for (int px = 0; px < width_; ++px) result.Set(width_ - 1 - px, py, Get(px, py));
  }
  return result;
}
