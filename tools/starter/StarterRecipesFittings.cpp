// Icons of the floor and wall fittings that have a look of their own in
// the editor's lists: each shows the fitting on a patch of floor or wall.
#include <cmath>
#include <string>

#include "support/utilTrace.h"
#include "tools/starter/StarterArt.h"
#include "tools/starter/StarterRecipe.h"
#include "tools/starter/StarterSwatch.h"

VYR_TRACE_MODULE("StarterRecipesFittings")

namespace {

constexpr int iconInset = 2;
constexpr int iconSize = 28;
constexpr double pi = 3.14159265358979;

// A patch of dressed stone filling the icon: the wall the fitting is on.
void DrawWallPatch(StarterImage& image, uint64_t seed, bool mossy) {
  for (int y = 0; y < iconSize; ++y) {
    for (int x = 0; x < iconSize; ++x) {
      image.Set(iconInset + x, iconInset + y, StarterStoneAt(x * 5.0, y * 5.0, seed, mossy));
    }
  }
}

// A flagstone seen from above: the floor the fitting lies on.
void DrawFloorPatch(StarterImage& image, uint64_t seed) {
  for (int y = 0; y < iconSize; ++y) {
    for (int x = 0; x < iconSize; ++x) {
      image.Set(iconInset + x, iconInset + y, StarterFlagstoneAt(x / 14.0, y / 14.0, seed));
    }
  }
}

void DrawPillar(StarterImage& image, uint64_t seed) {
  const StarterColour shaft = StarterRgb(150, 142, 130);
  image.FillRect(11, 6, 10, 20, shaft);
  for (int x = 12; x < 21; x += 3) image.FillRect(x, 7, 1, 18, StarterScaleColour(shaft, 0.7));
  image.FillRect(8, 3, 16, 4, StarterRgb(170, 162, 150));
  image.FillRect(8, 25, 16, 4, StarterRgb(170, 162, 150));
  image.Texture(8, 3, 16, 26, 3.0, 0.25, seed, StarterKey);
}

void DrawGlowstone(StarterImage& image) {
  for (int r = 13; r > 0; --r) {
    const double t = r / 13.0;
    image.FillEllipse(16, 17, r, r * 0.8, StarterMixColour(StarterRgb(255, 250, 200), StarterRgb(120, 90, 20), t));
  }
  image.FillEllipse(16, 18, 7, 5, StarterRgb(255, 230, 120));
  image.FillEllipse(14, 16, 2.5, 2, StarterRgb(255, 255, 240));
}

void DrawShopCounter(StarterImage& image, uint64_t seed) {
  for (int y = 12; y < 28; ++y) {
    for (int x = 3; x < 29; ++x) image.Set(x, y, StarterWoodAt(y * 2.0, x * 1.0, seed));
  }
  image.FillRect(2, 10, 28, 3, StarterPalette::woodDark);
  image.FillEllipse(16, 8, 5, 2.5, StarterPalette::gold);
  image.Ring(16, 8, 5, 2.5, 1, StarterRgb(150, 110, 30));
}

// A joint of meat giving off a scent: what draws monsters.
void DrawAttractor(StarterImage& image, uint64_t seed) {
  DrawFloorPatch(image, seed);
  image.Line(9, 23, 20, 16, 3, StarterRgb(230, 222, 200));
  image.FillEllipse(20, 17, 7, 5, StarterRgb(170, 50, 40));
  image.FillEllipse(19, 16, 4, 2.5, StarterRgb(220, 110, 90));
  for (int i = 0; i < 3; ++i) {
    const double x = 14 + i * 5;
    for (double y = 3; y < 10; y += 1.0) image.Set(static_cast<int>(x + std::sin(y) * 1.5), static_cast<int>(y), StarterRgb(240, 240, 220));
  }
}

// Sound waves above a plate: a sound bound to one place.
void DrawFloorSound(StarterImage& image, uint64_t seed) {
  DrawFloorPatch(image, seed);
  image.FillEllipse(10, 16, 3, 5, StarterRgb(40, 40, 48));
  image.FillPolygon({{10, 11}, {17, 5}, {17, 27}, {10, 21}}, StarterRgb(40, 40, 48));
  for (int wave = 0; wave < 2; ++wave) {
    const double radius = 5.0 + wave * 4.0;
    for (double a = -pi / 3; a <= pi / 3; a += 0.05) {
      image.FillEllipse(18 + std::cos(a) * radius, 16 + std::sin(a) * radius, 0.9, 0.9, StarterRgb(250, 250, 250));
    }
  }
}

// Two wallsets meeting: plain stone on the left, mossy on the right.
void DrawWallsetChange(StarterImage& image, uint64_t seed) {
  DrawWallPatch(image, seed, false);
  for (int y = 0; y < iconSize; ++y) {
    for (int x = iconSize / 2; x < iconSize; ++x) {
      const StarterColour stone = StarterStoneAt(x * 5.0, y * 5.0, seed ^ 0x77u, true);
      image.Set(iconInset + x, iconInset + y, StarterMixColour(stone, StarterRgb(70, 120, 60), 0.35));
    }
  }
  image.FillRect(15, 2, 2, iconSize, StarterRgb(250, 230, 120));
}

void DrawSpeech(StarterImage& image, uint64_t seed) {
  DrawWallPatch(image, seed, false);
  image.FillEllipse(16, 13, 12, 8, StarterRgb(245, 242, 230));
  image.FillPolygon({{9, 18}, {14, 20}, {7, 27}}, StarterRgb(245, 242, 230));
  for (int i = 0; i < 3; ++i) image.FillEllipse(10 + i * 6, 13, 1.6, 1.6, StarterPalette::ink);
}

// A wall that can go: stone with a crack running through it.
void DrawFakeWall(StarterImage& image, uint64_t seed) {
  DrawWallPatch(image, seed, false);
  const StarterPoint crack[] = {{16, 2}, {13, 9}, {18, 14}, {14, 21}, {17, 29}};
  for (int i = 0; i + 1 < 5; ++i) {
    image.Line(crack[i].x, crack[i].y, crack[i + 1].x, crack[i + 1].y, 1.6, StarterPalette::shadow);
  }
}

// A wall that is only seen: its stones thinned to every other pixel, with
// an arrow passing through.
void DrawIllusoryWall(StarterImage& image, uint64_t seed) {
  DrawWallPatch(image, seed, false);
  for (int y = 0; y < iconSize; ++y) {
    for (int x = 0; x < iconSize; ++x) {
      if ((x + y) % 2 == 0) image.Set(iconInset + x, iconInset + y, StarterKey);
    }
  }
  image.Line(4, 16, 24, 16, 2.5, StarterRgb(250, 240, 120));
  image.FillPolygon({{22, 10}, {30, 16}, {22, 22}}, StarterRgb(250, 240, 120));
}

// A wall that only stops: nothing but the outline of its stones.
void DrawInvisibleWall(StarterImage& image) {
  const StarterColour line = StarterRgb(170, 200, 230);
  image.FrameRect(iconInset, iconInset, iconSize, iconSize, 1, line);
  for (int y = iconInset + 7; y < iconInset + iconSize; y += 7) {
    for (int x = iconInset; x < iconInset + iconSize; x += 2) image.Set(x, y, line);
  }
  for (int row = 0; row < 4; ++row) {
    const int shift = row % 2 == 0 ? 7 : 14;
    for (int y = iconInset + row * 7; y < iconInset + row * 7 + 7; y += 2) {
      image.Set(iconInset + shift, y, line);
      image.Set(iconInset + shift + 14, y, line);
    }
  }
}

// A square hole in the floor, its walls falling away into the dark.
void DrawPit(StarterImage& image, uint64_t seed) {
  DrawFloorPatch(image, seed);
  for (int ring = 0; ring < 7; ++ring) {
    const int inset = 6 + ring;
    image.FillRect(inset, inset, 32 - 2 * inset, 32 - 2 * inset, StarterScaleColour(StarterRgb(70, 62, 54), 1.0 - ring / 6.0));
  }
  image.Bevel(5, 5, 22, 22, 1, StarterRgb(40, 36, 32), StarterRgb(150, 140, 126));
}

// Steps seen from above, the way in at the top: going down they darken
// away from it, going up they brighten; an arrow says which.
void DrawStairs(StarterImage& image, uint64_t seed, bool down) {
  DrawFloorPatch(image, seed);
  const int steps = 5;
  for (int step = 0; step < steps; ++step) {
    const double light = down ? 1.0 - 0.16 * step : 0.5 + 0.13 * step;
    const StarterColour stone = StarterScaleColour(StarterRgb(150, 142, 130), light);
    image.FillRect(6, 4 + step * 5, 20, 5, stone);
    image.FillRect(6, 4 + step * 5 + 4, 20, 1, StarterScaleColour(stone, 0.55));
  }
  const StarterColour arrow = StarterRgb(250, 230, 120);
  image.Line(16, 8, 16, 24, 2.5, arrow);
  if (down) {
    image.FillPolygon({{10, 20}, {22, 20}, {16, 28}}, arrow);
  } else {
    image.FillPolygon({{10, 12}, {22, 12}, {16, 4}}, arrow);
  }
}

// A ring of blue light on the floor with a bright swirl inside.
void DrawTeleporter(StarterImage& image, uint64_t seed) {
  DrawFloorPatch(image, seed);
  image.Ring(16, 16, 12, 12, 3, StarterRgb(60, 120, 230));
  image.Ring(16, 16, 9, 9, 1.5, StarterRgb(140, 200, 255));
  for (double a = 0; a < 2 * pi; a += 0.05) {
    const double r = 1.0 + a * 1.1;
    image.FillEllipse(16 + std::cos(a) * r, 16 + std::sin(a) * r, 0.9, 0.9, StarterRgb(230, 250, 255));
  }
}

// A raised square slab set into the floor.
void DrawPlate(StarterImage& image, uint64_t seed) {
  DrawFloorPatch(image, seed);
  image.FillRect(7, 7, 18, 18, StarterRgb(150, 142, 128));
  image.Texture(7, 7, 18, 18, 4.0, 0.25, seed, StarterKey);
  image.Bevel(7, 7, 18, 18, 2, StarterRgb(210, 200, 184), StarterRgb(60, 56, 50));
}

// A lever on an iron plate, thrown to one side.
void DrawSwitch(StarterImage& image, uint64_t seed) {
  DrawWallPatch(image, seed, false);
  image.FillRect(11, 9, 10, 16, StarterPalette::ironDark);
  image.Bevel(11, 9, 10, 16, 1, StarterPalette::iron, StarterPalette::shadow);
  image.Line(16, 20, 23, 6, 3, StarterRgb(170, 172, 180));
  image.FillEllipse(23, 6, 3, 3, StarterRgb(200, 60, 40));
  image.FillEllipse(16, 20, 2.5, 2.5, StarterPalette::iron);
}

// A round-topped niche cut into the wall, dark inside.
void DrawAlcove(StarterImage& image, uint64_t seed) {
  DrawWallPatch(image, seed, false);
  const StarterColour inside = StarterRgb(24, 20, 18);
  image.FillRect(8, 14, 16, 12, inside);
  image.FillEllipse(16, 14, 8, 7, inside);
  image.FillRect(7, 25, 18, 2, StarterRgb(170, 160, 146));
  image.FillRect(8, 22, 16, 3, StarterRgb(44, 38, 34));
}

}  // namespace

