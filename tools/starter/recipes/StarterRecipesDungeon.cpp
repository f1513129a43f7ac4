// Pictures of the dungeon view: the default wallset, ceiling, floor, doors,
// floor decorations and wall fittings.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "support/utilTrace.h"
#include "tools/starter/recipes/StarterArt.h"
#include "tools/starter/StarterFont.h"
#include "tools/starter/StarterPi.h"
#include "tools/starter/recipes/StarterRecipe.h"
#include "tools/starter/StarterSwatch.h"

VYR_TRACE_MODULE("StarterRecipesDungeon")

namespace {

// A wall face seen at an angle: its near edge at picture column nearX, its
// far edge at farX, each with the rows where it meets ceiling and floor,
// and the depth planes (0 to 4) of both edges.
struct SideFace {
  const char* name;
  double nearX, nearTop, nearBottom;
  double farX, farTop, farBottom;
  int nearPlane;
};

const SideFace sideFaces[] = {
    {"side0", 0, 0, 272, 64, 18, 240, 0},
    {"side1", 0, 0, 222, 56, 22, 164, 1},
    {"side2", 0, 0, 142, 28, 10, 112, 2},
    {"side3", 0, 0, 102, 22, 8, 82, 3},
    {"far3", -4, 0, 102, 62, 8, 82, 3},
};

// Front faces and the plane they stand on.
struct FrontFace {
  const char* name;
  int plane;
  bool leftPart;  // a face of the tile left of the centre column, cut by the picture's edge
};

const FrontFace frontFaces[] = {
    {"front1", 1, false}, {"front2", 2, false}, {"front3", 3, false},
    {"left1", 1, true},   {"left2", 2, true},   {"left3", 3, true},
};

double DistanceLight(double depth) { return std::clamp(1.08 - 0.17 * depth, 0.3, 1.1); }

void DrawSideFace(StarterRecipe& recipe, const SideFace& face, bool alternate) {
  VYR_TRACE();
  double nearWidth = StarterPlaneWidth(face.nearPlane);
  double farWidth = StarterPlaneWidth(face.nearPlane + 1);
  for (int x = 0; x < recipe.W(); ++x) {
    double t = (x + 0.5 - face.nearX) / (face.farX - face.nearX);
    double top = face.nearTop + (face.farTop - face.nearTop) * t;
    double bottom = face.nearBottom + (face.farBottom - face.nearBottom) * t;
    double width = 1.0 / (1.0 / nearWidth + (1.0 / farWidth - 1.0 / nearWidth) * t);
    // Depth along the face, perspective-correct, in face pixels.
    double depth = (1.0 / width - 1.0 / nearWidth) / (1.0 / farWidth - 1.0 / nearWidth);
    for (int y = 0; y < recipe.H(); ++y) {
      if (y + 0.5 < top || y + 0.5 > bottom) continue;
      double v = (y + 0.5 - top) / (bottom - top) * 222.0;
      StarterColour colour = StarterStoneAt(depth * 320.0 + (alternate ? 40.0 : 0.0), v,
                                            recipe.seed, alternate);
      recipe.image.Set(x, y, StarterScaleColour(colour, DistanceLight(face.nearPlane + depth) * 0.9));
    }
  }
}

void DrawFrontFace(StarterRecipe& recipe, const FrontFace& face, bool alternate) {
  VYR_TRACE();
  double width = StarterPlaneWidth(face.plane);
  double scale = 320.0 / width;
  // A left face ends where the centre face begins; its blocks continue the
  // centre face's pattern to the left.
  double origin = face.leftPart ? width - recipe.W() : 0.0;
  for (int y = 0; y < recipe.H(); ++y) {
    for (int x = 0; x < recipe.W(); ++x) {
      StarterColour colour = StarterStoneAt((x + origin) * scale, y * 222.0 / recipe.H(), recipe.seed,
                                            alternate);
      recipe.image.Set(x, y, StarterScaleColour(colour, DistanceLight(face.plane)));
    }
  }
  // No light edge where a left face meets the centre face: the same picture
  // continues a flat wall, where an edge would show as a seam, and where it
  // is a corner the darker side face beside it shows the turn.
}

// The window spell's arch: stone around an opening of the colour the game
// sees through (swatch red); outside the arch the wall shows (transparent).
void DrawWindow(StarterRecipe& recipe) {
  VYR_TRACE();
  const int w = recipe.W();
  const int h = recipe.H();
  StarterImage& image = recipe.image;
  const int rim = 14;
  auto outerArch = [&](int x, int y) {
    const double ax = (x + 0.5 - w / 2.0) / (w / 2.0);
    const double ay = (y + 0.5 - h * 0.45) / (h * 0.45);
    return y >= h * 0.45 || ax * ax + ay * ay <= 1.0;
  };
  auto opening = [&](int x, int y) {
    const double ix = (x + 0.5 - w / 2.0) / (w / 2.0 - rim);
    const double iy = (y + 0.5 - h * 0.45) / (h * 0.45 - rim);
    return (y >= h * 0.45 || ix * ix + iy * iy <= 1.0) && std::fabs(x + 0.5 - w / 2.0) < w / 2.0 - rim &&
           y < h - rim;
  };
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (outerArch(x, y) && !opening(x, y)) image.Set(x, y, StarterStoneAt(x * 2.0, y * 2.0, recipe.seed, false));
    }
  }
  image.EdgeLight(StarterKey, 0.25);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (opening(x, y)) image.Set(x, y, StarterSwatchColour(StarterSwatchRed));
    }
  }
}

}  // namespace

bool StarterRecipeWall(StarterRecipe& recipe) {
  VYR_TRACE(recipe.asset.uniqueId);
  const std::string& name = recipe.Arg(0);
  bool alternate = recipe.Arg(1) == "alt";
  if (name == "window") {
    DrawWindow(recipe);
    return true;
  }
  for (const SideFace& face : sideFaces) {
    if (name == face.name) {
      DrawSideFace(recipe, face, alternate);
      return true;
    }
  }
  for (const FrontFace& face : frontFaces) {
    if (name == face.name) {
      DrawFrontFace(recipe, face, alternate);
      return true;
    }
  }
  return false;
}

