// Pictures of the screens around the dungeon view: colour table, fonts,
// menus, pointers, the intro, the entrance, the utility tablets, the
// character panels and the inventory.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "support/utilTrace.h"
#include "tools/starter/recipes/StarterArt.h"
#include "tools/starter/StarterFont.h"
#include "tools/starter/StarterPi.h"
#include "tools/starter/recipes/StarterRecipe.h"
#include "tools/starter/recipes/StarterRuneBook.h"
#include "tools/starter/StarterSwatch.h"
#include "tools/starter/StarterViewGeometry.h"

VYR_TRACE_MODULE("StarterRecipesInterface")

namespace {

struct FontLayout {
  const char* name;
  int glyphWidth, glyphHeight;
  int boxX, boxY, boxWidth, boxHeight;
  bool shadow;
};

// Main, scroll, hint and the small start-up font are multi-colour: the ink
// is the glyph-marking colour. The wall font is drawn as it is.
const FontLayout fontLayouts[] = {
    {"tiny", 6, 8, 0, 0, 5, 7, false},   {"main", 12, 12, 1, 1, 10, 10, true},
    {"scroll", 12, 12, 1, 1, 10, 10, false}, {"hint", 18, 20, 1, 1, 15, 17, true},
    {"wall", 16, 18, 0, 2, 15, 14, true},
};

struct NamedColour {
  const char* name;
  StarterColour colour;
};

const NamedColour fontColours[] = {
    {"white", StarterRgb(255, 255, 255)},      {"yellow", StarterRgb(248, 232, 64)},
    {"grey", StarterRgb(128, 128, 128)},       {"black", StarterRgb(0, 0, 0)},
    {"cyan", StarterRgb(64, 224, 232)},        {"cyan_very_dark", StarterRgb(16, 72, 80)},
    {"orange", StarterRgb(240, 144, 32)},      {"grey_light", StarterRgb(184, 184, 184)},
    {"red", StarterRgb(208, 32, 32)},          {"green", StarterRgb(48, 192, 64)},
    {"grey_dark", StarterRgb(64, 64, 64)},     {"grey_very_light", StarterRgb(224, 224, 224)},
    {"health", StarterRgb(48, 192, 64)},       {"stamina", StarterRgb(240, 200, 40)},
    {"mana", StarterRgb(80, 110, 240)},        {"blue", StarterRgb(56, 88, 232)},
    {"food", StarterRgb(190, 120, 50)},        {"water", StarterRgb(60, 140, 230)},
    {"fire", StarterRgb(230, 90, 30)},         {"spell", StarterRgb(160, 90, 230)},
    {"monster", StarterRgb(200, 200, 210)},    {"plain", StarterRgb(110, 104, 96)},
    {"highlight", StarterRgb(240, 220, 120)},  {"damage", StarterRgb(210, 40, 40)},
    {"boost", StarterRgb(60, 200, 90)},
};

bool ColourByName(const std::string& name, StarterColour* colour) {
  VYR_TRACE();
  for (const NamedColour& named : fontColours) {
    if (name == named.name) {
      *colour = named.colour;
      return true;
    }
  }
  return false;
}

void DrawArrow(StarterImage& image, double x, double y, double size, StarterColour fill) {
  VYR_TRACE();
  image.FillPolygon({{x, y}, {x, y + size}, {x + size * 0.28, y + size * 0.75}, {x + size * 0.45, y + size * 1.05},
                     {x + size * 0.58, y + size * 0.98}, {x + size * 0.42, y + size * 0.68}, {x + size * 0.75, y + size * 0.68}},
                    fill);
}

// A turn arrow centred on (cx, cy): a shaft rising from below that bends a
// quarter circle towards the turn and ends in a head pointing sideways, so
// that turning never looks like the straight side-steps beneath it.
void DrawTurnArrow(StarterImage& image, double cx, double cy, bool right, StarterColour fill) {
  VYR_TRACE(right);
  const double side = right ? 1.0 : -1.0;
  const double bendX = 1.0, bendY = 2.0, inner = 5.0, outer = 13.0, bottom = 15.0;
  auto at = [&](double x, double y) { return StarterPoint{cx + side * x, cy + y}; };
  auto arc = [&](std::vector<StarterPoint>& points, double radius, bool outward) {
    const int steps = 10;
    for (int i = 0; i <= steps; ++i) {
      double t = (outward ? i : steps - i) * StarterPi / (2.0 * steps);
      points.push_back(at(bendX - std::cos(t) * radius, bendY - std::sin(t) * radius));
    }
  };
  std::vector<StarterPoint> points{at(bendX - outer, bottom)};
  arc(points, outer, true);
  const double middle = bendY - (outer + inner) / 2.0, head = outer - inner;
  points.push_back(at(bendX, middle - head));
  points.push_back(at(bendX + head + 3.0, middle));
  points.push_back(at(bendX, middle + head));
  arc(points, inner, false);
  points.push_back(at(bendX - inner, bottom));
  image.FillPolygon(points, fill);
}

void DrawPointingHand(StarterImage& image, StarterColour skin) {
  VYR_TRACE();
  image.FillRect(12, 2, 5, 16, skin);   // pointing finger
  image.FillRect(8, 14, 16, 12, skin);  // fist
  image.FillRect(5, 16, 4, 7, skin);    // thumb
  image.FillRect(24, 16, 3, 8, skin);
}

// The pictures the character sheet shows a carried object in: an unrolled
// scroll, a map sheet with the map's square (112 x 112 at 56, 14), a map
// sheet with the square at 32, 6 for the maps drawn there (with a row of
// boxes below it round the four mapping runes, which the sheet writes at
// 40, 70, 100 and 130, 128, or an arrow marked AHEAD beside it for the
// party's maps), and the rune book (false when its spells do not fit).
bool DrawSpecialView(StarterImage& image, const std::string& name, uint64_t seed) {
  VYR_TRACE();
  const int w = image.Width(), h = image.Height();
  if (name == "scroll") {
    StarterDrawParchment(image, 14, 10, w - 28, h - 20, seed);
    for (int y : {6, h - 14}) {
      image.FillRect(8, y, w - 16, 8, StarterPalette::woodDark);
      image.Bevel(8, y, w - 16, 8, 1, StarterPalette::wood, StarterPalette::shadow);
    }
    return true;
  }
  if (name == "map") {
    // The map's square, with room at its corners for the four mapping runes.
    StarterDrawParchment(image, 20, 2, 190, h - 4, seed);
    image.FillRect(54, 12, 116, 116, StarterPalette::ink);
    image.Bevel(52, 10, 120, 120, 2, StarterPalette::leather, StarterPalette::shadow);
    for (int corner = 0; corner < 4; ++corner) {
      const int x = corner % 2 == 0 ? 36 : 176, y = corner / 2 == 0 ? 14 : 114;
      image.FrameRect(x, y, 16, 16, 1, StarterScaleColour(StarterPalette::parchment, 0.6));
    }
    return true;
  }
  if (name == "map_party" || name == "map_rune") {
    StarterDrawParchment(image, 8, 2, w - 16, h - 4, seed);
    image.FillRect(30, 4, 116, 116, StarterPalette::ink);
    image.Bevel(28, 2, 120, 120, 2, StarterPalette::leather, StarterPalette::shadow);
    const StarterColour line = StarterScaleColour(StarterPalette::parchment, 0.6);
    if (name == "map_rune") {
      for (int box = 0; box < 4; ++box) image.FrameRect(36 + 30 * box, 125, 16, 17, 1, line);
    } else {
      // The map turns with the party, so no compass point stays true beside
      // it: only that what lies ahead is up. A red arrow points there.
      const double cx = 186;
      const StarterColour red = StarterRgb(190, 40, 30);
      image.FillPolygon({{cx, 30}, {cx + 14, 50}, {cx - 14, 50}}, red);
      image.FillRect(static_cast<int>(cx) - 4, 50, 9, 26, red);
      StarterDrawTextCentred(image, static_cast<int>(cx), 90, "AHEAD", 2, StarterPalette::ink);
    }
    return true;
  }
  return StarterDrawRuneBook(image, seed);
}

// Where the sub-view box lies on the character sheet.
constexpr int subViewX = 210, subViewY = 96;

// A sunken 32 x 32 box of the character sheet, at its top-left corner.
void DrawSheetBox(StarterImage& image, int x, int y) {
  image.FillRect(x - 1, y - 1, 34, 34, StarterRgb(44, 28, 16));
  image.Bevel(x - 2, y - 2, 36, 36, 1, StarterRgb(60, 38, 20), StarterRgb(170, 120, 80));
}

// A champion standing in a mirror's dark glass, centred on cx with its head
// at top: head, shoulders and a robe in pale light.
void DrawChampionFigure(StarterImage& image, double cx, double top, StarterColour light) {
  VYR_TRACE();
  image.FillEllipse(cx, top + 9, 7, 8, light);
  image.FillPolygon({{cx - 16, top + 48}, {cx - 13, top + 24}, {cx - 6, top + 18}, {cx + 6, top + 18},
                     {cx + 13, top + 24}, {cx + 16, top + 48}},
                    light);
}

// One half of the mirror screen's choice: an oval of dark glass in a frame
// of the mirror's metal with the champion inside, and the choice's name
// below.
void DrawMirrorChoice(StarterImage& image, int x, int w, const std::string& label, bool reborn,
                      StarterColour metal) {
  VYR_TRACE(x, w, label, reborn);
  const double cx = x + w / 2.0, cy = 50;
  image.FillEllipse(cx, cy, 34, 44, metal);
  image.FillEllipse(cx, cy, 30, 40, StarterRgb(14, 22, 34));
  image.FillEllipse(cx - 8, cy - 16, 10, 14, StarterRgb(30, 44, 62));
  const StarterColour light = reborn ? StarterRgb(150, 220, 170) : StarterRgb(220, 226, 240);
  DrawChampionFigure(image, cx, cy - 26, light);
  if (reborn) {
    // A ring of new life around the champion, its arrow head at the top.
    image.Ring(cx, cy - 4, 24, 30, 2, StarterPalette::gold);
    image.FillPolygon({{cx + 6, cy - 40}, {cx - 2, cy - 34}, {cx - 2, cy - 46}}, StarterPalette::gold);
  } else {
    // Rays of light rising over the champion's head.
    for (int ray = -2; ray <= 2; ++ray) {
      image.Line(cx + ray * 5, cy - 30, cx + ray * 9, cy - 38, 1.5, StarterPalette::gold);
    }
  }
  StarterDrawTextCentred(image, static_cast<int>(cx), 106, label, 1, StarterPalette::text);
}

// The mirror screen: resurrect left of x 115 and reincarnate right of it,
// above row 120; cancel below.
void DrawMirrorView(StarterImage& image, uint64_t seed) {
  VYR_TRACE();
  const int w = image.Width(), h = image.Height();
  image.FillRect(114, 6, 2, 110, StarterPalette::panelDark);
  DrawMirrorChoice(image, 4, 107, "RESURRECT", false, StarterPalette::gold);
  DrawMirrorChoice(image, 119, 107, "REINCARNATE", true, StarterPalette::gold);
  StarterDrawButton(image, 4, 124, w - 8, h - 128, "CANCEL", false, seed);
}

// The screen of a mirror that offers one choice: the whole width above row
// 120 takes it, cancel below.
void DrawMirrorOneChoiceView(StarterImage& image, bool reborn, uint64_t seed) {
  VYR_TRACE(reborn);
  const int w = image.Width(), h = image.Height();
  StarterColour metal = StarterPalette::gold;
  StarterMirrorMetal(reborn ? "copper" : "silver", &metal);
  DrawMirrorChoice(image, 4, w - 8, reborn ? "REINCARNATE" : "RESURRECT", reborn, metal);
  StarterDrawButton(image, 4, 124, w - 8, h - 128, "CANCEL", false, seed);
}

// The keyboard of the reincarnation screen: the name field at (144, 4) and
// the title field at (2, 44) for the game's 12-pixel font, three rows of
// 20-pixel keys from (6, 62), the next-field key in the last column of the
// lower two rows, and DELETE and DONE below.
void DrawMirrorNameView(StarterImage& image, uint64_t seed) {
  VYR_TRACE();
  const StarterColour field = StarterRgb(14, 22, 34);
  image.FillRect(142, 2, 86, 16, field);
  image.Bevel(141, 1, 88, 18, 1, StarterPalette::panelDark, StarterPalette::panelLight);
  StarterDrawText(image, 8, 7, "NEW NAME", 1, StarterPalette::text);
  StarterDrawText(image, 8, 30, "NEW TITLE", 1, StarterPalette::text);
  image.FillRect(1, 42, 228, 16, field);
  image.Bevel(0, 41, 230, 18, 1, StarterPalette::panelDark, StarterPalette::panelLight);
  static const char* const rows[] = {"ABCDEFGHIJK", "LMNOPQRSTU", "VWXYZ,.;: "};
  for (int row = 0; row < 3; ++row) {
    const std::string keys = rows[row];
    for (size_t column = 0; column < keys.size(); ++column) {
      const int x = 7 + 20 * static_cast<int>(column), y = 63 + 20 * row;
      StarterDrawButton(image, x, y, 18, 18, "", false, seed + row * 16 + column);
      if (keys[column] == ' ') {
        // The space bar: an open bracket lying on its back.
        image.FillRect(x + 4, y + 11, 10, 2, StarterPalette::text);
        image.FillRect(x + 4, y + 8, 2, 4, StarterPalette::text);
        image.FillRect(x + 12, y + 8, 2, 4, StarterPalette::text);
      } else {
        StarterDrawTextCentred(image, x + 9, y + 9, std::string(1, keys[column]), 1, StarterPalette::text);
      }
    }
  }
  // Next field: a tall key with an arrow turning down and back.
  const int nx = 207, ny = 83;
  StarterDrawButton(image, nx, ny, 18, 38, "", false, seed + 99);
  image.FillRect(nx + 12, ny + 8, 2, 18, StarterPalette::text);
  image.FillRect(nx + 6, ny + 24, 8, 2, StarterPalette::text);
  image.FillPolygon({{nx + 3.0, ny + 25.0}, {nx + 8.0, ny + 20.0}, {nx + 8.0, ny + 30.0}}, StarterPalette::text);
  StarterDrawButton(image, 7, 125, 136, 16, "DELETE", false, seed + 100);
  StarterDrawButton(image, 187, 125, 36, 16, "DONE", false, seed + 101);
}

void Frame(StarterImage& image, int x, int y, int w, int h, uint64_t seed) {
  VYR_TRACE();
  StarterDrawPanel(image, x, y, w, h, StarterPalette::panel, seed);
  image.FillRect(x + 6, y + 6, w - 12, h - 12, StarterRgb(20, 20, 26));
  image.Bevel(x + 6, y + 6, w - 12, h - 12, 1, StarterPalette::panelDark, StarterPalette::panelLight);
}

// A shape cut into stone: the cut is darker, its upper left edge in shadow
// and the stone just past its lower right edge catching the light.
void Carve(StarterImage& image, const StarterImage& shape) {
  VYR_TRACE();
  auto cut = [&](int x, int y) { return shape.Get(x, y) != StarterKey; };
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      if (cut(x, y)) {
        image.Set(x, y, StarterScaleColour(image.Get(x, y), cut(x - 1, y - 1) ? 0.8 : 0.55));
      } else if (cut(x - 1, y - 1)) {
        image.Set(x, y, StarterScaleColour(image.Get(x, y), 1.25));
      }
    }
  }
}

