/*
 * Draws a fixed table of small pictures through StarterAssetFile and hands the bytes of each to
 * the staged files. The list of paths is read from the same table, so a new row is both written
 * and listed. Both folders are made before the first picture, and the first failure ends the work
 * without undoing the pictures written before it.
 */
#include "tools/starter/StarterChampionPictures.h"

#include <vector>

#include "support/utilTrace.h"
#include "tools/starter/StarterInventory.h"
#include "tools/starter/StarterStagedFiles.h"
#include "tools/starter/recipes/StarterRecipes.h"

VYR_TRACE_MODULE("StarterChampionPictures")

namespace {

struct LoosePicture {
  const char* path;  // under the installation folder
  int width;
  int height;
  const char* recipe;
};

// Drawn by the same recipes as the inventory's portraits and colour columns.
const LoosePicture pictures[] = {
    {"Portraits/Wren.bmp", 64, 58, "portrait:wren"},
    {"Portraits/Haskel.bmp", 64, 58, "portrait:haskel"},
    {"Portraits/Isolde.bmp", 64, 58, "portrait:isolde"},
    {"Portraits/Torvin.bmp", 64, 58, "portrait:torvin"},
    {"Colours/Purple.bmp", 48, 50, "interface:char_colours:spell"},
    {"Colours/Orange.bmp", 48, 50, "interface:char_colours:orange"},
    {"Colours/Cyan.bmp", 48, 50, "interface:char_colours:cyan"},
    {"Colours/Silver.bmp", 48, 50, "interface:char_colours:grey_light"},
};

}  // namespace

bool StarterWriteChampionPictures(StarterStagedFiles& staged, const std::string& folder, std::string* error) {
  VYR_TRACE(folder);
  if (!staged.MakeFolder(folder + "/Portraits", error) || !staged.MakeFolder(folder + "/Colours", error)) {
    return false;
  }
  for (const LoosePicture& picture : pictures) {
    StarterAsset asset;
    // The path without the installation folder, so the seed is the same wherever the files are
    // installed, while renaming a picture changes it.
    asset.uniqueId = picture.path;  // seeds the recipe's texture
    asset.block = "BMV";
    asset.width = picture.width;
    asset.height = picture.height;
    asset.recipe = picture.recipe;
    const std::vector<uint8_t> bytes = StarterAssetFile(asset);
    const std::string path = folder + "/" + picture.path;
    // An empty result is the sign of failure here. The message is stored through error without a
    // null test, so callers must pass a string.
    if (bytes.empty()) {
      *error = path + ": cannot be made";
      return false;
    }
    if (!staged.Write(path, bytes.data(), bytes.size(), error)) return false;
  }
  return true;
}

std::vector<std::string> StarterChampionPicturePaths() {
  VYR_TRACE();
  std::vector<std::string> paths;
  for (const LoosePicture& picture : pictures) paths.push_back(picture.path);
  return paths;
}