bool StarterRecipeFittingIcon(StarterRecipe& recipe) {
  VYR_TRACE(recipe.asset.uniqueId);
  StarterImage& image = recipe.image;
  const std::string& name = recipe.Arg(0);
  const uint64_t seed = recipe.seed;
  if (name == "pillar") {
    DrawPillar(image, seed);
  } else if (name == "glowstone") {
    DrawGlowstone(image);
  } else if (name == "shop_counter") {
    DrawShopCounter(image, seed);
  } else if (name == "attractor") {
    DrawAttractor(image, seed);
  } else if (name == "floor_sound") {
    DrawFloorSound(image, seed);
  } else if (name == "wallset") {
    DrawWallsetChange(image, seed);
  } else if (name == "speech") {
    DrawSpeech(image, seed);
  } else if (name == "fake_wall") {
    DrawFakeWall(image, seed);
  } else if (name == "illusory_wall") {
    DrawIllusoryWall(image, seed);
  } else if (name == "pit") {
    DrawPit(image, seed);
  } else if (name == "stairs_up" || name == "stairs_down") {
    DrawStairs(image, seed, name == "stairs_down");
  } else if (name == "teleporter") {
    DrawTeleporter(image, seed);
  } else if (name == "plate") {
    DrawPlate(image, seed);
  } else if (name == "switch") {
    DrawSwitch(image, seed);
  } else if (name == "alcove") {
    DrawAlcove(image, seed);
  } else if (name == "invisible_wall") {
    DrawInvisibleWall(image);
    return true;
  } else {
    return false;
  }
  image.Outline(StarterKey, StarterRgb(16, 12, 8));
  return true;
}
