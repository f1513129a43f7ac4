/*
 * Builds a complete starter installation from the built-in lists: the data bundles first, then the
 * champion pictures. The sorted unique-ID list comes before everything else, because the later
 * blocks refer to an ID by its position in that list. The first seven files are written to staged
 * places and loaded back into a catalogue, which then supplies the numbers that the object records
 * need for the last bundle. Each step runs only if the one before it succeeded, and the staged
 * files move to their final places at the very end. Failures travel upwards as false with a
 * message in the caller's error string.
 */
#include "tools/starter/StarterInstall.h"

#include <algorithm>
#include <map>

#include "data/convert/VyrConvertText.h"
#include "data/VyrData.h"
#include "data/VyrDataInit.h"
#include "data/VyrDataNullHost.h"
#include "data/VyrDataSlots.h"
#include "support/utilB.h"
#include "support/utilMaths.h"
#include "support/utilMemBlock.h"
#include "support/utilMemory.h"
#include "support/utilTrace.h"
#include "tools/starter/StarterChampionPictures.h"
#include "tools/starter/StarterInventory.h"
#include "tools/starter/StarterObjects.h"
#include "tools/starter/StarterStagedFiles.h"
#include "tools/starter/recipes/StarterRecipes.h"

VYR_TRACE_MODULE("StarterInstall")

namespace {

// Saving a bundle draws its key from the random generator; a fixed seed
// before each save makes the files the same on every run.
constexpr uint32_t bundleSeed = 0x56797244u;

// One entry of a bundle. The block is borrowed, not owned, and when packed is set SaveBundle packs
// that very block in place, so a caller should write nothing more to it afterwards.
struct NamedBlock {
  const char* name;
  utilMemBlock* block;
  bool packed;
};

// Assembles the blocks into one bundle in list order and stages it under path. Nothing is staged
// if any block fails to pack or was not assembled properly.
bool SaveBundle(StarterStagedFiles& staged, const std::string& path, std::initializer_list<NamedBlock> blocks,
                std::string* error) {
  VYR_TRACE(path);
  utilB bundle;
  bundle.SetIdentifier("VYRDATA");
  for (const NamedBlock& named : blocks) {
    // An empty block skips packing and goes into the bundle as it is.
    if (named.packed && named.block->GetLength() > 0 && !named.block->Pack()) {
      *error = path + ": cannot pack block " + named.name;
      return false;
    }
    // The write calls that filled the block return nothing that was checked on the way, so this is
    // where a failed write comes to light.
    if (named.block->Failed()) {
      *error = path + ": block " + named.name + " could not be assembled";
      return false;
    }
    bundle.AddBlock(*named.block, named.name);
  }
  // The seed must be set right before the write. Any use of the generator between the two would
  // change the key and with it the bytes of the file.
  RandSetSeed(bundleSeed);
  return staged.Write(path, [&](utilSafeFile& file) { return bundle.WriteTo(file); }, error);
}

// Writes the pieces of the first seven files; unique-ID indexes come from
// the sorted list that the "UID" block holds.
class FileWriter {
 public:
  // The position in ids becomes the index: for {"A", "B", "C"}, "B" gets 1. The list must
  // therefore be the same one, in the same order, that the "UID" block is written from.
  explicit FileWriter(const std::vector<std::string>& ids) {
    for (size_t i = 0; i < ids.size(); ++i) index_[ids[i]] = static_cast<int16_t>(i);
  }

  // An ID missing from the list gives -1 rather than an error. The assets' own IDs are all
  // present, since StarterUniqueIDs takes them from the same inventory.
  int16_t Index(const std::string& id) const {
    auto found = index_.find(id);
    return found == index_.end() ? -1 : found->second;
  }

  // The length goes first as a 32-bit integer, so that a reader knows where the bytes end.
  void WriteBytes(utilMemBlock& block, const std::vector<uint8_t>& bytes) {
    block.WriteInt(static_cast<int32_t>(bytes.size()));
    block.WriteBytes(bytes.data(), static_cast<uint32_t>(bytes.size()));
  }

  // The asset's file image, or an error naming it.
  bool AssetBytes(const StarterAsset& asset, std::vector<uint8_t>* bytes, std::string* error) {
    VYR_TRACE(asset.uniqueId);
    *bytes = StarterAssetFile(asset);
    if (!bytes->empty()) return true;
    *error = asset.uniqueId + " (inventory line " + std::to_string(asset.line) + "): cannot be made";
    return false;
  }

