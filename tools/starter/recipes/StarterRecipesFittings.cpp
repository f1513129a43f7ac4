// Icons of the floor and wall fittings that have a look of their own in
// the editor's lists: each shows the fitting on a patch of floor or wall.
#include <cmath>
#include <string>
#include <vector>

#include "support/utilTrace.h"
#include "tools/starter/recipes/StarterArt.h"
#include "tools/starter/StarterFont.h"
#include "tools/starter/StarterPi.h"
#include "tools/starter/recipes/StarterRecipe.h"
#include "tools/starter/StarterSwatch.h"

VYR_TRACE_MODULE("StarterRecipesFittings")

namespace {

constexpr int iconInset = 2;
constexpr int iconSize = 28;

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
    for (double a = -StarterPi / 3; a <= StarterPi / 3; a += 0.05) {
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
  for (double a = 0; a < 2 * StarterPi; a += 0.05) {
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

// A fitting lying on the floor, seen from above on its patch of floor.
void DrawOnFloor(StarterRecipe& recipe, const std::string& kind, int height) {
  DrawFloorPatch(recipe.image, recipe.seed);
  StarterImage picture(iconSize - 2, height, StarterKey);
  StarterSmallPicture(recipe, StarterRecipeFloorItem, {kind, "0"}, &picture);
  recipe.image.Blit(picture, iconInset + 1, 16 - height / 2, StarterKey);
}

// Planks of wood with two iron bands and a ring handle.
void DrawWoodenDoorIcon(StarterImage& image, uint64_t seed) {
  for (int y = 3; y < 30; ++y) {
    for (int x = 6; x < 26; ++x) image.Set(x, y, StarterWoodAt(x * 3.0, y, seed));
  }
  for (const int x : {12, 19}) image.FillRect(x, 3, 1, 27, StarterPalette::woodDark);
  for (const int y : {8, 23}) image.FillRect(6, y, 20, 2, StarterPalette::iron);
  image.Ring(21, 16, 2, 2, 1, StarterPalette::ironDark);
}

// Iron bars with a crossbar at the top, the middle and the foot.
void DrawIronGateIcon(StarterImage& image) {
  for (int x = 6; x < 27; x += 5) {
    image.FillRect(x, 3, 2, 25, StarterPalette::iron);
    image.FillRect(x + 1, 3, 1, 25, StarterPalette::ironDark);
  }
  for (const int y : {3, 15, 26}) image.FillRect(5, y, 23, 2, StarterRgb(150, 152, 162));
}

// An invisible trigger: the dashed outline of a plate that is not there.
void DrawTrigger(StarterImage& image, uint64_t seed) {
  DrawFloorPatch(image, seed);
  const StarterColour dash = StarterRgb(250, 230, 120);
  for (int i = 8; i < 24; i += 4) {
    image.FillRect(i, 8, 2, 2, dash);
    image.FillRect(i, 22, 2, 2, dash);
    image.FillRect(8, i, 2, 2, dash);
    image.FillRect(22, i, 2, 2, dash);
  }
}

// Lines of writing: on the floor, or on a plaque on the wall.
void DrawWriting(StarterImage& image, uint64_t seed, bool onWall) {
  if (onWall) {
    DrawWallPatch(image, seed, false);
    image.FillRect(6, 7, 20, 18, StarterRgb(170, 162, 146));
    image.Bevel(6, 7, 20, 18, 1, StarterRgb(210, 202, 186), StarterRgb(80, 74, 66));
  } else {
    DrawFloorPatch(image, seed);
  }
  const StarterColour ink = onWall ? StarterPalette::ink : StarterRgb(236, 226, 196);
  for (int line = 0; line < 3; ++line) {
    const int y = 11 + line * 5;
    for (int x = 9; x < 23 - (line == 2 ? 6 : 0); x += 3) image.FillRect(x, y, 2, 2, ink);
  }
}

// Spikes standing out of the floor, tipped with red.
void DrawDamager(StarterImage& image, uint64_t seed) {
  DrawFloorPatch(image, seed);
  for (int i = 0; i < 4; ++i) {
    const double x = 7 + i * 6;
    image.FillPolygon({{x - 3, 26}, {x, 8}, {x + 3, 26}}, StarterRgb(170, 172, 180));
    image.FillPolygon({{x - 1, 13}, {x, 8}, {x + 1, 13}}, StarterRgb(200, 40, 30));
  }
}

// A nest of eggs: where monsters come from.
void DrawGenerator(StarterImage& image, uint64_t seed) {
  DrawFloorPatch(image, seed);
  image.FillEllipse(16, 21, 12, 6, StarterRgb(96, 70, 40));
  for (const double x : {10.0, 16.0, 22.0}) image.FillEllipse(x, 17, 4, 5.5, StarterRgb(226, 220, 196));
  image.Line(15, 13, 17, 17, 1, StarterRgb(60, 50, 40));
}

// Dark glass in an oval frame of the mirror's metal.
void DrawMirror(StarterImage& image, uint64_t seed, StarterColour metal) {
  DrawWallPatch(image, seed, false);
  image.FillEllipse(16, 16, 9, 12, metal);
  image.FillEllipse(16, 16, 6.5, 9.5, StarterRgb(16, 18, 30));
  image.Line(12, 11, 14, 9, 1.2, StarterRgb(160, 170, 200));
}

// A round hole in the wall with a dart flying out of it.
void DrawShooter(StarterImage& image, uint64_t seed) {
  DrawWallPatch(image, seed, false);
  image.FillEllipse(11, 16, 6, 6, StarterRgb(20, 16, 14));
  image.Line(13, 16, 28, 16, 2, StarterRgb(170, 172, 180));
  image.FillPolygon({{30, 16}, {25, 12}, {25, 20}}, StarterRgb(200, 200, 210));
}

// An hourglass: a relay passes its trigger on after a while.
void DrawRelay(StarterImage& image, uint64_t seed) {
  DrawWallPatch(image, seed, false);
  image.FillRect(9, 5, 14, 3, StarterPalette::wood);
  image.FillRect(9, 24, 14, 3, StarterPalette::wood);
  image.FillPolygon({{11, 8}, {21, 8}, {16, 16}}, StarterRgb(200, 220, 240));
  image.FillPolygon({{16, 16}, {21, 24}, {11, 24}}, StarterRgb(200, 220, 240));
  image.FillPolygon({{14, 24}, {16, 19}, {18, 24}}, StarterRgb(230, 200, 120));
}

// Tally marks carved in the wall: a counter.
void DrawCounter(StarterImage& image, uint64_t seed) {
  DrawWallPatch(image, seed, false);
  for (int i = 0; i < 4; ++i) image.FillRect(8 + i * 4, 9, 2, 14, StarterRgb(240, 236, 220));
  image.Line(6, 21, 25, 11, 2, StarterRgb(240, 236, 220));
}

// A burst on the wall: something happens when it is triggered.
void DrawAction(StarterImage& image, uint64_t seed) {
  DrawWallPatch(image, seed, false);
  for (int i = 0; i < 8; ++i) {
    const double angle = i * StarterPi / 4;
    image.Line(16, 16, 16 + std::cos(angle) * 11, 16 + std::sin(angle) * 11, 2, StarterRgb(250, 200, 60));
  }
  image.FillEllipse(16, 16, 5, 5, StarterRgb(255, 240, 180));
}

// A stone frame round the edge of the icon, open in the middle, so that on
// the editor's map the door of the same tile shows through it.
void DrawDoorFrame(StarterImage& image, uint64_t seed) {
  for (int y = 1; y < 31; ++y) {
    for (int x = 1; x < 31; ++x) {
      const bool opening = x >= 8 && x < 24 && y >= 7;
      if (!opening) image.Set(x, y, StarterStoneAt(x * 6.0, y * 6.0, seed, false));
    }
  }
}

// The button beside a door: alone at the right of the icon, so that the
// door of the same tile shows on the editor's map.
void DrawDoorButton(StarterImage& image) {
  image.FillRect(24, 11, 7, 10, StarterRgb(90, 84, 76));
  image.Bevel(24, 11, 7, 10, 1, StarterRgb(160, 150, 136), StarterRgb(40, 36, 32));
  image.FillEllipse(27.5, 16, 2, 2, StarterRgb(200, 170, 60));
}

// A secret: a golden question mark on the floor.
void DrawSecret(StarterImage& image, uint64_t seed) {
  DrawFloorPatch(image, seed);
  StarterDrawTextCentred(image, 17, 17, "?", 3, StarterPalette::shadow);
  StarterDrawTextCentred(image, 16, 16, "?", 3, StarterPalette::gold);
}

// A wall fitting on its patch of wall, the view's own front picture in
// small: one as tall as the icon from its top, a smaller one centred.
void DrawOnWall(StarterRecipe& recipe, const std::string& kind, const std::string& view, int width, int height) {
  DrawWallPatch(recipe.image, recipe.seed, false);
  StarterImage picture(width, height, StarterKey);
  StarterSmallPicture(recipe, StarterRecipeWallItem, {kind, view}, &picture);
  const int top = height >= iconSize ? iconInset : 16 - height / 2;
  recipe.image.Blit(picture, 16 - width / 2, top, StarterKey);
}

// Two quavers beamed together: music a trigger starts.
void DrawMusic(StarterImage& image, uint64_t seed) {
  DrawWallPatch(image, seed, false);
  const StarterColour ink = StarterRgb(250, 246, 230);
  image.FillEllipse(11, 22, 4, 3, ink);
  image.FillEllipse(22, 19, 4, 3, ink);
  image.FillRect(14, 8, 2, 14, ink);
  image.FillRect(25, 5, 2, 14, ink);
  image.Line(14, 8, 26, 5, 3, ink);
}

// A red ring struck through: the fitting forbids what the picture in it
// shows.
void DrawForbidden(StarterImage& image) {
  const StarterColour red = StarterRgb(220, 40, 30);
  image.Ring(16, 16, 12, 12, 3, red);
  image.Line(8, 8, 24, 24, 3, red);
}

// Saving forbidden: the sheet's blue save box, struck through.
void DrawNoSave(StarterImage& image, uint64_t seed) {
  DrawFloorPatch(image, seed);
  image.FillRect(10, 10, 12, 12, StarterRgb(60, 90, 200));
  image.FillRect(12, 10, 8, 4, StarterRgb(200, 210, 230));
  DrawForbidden(image);
}

// Sleep forbidden: a sleeper's Z, struck through.
void DrawNoSleep(StarterImage& image, uint64_t seed) {
  DrawFloorPatch(image, seed);
  StarterDrawTextCentred(image, 16, 16, "Z", 2, StarterRgb(240, 240, 255));
  DrawForbidden(image);
}

// No extra monster here: a monster's two eyes, struck through.
void DrawKeepClear(StarterImage& image, uint64_t seed) {
  DrawFloorPatch(image, seed);
  image.FillEllipse(16, 17, 8, 6, StarterRgb(70, 110, 60));
  image.FillEllipse(13, 16, 2, 2, StarterRgb(250, 220, 60));
  image.FillEllipse(19, 16, 2, 2, StarterRgb(250, 220, 60));
  DrawForbidden(image);
}

// A violet arrow turning back on itself: spells that cross the tile go
// back the way they came.
void DrawSpellReverser(StarterImage& image, uint64_t seed) {
  DrawFloorPatch(image, seed);
  const StarterColour violet = StarterRgb(200, 140, 255);
  for (double a = 0; a <= StarterPi; a += 0.05) {
    image.FillEllipse(16 + std::cos(a) * 8, 14 - std::sin(a) * 8, 1.6, 1.6, violet);
  }
  image.Line(24, 14, 24, 25, 3, violet);
  image.FillPolygon({{4, 14}, {12, 14}, {8, 22}}, violet);
}

// A plate with an iron weight standing on it: a plate that keeps its
// state by what lies on it.
void DrawWeightPlate(StarterImage& image, uint64_t seed) {
  DrawPlate(image, seed);
  image.FillPolygon({{11, 22}, {21, 22}, {19, 12}, {13, 12}}, StarterPalette::ironDark);
  image.FillRect(14, 9, 4, 3, StarterPalette::iron);
  image.FillRect(12, 12, 8, 1, StarterPalette::iron);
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
  } else if (name == "door_wooden") {
    DrawWoodenDoorIcon(image, seed);
  } else if (name == "iron_gate") {
    DrawIronGateIcon(image);
  } else if (name == "door_frame") {
    DrawDoorFrame(image, seed);
  } else if (name == "door_button") {
    DrawDoorButton(image);
  } else if (name == "secret") {
    DrawSecret(image, seed);
  } else if (name == "trigger") {
    DrawTrigger(image, seed);
  } else if (name == "floor_text" || name == "wall_text") {
    DrawWriting(image, seed, name == "wall_text");
  } else if (name == "damager") {
    DrawDamager(image, seed);
  } else if (name == "generator") {
    DrawGenerator(image, seed);
  } else if (name == "mirror") {
    StarterColour metal;
    if (!StarterMirrorMetal(recipe.Arg(1), &metal)) return false;
    DrawMirror(image, seed, metal);
  } else if (name == "shooter") {
    DrawShooter(image, seed);
  } else if (name == "relay") {
    DrawRelay(image, seed);
  } else if (name == "counter") {
    DrawCounter(image, seed);
  } else if (name == "action") {
    DrawAction(image, seed);
  } else if (name == "table" || name == "exit") {
    StarterImage fitting(28, name == "table" ? 20 : 28, StarterKey);
    StarterSmallPicture(recipe, StarterRecipeFloorItem, {name, "1"}, &fitting);
    image.Blit(fitting, 2, 30 - fitting.Height(), StarterKey);
  } else if (name == "holder" || name == "barrier" || name == "hole") {
    DrawOnFloor(recipe, name, name == "holder" ? 12 : 16);
  } else if (name == "ladder_up" || name == "ladder_down") {
    DrawOnWall(recipe, name, "front", 14, iconSize);
  } else if (name == "sconce") {
    DrawOnWall(recipe, name, "front_on", 14, iconSize);
  } else if (name == "altar") {
    DrawOnWall(recipe, name, "front", 26, 18);
  } else if (name == "shop_next" || name == "shop_previous") {
    DrawOnWall(recipe, name, "front", 20, 20);
  } else if (name == "hidden_lever") {
    // The lever, every other pixel left out: it comes and goes.
    DrawSwitch(image, seed);
    for (int y = 7; y < 28; ++y) {
      for (int x = 9; x < 28; ++x) {
        if ((x + y) % 2 != 0) continue;
        image.Set(x, y, StarterStoneAt((x - iconInset) * 5.0, (y - iconInset) * 5.0, seed, false));
      }
    }
  } else if (name == "music") {
    DrawMusic(image, seed);
  } else if (name == "fire_pit") {
    DrawFloorPatch(image, seed);
    StarterImage pit(iconSize - 2, 20, StarterKey);
    StarterSmallPicture(recipe, StarterRecipeFloorItem, {name, "1"}, &pit);
    image.Blit(pit, iconInset + 1, 6, StarterKey);
  } else if (name == "boulder") {
    StarterImage boulder(iconSize, 24, StarterKey);
    StarterSmallPicture(recipe, StarterRecipeFloorItem, {name, "1"}, &boulder);
    image.Blit(boulder, iconInset, 30 - boulder.Height(), StarterKey);
  } else if (name == "save_place") {
    DrawOnFloor(recipe, name, 16);
  } else if (name == "no_save") {
    DrawNoSave(image, seed);
  } else if (name == "no_sleep") {
    DrawNoSleep(image, seed);
  } else if (name == "keep_clear") {
    DrawKeepClear(image, seed);
  } else if (name == "spell_reverser") {
    DrawSpellReverser(image, seed);
  } else if (name == "weight_plate") {
    DrawWeightPlate(image, seed);
  } else if (name == "invisible_wall") {
    DrawInvisibleWall(image);
    return true;
  } else {
    return false;
  }
  image.Outline(StarterKey, StarterRgb(16, 12, 8));
  return true;
}
