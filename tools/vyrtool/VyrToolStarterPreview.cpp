// vyrtool starter-preview OUTDIR: every picture of the starter inventory as
// a BMP file and every sound as a WAV file, for a person to look at.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

#include "support/utilSafeFile.h"
#include "support/utilTrace.h"
#include "tools/starter/StarterInventory.h"
#include "tools/starter/StarterRecipes.h"
#include "tools/vyrtool/VyrToolCommand.h"

VYR_TRACE_MODULE("VyrToolStarterPreview")

namespace {

int RunStarterPreview(const VyrToolArguments& arguments);

const VyrToolCommand starterPreviewCommand(
    "starter-preview", "OUTDIR",
    "writes the starter installation's pictures (.bmp) and sounds (.wav) into OUTDIR",
    RunStarterPreview);

int RunStarterPreview(const VyrToolArguments& arguments) {
  VYR_TRACE();
  if (arguments.size() != 1) return VyrToolUsageError(starterPreviewCommand);
  const std::string& folder = arguments[0];
  if (mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) {
    fprintf(stderr, "vyrtool: cannot create \"%s\"\n", folder.c_str());
    return 1;
  }
  const std::vector<StarterAsset>& inventory = StarterInventory();
  if (inventory.empty()) {
    fprintf(stderr, "vyrtool: the built-in starter inventory does not parse\n");
    return 1;
  }
  int pictures = 0;
  int sounds = 0;
  int failures = 0;
  for (const StarterAsset& asset : inventory) {
    if (!asset.IsPicture() && !(asset.IsSound() && asset.playlist.empty())) continue;
    std::vector<uint8_t> bytes = StarterAssetFile(asset);
    std::string path = folder + "/" + asset.uniqueId + (asset.IsSound() ? ".wav" : ".bmp");
    if (bytes.empty() || !utilSafeFileWriteAll(path.c_str(), bytes.data(), bytes.size())) {
      fprintf(stderr, "vyrtool: %s (line %d): cannot make \"%s\"\n", asset.uniqueId.c_str(), asset.line,
              path.c_str());
      ++failures;
      continue;
    }
    ++(asset.IsSound() ? sounds : pictures);
  }
  printf("%d pictures and %d sounds written to %s\n", pictures, sounds, folder.c_str());
  return failures == 0 ? 0 : 1;
}

}  // namespace