bool StarterRecipeRoof(StarterRecipe& recipe) {
  VYR_TRACE(recipe.asset.uniqueId);
  for (int y = 0; y < recipe.H(); ++y) {
    double depth = StarterDepthOfCeilingRow(y + 0.5);
    double width = StarterWidthAtDepth(depth);
    for (int x = 0; x < recipe.W(); ++x) {
      double lateral = (x + 0.5 - 224.0) / width;
      StarterColour colour = StarterFlagstoneAt(lateral * 0.8, depth * 0.8, recipe.seed);
      colour = StarterScaleColour(colour, 0.7);
      // A wooden beam across each tile boundary.
      double frac = depth - std::floor(depth + 0.5);
      if (std::fabs(frac) < 0.09) colour = StarterScaleColour(StarterWoodAt(x * 0.3, depth * 200.0, recipe.seed), 0.8);
      recipe.image.Set(x, y, StarterScaleColour(colour, DistanceLight(depth)));
    }
  }
  return true;
}

bool StarterRecipeFloor(StarterRecipe& recipe) {
  VYR_TRACE(recipe.asset.uniqueId);
  int top = StarterFloorRow(4);
  for (int y = 0; y < recipe.H(); ++y) {
    double depth = StarterDepthOfFloorRow(top + y + 0.5);
    double width = StarterWidthAtDepth(depth);
    for (int x = 0; x < recipe.W(); ++x) {
      double lateral = (x + 0.5 - 224.0) / width;
      StarterColour colour = StarterFlagstoneAt(lateral, depth, recipe.seed);
      recipe.image.Set(x, y, StarterScaleColour(colour, DistanceLight(depth)));
    }
  }
  return true;
}

bool StarterRecipeShade(StarterRecipe& recipe) {
  VYR_TRACE(recipe.asset.uniqueId);
  // The fog the distant copies fade into: black, which keeps a mirror's
  // black glass black at every distance.
  recipe.image.Fill(StarterPalette::black);
  return true;
}

bool StarterRecipeSpellWindowDoor(StarterRecipe& recipe) {
  VYR_TRACE(recipe.asset.uniqueId);
  // A glowing ring through which the far side of a door shows: inside it
  // the colour the game sees through (swatch red).
  double cx = recipe.W() / 2.0;
  double cy = recipe.H() / 2.0;
  recipe.image.FillEllipse(cx, cy, cx - 4.0, cy - 4.0, StarterSwatchColour(StarterSwatchRed));
  recipe.image.Ring(cx, cy, cx, cy, 6.0, StarterRgb(120, 200, 255));
  recipe.image.Ring(cx, cy, cx - 2.0, cy - 2.0, 2.0, StarterRgb(230, 250, 255));
  return true;
}

namespace {

// A portcullis of iron bars, riveted where they cross, with spikes at its
// foot; the dungeon shows through between the bars.
void DrawIronGate(StarterImage& image) {
  VYR_TRACE();
  const int w = image.Width();
  const int h = image.Height();
  const int bar = std::max(4, w / 28);
  const int gap = std::max(w / 7, bar * 2);
  std::vector<int> columns;
  for (int x = gap / 2; x + bar <= w; x += gap) columns.push_back(x);
  for (const int x : columns) {
    for (int y = 0; y < h - 8; ++y) {
      for (int dx = 0; dx < bar; ++dx) {
        // Rounded: lit on the left of each bar, shadowed on the right.
        const double light = 1.25 - 0.6 * dx / bar;
        image.Set(x + dx, y, StarterScaleColour(StarterPalette::iron, light));
      }
    }
    image.FillPolygon({{static_cast<double>(x - 2), static_cast<double>(h - 9)},
                       {static_cast<double>(x + bar + 2), static_cast<double>(h - 9)},
                       {x + bar / 2.0, static_cast<double>(h)}},
                      StarterPalette::ironDark);
  }
  for (const int y : {0, h / 3, 2 * h / 3}) {
    const int height = y == 0 ? 10 : 7;
    image.FillRect(0, y, w, height, StarterPalette::iron);
    image.FillRect(0, y + height - 2, w, 2, StarterPalette::ironDark);
    for (const int x : columns) image.FillEllipse(x + bar / 2.0, y + height / 2.0, 2.5, 2.5, StarterRgb(170, 172, 180));
  }
}

}  // namespace

bool StarterRecipeDoor(StarterRecipe& recipe) {
  VYR_TRACE(recipe.asset.uniqueId);
  if (recipe.Arg(0) == "iron_gate") {
    DrawIronGate(recipe.image);
    return true;
  }
  if (recipe.Arg(0) != "wooden") return false;
  StarterImage& image = recipe.image;
  int w = recipe.W();
  int h = recipe.H();
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) image.Set(x, y, StarterWoodAt(x + 5.0, y, recipe.seed));
  }
  for (int band : {h / 6, h - h / 6 - 10}) {
    image.FillRect(0, band, w, 10, StarterPalette::iron);
    image.FillRect(0, band + 8, w, 2, StarterPalette::ironDark);
    for (int x = 8; x < w; x += 22) image.FillEllipse(x, band + 5, 2.5, 2.5, StarterRgb(170, 172, 180));
  }
  // Ring handle and lock plate.
  image.FillRect(w - 40, h / 2 - 14, 16, 28, StarterPalette::ironDark);
  image.Ring(w - 32, h / 2 + 12, 9, 9, 3, StarterPalette::iron);
  image.Bevel(0, 0, w, h, 3, StarterRgb(170, 120, 70), StarterPalette::woodDark);
  return true;
}