  // Packs the asset through a temporary block and replaces the contents of bytes with the result.
  // The length that WriteBytes later puts in front is thus the packed size, not the size of the
  // picture file.
  bool PackedAssetBytes(const StarterAsset& asset, std::vector<uint8_t>* bytes, std::string* error) {
    VYR_TRACE(asset.uniqueId);
    if (!AssetBytes(asset, bytes, error)) return false;
    utilMemBlock packer;
    packer.CreateFromMemory(bytes->data(), static_cast<uint32_t>(bytes->size()));
    if (!packer.Pack()) {
      *error = asset.uniqueId + ": cannot pack its picture";
      return false;
    }
    bytes->assign(packer.GetStart(), packer.GetStart() + packer.GetLength());
    return true;
  }

 private:
  std::map<std::string, int16_t> index_;
};

// Linear search by unique ID, null when there is none. The pointer goes into the inventory list
// itself, so it relies on StarterInventory() handing out a list that stays in place.
const StarterAsset* FindAsset(const std::string& id) {
  for (const StarterAsset& asset : StarterInventory()) {
    if (asset.uniqueId == id) return &asset;
  }
  return nullptr;
}

// Writes the "TIL" block: a count and the tile records, followed by the well-known sounds.
bool WriteTiles(FileWriter& writer, utilMemBlock& block, std::string* error) {
  VYR_TRACE();
  std::vector<const StarterAsset*> tiles;
  for (const StarterAsset& asset : StarterInventory()) {
    // Assets of this block that are no pictures are left out here, before the count is written, so
    // that count and records agree.
    if (asset.block == "TIL" && asset.IsPicture()) tiles.push_back(&asset);
  }
  block.WriteInt(static_cast<int32_t>(tiles.size()));
  for (const StarterAsset* tile : tiles) {
    std::vector<uint8_t> bytes;
    if (!writer.AssetBytes(*tile, &bytes, error)) return false;
    block.WriteShort(writer.Index(tile->uniqueId));
    writer.WriteBytes(block, bytes);
    for (int value : {tile->width, tile->height, tile->x, tile->y, tile->cellWidth, tile->cellHeight}) {
      block.WriteShort(static_cast<int16_t>(value));
    }
    block.WriteBool(tile->colourKeyed);
    block.WriteBool(tile->extraFlag);
  }
  // These sounds have neither a count nor an index in front. Only their order tells them apart, so
  // they must follow the slots of WellKnownSoundNames exactly.
  for (int slot = 0; slot < WellKnownSoundCount; ++slot) {
    const StarterAsset* sound = FindAsset(WellKnownSoundNames[slot]);
    std::vector<uint8_t> bytes;
    if (sound == nullptr) {
      *error = std::string("the inventory has no ") + WellKnownSoundNames[slot];
      return false;
    }
    if (!writer.AssetBytes(*sound, &bytes, error)) return false;
    writer.WriteBytes(block, bytes);
  }
  return true;
}

// Writes the "ITF" block. It cannot fail on an asset as the other writers can, because an element
// has no file image of its own: it names its tile by text.
void WriteInterfaces(FileWriter& writer, utilMemBlock& block) {
  VYR_TRACE();
  std::vector<const StarterAsset*> elements;
  for (const StarterAsset& asset : StarterInventory()) {
    if (asset.block == "ITF") elements.push_back(&asset);
  }
  block.WriteInt(static_cast<int32_t>(elements.size()));
  for (const StarterAsset* element : elements) {
    block.WriteShort(writer.Index(element->uniqueId));
    for (int value : {element->x, element->y, element->cellColumn, element->cellRow}) {
      block.WriteShort(static_cast<int16_t>(value));
    }
    block.WriteString(element->tile.c_str());
  }
}

// Writes one of the five bitmap blocks, chosen by name. The record layout varies with the block,
// so a new name needs a look at both the scaled test and the "BMC" case below.
bool WriteBitmaps(FileWriter& writer, utilMemBlock& block, const std::string& name, std::string* error) {
  VYR_TRACE(name);
  std::vector<const StarterAsset*> bitmaps;
  for (const StarterAsset& asset : StarterInventory()) {
    if (asset.block == name) bitmaps.push_back(&asset);
  }
  const bool scaled = name == "BM3" || name == "BM6";
  block.WriteInt(static_cast<int32_t>(bitmaps.size()));
  for (const StarterAsset* bitmap : bitmaps) {
    std::vector<uint8_t> bytes;
    if (!writer.PackedAssetBytes(*bitmap, &bytes, error)) return false;
    block.WriteShort(writer.Index(bitmap->uniqueId));
    writer.WriteBytes(block, bytes);
    // Records of "BMC" end after the picture bytes, with no size, offset or flags.
    if (name == "BMC") continue;
    for (int value : {bitmap->width, bitmap->height, bitmap->x, bitmap->y}) block.WriteShort(static_cast<int16_t>(value));
    // What A and B stand for depends on the block.
    block.WriteBool(scaled ? bitmap->halfTransparent : bitmap->colourKeyed);
    block.WriteBool(scaled ? bitmap->shaded : bitmap->halfTransparent);
  }
  return true;
}

// Writes the "SND" block in two passes. The first numbers all sounds, so that a playlist can name
// a member that stands later in the inventory; the second writes the records.
bool WriteSounds(FileWriter& writer, utilMemBlock& block, std::string* error) {
  VYR_TRACE();
  std::vector<const StarterAsset*> sounds;
  // The two sounds of "Data/Init.dat" take numbers 0 and 1.
  std::map<std::string, int16_t> numbers;
  for (const StarterAsset& asset : StarterInventory()) {
    if (asset.block != "SND") continue;
    // The size is read before the sound is added, so the first one here gets WellKnownSoundCount
    // itself. With two well-known sounds the numbers run 2, 3, 4 and so on.
    numbers[asset.uniqueId] = static_cast<int16_t>(WellKnownSoundCount + sounds.size());
    sounds.push_back(&asset);
  }
  block.WriteInt(static_cast<int32_t>(sounds.size()));
  for (const StarterAsset* sound : sounds) {
    block.WriteShort(writer.Index(sound->uniqueId));
    const bool playlist = !sound->playlist.empty();
    // The flag tells a reader which of two layouts follows: a member count and sound numbers for a
    // playlist, or the sound bytes and the buffer count for a single sound.
    block.WriteBool(playlist);
    if (playlist) {
      block.WriteShort(static_cast<int16_t>(sound->playlist.size()));
      for (const std::string& member : sound->playlist) {
        auto found = numbers.find(member);
        if (found == numbers.end()) {
          *error = sound->uniqueId + ": playlist member " + member + " is no sound of the same file";
          return false;
        }
        block.WriteShort(found->second);
      }
      continue;
    }
    std::vector<uint8_t> bytes;
    if (!writer.AssetBytes(*sound, &bytes, error)) return false;
    writer.WriteBytes(block, bytes);
    block.WriteByte(static_cast<int8_t>(sound->buffers));
  }
  return true;
}

// Stages one initial file, five graphics files and one sound file. Tiles, interfaces, bitmaps and
// sounds share one FileWriter, so their indexes all refer to the "UID" block written here.
bool WriteFirstSevenFiles(StarterStagedFiles& staged, const std::string& folder, const std::vector<std::string>& ids,
                          std::string* error) {
  VYR_TRACE(folder);
  FileWriter writer(ids);
  utilMemBlock uid, tiles, interfaces;
  uid.WriteShort(static_cast<int16_t>(ids.size()));
  uid.WriteShort(static_cast<int16_t>(ids.size()));
  for (const std::string& id : ids) uid.WriteString(id.c_str());
  if (!WriteTiles(writer, tiles, error)) return false;
  WriteInterfaces(writer, interfaces);
  if (!SaveBundle(staged, InitPath(folder.c_str(), InitFileInit),
                  {{"UID", &uid, true}, {"TIL", &tiles, true}, {"ITF", &interfaces, true}}, error)) {
    return false;
  }
  const char* const bitmapBlocks[5] = {"BMC", "BMV", "BM1", "BM3", "BM6"};
  for (int file = 0; file < 5; ++file) {
    utilMemBlock bitmaps;
    if (!WriteBitmaps(writer, bitmaps, bitmapBlocks[file], error)) return false;
    const std::string path = InitPath(folder.c_str(), InitFileGraphics[file]);
    // The first four graphics files hold a single block. It is not packed as a whole, because
    // PackedAssetBytes has already packed each picture in it.
    if (file < 4) {
      if (!SaveBundle(staged, path, {{bitmapBlocks[file], &bitmaps, false}}, error)) return false;
      continue;
    }
    utilMemBlock animations;
    // The last graphics file also carries an "ANM" block, which holds nothing but a zero integer.
    animations.WriteInt(0);
    if (!SaveBundle(staged, path, {{"BM6", &bitmaps, false}, {"ANM", &animations, true}}, error)) return false;
  }
  utilMemBlock sounds;
  return WriteSounds(writer, sounds, error) &&
         SaveBundle(staged, InitPath(folder.c_str(), InitFileSounds), {{"SND", &sounds, false}}, error);
}

}  // namespace