// The sign carved at the left end of a small utility tablet, before its
// label (the game writes the label 80 pixels in, and its longest lines
// reach the right end): a crown for the hall of champions, four figures
// for a new party, an eye for the oracle, a gateway for the dungeon entrance.
bool CarveTabletEmblem(StarterImage& image, const std::string& emblem) {
  VYR_TRACE(emblem);
  StarterImage shape(image.Width(), image.Height(), StarterKey);
  const StarterColour ink = StarterRgb(255, 255, 255);
  const double cx = 42.0;
  const double cy = image.Height() / 2.0;
  if (emblem == "hall") {
    shape.FillPolygon({{cx - 26, cy + 14}, {cx - 30, cy - 16}, {cx - 14, cy - 2}, {cx, cy - 22}, {cx + 14, cy - 2},
                       {cx + 30, cy - 16}, {cx + 26, cy + 14}},
                      ink);
    shape.FillRect(static_cast<int>(cx - 27), static_cast<int>(cy + 17), 54, 7, ink);
  } else if (emblem == "party") {
    for (int i = 0; i < 4; ++i) {
      const double x = cx - 27 + i * 18;
      shape.FillEllipse(x, cy - 13, 5, 5, ink);
      shape.FillPolygon({{x - 8, cy + 22}, {x - 6, cy - 3}, {x + 6, cy - 3}, {x + 8, cy + 22}}, ink);
    }
  } else if (emblem == "oracle") {
    shape.FillEllipse(cx, cy, 30, 15, ink);
    shape.FillEllipse(cx, cy, 22, 10, StarterKey);
    shape.FillEllipse(cx, cy, 9, 9, ink);
  } else if (emblem == "entrance") {
    shape.FillRect(static_cast<int>(cx - 24), static_cast<int>(cy - 8), 48, 34, ink);
    shape.FillEllipse(cx, cy - 8, 24, 20, ink);
    shape.FillRect(static_cast<int>(cx - 16), static_cast<int>(cy - 6), 32, 32, StarterKey);
    shape.FillEllipse(cx, cy - 6, 16, 13, StarterKey);
    shape.FillRect(static_cast<int>(cx - 1), static_cast<int>(cy - 18), 2, 44, ink);
  } else {
    return false;
  }
  Carve(image, shape);
  return true;
}

