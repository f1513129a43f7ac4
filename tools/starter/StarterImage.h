// An in-memory RGB picture with the drawing primitives the starter recipes
// use. Everything is clipped to the picture; nothing reads outside it.
#pragma once

#include <cstdint>
#include <vector>

struct StarterColour {
  uint8_t r, g, b;
  bool operator==(const StarterColour& other) const {
    return r == other.r && g == other.g && b == other.b;
  }
  bool operator!=(const StarterColour& other) const { return !(*this == other); }
};

constexpr StarterColour StarterRgb(int r, int g, int b) {
  return StarterColour{static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
}

// Scales each channel by factor (clamped to 0..255).
StarterColour StarterScaleColour(StarterColour colour, double factor);
// Mixes a towards b by t (0 gives a, 1 gives b).
StarterColour StarterMixColour(StarterColour a, StarterColour b, double t);

struct StarterPoint {
  double x, y;
};

class StarterImage {
 public:
  StarterImage(int width, int height, StarterColour fill);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  // A point outside gives the colour the picture was created with.
  StarterColour Get(int x, int y) const;
  void Set(int x, int y, StarterColour colour);
  // Rows from the top, three bytes (red, green, blue) per pixel.
  const std::vector<uint8_t>& Rgb() const { return rgb_; }

  void Fill(StarterColour colour);
  void FillRect(int x, int y, int w, int h, StarterColour colour);
  void FrameRect(int x, int y, int w, int h, int thickness, StarterColour colour);
  // Raised (or, with the colours swapped, sunken) edges of a rectangle.
  void Bevel(int x, int y, int w, int h, int thickness, StarterColour light, StarterColour dark);
  void Line(double x0, double y0, double x1, double y1, double thickness, StarterColour colour);
  void FillEllipse(double cx, double cy, double rx, double ry, StarterColour colour);
  void Ring(double cx, double cy, double rx, double ry, double thickness, StarterColour colour);
  // Even-odd fill of any simple polygon; pixel centres decide.
  void FillPolygon(const std::vector<StarterPoint>& points, StarterColour colour);
  void Gradient(int x, int y, int w, int h, StarterColour from, StarterColour to, bool vertical);
  // Each pixel other than key is scaled by 1 - amount/2 + amount * noise.
  void Texture(int x, int y, int w, int h, double scale, double amount, uint64_t seed,
               StarterColour key);
  // Scales every pixel other than key inside the rectangle by factor.
  void Shade(int x, int y, int w, int h, double factor, StarterColour key);
  // Light from the top left: pixels near the top-left edge of each shape
  // brighten, those near the bottom-right edge darken.
  void EdgeLight(StarterColour key, double strength);
  // Key pixels that touch a non-key pixel become the outline colour.
  void Outline(StarterColour key, StarterColour outline);
  void Replace(StarterColour from, StarterColour to);
  // Copies the pixels of source other than key to (x, y).
  void Blit(const StarterImage& source, int x, int y, StarterColour key);
  // Nearest-neighbour copy at another size.
  StarterImage Scaled(int width, int height) const;
  StarterImage MirroredLeftRight() const;

 private:
  int width_;
  int height_;
  StarterColour background_;
  std::vector<uint8_t> rgb_;
};