namespace {

// A wooden table across the tile: its top at the height where the view
// lays things on a table, on four legs.
void DrawTable(StarterImage& image, uint64_t seed) {
  VYR_TRACE();
  const int w = image.Width();
  const int h = image.Height();
  const int top = h / 7;
  const int apron = h / 4;
  const int leg = std::max(4, w / 22);
  for (const int x : {w / 14, w - w / 14 - leg}) {
    for (int y = apron; y < h; ++y) {
      for (int dx = 0; dx < leg; ++dx) image.Set(x + dx, y, StarterScaleColour(StarterWoodAt(dx * 3.0, y, seed), 0.75));
    }
  }
  for (const int x : {w / 5, w - w / 5 - leg}) {  // the back legs, in shadow
    for (int y = apron; y < h - h / 10; ++y) {
      for (int dx = 0; dx < leg; ++dx) image.Set(x + dx, y, StarterScaleColour(StarterWoodAt(dx * 3.0, y, seed), 0.45));
    }
  }
  image.FillPolygon({{w * 0.1, 0}, {w * 0.9, 0}, {static_cast<double>(w), static_cast<double>(top)},
                     {0, static_cast<double>(top)}},
                    StarterRgb(150, 100, 56));
  image.Texture(0, 0, w, top, 3.0, 0.2, seed, StarterKey);
  for (int y = top; y < apron; ++y) {
    for (int x = 0; x < w; ++x) image.Set(x, y, StarterWoodAt(y * 2.0, x, seed));
  }
  image.Bevel(0, top, w, apron - top, 2, StarterRgb(170, 120, 70), StarterPalette::woodDark);
}

// An iron ring bolted to a plate in the floor, with a chain and an open
// shackle: what keeps a creature where it stands.
void DrawHolder(StarterImage& image) {
  VYR_TRACE();
  const double w = image.Width();
  const double h = image.Height();
  image.FillEllipse(w / 2, h / 2, w * 0.16, h * 0.34, StarterPalette::ironDark);
  image.FillEllipse(w / 2, h / 2, w * 0.12, h * 0.24, StarterPalette::iron);
  image.Ring(w / 2, h * 0.45, w * 0.08, h * 0.22, std::max(1.5, h * 0.1), StarterRgb(170, 172, 180));
  for (int link = 0; link < 5; ++link) {
    const double x = w / 2 + w * 0.08 + link * w * 0.06;
    image.Ring(x, h * 0.55 + (link % 2) * h * 0.06, w * 0.03, h * 0.12, std::max(1.0, h * 0.06),
               StarterRgb(150, 152, 162));
  }
  image.Ring(w * 0.9, h * 0.55, w * 0.07, h * 0.3, std::max(1.5, h * 0.1), StarterRgb(150, 152, 162));
}

// A ring of pale blue runes burnt into the floor: a ward that some
// creatures cannot cross.
void DrawBarrier(StarterImage& image) {
  VYR_TRACE();
  const double w = image.Width();
  const double h = image.Height();
  image.Ring(w / 2, h / 2, w / 2 - 2, h / 2 - 2, std::max(3.0, h * 0.22), StarterRgb(30, 60, 140));
  image.Ring(w / 2, h / 2, w / 2 - 3, h / 2 - 3, std::max(2.0, h * 0.12), StarterRgb(90, 160, 250));
  image.Ring(w / 2, h / 2, w / 2 - 3, h / 2 - 3, std::max(1.0, h * 0.04), StarterRgb(220, 240, 255));
  for (int i = 0; i < 12; ++i) {
    const double angle = (i + 0.5) * StarterPi / 6;
    const double x = w / 2 + std::cos(angle) * (w / 2 - 3);
    const double y = h / 2 + std::sin(angle) * (h / 2 - 3);
    const double stroke = std::max(1.0, h * 0.06);
    image.Line(x, y - h * 0.2, x, y + h * 0.2, stroke, StarterRgb(240, 250, 255));
    image.Line(x - w * 0.015, y - h * 0.08, x + w * 0.015, y + h * 0.08, stroke, StarterRgb(240, 250, 255));
  }
}

// A ragged hole where the flagstones have broken away, with rubble at its
// rim.
void DrawHole(StarterImage& image, uint64_t seed, StarterRandom& random) {
  VYR_TRACE();
  const double w = image.Width();
  const double h = image.Height();
  std::vector<StarterPoint> rim;
  std::vector<StarterPoint> inside;
  for (int i = 0; i < 18; ++i) {
    const double angle = i * 2 * StarterPi / 18;
    const double reach = 0.78 + 0.22 * random.Unit();
    rim.push_back({w / 2 + std::cos(angle) * (w / 2 - 1) * reach, h / 2 + std::sin(angle) * (h / 2 - 1) * reach});
    inside.push_back({w / 2 + std::cos(angle) * (w / 2 - 6) * reach * 0.9,
                      h / 2 + 1 + std::sin(angle) * (h / 2 - 4) * reach * 0.8});
  }
  image.FillPolygon(rim, StarterRgb(90, 82, 74));
  image.FillPolygon(inside, StarterRgb(6, 6, 8));
  for (int i = 0; i < 6; ++i) {
    const double x = w * (0.1 + 0.8 * random.Unit());
    const double y = h * (random.Unit() < 0.5 ? 0.12 : 0.88);
    image.FillEllipse(x, y, w * 0.02 + 1, h * 0.06 + 1, StarterRgb(120, 112, 100));
  }
  image.Texture(0, 0, image.Width(), image.Height(), 5.0, 0.3, seed, StarterKey);
}

// The way out: a stone arch standing on the tile, full of daylight.
void DrawExit(StarterImage& image, uint64_t seed) {
  VYR_TRACE();
  const double w = image.Width();
  const double h = image.Height();
  const double archTop = h * 0.08;
  const double radius = w * 0.32;
  StarterImage arch(image.Width(), image.Height(), StarterKey);
  arch.FillRect(static_cast<int>(w / 2 - radius - 16), static_cast<int>(archTop + radius),
                static_cast<int>(2 * radius + 32), static_cast<int>(h - archTop - radius), StarterPalette::stone);
  arch.FillEllipse(w / 2, archTop + radius, radius + 16, radius + 16, StarterPalette::stone);
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      if (arch.Get(x, y) == StarterKey) continue;
      const double dx = x - w / 2;
      const double dy = y - (archTop + radius);
      const bool opening = std::abs(dx) < radius && (dy > 0 || dx * dx + dy * dy < radius * radius);
      if (opening) {
        image.Set(x, y, StarterMixColour(StarterRgb(150, 200, 250), StarterRgb(255, 252, 230), y / h));
      } else {
        image.Set(x, y, StarterStoneAt(x * 1.4, y * 1.4, seed, false));
      }
    }
  }
  for (int ray = -2; ray <= 2; ++ray) {
    image.Line(w / 2 + ray * radius * 0.25, archTop + radius * 0.4, w / 2 + ray * radius * 0.42, h - 2,
               std::max(1.5, w * 0.02), StarterRgb(255, 255, 240));
  }
  image.EdgeLight(StarterKey, 0.3);
}