struct MakeNewWell {
  int x, y, w, h;
};

// The spell panel as the game cuts it: along the top the caster's wide tab
// (0 to 90, the caster's name written on it in black) and the narrow tab of
// another champion (94 to 118); below them, from row 16, the row of six
// rune cells 28 apart (18 to 40), the cast box that shows the runes entered
// (2 to 141) and the delete box (144 to 171), both from row 42 down.
void DrawRuneSelector(StarterImage& image, uint64_t seed) {
  VYR_TRACE();
  constexpr int tabHeight = 16;
  const StarterColour well = StarterRgb(30, 30, 40);
  const StarterColour tab = StarterRgb(176, 178, 192);
  image.Fill(StarterPalette::panelDark);
  StarterDrawPanel(image, 0, tabHeight, image.Width(), image.Height() - tabHeight, StarterPalette::panel, seed);
  for (const int left : {0, 94}) {
    const bool caster = left == 0;
    const int width = caster ? 90 : 24;
    StarterDrawPanel(image, left, 0, width, tabHeight, caster ? tab : StarterPalette::panel, seed + left);
    if (!caster) {
      // A small figure: the champion this tab makes the caster.
      image.FillEllipse(left + 12, 5, 2.5, 2.5, StarterPalette::panelLight);
      image.FillRect(left + 9, 8, 7, 5, StarterPalette::panelLight);
    }
  }
  for (int rune = 0; rune < 6; ++rune) {
    image.FillRect(4 + rune * 28, 18, 26, 22, well);
    image.Bevel(4 + rune * 28, 18, 26, 22, 1, StarterPalette::panelDark, StarterPalette::panelLight);
  }
  image.FillRect(2, 42, 140, 22, well);
  image.Bevel(2, 42, 140, 22, 1, StarterPalette::panelDark, StarterPalette::panelLight);
  StarterDrawButton(image, 144, 42, 28, 22, "", false, seed + 7);
  // The delete box: an arrow pointing back, as on a keyboard.
  image.FillPolygon({{150, 53}, {157, 47}, {157, 51}, {166, 51}, {166, 55}, {157, 55}, {157, 59}},
                    StarterPalette::text);
}

}  // namespace