// Sorting serves two ends: equal IDs become neighbours, so one adjacent_find detects a clash
// between assets, actions and objects, and the resulting position is the ID's number in the files.
// On failure ids may keep a partial or unusable list.
bool StarterUniqueIDs(std::vector<std::string>* ids, std::string* error) {
  VYR_TRACE();
  ids->clear();
  if (StarterInventory().empty() || StarterObjects().empty()) {
    *error = "the built-in starter lists do not parse";
    return false;
  }
  for (const StarterAsset& asset : StarterInventory()) ids->push_back(asset.uniqueId);
  for (const char* action : ActionSlotNames) ids->push_back(action);
  for (const StarterObjectLine& line : StarterObjects()) ids->push_back(line.uniqueId);
  std::sort(ids->begin(), ids->end());
  auto duplicate = std::adjacent_find(ids->begin(), ids->end());
  if (duplicate != ids->end()) {
    *error = "unique ID " + *duplicate + " is named twice";
    return false;
  }
  if (ids->size() > static_cast<size_t>(UniqueIDCapacity)) {
    *error = "too many unique IDs";
    return false;
  }
  return true;
}

// The bundle paths come from the same InitSteps table that StarterWriteInstallation loads back
// from.
std::vector<std::string> StarterInstallationFiles() {
  VYR_TRACE();
  std::vector<std::string> files;
  for (const InitStep& step : InitSteps) files.push_back(step.file);
  for (const std::string& picture : StarterChampionPicturePaths()) files.push_back(picture);
  return files;
}

