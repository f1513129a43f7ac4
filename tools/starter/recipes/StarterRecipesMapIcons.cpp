// The 14 x 14 pictures of the magic map: the default wallset's wall and
// floor cells, and the icons of the items drawn over them. An item's icon
// is drawn for the item at rest facing north; the map turns it to the
// item's side.
#include "support/utilTrace.h"
#include "tools/starter/recipes/StarterArt.h"
#include "tools/starter/recipes/StarterRecipe.h"
#include "tools/starter/StarterSwatch.h"

VYR_TRACE_MODULE("StarterRecipesMapIcons")

namespace {

void DrawWallCell(StarterImage& image) {
  image.Fill(StarterRgb(150, 140, 126));
  image.FillRect(0, 6, image.Width(), 1, StarterPalette::mortar);
  image.FillRect(0, 13, image.Width(), 1, StarterPalette::mortar);
  image.FillRect(6, 0, 1, 6, StarterPalette::mortar);
  image.FillRect(3, 7, 1, 6, StarterPalette::mortar);
  image.FillRect(10, 7, 1, 6, StarterPalette::mortar);
}

void DrawFloorCell(StarterImage& image) {
  image.Fill(StarterRgb(44, 40, 36));
  image.FrameRect(0, 0, image.Width(), image.Height(), 1, StarterRgb(70, 64, 58));
}

// A door across the cell from west to east, as it stands between walls on
// those sides.
void DrawDoor(StarterImage& image) {
  image.FillRect(0, 5, 14, 4, StarterRgb(150, 96, 48));
  image.FrameRect(0, 5, 14, 4, 1, StarterRgb(78, 48, 24));
  image.FillRect(6, 5, 2, 4, StarterRgb(96, 98, 108));
}

// Steps from the way in at the north edge: darker going down, lighter going up.
void DrawStairsIcon(StarterImage& image, bool down) {
  for (int step = 0; step < 4; ++step) {
    const double light = down ? 1.0 - 0.2 * step : 0.4 + 0.2 * step;
    image.FillRect(2, 1 + step * 3, 10, 3, StarterScaleColour(StarterRgb(200, 192, 176), light));
    image.FillRect(2, 3 + step * 3, 10, 1, StarterScaleColour(StarterRgb(200, 192, 176), light * 0.5));
  }
}

void DrawPitIcon(StarterImage& image) {
  image.FillRect(2, 2, 10, 10, StarterRgb(110, 100, 88));
  image.FillRect(3, 3, 8, 8, StarterRgb(40, 34, 30));
  image.FillRect(4, 4, 6, 6, StarterRgb(0, 0, 0));
}

void DrawTeleporterIcon(StarterImage& image) {
  image.Ring(7, 7, 6, 6, 2, StarterRgb(60, 130, 240));
  image.FillEllipse(7, 7, 2.2, 2.2, StarterRgb(200, 240, 255));
}

// A red creature with two pale eyes.
void DrawMonster(StarterImage& image) {
  image.FillEllipse(7, 7.5, 5, 4.5, StarterRgb(200, 30, 30));
  image.Set(5, 6, StarterRgb(255, 230, 140));
  image.Set(8, 6, StarterRgb(255, 230, 140));
  image.Outline(StarterKey, StarterRgb(60, 0, 0));
}

}  // namespace

bool StarterRecipeMapIcon(StarterRecipe& recipe) {
  VYR_TRACE(recipe.asset.uniqueId);
  StarterImage& image = recipe.image;
  const std::string& name = recipe.Arg(0);
  if (name == "wall") {
    DrawWallCell(image);
  } else if (name == "floor") {
    DrawFloorCell(image);
  } else if (name == "door") {
    DrawDoor(image);
  } else if (name == "stairs_up" || name == "stairs_down") {
    DrawStairsIcon(image, name == "stairs_down");
  } else if (name == "pit") {
    DrawPitIcon(image);
  } else if (name == "teleporter") {
    DrawTeleporterIcon(image);
  } else if (name == "monster") {
    DrawMonster(image);
  } else {
    return false;
  }
  return true;
}