bool StarterRecipeSwatch(StarterRecipe& recipe) {
  VYR_TRACE(recipe.asset.uniqueId);
  for (int i = 0; i < StarterSwatchCount && i < recipe.W(); ++i) {
    recipe.image.FillRect(i, 0, 1, recipe.H(), StarterSwatchColour(i));
  }
  return recipe.W() == StarterSwatchCount;
}

bool StarterRecipeFont(StarterRecipe& recipe) {
  VYR_TRACE(recipe.asset.uniqueId);
  for (const FontLayout& layout : fontLayouts) {
    if (recipe.Arg(0) != layout.name) continue;
    bool wall = std::strcmp(layout.name, "wall") == 0;
    StarterFontStyle style{layout.glyphWidth, layout.glyphHeight, layout.boxX, layout.boxY, layout.boxWidth,
                           layout.boxHeight, wall ? StarterRgb(200, 192, 176) : StarterSwatchColour(StarterSwatchWhite),
                           layout.shadow, wall ? StarterRgb(40, 36, 32) : StarterSwatchColour(StarterSwatchBlack),
                           recipe.Arg(1) == "runes", recipe.Arg(1) == "plain"};
    StarterImage sheet = StarterMakeFontSheet(style);
    if (sheet.Width() != recipe.W() || sheet.Height() != recipe.H()) return false;
    recipe.image.Blit(sheet, 0, 0, StarterKey);
    return true;
  }
  return false;
}

bool StarterRecipeFontColour(StarterRecipe& recipe) {
  VYR_TRACE(recipe.asset.uniqueId);
  StarterColour colour;
  if (!ColourByName(recipe.Arg(0), &colour)) return false;
  recipe.image.Fill(colour);
  return true;
}

bool StarterRecipeMenu(StarterRecipe& recipe) {
  VYR_TRACE(recipe.asset.uniqueId);
  const std::string& style = recipe.Arg(0);
  StarterImage& image = recipe.image;
  if (style != "info" && style != "empty" && style != "single" && style != "double" && style != "save") return false;
  Frame(image, 0, 0, recipe.W(), recipe.H(), recipe.seed);
  if (style == "save") {
    // A sunken row under each of the eight slot lines and the name line of
    // the list, whose lines are 16 pixels apart from 24 down.
    for (int line : {0, 1, 2, 3, 4, 5, 6, 7, 9}) {
      image.FillRect(20, 22 + line * 16, recipe.W() - 40, 15, StarterRgb(34, 34, 44));
      image.Bevel(20, 22 + line * 16, recipe.W() - 40, 15, 1, StarterPalette::panelDark, StarterPalette::panelLight);
    }
  }
  return true;
}

bool StarterRecipeButton(StarterRecipe& recipe) {
  VYR_TRACE(recipe.asset.uniqueId);
  const std::string& state = recipe.Arg(0);
  bool pressed = state == "down" || state == "small_down" || state == "check_down";
  if (state == "check_up" || state == "check_down") {
    StarterDrawButton(recipe.image, 0, 0, recipe.W(), recipe.H(), "", pressed, recipe.seed);
    if (pressed) recipe.image.FillRect(4, 4, recipe.W() - 8, recipe.H() - 8, StarterRgb(220, 200, 120));
    return true;
  }
  if (state != "up" && state != "down" && state != "small_up" && state != "small_down") return false;
  StarterDrawButton(recipe.image, 0, 0, recipe.W(), recipe.H(), "", pressed, recipe.seed);
  return true;
}