// Like the haze, but silver and streaked across: a haze that turns spells
// aside, its streaks along the diagonal it turns them by.
void DrawHaze(StarterImage& image, uint64_t seed, bool mirror, bool otherDiagonal) {
  VYR_TRACE(mirror, otherDiagonal);
  const StarterColour dark = mirror ? StarterRgb(150, 160, 180) : StarterRgb(80, 110, 200);
  const StarterColour bright = mirror ? StarterRgb(250, 252, 255) : StarterRgb(190, 210, 255);
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      double n = StarterFractalNoise(x / 6.0, y / 6.0, seed, 3);
      if (mirror) n += 0.12 * std::sin((otherDiagonal ? x - y : x + y) * 0.35);
      const double threshold = mirror ? 0.62 : 0.55;
      if (n > threshold) image.Set(x, y, StarterMixColour(dark, bright, std::min(1.0, (n - threshold) * 2.0)));
    }
  }
}

// A pit of glowing embers in a stone ring, flames licking up out of it:
// the ring's centre lies rimHeight / 2 above the picture's foot.
void DrawFirePit(StarterImage& image, int rimHeight, uint64_t seed) {
  VYR_TRACE(rimHeight);
  const double w = image.Width();
  const double h = image.Height();
  const double cy = h - rimHeight / 2.0;
  const double ry = rimHeight / 2.0;
  image.FillEllipse(w / 2, cy, w / 2, ry, StarterRgb(84, 74, 66));
  image.FillEllipse(w / 2, cy + 1, w / 2 - w / 14, ry - ry / 3, StarterRgb(90, 20, 8));
  for (int y = static_cast<int>(cy - ry); y < h; ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      if (image.Get(x, y) != StarterRgb(90, 20, 8)) continue;
      const double n = StarterFractalNoise(x / 5.0, y / 3.0, seed, 3);
      const double glow = std::clamp(n * 1.6 - 0.4, 0.0, 1.0);
      image.Set(x, y, StarterMixColour(StarterRgb(120, 24, 6), StarterRgb(255, 190, 60), glow));
    }
  }
  // Flames: tongues that rise from the embers, thinning and reddening.
  const double flameTop = 2;
  for (int y = 0; y < static_cast<int>(cy); ++y) {
    const double up = (cy - y) / (cy - flameTop);
    for (int x = 0; x < image.Width(); ++x) {
      const double across = (x + 0.5 - w / 2) / (w / 2 - 8);
      if (std::fabs(across) >= 1.0) continue;
      const double n = StarterFractalNoise(x / 7.0, y / 11.0, seed ^ 0xf1U, 3);
      const double reach = (1.0 - across * across) * (0.55 + 0.9 * n);
      if (up > reach) continue;
      const double heat = 1.0 - up / reach;
      image.Set(x, y, StarterMixColour(StarterRgb(210, 50, 10), StarterRgb(255, 236, 140), heat * heat));
    }
  }
}

// A great round stone, lit from the top left, resting on the floor.
void DrawBoulder(StarterImage& image, uint64_t seed) {
  VYR_TRACE();
  const double w = image.Width();
  const double h = image.Height();
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      const double dx = (x + 0.5 - w / 2) / (w / 2 - 2);
      const double dy = (y + 0.5 - h * 0.54) / (h * 0.46 - 1);
      const double n = StarterFractalNoise(x / 9.0, y / 9.0, seed, 4);
      if (dx * dx + dy * dy > 1.0 - 0.18 * (n - 0.5) || y >= h - 1) continue;
      const double nz = std::sqrt(std::max(0.0, 1.0 - dx * dx - dy * dy));
      const double light = std::clamp(0.35 + 0.75 * (-0.5 * dx - 0.6 * dy + 0.6 * nz), 0.2, 1.2);
      image.Set(x, y, StarterScaleColour(StarterRgb(138, 128, 114), light * (0.85 + 0.3 * n)));
    }
  }
  // Two jagged cracks across its face.
  const StarterPoint cracks[2][4] = {{{0.32, 0.22}, {0.4, 0.36}, {0.36, 0.48}, {0.44, 0.62}},
                                      {{0.62, 0.3}, {0.56, 0.42}, {0.64, 0.52}, {0.6, 0.7}}};
  for (const auto& crack : cracks) {
    for (int i = 0; i + 1 < 4; ++i) {
      image.Line(w * crack[i].x, h * crack[i].y, w * crack[i + 1].x, h * crack[i + 1].y, std::max(1.0, w / 80),
                 StarterRgb(58, 52, 46));
    }
  }
}

// A ring of warm golden light round an eight-pointed star on the floor:
// where the party may save its game.
void DrawSavePlace(StarterImage& image) {
  VYR_TRACE();
  const double w = image.Width();
  const double h = image.Height();
  image.Ring(w / 2, h / 2, w / 2 - 2, h / 2 - 2, std::max(3.0, h * 0.2), StarterRgb(150, 100, 20));
  image.Ring(w / 2, h / 2, w / 2 - 3, h / 2 - 3, std::max(2.0, h * 0.1), StarterRgb(250, 210, 90));
  std::vector<StarterPoint> star;
  for (int i = 0; i < 16; ++i) {
    const double angle = i * StarterPi / 8;
    const double reach = i % 2 == 0 ? 0.62 : 0.26;
    star.push_back({w / 2 + std::cos(angle) * (w / 2) * reach, h / 2 + std::sin(angle) * (h / 2) * reach});
  }
  image.FillPolygon(star, StarterRgb(255, 236, 150));
  image.FillEllipse(w / 2, h / 2, w * 0.06, h * 0.12, StarterRgb(255, 255, 230));
}

}  // namespace

