// vyrtool starter-preview OUTDIR: every picture of the starter inventory as
// a BMP file and every sound as a WAV file, for a person to look at.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "support/utilSafeFile.h"
#include "support/utilTrace.h"
#include "tools/starter/StarterInventory.h"
#include "tools/starter/StarterMadeFiles.h"
#include "tools/starter/recipes/StarterRecipes.h"
#include "tools/vyrtool/VyrToolCommand.h"
#include "tools/vyrtool/VyrToolFiles.h"
#include "tools/vyrtool/VyrToolOptions.h"
#include "tools/vyrtool/VyrToolRunFiles.h"

VYR_TRACE_MODULE("VyrToolStarterPreview")

namespace {

int RunStarterPreview(const VyrToolArguments& arguments);

// The assets written, each as a file of its own: the pictures, and the
// sounds but the music of a playlist.
bool Previewed(const StarterAsset& asset) { return asset.IsPicture() || (asset.IsSound() && asset.playlist.empty()); }

std::string PreviewFile(const StarterAsset& asset) { return asset.uniqueId + (asset.IsSound() ? ".wav" : ".bmp"); }

const VyrToolCommand starterPreviewCommand(
    "starter-preview", "OUTDIR",
    "writes the starter installation's pictures (.bmp) and sounds (.wav) into OUTDIR",
    RunStarterPreview);

int RunStarterPreview(const VyrToolArguments& arguments) {
  VYR_TRACE();
  std::string folder;
  const int read = VyrToolOptions(starterPreviewCommand).Word("OUTDIR", VyrToolPath(&folder)).Read(arguments);
  if (read != VyrToolDone) return read;
  const std::vector<StarterAsset>& inventory = StarterInventory();
  std::vector<std::string> files;
  for (const StarterAsset& asset : inventory) {
    if (Previewed(asset)) files.push_back(PreviewFile(asset));
  }
  const int checked = VyrToolRunFiles(starterPreviewCommand).Tree(folder, files).Check();
  if (checked != VyrToolDone) return checked;
  if (inventory.empty()) {
    return VyrToolError(starterPreviewCommand, "", "the built-in starter inventory does not parse");
  }
  // A run that fails leaves no folder or file it made: the first file that
  // cannot be made ends it, as every later one would be removed again.
  StarterMadeFiles made;
  std::string error;
  if (!made.MakeFolder(folder, &error)) return VyrToolError(starterPreviewCommand, "", error);
  int pictures = 0;
  int sounds = 0;
  for (const StarterAsset& asset : inventory) {
    if (!Previewed(asset)) continue;
    const std::vector<uint8_t> bytes = StarterAssetFile(asset);
    const std::string path = folder + "/" + PreviewFile(asset);
    const std::string cannotBeMade = "cannot be made (" + asset.uniqueId + ", line " + std::to_string(asset.line) + ")";
    if (bytes.empty()) return VyrToolError(starterPreviewCommand, path, cannotBeMade + ": its recipe gives nothing");
    // Something in the file's way is named as for every output.
    if (!VyrToolOutputFile(starterPreviewCommand, path)) return VyrToolFailed;
    made.WillWrite(path);
    if (!utilSafeFileWriteAll(path.c_str(), bytes.data(), bytes.size())) {
      const int reason = utilSafeFileLastError();
      return VyrToolError(starterPreviewCommand, path, cannotBeMade + ": " + strerror(reason != 0 ? reason : EIO));
    }
    ++(asset.IsSound() ? sounds : pictures);
  }
  made.Keep();
  printf("%d pictures and %d sounds written to %s\n", pictures, sounds, folder.c_str());
  return VyrToolDone;
}

}  // namespace