bool StarterRecipePointer(StarterRecipe& recipe) {
  VYR_TRACE(recipe.asset.uniqueId);
  const std::string& name = recipe.Arg(0);
  StarterImage& image = recipe.image;
  if (name == "arrow_pc") {
    DrawArrow(image, 1, 1, 20, StarterRgb(255, 255, 255));
  } else if (name == "arrow_st") {
    DrawArrow(image, 1, 1, 16, StarterRgb(240, 240, 240));
  } else if (name == "arrow_amiga") {
    DrawArrow(image, 1, 1, 18, StarterRgb(230, 80, 60));
  } else if (name == "hand_pc") {
    DrawPointingHand(image, StarterRgb(240, 200, 160));
  } else if (name == "hand_st") {
    DrawPointingHand(image, StarterRgb(240, 240, 240));
  } else if (name == "hand_amiga") {
    DrawPointingHand(image, StarterRgb(230, 150, 110));
  } else {
    return false;
  }
  image.Outline(StarterKey, StarterRgb(1, 1, 1));
  return true;
}

bool StarterRecipeIntro(StarterRecipe& recipe) {
  VYR_TRACE(recipe.asset.uniqueId);
  const std::string& part = recipe.Arg(0);
  StarterImage& image = recipe.image;
  int w = recipe.W();
  int h = recipe.H();
  if (part == "logo_left" || part == "logo_right") {
    // Two halves of the maker's mark: a shield split down the middle.
    image.Fill(StarterPalette::black);
    bool left = part == "logo_left";
    double cx = left ? w : 0;
    image.FillPolygon({{cx - 70, 10}, {cx + 70, 10}, {cx + 70, 60}, {cx, 112}, {cx - 70, 60}}, StarterRgb(40, 60, 130));
    image.FillPolygon({{cx - 60, 18}, {cx + 60, 18}, {cx + 60, 58}, {cx, 102}, {cx - 60, 58}}, StarterRgb(70, 100, 190));
    StarterDrawTextCentred(image, left ? w / 2 - 40 : w / 2 + 40, h / 2, left ? "STARTER" : "DATA", 3,
                           StarterRgb(220, 220, 230));
    return true;
  }
  if (part == "text") {
    std::string text = recipe.Arg(1);
    int scale = std::max(1, std::min((h - 4) / 7, (w - 4) / std::max(StarterTextWidth(text, 1), 1)));
    StarterDrawTextCentred(image, w / 2 + 2, h / 2 + 2, text, scale, StarterRgb(60, 20, 10));
    StarterDrawTextCentred(image, w / 2, h / 2, text, scale, StarterRgb(240, 200, 90));
    return !text.empty();
  }
  if (part == "title" || part == "vyr") {
    std::string text = part == "title" ? "DUNGEON" : "VYR";
    int scale = std::max(1, std::min((h - 8) / 7, (w - 8) / StarterTextWidth(text, 1)));
    StarterImage letters(w, h, StarterKey);
    StarterDrawTextCentred(letters, w / 2, h / 2, text, scale, StarterPalette::stone);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        if (letters.Get(x, y) != StarterKey) letters.Set(x, y, StarterStoneAt(x * 2.0, y * 2.0, recipe.seed, false));
      }
    }
    letters.EdgeLight(StarterKey, 0.35);
    letters.Outline(StarterKey, StarterRgb(20, 16, 12));
    image.Blit(letters, 0, 0, StarterKey);
    return true;
  }
  if (part == "sparkle") {
    for (int cell = 0; cell * h < w; ++cell) {
      double cx = cell * h + h / 2.0;
      double size = (h / 2.0 - 1) * std::sin(StarterPi * (cell + 1) / 10.0);
      image.Line(cx - size, h / 2.0, cx + size, h / 2.0, 1.5, StarterRgb(255, 255, 220));
      image.Line(cx, h / 2.0 - size, cx, h / 2.0 + size, 1.5, StarterRgb(255, 255, 220));
      image.FillEllipse(cx, h / 2.0, size / 3 + 0.5, size / 3 + 0.5, StarterRgb(255, 255, 255));
    }
    return true;
  }
  if (part == "credits") {
    image.Fill(StarterPalette::night);
    static const char* const lines[] = {"VYR", "", "STARTER INSTALLATION", "", "PICTURES AND SOUNDS",
                                        "MADE BY THE BUILD", "FROM RECIPES", "", "THANK YOU FOR PLAYING"};
    int y = 40;
    for (const char* line : lines) {
      StarterDrawTextCentred(image, w / 2, y, line, std::strcmp(line, "VYR") == 0 ? 4 : 2, StarterPalette::text);
      y += 24;
    }
    return true;
  }
  return false;
}