// The IDs are checked before any folder is made, so a fault in the lists leaves the disk
// untouched.
bool StarterWriteInstallation(const std::string& folder, std::string* error) {
  VYR_TRACE(folder);
  error->clear();
  std::vector<std::string> ids;
  StarterStagedFiles staged;
  if (!StarterUniqueIDs(&ids, error) || !staged.MakeFolder(folder, error) ||
      !staged.MakeFolder(InitPath(folder.c_str(), "Data"), error) ||
      !WriteFirstSevenFiles(staged, folder, ids, error)) {
    return false;
  }
  // The object records name pictures, sounds and one another by unique ID;
  // a catalogue loaded from the files just written (still beside their
  // places) turns numbers into names.
  utilTrackedPtr<VyrData> data(VYR_NEW(VyrData, VyrDataNullHost::Callbacks()));
  // Every step but the last, which reads the file still to be written.
  for (int step = 0; step < InitStepCount - 1; ++step) {
    // The load reads the staged copy, since nothing stands at the final path yet from this run. An
    // empty path or a nonzero result from the step ends the build.
    const std::string written = staged.Temporary(InitPath(folder.c_str(), InitSteps[step].file));
    if (written.empty() || InitSteps[step].runOn(*data, written.c_str()) != 0) {
      *error = "the files just written in " + folder + " do not load";
      return false;
    }
  }
  // The order of this chain matters: the object block needs the loaded catalogue, and PlaceAll
  // comes last so that files reach their places only once all of them have been written.
  utilMemBlock objects;
  return StarterBuildObjectsBlock(*data, objects, error) &&
         SaveBundle(staged, InitPath(folder.c_str(), InitFileObjects), {{"RST", &objects, true}}, error) &&
         StarterWriteChampionPictures(staged, folder, error) && staged.PlaceAll(error);
}
