// What every picture recipe receives, and the families they are grouped in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/starter/StarterImage.h"
#include "tools/starter/StarterInventory.h"
#include "tools/starter/StarterRandom.h"
#include "tools/starter/StarterWav.h"

struct StarterRecipe {
  const StarterAsset& asset;
  // The recipe's words after the family: "wall:side0:alt" gives {"side0", "alt"}.
  std::vector<std::string> args;
  StarterImage& image;
  // Seeded from the unique ID, so alternates of one design differ.
  uint64_t seed;
  StarterRandom random;

  const std::string& Arg(size_t index) const;
  int W() const { return image.Width(); }
  int H() const { return image.Height(); }
};

using StarterPictureRecipe = bool (*)(StarterRecipe& recipe);

// Draws another picture of the family into picture (at its size) with the
// outer recipe's seed: an icon made from the view's own picture of a thing.
// False when the family does not know the arguments.
bool StarterSmallPicture(const StarterRecipe& outer, StarterPictureRecipe family,
                         const std::vector<std::string>& args, StarterImage* picture);

struct StarterSoundRecipe {
  const std::vector<std::string>& args;
  StarterRandom random;
  const std::string& Arg(size_t index) const;
};

// Families, by the file that draws them.
bool StarterRecipeSwatch(StarterRecipe& recipe);
bool StarterRecipeFont(StarterRecipe& recipe);
bool StarterRecipeFontColour(StarterRecipe& recipe);
bool StarterRecipeMenu(StarterRecipe& recipe);
bool StarterRecipeButton(StarterRecipe& recipe);
bool StarterRecipePointer(StarterRecipe& recipe);
bool StarterRecipeIntro(StarterRecipe& recipe);
bool StarterRecipeUtility(StarterRecipe& recipe);
bool StarterRecipeEntrance(StarterRecipe& recipe);
bool StarterRecipeInterface(StarterRecipe& recipe);
bool StarterRecipeInventory(StarterRecipe& recipe);
bool StarterRecipeBoxIcon(StarterRecipe& recipe);
bool StarterRecipeBoxBorder(StarterRecipe& recipe);
bool StarterRecipeTheEnd(StarterRecipe& recipe);
bool StarterRecipePortrait(StarterRecipe& recipe);
bool StarterRecipeMonster(StarterRecipe& recipe);
bool StarterRecipeWall(StarterRecipe& recipe);
bool StarterRecipeRoof(StarterRecipe& recipe);
bool StarterRecipeFloor(StarterRecipe& recipe);
bool StarterRecipeShade(StarterRecipe& recipe);
bool StarterRecipeMapIcon(StarterRecipe& recipe);
bool StarterRecipeSpellWindowDoor(StarterRecipe& recipe);
bool StarterRecipeFloorItem(StarterRecipe& recipe);
bool StarterRecipeDoor(StarterRecipe& recipe);
bool StarterRecipeWallItem(StarterRecipe& recipe);
bool StarterRecipeItem(StarterRecipe& recipe);
bool StarterRecipeIcon(StarterRecipe& recipe);
bool StarterRecipeFittingIcon(StarterRecipe& recipe);
bool StarterRecipeSpell(StarterRecipe& recipe);
bool StarterRecipeCloud(StarterRecipe& recipe);

bool StarterRecipeSound(StarterSoundRecipe& recipe, StarterSound* sound);