bool StarterRecipeUtility(StarterRecipe& recipe) {
  VYR_TRACE(recipe.asset.uniqueId);
  const std::string& part = recipe.Arg(0);
  StarterImage& image = recipe.image;
  if (part == "tablet") {
    StarterDrawStoneSlab(image, 0, 0, recipe.W(), recipe.H(), recipe.seed);
    return true;
  }
  if (part == "small_tablet") {
    StarterDrawStoneSlab(image, 0, 0, recipe.W(), recipe.H(), recipe.seed);
    return CarveTabletEmblem(image, recipe.Arg(1));
  }
  if (part == "makenew") {
    // Dark, so that the party maker's light texts stand out: a well for the
    // four party slots along the top and one for the champion looked at.
    Frame(image, 0, 0, recipe.W(), recipe.H(), recipe.seed);
    for (const MakeNewWell& well : {MakeNewWell{24, 8, 592, 90}, MakeNewWell{28, 140, 372, 240}}) {
      image.FillRect(well.x, well.y, well.w, well.h, StarterRgb(34, 30, 28));
      image.Texture(well.x, well.y, well.w, well.h, 9.0, 0.25, recipe.seed + 3, StarterKey);
      image.Bevel(well.x, well.y, well.w, well.h, 2, StarterPalette::panelDark, StarterPalette::panelLight);
    }
    return true;
  }
  if (part == "oracle") {
    // A dim crystal behind the nine title lines, and along the bottom a
    // sunken ledge where LAST, NEXT and DONE are written when they apply.
    Frame(image, 0, 0, recipe.W(), recipe.H(), recipe.seed);
    image.FillEllipse(recipe.W() / 2.0, recipe.H() / 2.0 - 10, 120, 120, StarterRgb(40, 28, 72));
    image.FillEllipse(recipe.W() / 2.0 - 40, recipe.H() / 2.0 - 50, 30, 30, StarterRgb(64, 48, 110));
    image.FillRect(20, 354, recipe.W() - 40, 34, StarterRgb(28, 28, 36));
    image.Bevel(20, 354, recipe.W() - 40, 34, 1, StarterPalette::panelDark, StarterPalette::panelLight);
    return true;
  }
  if (part == "banner") {
    // A pale cloth hanging from a gold rod, wide enough for the longest
    // line of a dungeon's description and for the hall of fame's scores,
    // which are written on it in black.
    const StarterColour cloth = StarterRgb(222, 208, 176);
    const StarterColour trim = StarterRgb(150, 30, 36);
    const std::vector<StarterPoint> outline = {{36, 0}, {604, 0}, {604, 356}, {320, 396}, {36, 356}};
    image.Fill(StarterRgb(20, 18, 24));
    image.FillPolygon(outline, trim);
    image.FillPolygon({{46, 0}, {594, 0}, {594, 350}, {320, 386}, {46, 350}}, cloth);
    image.Texture(36, 0, 568, 396, 12.0, 0.16, recipe.seed, StarterRgb(20, 18, 24));
    image.FillRect(26, 0, 588, 8, StarterPalette::gold);
    image.Bevel(26, 0, 588, 8, 1, StarterRgb(250, 226, 140), StarterRgb(140, 104, 30));
    return true;
  }
  return false;
}

bool StarterRecipeEntrance(StarterRecipe& recipe) {
  VYR_TRACE(recipe.asset.uniqueId);
  const std::string& part = recipe.Arg(0);
  StarterImage& image = recipe.image;
  int w = recipe.W();
  int h = recipe.H();
  if (part == "background") {
    // A stone gatehouse: the doorway, open (transparent) exactly where the
    // view is drawn, framed by a lintel, a threshold and a jamb of dressed
    // stone that the closed doors overlap; on the wall to the right the four
    // entrance buttons, raised (the switches are their pressed pictures).
    constexpr int viewX = 0, viewY = 66, viewW = 448, viewH = 272, frame = 25, jamb = 18;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        bool doorway = x >= viewX && x < viewX + viewW && y >= viewY && y < viewY + viewH;
        if (!doorway) image.Set(x, y, StarterScaleColour(StarterStoneAt(x * 1.5, y * 1.5, recipe.seed, true), 0.8));
      }
    }
    const int frameW = viewW + jamb, frameY = viewY - frame, frameH = viewH + 2 * frame;
    const StarterColour dressed = StarterRgb(92, 86, 80);
    image.FillRect(viewX, frameY, frameW, frame, dressed);
    image.FillRect(viewX, viewY + viewH, frameW, frame, dressed);
    image.FillRect(viewX + viewW, viewY, jamb, viewH, dressed);
    image.Texture(viewX, frameY, frameW, frameH, 6.0, 0.25, recipe.seed + 1, StarterKey);
    image.Bevel(viewX, frameY, frameW, frameH, 3, StarterRgb(150, 142, 130), StarterRgb(40, 36, 32));
    image.Bevel(viewX, viewY - 2, viewW + 2, viewH + 4, 2, StarterRgb(40, 36, 32), StarterRgb(150, 142, 130));
    static const char* const buttons[] = {"ENTER", "RESUME", "QUIT", "SCROLL"};
    for (int i = 0; i < 4; ++i) {
      StarterDrawButton(image, 480, 80 + 64 * i, 152, 48, buttons[i], false, recipe.seed + 2 + i);
    }
    return true;
  }
  if (part == "door_left" || part == "door_right") {
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) image.Set(x, y, StarterScaleColour(StarterWoodAt(x * 1.4, y, recipe.seed), 0.85));
    }
    for (int band : {40, h / 2 - 8, h - 56}) {
      image.FillRect(0, band, w, 16, StarterPalette::iron);
      for (int x = 10; x < w; x += 30) image.FillEllipse(x, band + 8, 3, 3, StarterRgb(170, 172, 180));
    }
    int ringX = part == "door_left" ? w - 30 : 30;
    image.Ring(ringX, h / 2 + 30, 14, 14, 4, StarterPalette::iron);
    image.Bevel(0, 0, w, h, 4, StarterRgb(170, 120, 70), StarterPalette::woodDark);
    return true;
  }
  if (part == "switch") {
    std::string label = recipe.Arg(1);
    StarterDrawButton(image, 0, 0, w, h, label, true, recipe.seed);
    return !label.empty();
  }
  return false;
}