bool StarterRecipeFloorItem(StarterRecipe& recipe) {
  VYR_TRACE(recipe.asset.uniqueId);
  StarterImage& image = recipe.image;
  const std::string& kind = recipe.Arg(0);
  double w = recipe.W();
  double h = recipe.H();
  if (kind == "table") {
    DrawTable(image, recipe.seed);
    return true;
  }
  if (kind == "holder") {
    DrawHolder(image);
    return true;
  }
  if (kind == "barrier") {
    DrawBarrier(image);
    return true;
  }
  if (kind == "hole") {
    DrawHole(image, recipe.seed, recipe.random);
    return true;
  }
  if (kind == "exit") {
    DrawExit(image, recipe.seed);
    return true;
  }
  if (kind == "haze" || kind == "haze_mirror" || kind == "haze_mirror_b") {
    DrawHaze(image, recipe.seed, kind != "haze", kind == "haze_mirror_b");
    return true;
  }
  if (kind == "fire_pit") {
    DrawFirePit(image, recipe.H() * 43 / 100, recipe.seed);
    return true;
  }
  if (kind == "boulder") {
    DrawBoulder(image, recipe.seed);
    image.Texture(0, 0, recipe.W(), recipe.H(), 4.0, 0.15, recipe.seed, StarterKey);
    return true;
  }
  if (kind == "save_place") {
    DrawSavePlace(image);
    return true;
  }
  if (kind == "pit" || kind == "stairs_down") {
    image.FillEllipse(w / 2, h / 2, w / 2, h / 2, StarterRgb(70, 64, 58));
    image.FillEllipse(w / 2, h / 2 + 1, w / 2 - 4, h / 2 - 3, StarterRgb(6, 6, 8));
    if (kind == "stairs_down") {
      for (int i = 1; i <= 3; ++i) {
        double y = h / 2 - h / 2 + 3 + i * (h - 6) / 4;
        image.Line(w * 0.25, y, w * 0.75, y, std::max(1.0, h / 16), StarterRgb(96, 88, 80));
      }
    }
    image.Texture(0, 0, recipe.W(), recipe.H(), 5.0, 0.3, recipe.seed, StarterKey);
    return true;
  }
  if (kind == "ceiling_pit") {
    // The same hole seen from below in the ceiling: a stone rim round the
    // dark shaft, whose far wall catches a little light at the lower edge.
    image.FillEllipse(w / 2, h / 2, w / 2, h / 2, StarterRgb(84, 76, 68));
    image.FillEllipse(w / 2, h / 2, w / 2 - 4, h / 2 - 3, StarterRgb(44, 40, 36));
    image.FillEllipse(w / 2, h / 2 - h * 0.12, w / 2 - 6, h / 2 - 5, StarterRgb(6, 6, 8));
    image.Texture(0, 0, recipe.W(), recipe.H(), 5.0, 0.3, recipe.seed, StarterKey);
    return true;
  }
  if (kind == "plate") {
    image.FillRect(2, 2, recipe.W() - 4, recipe.H() - 4, StarterRgb(128, 120, 108));
    image.Texture(0, 0, recipe.W(), recipe.H(), 4.0, 0.25, recipe.seed, StarterKey);
    image.Bevel(2, 2, recipe.W() - 4, recipe.H() - 4, 2, StarterRgb(190, 180, 164), StarterRgb(60, 56, 50));
    return true;
  }
  if (kind == "footprints") {
    for (int i = 0; i < 4; ++i) {
      double x = w * (0.2 + 0.2 * i);
      double y = (i % 2 == 0) ? h * 0.35 : h * 0.65;
      image.FillEllipse(x, y, w * 0.06, h * 0.22, StarterRgb(62, 52, 40));
    }
    return true;
  }
  if (kind == "stairs_up") {
    // Steps rising away from the viewer, each a little narrower and lighter.
    for (int i = 0; i < 6; ++i) {
      double bottom = h - i * h / 6.0;
      double inset = i * w * 0.06;
      StarterColour tread = StarterScaleColour(StarterRgb(130, 122, 110), 1.0 - 0.09 * i);
      image.FillRect(static_cast<int>(inset), static_cast<int>(bottom - h / 6.0),
                     static_cast<int>(w - 2 * inset), static_cast<int>(h / 6.0), tread);
      image.FillRect(static_cast<int>(inset), static_cast<int>(bottom - h / 6.0),
                     static_cast<int>(w - 2 * inset), 3, StarterRgb(180, 172, 160));
    }
    image.Texture(0, 0, recipe.W(), recipe.H(), 6.0, 0.25, recipe.seed, StarterKey);
    return true;
  }
  if (kind == "doorframe" || kind == "doorbutton") {
    // The door (176 x 160 at this distance) stands in the middle of the
    // frame with its foot on the picture's bottom edge.
    int doorLeft = (recipe.W() - 176) / 2;
    int doorTop = recipe.H() - 160;
    if (kind == "doorframe") {
      for (int y = 0; y < recipe.H(); ++y) {
        for (int x = 0; x < recipe.W(); ++x) {
          bool opening = x >= doorLeft && x < doorLeft + 176 && y >= doorTop;
          bool frame = x >= doorLeft - 18 && x < doorLeft + 176 + 18 && y >= doorTop - 18;
          if (frame && !opening) image.Set(x, y, StarterStoneAt(x * 1.2, y * 1.2, recipe.seed, false));
        }
      }
      image.EdgeLight(StarterKey, 0.3);
    } else {
      int cx = doorLeft + 176 + 30;
      int cy = doorTop + 70;
      image.FillRect(cx - 9, cy - 12, 18, 24, StarterRgb(90, 84, 76));
      image.Bevel(cx - 9, cy - 12, 18, 24, 2, StarterRgb(160, 150, 136), StarterRgb(40, 36, 32));
      image.FillEllipse(cx, cy, 5, 5, StarterRgb(200, 170, 60));
    }
    return true;
  }
  if (kind == "pillar") {
    // A round column from floor to ceiling: lit from the left, fluted,
    // with a square slab at its foot and head.
    const int slab = recipe.H() / 14;
    const int shaftLeft = recipe.W() / 8;
    const int shaftWidth = recipe.W() - 2 * shaftLeft;
    for (int y = slab; y < recipe.H() - slab; ++y) {
      for (int x = 0; x < shaftWidth; ++x) {
        const double across = (x + 0.5) / shaftWidth * 2.0 - 1.0;
        const double light = 0.4 + 0.7 * std::sqrt(std::max(0.0, 1.0 - across * across)) - 0.15 * across;
        const bool flute = x % 12 == 0;
        const double grain = 0.9 + 0.2 * StarterFractalNoise(x / 5.0, y / 9.0, recipe.seed, 3);
        const StarterColour colour =
            StarterScaleColour(StarterRgb(168, 160, 146), (flute ? light * 0.75 : light) * grain);
        image.Set(shaftLeft + x, y, colour);
      }
    }
    for (int top : {0, recipe.H() - slab}) {
      image.FillRect(0, top, recipe.W(), slab, StarterRgb(140, 132, 120));
      image.Bevel(0, top, recipe.W(), slab, 2, StarterRgb(190, 182, 170), StarterRgb(70, 64, 58));
    }
    image.Texture(0, 0, recipe.W(), recipe.H(), 4.0, 0.2, recipe.seed, StarterKey);
    return true;
  }
  if (kind == "glowstone") {
    // A flat stone that gives off light, seen on the floor.
    for (int ring = 10; ring > 0; --ring) {
      const double t = ring / 10.0;
      image.FillEllipse(w / 2, h / 2, w / 2 * t, h / 2 * t,
                        StarterMixColour(StarterRgb(255, 250, 210), StarterRgb(130, 100, 30), t));
    }
    image.FillEllipse(w * 0.42, h * 0.4, w * 0.08, h * 0.12, StarterRgb(255, 255, 245));
    return true;
  }
  if (kind == "shop_counter") {
    // A wooden counter across the tile, its top catching the light.
    const int top = recipe.H() / 5;
    for (int y = top; y < recipe.H(); ++y) {
      for (int x = 0; x < recipe.W(); ++x) image.Set(x, y, StarterWoodAt(y * 2.0, x, recipe.seed));
    }
    image.Bevel(0, top, recipe.W(), recipe.H() - top, 3, StarterRgb(170, 120, 70), StarterPalette::woodDark);
    image.FillPolygon({{0, static_cast<double>(top)}, {w * 0.08, 0}, {w * 0.92, 0}, {w, static_cast<double>(top)}},
                      StarterRgb(150, 100, 56));
    image.Texture(0, 0, recipe.W(), top, 3.0, 0.2, recipe.seed, StarterKey);
    return true;
  }
  return false;
}

