/*
 * Turns an asset's recipe text into a finished picture or sound file. StarterAssetFile picks the
 * branch by asset kind, the recipe is split at its colons, and the first word selects the family
 * that draws, while the rest become its arguments. Random numbers are seeded from the unique ID,
 * so an asset comes out the same on every run. Failure travels up as false and ends as an empty
 * file.
 */
#include "tools/starter/recipes/StarterRecipes.h"

#include <cstring>

#include "support/utilTrace.h"
#include "tools/starter/StarterBmp.h"
#include "tools/starter/recipes/StarterRecipe.h"
#include "tools/starter/StarterSwatch.h"

VYR_TRACE_MODULE("StarterRecipes")

namespace {

struct Family {
  const char* name;
  StarterPictureRecipe draw;
};

// A family can be reached from a recipe only through its entry here; the first word must match the
// name exactly.
const Family families[] = {
    {"swatch", StarterRecipeSwatch},
    {"font", StarterRecipeFont},
    {"fontcolour", StarterRecipeFontColour},
    {"menu", StarterRecipeMenu},
    {"button", StarterRecipeButton},
    {"pointer", StarterRecipePointer},
    {"intro", StarterRecipeIntro},
    {"utility", StarterRecipeUtility},
    {"entrance", StarterRecipeEntrance},
    {"interface", StarterRecipeInterface},
    {"inventory", StarterRecipeInventory},
    {"boxicon", StarterRecipeBoxIcon},
    {"boxborder", StarterRecipeBoxBorder},
    {"theend", StarterRecipeTheEnd},
    {"portrait", StarterRecipePortrait},
    {"monster", StarterRecipeMonster},
    {"wall", StarterRecipeWall},
    {"roof", StarterRecipeRoof},
    {"floor", StarterRecipeFloor},
    {"shade", StarterRecipeShade},
    {"mapicon", StarterRecipeMapIcon},
    {"spell_window_door", StarterRecipeSpellWindowDoor},
    {"flooritem", StarterRecipeFloorItem},
    {"door", StarterRecipeDoor},
    {"wallitem", StarterRecipeWallItem},
    {"item", StarterRecipeItem},
    {"icon", StarterRecipeIcon},
    {"fittingicon", StarterRecipeFittingIcon},
    {"spell", StarterRecipeSpell},
    {"cloud", StarterRecipeCloud},
};

// Gives at least one word even for empty text, so callers may read words[0] unchecked. Empty words
// are kept: "wall::alt" gives "wall", "" and "alt".
std::vector<std::string> SplitRecipe(const std::string& recipe) {
  VYR_TRACE();
  std::vector<std::string> words;
  size_t start = 0;
  while (true) {
    size_t colon = recipe.find(':', start);
    words.push_back(recipe.substr(start, colon == std::string::npos ? std::string::npos : colon - start));
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  return words;
}

const std::string& ArgOf(const std::vector<std::string>& args, size_t index) {
  // Static because a reference to it is returned. A missing argument therefore reads the same as
  // an empty one.
  static const std::string none;
  return index < args.size() ? args[index] : none;
}

}  // namespace

const std::string& StarterRecipe::Arg(size_t index) const { return ArgOf(args, index); }

bool StarterSmallPicture(const StarterRecipe& outer, StarterPictureRecipe family,
                         const std::vector<std::string>& args, StarterImage* picture) {
  VYR_TRACE(outer.asset.uniqueId);
  // A copy, so that its size can follow the small picture without changing the outer asset.
  StarterAsset asset = outer.asset;
  asset.width = picture->Width();
  asset.height = picture->Height();
  // The generator starts afresh from the seed, so numbers the outer recipe has already drawn do
  // not alter the small picture.
  StarterRecipe inner{asset, args, *picture, outer.seed, StarterRandom(outer.seed)};
  return family(inner);
}

const std::string& StarterSoundRecipe::Arg(size_t index) const { return ArgOf(args, index); }

bool StarterDrawAsset(const StarterAsset& asset, StarterImage* image) {
  VYR_TRACE(asset.uniqueId);
  if (!asset.IsPicture()) return false;
  std::vector<std::string> words = SplitRecipe(asset.recipe);
  *image = StarterImage(asset.width, asset.height, StarterKey);
  // The image has been reset to the key colour by now, so a false result still replaces the
  // caller's picture.
  for (const Family& family : families) {
    if (words[0] != family.name) continue;
    uint64_t seed = StarterRandom::HashName(asset.uniqueId);
    StarterRecipe recipe{asset, std::vector<std::string>(words.begin() + 1, words.end()), *image,
                         seed, StarterRandom(seed)};
    // A family may replace the image, so its final size is checked against the asset's.
    return family.draw(recipe) && image->Width() == asset.width && image->Height() == asset.height;
  }
  return false;
}

bool StarterMakeSound(const StarterAsset& asset, StarterSound* sound) {
  VYR_TRACE(asset.uniqueId);
  if (!asset.IsSound() || asset.recipe == "-") return false;
  std::vector<std::string> words = SplitRecipe(asset.recipe);
  if (words[0] != "sound") return false;
  // Named rather than passed as a temporary, because the sound recipe holds a reference to it.
  std::vector<std::string> args(words.begin() + 1, words.end());
  StarterSoundRecipe recipe{args, StarterRandom::FromName(asset.uniqueId)};
  if (!StarterRecipeSound(recipe, sound)) return false;
  sound->Limit(0.9);
  return true;
}

std::vector<uint8_t> StarterAssetFile(const StarterAsset& asset) {
  VYR_TRACE(asset.uniqueId);
  if (asset.IsSound()) {
    // Starts empty, and mixing never lengthens a buffer, so the recipe has to assign a sound of
    // the length it needs.
    StarterSound sound(0.0);
    if (!StarterMakeSound(asset, &sound)) return {};
    return sound.EncodeWav();
  }
  StarterImage image(0, 0, StarterKey);
  if (!StarterDrawAsset(asset, &image)) return {};
  return StarterEncodeBmp24(image);
}