bool StarterRecipeInterface(StarterRecipe& recipe) {
  VYR_TRACE(recipe.asset.uniqueId);
  const std::string& part = recipe.Arg(0);
  StarterImage& image = recipe.image;
  int w = recipe.W();
  int h = recipe.H();
  uint64_t seed = recipe.seed;
  if (part == "arrows_up" || part == "arrows_down") {
    StarterDrawPanel(image, 0, 0, w, h, StarterPalette::panel, seed);
    // Turn left, forward, turn right; step left, back, step right.
    static const double directions[6] = {180.0, 270.0, 0.0, 180.0, 90.0, 0.0};
    for (int i = 0; i < 6; ++i) {
      int bx = 4 + (i % 3) * 56;
      int by = 4 + (i / 3) * 42;
      bool pressed = part == "arrows_down";
      StarterDrawButton(image, bx, by, 54, 40, "", pressed, seed + static_cast<uint64_t>(i));
      double angle = directions[i] * StarterPi / 180.0;
      double cx = bx + 27 + (pressed ? 1 : 0);
      double cy = by + 20 + (pressed ? 1 : 0);
      auto at = [&](double along, double across) {
        return StarterPoint{cx + std::cos(angle) * along - std::sin(angle) * across,
                            cy + std::sin(angle) * along + std::cos(angle) * across};
      };
      if (i == 0 || i == 2) {
        DrawTurnArrow(image, cx, cy, i == 2, StarterPalette::text);
        continue;
      }
      image.FillPolygon({at(12, 0), at(0, -10), at(0, -4), at(-12, -4), at(-12, 4), at(0, 4), at(0, 10)},
                        StarterPalette::text);
    }
    return true;
  }
  if (part == "weapon_boxes" || part == "weapon_ready" || part == "weapon_hit") {
    StarterDrawPanel(image, 0, 0, w, h, StarterPalette::panel, seed);
    StarterColour box = part == "weapon_ready" ? StarterRgb(60, 90, 60)
                        : part == "weapon_hit" ? StarterRgb(120, 40, 40)
                                               : StarterRgb(36, 36, 46);
    for (int i = 0; i < 4; ++i) {
      image.FillRect(6 + i * 42, 20, 38, 50, box);
      image.Bevel(6 + i * 42, 20, 38, 50, 2, StarterPalette::panelDark, StarterPalette::panelLight);
    }
    return true;
  }
  if (part == "rune_selector") {
    DrawRuneSelector(image, seed);
    return true;
  }
  if (part == "char_stats" || part == "char_portrait" || part == "char_dead") {
    StarterDrawPanel(image, 0, 0, w, h, StarterPalette::panel, seed);
    if (part == "char_portrait") image.FillRect(70, 0, 64, 58, StarterRgb(16, 16, 20));
    if (part == "char_stats") {
      for (int i = 0; i < 3; ++i) image.FillRect(6, 18 + i * 12, 86, 8, StarterRgb(24, 24, 30));
    }
    if (part == "char_dead") {
      image.FillEllipse(w / 2.0, h / 2.0 - 4, 14, 12, StarterRgb(226, 220, 196));
      image.FillEllipse(w / 2.0 - 5, h / 2.0 - 5, 3, 3, StarterRgb(20, 16, 12));
      image.FillEllipse(w / 2.0 + 5, h / 2.0 - 5, 3, 3, StarterRgb(20, 16, 12));
    }
    return true;
  }
  if (part == "stats_damage" || part == "portrait_damage" || part == "shield" || part == "char_colours") {
    StarterColour colour;
    std::string name = recipe.Arg(1);
    if (!ColourByName(name, &colour)) return false;
    if (part == "stats_damage") {
      image.Fill(colour);
      image.Bevel(0, 0, w, h, 1, StarterScaleColour(colour, 1.4), StarterScaleColour(colour, 0.5));
    } else if (part == "portrait_damage") {
      // A splash over the portrait where the number of damage is written.
      for (int i = 0; i < 12; ++i) {
        double angle = i * StarterPi / 6.0;
        image.Line(w / 2.0, h / 2.0, w / 2.0 + std::cos(angle) * 26, h / 2.0 + std::sin(angle) * 24, 6, colour);
      }
      image.FillEllipse(w / 2.0, h / 2.0, 18, 16, colour);
    } else if (part == "shield") {
      image.FrameRect(0, 0, w, h, 4, colour);
      image.FrameRect(6, 6, w - 12, h - 12, 1, StarterScaleColour(colour, 0.7));
    } else {
      image.Fill(colour);
      image.Texture(0, 0, w, h, 5.0, 0.3, seed, StarterKey);
      image.Bevel(0, 0, w, h, 2, StarterScaleColour(colour, 1.5), StarterScaleColour(colour, 0.5));
    }
    return true;
  }
  if (part == "char_positions") {
    StarterDrawPanel(image, 0, 0, w, h, StarterPalette::panel, seed);
    for (int i = 0; i < 4; ++i) {
      image.FillRect(8 + i * 36, 4, 30, 20, StarterRgb(30, 30, 40));
      image.FillEllipse(23 + i * 36, 10, 4, 4, StarterRgb(150, 150, 160));
      image.FillRect(19 + i * 36, 14, 8, 8, StarterRgb(150, 150, 160));
    }
    return true;
  }
  return false;
}

bool StarterRecipeInventory(StarterRecipe& recipe) {
  VYR_TRACE(recipe.asset.uniqueId);
  const std::string& part = recipe.Arg(0);
  StarterImage& image = recipe.image;
  int w = recipe.W();
  int h = recipe.H();
  if (part == "background") {
    StarterDrawPanel(image, 0, 0, w, h, StarterPalette::leather, recipe.seed);
    // Sunken boxes where the carried things, the eye and the mouth are drawn.
    const StarterViewGeometry& geometry = StarterGeometry();
    for (int point = 0; point < 32; ++point) {
      DrawSheetBox(image, geometry.sheet[point][0], geometry.sheet[point][1]);
    }
    return true;
  }
  if (part == "icon") {
    const std::string& name = recipe.Arg(1);
    StarterDrawButton(image, 0, 0, w, h, "", false, recipe.seed);
    if (name == "exit") StarterDrawTextCentred(image, w / 2, h / 2, "X", 2, StarterPalette::text);
    else if (name == "sleep") StarterDrawTextCentred(image, w / 2, h / 2, "ZZ", 1, StarterPalette::text);
    else if (name == "save") image.FillRect(w / 2 - 7, h / 2 - 7, 14, 14, StarterRgb(60, 90, 200));
    else if (name == "sound") {
      image.FillEllipse(w / 2.0 - 4, h / 2.0 + 5, 4, 3, StarterPalette::text);
      image.Line(w / 2.0, h / 2.0 + 5, w / 2.0, h / 2.0 - 8, 2, StarterPalette::text);
    } else {
      return false;
    }
    return true;
  }
  if (part == "view") {
    const std::string& name = recipe.Arg(1);
    StarterDrawPanel(image, 0, 0, w, h, StarterRgb(46, 40, 34), recipe.seed);
    if (name == "scroll" || name == "map" || name == "map_party" || name == "map_rune" || name == "rune_book") {
      return DrawSpecialView(image, name, recipe.seed);
    }
    if (name == "container") {
      // The eight content boxes, which the sheet places from its own corner.
      const StarterViewGeometry& geometry = StarterGeometry();
      for (int point = 32; point < 40; ++point) {
        DrawSheetBox(image, geometry.sheet[point][0] - subViewX, geometry.sheet[point][1] - subViewY);
      }
      return true;
    }
    if (name == "mirror" || name == "mirror_name") {
      if (name == "mirror") DrawMirrorView(image, recipe.seed);
      else DrawMirrorNameView(image, recipe.seed);
      return true;
    }
    if (name == "mirror_resurrect" || name == "mirror_reincarnate") {
      DrawMirrorOneChoiceView(image, name == "mirror_reincarnate", recipe.seed);
      return true;
    }
    if (name == "poisoned") image.FrameRect(4, 4, w - 8, h - 8, 3, StarterRgb(70, 160, 40));
    if (name == "food_water" || name == "poisoned") {
      // Labels over the two bars, which lie at 24, 44 and 24, 96 of the box.
      StarterDrawText(image, 24, 30, "FOOD", 1, StarterPalette::text);
      StarterDrawText(image, 24, 82, "WATER", 1, StarterPalette::text);
    }
    if (name != "food_water" && name != "poisoned" && name != "stats" && name != "item") return false;
    return true;
  }
  if (part == "bar") {
    StarterColour colour;
    if (!ColourByName(recipe.Arg(1), &colour)) return false;
    image.Fill(colour);
    image.Bevel(0, 0, w, h, 1, StarterScaleColour(colour, 1.4), StarterScaleColour(colour, 0.5));
    return true;
  }
  return false;
}

