// The pictures the champion editor offers: portraits under "Portraits/" and
// colour sets under "Colours/", each of one fixed size.
#include <algorithm>
#include <string>

#include "game/media/VyrMediaGraphics.h"
#include "game/shell/load/ShellDiscovery.h"
#include "game/shell/load/ShellDiscoveryLists.h"
#include "game/shell/ShellGlobals.h"
#include "game/shell/screens/ShellMenuList.h"
#include "support/utilFile.h"

VYR_TRACE_MODULE("ShellDiscoveryImages")

namespace {

const char* const ImageSuffix = "BMP";
constexpr size_t ExtensionLength = 4;
constexpr size_t LongestLabel = 32;
// With the three dots of Shortened this makes 32 characters again, the length of LongestLabel.
constexpr size_t ShortenedTail = 29;
const char* const Shortened = "...";

struct ImageKind {
  // A reference, so that a kind made afresh for each call still fills and empties the one list in
  // Discovery.
  DiscoveryList<ImageFileEntry>& list;
  const char* folder;
  int32_t width;
  int32_t height;
  const char* labelPrefix;
};

ImageKind Portraits() { return {Discovery.PortraitFileList, PortraitsFolder, 64, 58, " "}; }
ImageKind Colours() { return {Discovery.ColourFileList, ColoursFolder, 48, 50, ""}; }

void FreeImageEntry(ImageFileEntry* entry) {
  DiscoveryFreeText(entry->path);
  DiscoveryFreeText(entry->label);
  DiscoveryFreeText(entry->sortKey);
}

// Whether the file is a picture of the size; it is loaded only to learn that.
bool HasSize(const char* path, int32_t width, int32_t height) {
  VYR_TRACE(path, width, height);
  VyrMediaGraphics* graphics = Shell.GameGraphics;
  // With no graphics to load it, a picture counts as the wrong size, and FoundImageStore then
  // keeps folder headings alone.
  if (graphics == nullptr) return false;
  MediaSurface* tile = nullptr;
  int32_t tileWidth = 0, tileHeight = 0;
  const int result = graphics->LoadTileFromFile(&tile, path, &tileWidth, &tileHeight, false, false);
  // Deleted before the result is looked at, so the picture is released whether or not it fits.
  graphics->DeleteTile(&tile);
  return result == MediaTileOk && tileWidth == width && tileHeight == height;
}

// The file name without its extension, in upper case; a long one keeps its end.
std::string ImageLabel(const std::string& name, const char* prefix) {
  std::string stem =
      name.substr(0, name.size() > ExtensionLength ? name.size() - ExtensionLength : 0);
  std::transform(stem.begin(), stem.end(), stem.begin(),
                 [](unsigned char c) { return static_cast<char>(toupper(c)); });
  // A stem of 40 characters becomes three dots and its last 29, 32 in all; one of exactly 32 stays
  // whole. The prefix is added after the cut and does not count towards it.
  if (stem.size() > LongestLabel) stem = Shortened + stem.substr(stem.size() - ShortenedTail);
  return prefix + stem;
}

void FoundImageStore(const ImageKind& kind, const char* path, int isFolder) {
  VYR_TRACE(path, isFolder);
  DiscoveryList<ImageFileEntry>& list = kind.list;
  // The folder is read anew after the count, so files that have appeared in between must not run
  // past the array.
  if (list.count >= list.capacity) return;
  if (isFolder == 0 && !HasSize(path, kind.width, kind.height)) return;
  ImageFileEntry* entry = DiscoveryNewEntry<ImageFileEntry>();
  // A heading's path stays null from DiscoveryNewEntry, and FindImageFiles tells headings from
  // pictures by that.
  if (isFolder != 0) {
    entry->label = DiscoveryCopyText(DiscoveryFolderLabel(kind.folder, path).c_str());
    entry->sortKey = DiscoveryCopyText(DiscoverySortKey(path, "").c_str());
  } else {
    const std::string folder = DiscoveryFolderOf(path);
    // The folder is the front part of the path, so its length leads to the name: 14 characters off
    // "Portraits/SUB/A.BMP" leave "A.BMP".
    const std::string name = path + folder.size();
    entry->path = DiscoveryCopyText(path);
    entry->label = DiscoveryCopyText(ImageLabel(name, kind.labelPrefix).c_str());
    entry->sortKey = DiscoveryCopyText(DiscoverySortKey(folder.c_str(), name.c_str()).c_str());
  }
  list.entries[list.count++] = entry;
}

void FindImageFiles(const ImageKind& kind) {
  VYR_TRACE(kind.folder);
  DiscoveryFreeList(kind.list, FreeImageEntry);
  // An upper bound: folders count as well, and so do pictures that HasSize refuses later, so the
  // list may end up shorter than its capacity.
  const int32_t found = DiscoveryCount(kind.folder, ImageSuffix, true);
  if (found > 0) {
    DiscoveryAllocate(kind.list, found);
    FileSearch(
        kind.folder, ImageSuffix,
        [&kind](const char* path, int isFolder) { FoundImageStore(kind, path, isFolder); }, true);
    std::stable_sort(kind.list.entries, kind.list.entries + kind.list.count,
                     [](const ImageFileEntry* a, const ImageFileEntry* b) {
                       return DiscoveryCompareKeys(a->sortKey, b->sortKey) < 0;
                     });
  }
  AllocateMenuItems(kind.list.count);
  for (int32_t i = 0; i < kind.list.count; ++i) {
    // Row i of the menu is entry i of the list, so the list must be in its final order by now.
    MenuList.MenuItems[i] =
        MenuItem{kind.list.entries[i]->label, kind.list.entries[i]->path != nullptr};
  }
}

void FreeImageFiles(const ImageKind& kind) {
  VYR_TRACE(kind.folder);
  DiscoveryFreeList(kind.list, FreeImageEntry);
  FreeMenuItems();
}

}  // namespace

void FindPortFiles() { FindImageFiles(Portraits()); }

void FreePortFiles() { FreeImageFiles(Portraits()); }

void FindColsFiles() { FindImageFiles(Colours()); }

void FreeColsFiles() { FreeImageFiles(Colours()); }