namespace {

// A wooden ladder fixed to the wall: two rails and rungs from the top of
// the picture to its foot. Where it enters the dark of a shaft, from the
// row darkFrom on towards darkTo, it fades into that dark.
void DrawLadder(StarterImage& image, int top, int bottom, double darkFrom, double darkTo, uint64_t seed) {
  VYR_TRACE(top, bottom);
  const int w = image.Width();
  const int rail = std::max(3, w / 12);
  const int left = w / 5;
  const int right = w - w / 5 - rail;
  auto shade = [&](int y, StarterColour colour) {
    const double t = std::clamp((y - darkFrom) / (darkTo - darkFrom), 0.0, 1.0);
    return StarterScaleColour(colour, 1.0 - 0.92 * t);
  };
  const int pitch = std::max(6, image.Height() / 10);
  for (int y = top + pitch / 2; y < bottom; y += pitch) {
    for (int x = left + rail; x < right; ++x) {
      for (int dy = 0; dy < std::max(2, rail * 2 / 3); ++dy) {
        image.Set(x, y + dy, shade(y, StarterScaleColour(StarterWoodAt(x * 1.0, dy * 3.0, seed), 0.85)));
      }
    }
  }
  for (const int x0 : {left, right}) {
    for (int y = top; y < bottom; ++y) {
      for (int dx = 0; dx < rail; ++dx) {
        const double across = dx / static_cast<double>(rail);
        const double light = across < 0.35 ? 1.1 : across > 0.75 ? 0.7 : 0.95;
        image.Set(x0 + dx, y, shade(y, StarterScaleColour(StarterWoodAt(dx * 3.0, y * 1.0, seed), light)));
      }
    }
  }
}

// A dark square mouth cut into the wall, with a stone lintel and jambs.
void DrawShaftMouth(StarterImage& image, int x, int y, int w, int h, bool openBelow, uint64_t seed) {
  VYR_TRACE(x, y, w, h);
  const int rim = std::max(3, w / 14);
  for (int py = 0; py < h; ++py) {
    for (int px = 0; px < w; ++px) {
      image.Set(x + px, y + py, StarterStoneAt((x + px) * 2.0, (y + py) * 2.0, seed ^ 0x5aU, false));
    }
  }
  // Deepest where the shaft leads: up for a ladder up, down for one down.
  const int innerTop = openBelow ? y + rim : y;
  const int innerBottom = openBelow ? y + h : y + h - rim;
  for (int py = innerTop; py < innerBottom; ++py) {
    const double t = (py - innerTop) / static_cast<double>(std::max(1, innerBottom - innerTop));
    const double dark = openBelow ? 0.35 * (1.0 - t) : 0.35 * t;
    image.FillRect(x + rim, py, w - 2 * rim, 1, StarterScaleColour(StarterRgb(60, 52, 46), dark));
  }
  image.Bevel(x, y, w, h, 2, StarterRgb(176, 166, 150), StarterRgb(58, 52, 46));
}

// An iron sconce: a plate on the wall, an arm and a cup; lit, a torch
// stands in the cup and burns.
void DrawSconce(StarterImage& image, bool lit, uint64_t seed) {
  VYR_TRACE(lit);
  const double w = image.Width();
  const double h = image.Height();
  const double cupY = h * 0.56;
  if (lit) {
    image.FillRect(static_cast<int>(w / 2 - w * 0.07), static_cast<int>(h * 0.24), static_cast<int>(w * 0.14),
                   static_cast<int>(cupY - h * 0.2), StarterPalette::wood);
    image.FillRect(static_cast<int>(w / 2 - w * 0.09), static_cast<int>(h * 0.22), static_cast<int>(w * 0.18),
                   static_cast<int>(h * 0.05), StarterRgb(60, 40, 24));
    // A flame in three layers, each a drop that tapers upwards.
    const StarterColour layers[] = {StarterRgb(220, 70, 20), StarterRgb(250, 170, 40), StarterRgb(255, 246, 190)};
    for (int i = 0; i < 3; ++i) {
      const double scale = 1.0 - 0.28 * i;
      const double base = h * 0.2;
      const double radius = w * 0.2 * scale;
      const double tip = base - h * 0.2 * scale - radius;
      const double lean = w * 0.03 * (StarterFractalNoise(i, 0.5, seed, 2) - 0.5);
      image.FillEllipse(w / 2, base - radius * 0.3, radius, radius * 1.1, layers[i]);
      image.FillPolygon({{w / 2 - radius, base - radius * 0.4}, {w / 2 + lean, std::max(0.0, tip)},
                         {w / 2 + radius, base - radius * 0.4}},
                        layers[i]);
    }
  }
  image.FillRect(static_cast<int>(w / 2 - w * 0.14), static_cast<int>(h * 0.66), static_cast<int>(w * 0.28),
                 static_cast<int>(h * 0.26), StarterPalette::ironDark);
  image.Bevel(static_cast<int>(w / 2 - w * 0.14), static_cast<int>(h * 0.66), static_cast<int>(w * 0.28),
              static_cast<int>(h * 0.26), 1, StarterPalette::iron, StarterPalette::shadow);
  image.Line(w / 2, h * 0.78, w / 2, cupY, std::max(2.0, w * 0.1), StarterPalette::iron);
  image.FillPolygon({{w * 0.22, cupY - h * 0.06}, {w * 0.78, cupY - h * 0.06}, {w * 0.62, cupY + h * 0.04},
                     {w * 0.38, cupY + h * 0.04}},
                    StarterRgb(120, 122, 132));
  image.FillRect(static_cast<int>(w * 0.22), static_cast<int>(cupY - h * 0.07), static_cast<int>(w * 0.56), 2,
                 StarterRgb(170, 172, 182));
}

// A resurrection altar: a niche with a stone slab at its foot, where remains
// are laid, and a carved sun glowing pale blue at its back.
void DrawAltar(StarterImage& image, uint64_t seed) {
  VYR_TRACE();
  const int w = image.Width();
  const int h = image.Height();
  const StarterColour back = StarterRgb(30, 34, 48);
  image.FillEllipse(w / 2.0, h * 0.36, (w - 12) / 2.0, h * 0.32, back);
  image.Gradient(6, static_cast<int>(h * 0.36), w - 12, static_cast<int>(h * 0.52), back, StarterRgb(52, 60, 80), true);
  for (int ring = 6; ring > 0; --ring) {
    image.FillEllipse(w / 2.0, h * 0.4, ring * w * 0.04, ring * h * 0.055,
                      StarterMixColour(StarterRgb(200, 230, 255), back, ring / 7.0));
  }
  for (int ray = 0; ray < 12; ++ray) {
    const double angle = ray * StarterPi / 6;
    image.Line(w / 2.0 + std::cos(angle) * w * 0.1, h * 0.4 + std::sin(angle) * h * 0.14,
               w / 2.0 + std::cos(angle) * w * 0.17, h * 0.4 + std::sin(angle) * h * 0.24, std::max(1.0, w / 80.0),
               StarterRgb(150, 190, 240));
  }
  // The slab: its top where the view lays what the alcove holds.
  const int slabTop = h * 86 / 100;
  StarterDrawStoneSlab(image, 0, slabTop, w, h - slabTop, seed);
  image.FillRect(0, slabTop - 3, w, 4, StarterRgb(190, 182, 168));
  image.Texture(0, 0, w, slabTop, 6.0, 0.2, seed, StarterKey);
}

// A round brass button on an iron plate with an arrow: to the right for
// the next of a shop's goods, to the left for the one before.
void DrawShopButton(StarterImage& image, bool next) {
  VYR_TRACE(next);
  const double w = image.Width();
  const double h = image.Height();
  image.FillRect(2, 2, static_cast<int>(w) - 4, static_cast<int>(h) - 4, StarterPalette::ironDark);
  image.Bevel(2, 2, static_cast<int>(w) - 4, static_cast<int>(h) - 4, 2, StarterPalette::iron, StarterPalette::shadow);
  image.FillEllipse(w / 2, h / 2, w * 0.34, h * 0.34, StarterRgb(150, 110, 40));
  image.FillEllipse(w / 2 - 1, h / 2 - 1, w * 0.3, h * 0.3, StarterPalette::gold);
  const double dir = next ? 1.0 : -1.0;
  image.FillPolygon({{w / 2 + dir * w * 0.18, h / 2}, {w / 2 - dir * w * 0.1, h / 2 - h * 0.16},
                     {w / 2 - dir * w * 0.1, h / 2 + h * 0.16}},
                    StarterRgb(60, 36, 16));
}

// A red board with white letters, hung while the goods shown are sold out.
void DrawSoldOut(StarterImage& image, uint64_t seed) {
  VYR_TRACE();
  const int w = image.Width();
  const int h = image.Height();
  StarterDrawPanel(image, 0, 0, w, h, StarterRgb(150, 30, 26), seed);
  image.FrameRect(3, 3, w - 6, h - 6, 1, StarterRgb(240, 200, 180));
  StarterDrawTextCentred(image, w / 2, h / 2, "SOLD OUT", 2, StarterPalette::text);
}

// The word a shop sign carries in its top band, and the band's colour.
struct ShopSignWord {
  const char* arg;
  const char* text;
  StarterColour band;
};
constexpr ShopSignWord shopSignWords[] = {
    {"buy", "BUY", StarterRgb(36, 84, 44)},
    {"sell", "SELL", StarterRgb(112, 34, 28)},
};

// A board in a gold frame. The game lays the goods' name or a price in
// coins across its middle; the price and the selling sign share the board,
// so each says in its top band which of the two prices it shows: what the
// shop asks ("buy") or what it pays ("sell"). No word: the plain board.
bool DrawShopSign(StarterImage& image, const std::string& arg, uint64_t seed) {
  VYR_TRACE(arg);
  const int w = image.Width();
  const int h = image.Height();
  StarterDrawPanel(image, 0, 0, w, h, StarterPalette::wood, seed);
  image.FrameRect(4, 4, w - 8, h - 8, 2, StarterPalette::gold);
  if (arg.empty()) return true;
  const ShopSignWord* word = nullptr;
  for (const ShopSignWord& candidate : shopSignWords) {
    if (arg == candidate.arg) word = &candidate;
  }
  if (word == nullptr) return false;
  // The band ends above the coins, which stand a third of the board high
  // on its middle.
  const int top = 6, bottom = h / 3;
  image.FillRect(6, top, w - 12, bottom - top, word->band);
  image.FillRect(6, bottom - 1, w - 12, 1, StarterPalette::gold);
  StarterDrawTextCentred(image, w / 2, (top + bottom) / 2, word->text, 1, StarterPalette::text);
  return true;
}

// How wide the front design is that a side view squeezes.
int SideViewSource(const std::string& kind, const StarterRecipe& recipe) {
  if (kind == "alcove" || kind == "text" || kind == "shop_front" || kind == "altar") return recipe.W() * 8 / 3;
  if (kind == "ladder_up" || kind == "ladder_down" || kind == "shop_next" || kind == "shop_previous") {
    return recipe.W() * 12 / 5;
  }
  if (kind == "sconce") return recipe.W() * 2;
  // A sign's word keeps its letters whole: the design is not stretched.
  if (kind == "shop_sign" && !recipe.Arg(2).empty()) return recipe.W();
  return recipe.H() * 3 / 4;
}

}  // namespace