bool StarterRecipeBoxIcon(StarterRecipe& recipe) {
  VYR_TRACE(recipe.asset.uniqueId);
  std::string name = recipe.Arg(0);
  StarterImage& image = recipe.image;
  bool injured = name.size() > 8 && name.compare(name.size() - 8, 8, "_injured") == 0;
  if (injured) name = name.substr(0, name.size() - 8);
  StarterColour c = injured ? StarterRgb(170, 60, 50) : StarterRgb(120, 116, 108);
  if (name == "eye_normal" || name == "eye_looking") {
    image.FillEllipse(16, 16, 13, 7, StarterRgb(230, 230, 220));
    image.FillEllipse(name == "eye_looking" ? 20 : 16, 16, 5, 5, StarterRgb(60, 100, 160));
  } else if (name == "mouth_open" || name == "mouth_middle" || name == "mouth_closed") {
    double open = name == "mouth_open" ? 8 : name == "mouth_middle" ? 4 : 1;
    image.FillEllipse(16, 16, 12, open + 3, StarterRgb(190, 80, 80));
    image.FillEllipse(16, 16, 10, open, StarterRgb(60, 10, 10));
  } else if (name == "head") {
    image.FillEllipse(16, 18, 11, 12, c);
    image.FillRect(5, 16, 22, 3, StarterScaleColour(c, 0.7));
  } else if (name == "body") {
    image.FillPolygon({{6, 4}, {26, 4}, {30, 12}, {24, 14}, {24, 30}, {8, 30}, {8, 14}, {2, 12}}, c);
  } else if (name == "hand_left" || name == "hand_right") {
    image.FillEllipse(16, 20, 9, 9, c);
    for (int i = 0; i < 4; ++i) image.FillRect(9 + i * 4, 5, 3, 14, c);
    image.FillRect(name == "hand_left" ? 24 : 3, 16, 5, 3, c);
  } else if (name == "legs") {
    image.FillRect(8, 3, 16, 8, c);
    image.FillRect(8, 10, 7, 20, c);
    image.FillRect(17, 10, 7, 20, c);
  } else if (name == "feet") {
    image.FillRect(6, 6, 8, 18, c);
    image.FillRect(18, 6, 8, 18, c);
    image.FillRect(6, 22, 12, 6, c);
    image.FillRect(18, 22, 12, 6, c);
  } else if (name == "neck") {
    image.Ring(16, 12, 10, 9, 2, StarterPalette::gold);
    image.FillEllipse(16, 24, 4, 5, StarterRgb(60, 160, 200));
  } else if (name == "pouch") {
    image.FillEllipse(16, 19, 11, 10, StarterPalette::leather);
    image.FillRect(12, 5, 8, 6, StarterPalette::leather);
  } else if (name == "sheath") {
    image.Line(8, 28, 24, 4, 6, StarterPalette::leather);
  } else if (name == "backpack") {
    image.FillRect(7, 6, 18, 22, StarterPalette::leather);
    image.FillRect(9, 12, 14, 6, StarterRgb(90, 56, 30));
  } else {
    return false;
  }
  image.EdgeLight(StarterKey, 0.2);
  return true;
}

bool StarterRecipeBoxBorder(StarterRecipe& recipe) {
  VYR_TRACE(recipe.asset.uniqueId);
  StarterColour colour;
  if (!ColourByName(recipe.Arg(0), &colour)) return false;
  recipe.image.FrameRect(0, 0, recipe.W(), recipe.H(), 2, colour);
  recipe.image.FrameRect(2, 2, recipe.W() - 4, recipe.H() - 4, 1, StarterScaleColour(colour, 0.5));
  return true;
}

bool StarterRecipeTheEnd(StarterRecipe& recipe) {
  VYR_TRACE(recipe.asset.uniqueId);
  recipe.image.Gradient(0, 0, recipe.W(), recipe.H(), StarterRgb(30, 10, 10), StarterRgb(4, 2, 2), true);
  StarterDrawTextCentred(recipe.image, recipe.W() / 2 + 3, recipe.H() / 2 + 3, "THE END", 6, StarterRgb(20, 4, 4));
  StarterDrawTextCentred(recipe.image, recipe.W() / 2, recipe.H() / 2, "THE END", 6, StarterPalette::gold);
  return true;
}
