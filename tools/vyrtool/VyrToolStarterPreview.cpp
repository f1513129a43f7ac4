// vyrtool starter-preview OUTDIR: every picture of the starter inventory as
// a BMP file and every sound as a WAV file, for a person to look at.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "support/utilSafeFile.h"
#include "support/utilTrace.h"
#include "tools/starter/StarterInventory.h"
#include "tools/starter/recipes/StarterRecipes.h"
#include "tools/vyrtool/VyrToolCommand.h"
#include "tools/vyrtool/VyrToolFiles.h"
#include "tools/vyrtool/VyrToolOptions.h"

VYR_TRACE_MODULE("VyrToolStarterPreview")

namespace {

int RunStarterPreview(const VyrToolArguments& arguments);

const VyrToolCommand starterPreviewCommand(
    "starter-preview", "OUTDIR",
    "writes the starter installation's pictures (.bmp) and sounds (.wav) into OUTDIR",
    RunStarterPreview);

int RunStarterPreview(const VyrToolArguments& arguments) {
  VYR_TRACE();
  std::string folder;
  const int read = VyrToolOptions(starterPreviewCommand).Word("OUTDIR", VyrToolPath(&folder)).Read(arguments);
  if (read != VyrToolDone) return read;
  if (!VyrToolOutputFolder(starterPreviewCommand, folder)) return VyrToolFailed;
  if (mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) {
    return VyrToolError(starterPreviewCommand, folder, "cannot be made");
  }
  const std::vector<StarterAsset>& inventory = StarterInventory();
  if (inventory.empty()) {
    return VyrToolError(starterPreviewCommand, "", "the built-in starter inventory does not parse");
  }
  int pictures = 0;
  int sounds = 0;
  int failures = 0;
  for (const StarterAsset& asset : inventory) {
    if (!asset.IsPicture() && !(asset.IsSound() && asset.playlist.empty())) continue;
    std::vector<uint8_t> bytes = StarterAssetFile(asset);
    std::string path = folder + "/" + asset.uniqueId + (asset.IsSound() ? ".wav" : ".bmp");
    if (bytes.empty() || !utilSafeFileWriteAll(path.c_str(), bytes.data(), bytes.size())) {
      VyrToolError(starterPreviewCommand, path,
                   "cannot be made (" + asset.uniqueId + ", line " + std::to_string(asset.line) + ")");
      ++failures;
      continue;
    }
    ++(asset.IsSound() ? sounds : pictures);
  }
  printf("%d pictures and %d sounds written to %s\n", pictures, sounds, folder.c_str());
  return failures == 0 ? VyrToolDone : VyrToolFailed;
}

}  // namespace
