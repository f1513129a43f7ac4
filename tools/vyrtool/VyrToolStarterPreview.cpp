// vyrtool starter-preview OUTDIR: every picture of the starter inventory as
// a BMP file and every sound as a WAV file, for a person to look at.
#include <cstdio>
#include <string>
#include <vector>

#include "support/utilTrace.h"
#include "tools/starter/StarterInventory.h"
#include "tools/starter/StarterStagedFiles.h"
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
  // All or nothing, as mkdata: every file goes to a temporary beside its
  // place, and all are put in place together once every one is written, so
  // a failed write or a signal leaves the files that were there as they were.
  StarterStagedFiles staged;
  std::string error;
  if (!staged.MakeFolder(folder, &error)) return VyrToolError(starterPreviewCommand, "", error);
  int pictures = 0;
  int sounds = 0;
  for (const StarterAsset& asset : inventory) {
    if (!Previewed(asset)) continue;
    const std::vector<uint8_t> bytes = StarterAssetFile(asset);
    const std::string path = folder + "/" + PreviewFile(asset);
    if (bytes.empty()) {
      return VyrToolError(starterPreviewCommand, path,
                          "cannot be made (" + asset.uniqueId + ", line " + std::to_string(asset.line) +
                              "): its recipe gives nothing");
    }
    if (!staged.Write(path, bytes.data(), bytes.size(), &error)) return VyrToolError(starterPreviewCommand, "", error);
    ++(asset.IsSound() ? sounds : pictures);
  }
  if (!staged.PlaceAll(&error)) return VyrToolError(starterPreviewCommand, "", error);
  printf("%d pictures and %d sounds written to %s\n", pictures, sounds, folder.c_str());
  return VyrToolDone;
}

}  // namespace