bool StarterRecipeWallItem(StarterRecipe& recipe) {
  VYR_TRACE(recipe.asset.uniqueId);
  const std::string& kind = recipe.Arg(0);
  const std::string& view = recipe.Arg(1);
  bool side = view == "side" || view == "side_on";
  bool on = view == "front_on" || view == "side_on";
  if (view != "front" && view != "side" && view != "front_on" && view != "side_on") return false;
  // Side views are the front design squeezed into the narrower picture,
  // shorter towards the far edge.
  const int frontWidth = side ? SideViewSource(kind, recipe) : recipe.W();
  StarterImage front(frontWidth, recipe.H(), StarterKey);
  int w = front.Width();
  int h = front.Height();
  uint64_t seed = recipe.seed;
  if (kind == "switch") {
    front.FillRect(w / 2 - 12, h / 2 - 22, 24, 44, StarterRgb(84, 80, 76));
    front.Bevel(w / 2 - 12, h / 2 - 22, 24, 44, 2, StarterRgb(150, 146, 140), StarterRgb(40, 38, 36));
    double tipY = on ? h / 2 + 26 : h / 2 - 26;
    front.Line(w / 2, h / 2, w / 2, tipY, 5, StarterPalette::iron);
    front.FillEllipse(w / 2, tipY, 6, 6, StarterRgb(170, 40, 32));
  } else if (kind == "alcove") {
    // A niche, dark at its back and lit towards its floor, where what lies
    // in it shows against the stone.
    front.FillEllipse(w / 2, h / 3, (w - 8) / 2.0, h / 3.0, StarterRgb(34, 31, 28));
    front.Gradient(4, h / 3, w - 8, h - h / 3 - 4, StarterRgb(34, 31, 28), StarterRgb(74, 68, 62), true);
    front.FillRect(0, h - 10, w, 10, StarterRgb(130, 122, 110));
    front.Texture(0, 0, w, h, 6.0, 0.3, seed, StarterKey);
  } else if (kind == "text") {
    StarterDrawStoneSlab(front, 0, 0, w, h, seed);
    for (int line = 0; line < 4; ++line) {
      int y = line * h / 4 + h / 8 - 3;
      front.FillRect(w / 8, y, w * 3 / 4 - (line % 2) * w / 6, 6, StarterRgb(40, 36, 34));
    }
  } else if (kind == "mirror") {
    StarterColour metal;
    if (!StarterMirrorMetal(recipe.Arg(2), &metal)) return false;
    front.FillEllipse(w / 2.0, h / 2.0, w / 2.0, h / 2.0, metal);
    front.Texture(0, 0, w, h, 3.0, 0.3, seed, StarterKey);
    // The glass is pure black: the game paints a champion's portrait there.
    front.FillEllipse(w / 2.0, h / 2.0, w / 2.0 - 8, h / 2.0 - 8, StarterPalette::black);
  } else if (kind == "shooter") {
    front.FillEllipse(w / 2.0, h / 2.0, w / 2.0, h / 2.0, StarterRgb(96, 90, 84));
    front.FillEllipse(w / 2.0, h / 2.0, w / 2.0 - 8, h / 2.0 - 8, StarterRgb(12, 10, 10));
  } else if (kind == "info") {
    StarterDrawPanel(front, 0, 0, w, h, StarterRgb(60, 70, 96), seed);
    StarterDrawTextCentred(front, w / 2, h / 2, "i", 5, StarterRgb(230, 230, 250));
  } else if (kind == "shop_front") {
    StarterDrawPanel(front, 0, 0, w, h, StarterPalette::woodDark, seed);
    front.FillRect(12, 12, w - 24, h - 40, StarterRgb(24, 22, 20));
    front.FillRect(6, h - 28, w - 12, 20, StarterPalette::wood);
  } else if (kind == "speech") {
    // A bronze grille through which a voice speaks.
    front.FillEllipse(w / 2.0, h / 2.0, w / 2.0, h / 2.0, StarterRgb(150, 104, 50));
    front.FillEllipse(w / 2.0, h / 2.0, w / 2.0 - 5, h / 2.0 - 5, StarterRgb(24, 18, 14));
    for (int slit = -2; slit <= 2; ++slit) {
      const int y = h / 2 + slit * h / 8;
      front.FillRect(w / 5, y - 1, w * 3 / 5, 3, StarterRgb(170, 122, 62));
    }
    front.Texture(0, 0, w, h, 3.0, 0.25, seed, StarterKey);
  } else if (kind == "shop_sign") {
    if (!DrawShopSign(front, recipe.Arg(2), seed)) return false;
  } else if (kind == "ladder_up") {
    // Up into a shaft high in the wall.
    const int mouth = h * 30 / 100;
    DrawShaftMouth(front, 0, 0, w, mouth, false, seed);
    DrawLadder(front, 3, h, mouth * 0.85, 0.0, seed);
  } else if (kind == "ladder_down") {
    // Down into a shaft at the foot of the wall: its top, the rails ending
    // in round caps, stands out of it.
    const int mouth = h * 52 / 100;
    DrawShaftMouth(front, 0, mouth, w, h - mouth, true, seed);
    const int top = h * 30 / 100;
    DrawLadder(front, top, h, mouth + (h - mouth) * 0.2, h, seed);
    const int rail = std::max(3, w / 12);
    for (const int x : {w / 5, w - w / 5 - rail}) {
      front.FillEllipse(x + rail / 2.0, top, rail * 0.7, rail * 0.7, StarterScaleColour(StarterPalette::wood, 1.1));
    }
  } else if (kind == "sconce") {
    DrawSconce(front, on, seed);
  } else if (kind == "altar") {
    DrawAltar(front, seed);
  } else if (kind == "shop_next" || kind == "shop_previous") {
    DrawShopButton(front, kind == "shop_next");
  } else if (kind == "sold_out") {
    DrawSoldOut(front, seed);
  } else {
    return false;
  }
  if (!side) {
    recipe.image.Blit(front, 0, 0, StarterKey);
    return true;
  }
  for (int x = 0; x < recipe.W(); ++x) {
    double t = (x + 0.5) / recipe.W();
    double squeeze = 1.0 - 0.25 * t;
    int sx = static_cast<int>(t * w);
    for (int y = 0; y < recipe.H(); ++y) {
      double sy = (y + 0.5 - h / 2.0) / squeeze + h / 2.0;
      if (sy < 0 || sy >= h) continue;
      StarterColour colour = front.Get(sx, static_cast<int>(sy));
      if (colour != StarterKey) recipe.image.Set(x, y, StarterScaleColour(colour, 0.85 - 0.2 * t));
    }
  }
  return true;
}
