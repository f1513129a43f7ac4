/*
 * Reads the installation's data files into the catalogue in eight ordered steps, each step one
 * file of one or more named blocks. ReadFile loads a step's bundle, takes a snapshot and hands the
 * blocks in turn to their readers, which check counts and numbers against the tables as they fill;
 * a failure drops what the step added. Later blocks name records that earlier ones made, so the
 * order of blocks and of steps must stay. The same readers serve trials, which put the catalogue
 * back afterwards, and the single-block entry points, which undo nothing themselves.
 */
#include "data/VyrDataInit.h"

#include <algorithm>
#include <cstring>

#include "data/convert/VyrConvertText.h"
#include "data/VyrData.h"
#include "data/VyrDataObjectIO.h"
#include "support/utilB.h"
#include "support/utilMemBlock.h"
#include "support/utilMemory.h"
#include "support/utilText.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrDataInit")

namespace {

// The tables whose records other files name by number: the unique IDs of
// Init.dat, the bitmaps of the graphics files (animations name them) and
// the sounds of Init.dat and Sounds.dat (playlists and methods name them).
// While a file is tried on its own after a file that fills one failed, that
// table is open: what the failed file held is unknown, so a number into the
// table is taken on trust as far as the table reaches.
struct NamedTables {
  // All false is the strict case: each number must then name a record that is already held.
  bool uniqueIds = false;
  bool bitmaps = false;
  bool sounds = false;

  // Forms the union, so several failed files can be added one after another and a table once open
  // stays open.
  void Add(const NamedTables& other) {
    uniqueIds = uniqueIds || other.uniqueIds;
    bitmaps = bitmaps || other.bitmaps;
    sounds = sounds || other.sounds;
  }
};

// How many records a number into the table may name: those it holds, or,
// open, as many as it can hold.
template <typename Table>
int Named(const Table& table, bool open) {
  return open ? Table::capacity : table.count;
}

using BlockReader = bool (*)(VyrData& data, utilMemBlock& block, const NamedTables& open);

// One block of a bundle: the name to find it by, whether the block as a whole must be expanded
// before reading, and the reader that takes it apart.
struct BlockStep {
  const char* name;
  bool packed;
  BlockReader read;
};

// A unique-ID index: -1 or one the registry holds.
bool ReadUniqueIDIndex(const VyrData& data, utilMemBlock& block, const NamedTables& open, int16_t* index) {
  *index = block.ReadShort();
  // Both bounds are exclusive: with 200 IDs held, -1 to 199 pass. Open, the registry's capacity
  // takes the place of the 200.
  const int named = open.uniqueIds ? UniqueIDCapacity : data.uniqueIds.count;
  return !block.Failed() && *index >= -1 && *index < named;
}

// A count that fits the table from its current fill.
template <typename Table>
bool FitsTable(const Table& table, int32_t count) {
  // Subtracting from the capacity keeps a huge count from the file from overflowing, as adding it
  // to the fill could. A table of 10000 with 9990 records takes a count of 10 and refuses 11.
  return count >= 0 && count <= Table::capacity - table.count;
}

// A size and that many bytes.
bool ReadSizedBytes(utilMemBlock& block, int32_t* size, const uint8_t** bytes) {
  *size = block.ReadInt();
  // A negative size must stop here, because the cast below would turn -1 into 4294967295 bytes.
  if (block.Failed() || *size < 0) return false;
  *bytes = block.ReadBytes(static_cast<uint32_t>(*size));
  return !block.Failed();
}

// -1 passes as "none" everywhere a number is checked; with a count of 5, the numbers -1 to 4 hold.
bool InRange(int16_t number, int count) { return number >= -1 && number < count; }

// Whether the leading part of the registry, as long as claimed, really is in
// ascending byte order: binary search over it would miss IDs otherwise.
bool Ascending(const UniqueIDTable& ids, int16_t claimed) {
  // Compares neighbours only, which is enough for the whole run: a claim of 3 checks the pairs 0-1
  // and 1-2, and a claim of 0 or 1 passes unread. The claim must not exceed the number of texts
  // held.
  for (int16_t k = 1; k < claimed; ++k) {
    // Equal neighbours fail too, so the sorted part holds no duplicate.
    if (strcmp(ids.texts[k - 1], ids.texts[k]) >= 0) return false;
  }
  return true;
}

// These sounds carry no ID in the block, only size and bytes. The ID comes from the slot's fixed
// name, so the unique IDs must be in the registry first. The slot is bound here directly, which is
// why StepSnapshot has to save and restore the slots. The load's answer is not looked at: a sound
// the host does not take still leaves its record in the table and the file still reads.
bool ReadWellKnownSound(VyrData& data, utilMemBlock& block, int slot, uint8_t buffers) {
  VYR_TRACE(slot, buffers);
  int32_t size = 0;
  const uint8_t* bytes = nullptr;
  if (!ReadSizedBytes(block, &size, &bytes)) return false;
  SoundDefinition* sound = data.CreateNewSound(data.converter->GetUIDFromString(WellKnownSoundNames[slot]));
  if (sound == nullptr) return false;
  data.wellKnownSounds[slot] = sound;
  data.LoadSoundFromMemory(data.converter, sound, size, bytes, buffers);
  return true;
}

}  // namespace

std::string InitPath(const char* folder, const char* file) {
  VYR_TRACE(folder, file);
  std::string path = utilTextOrEmpty(folder);
  // The slash is added only where it is lacking: "data" and "data/" both give "data/Init.dat", and
  // an empty folder leaves the bare file name rather than a path from the root.
  if (!path.empty() && path.back() != '/') path += '/';
  return path + file;
}

namespace {

// Appends the IDs to the registry in file order, since the other blocks refer to them by that
// position. On false, the texts copied so far stay in the registry until the caller reverts.
bool ReadUniqueIDBlock(VyrData& data, utilMemBlock& block, const NamedTables& /*open*/) {
  VYR_TRACE(&data, &block);
  UniqueIDTable& ids = data.uniqueIds;
  const int16_t count = block.ReadShort();
  const int16_t sorted = block.ReadShort();
  if (block.Failed() || count < 0 || sorted < 0 || sorted > count || count > UniqueIDCapacity - ids.count) {
    return false;
  }
  const int16_t first = ids.count;
  for (int i = 0; i < count; ++i) {
    const char* text = block.ReadString();
    if (block.Failed()) return false;
    char* copy = nullptr;
    VYR_STRALLOC(copy, text, VyrCategoryUniqueID);
    ids.texts[ids.count] = copy;
    // -1 marks an ID that no record carries yet; the CreateNew methods set the cache when a record
    // takes the ID.
    ids.numberCache[ids.count] = -1;
    ++ids.count;
  }
  // Only a list that starts the registry can be its sorted part, and one
  // out of the order it claims is damaged.
  if (first != 0) return true;
  // With an empty registry at the start, positions 0 to sorted - 1 are exactly the part the file
  // claims. The length is stored only after the check, so a damaged list does not get searched as
  // if it were sorted.
  if (!Ascending(ids, sorted)) return false;
  ids.sortedCount = sorted;
  return true;
}

// Each tile's fields are all read and checked before its record is created, so a block cut short
// leaves no half-filled tile. The other readers of plain records keep the same order.
bool ReadTileBlock(VyrData& data, utilMemBlock& block, const NamedTables& open) {
  VYR_TRACE(&data, &block);
  const int32_t count = block.ReadInt();
  if (block.Failed() || !FitsTable(data.tiles, count)) return false;
  for (int32_t i = 0; i < count; ++i) {
    int16_t uniqueId = 0;
    int32_t size = 0;
    const uint8_t* bytes = nullptr;
    if (!ReadUniqueIDIndex(data, block, open, &uniqueId) || !ReadSizedBytes(block, &size, &bytes)) return false;
    // In file order: width, height, x, y, cell width and cell height, handed to the load in the
    // same order.
    int16_t values[6];
    for (int16_t& value : values) value = block.ReadShort();
    const bool transparent = block.ReadBool();
    const bool extraFlag = block.ReadBool();
    if (block.Failed()) return false;
    TileDefinition* tile = data.CreateNewTile(uniqueId);
    if (tile == nullptr) return false;
    data.LoadTileFromMemory(data.converter, tile, size, bytes, values[0], values[1], values[2], values[3],
                            values[4], values[5], transparent);
    // The load has no parameter for this flag, so it is set on the record separately.
    tile->extraFlag = extraFlag ? 1 : 0;
  }
  // The two sounds follow the last tile in the same block, in this order and without a count.
  // Swapping the calls would bind each sound's bytes to the other's slot.
  return ReadWellKnownSound(data, block, SoundSwoosh, 1) && ReadWellKnownSound(data, block, SoundClick, 2);
}

// Elements name their tile by its text ID, not by number, so the tiles must be in the catalogue
// before this block is read.
bool ReadInterfaceBlock(VyrData& data, utilMemBlock& block, const NamedTables& open) {
  VYR_TRACE(&data, &block);
  const int32_t count = block.ReadInt();
  if (block.Failed() || !FitsTable(data.interfaces, count)) return false;
  for (int32_t i = 0; i < count; ++i) {
    int16_t uniqueId = 0;
    if (!ReadUniqueIDIndex(data, block, open, &uniqueId)) return false;
    const int16_t x = block.ReadShort();
    const int16_t y = block.ReadShort();
    const int16_t column = block.ReadShort();
    const int16_t row = block.ReadShort();
    const char* tileId = block.ReadString();
    if (block.Failed() || column < 0 || row < 0) return false;
    InterfaceDefinition* element = data.CreateNewInterf(uniqueId);
    if (element == nullptr) return false;
    element->x = x;
    element->y = y;
    // An ID the registry does not know leaves the element without a cell and is no error. The same
    // goes for a known ID that has no tile, as MakeNewTilePointer does nothing for -1.
    if (data.converter->GetUIDFromString(tileId) != -1) {
      data.MakeNewTilePointer(&element->cell, data.converter->GetTileFromUniqueID(tileId), column, row);
    }
  }
  return true;
}

// One reader for the five bitmap blocks, which differ in the fields they store and in what their
// two flags mean. The images are passed to the load still packed.
bool ReadBitmapBlock(VyrData& data, utilMemBlock& block, InitBitmapBlock kind, const NamedTables& open) {
  VYR_TRACE(&data, &block, static_cast<int>(kind));
  const int32_t count = block.ReadInt();
  if (block.Failed() || !FitsTable(data.bitmaps, count)) return false;
  for (int32_t i = 0; i < count; ++i) {
    int16_t uniqueId = 0;
    int32_t size = 0;
    const uint8_t* bytes = nullptr;
    if (!ReadUniqueIDIndex(data, block, open, &uniqueId) || !ReadSizedBytes(block, &size, &bytes)) return false;
    // BMC stores no geometry, so its bitmaps keep these values: 32 by 32 at offset 0,0. The other
    // kinds overwrite all four.
    int16_t width = 32, height = 32, x = 0, y = 0;
    // The meaning depends on the kind. For BMV and BM1, a is the colour key and b half
    // transparency; for BM3 and BM6, which are always colour-keyed, a is half transparency and b
    // shading.
    bool a = false, b = false;
    if (kind != InitBitmapBlock::BMC) {
      width = block.ReadShort();
      height = block.ReadShort();
      x = block.ReadShort();
      y = block.ReadShort();
      a = block.ReadBool();
      b = block.ReadBool();
    }
    if (block.Failed()) return false;
    BitmapDefinition* bitmap = data.CreateNewBitmap(uniqueId);
    if (bitmap == nullptr) return false;
    bitmap->animation = 0;
    switch (kind) {
      case InitBitmapBlock::BMC:
        data.LoadBitmapFromMemory(data.converter, bitmap, size, bytes, true, width, height, x, y, true, false,
                                  false, 1);
        break;
      case InitBitmapBlock::BMV:
      case InitBitmapBlock::BM1:
        data.LoadBitmapFromMemory(data.converter, bitmap, size, bytes, true, width, height, x, y, a, b, false, 1);
        break;
      case InitBitmapBlock::BM3:
      case InitBitmapBlock::BM6:
        data.LoadBitmapFromMemory(data.converter, bitmap, size, bytes, true, width, height, x, y, true, a, b,
                                  kind == InitBitmapBlock::BM3 ? 3 : 6);
        break;
    }
  }
  return true;
}

// Animations live in the bitmap table beside the images and share its numbers. Frames are checked
// before the animation's own record exists, so with 120 bitmaps held a frame may be -1 to 119: an
// earlier animation of this block can be named, but not the animation itself or a later one. In a
// trial with the bitmaps open, the limit is the table's capacity of 10000.
bool ReadAnimationBlock(VyrData& data, utilMemBlock& block, const NamedTables& open) {
  VYR_TRACE(&data, &block);
  const int32_t count = block.ReadInt();
  if (block.Failed() || !FitsTable(data.bitmaps, count)) return false;
  for (int32_t i = 0; i < count; ++i) {
    int16_t uniqueId = 0;
    if (!ReadUniqueIDIndex(data, block, open, &uniqueId)) return false;
    const int16_t frameCount = block.ReadShort();
    // This bound protects the two fixed arrays below, which are filled before anything is created.
    if (block.Failed() || frameCount < 0 || frameCount > BitmapFrameCapacity) return false;
    int16_t frames[BitmapFrameCapacity];
    int16_t ends[BitmapFrameCapacity];
    for (int f = 0; f < frameCount; ++f) {
      frames[f] = block.ReadShort();
      ends[f] = block.ReadShort();
      // A frame names a bitmap that exists already (or none).
      if (block.Failed() || !InRange(frames[f], Named(data.bitmaps, open.bitmaps))) return false;
    }
    BitmapDefinition* animation = data.CreateNewBitmap(uniqueId);
    if (animation == nullptr) return false;
    animation->animation = 1;
    animation->frameCount = frameCount;
    for (int f = 0; f < BitmapFrameCapacity; ++f) {
      const bool given = f < frameCount;
      animation->frames[f] = given ? frames[f] : -1;
      // The ends keep rising by one past the last given frame. Two frames ending at 4 and 9 are
      // followed by 10, 11, 12 and so on; with no frames at all the ends run 1, 2, 3.
      animation->frameEnds[f] = given ? ends[f] : static_cast<int16_t>((f > 0 ? animation->frameEnds[f - 1] : 0) + 1);
    }
    // A frame taken on trust names no record here.
    const BitmapDefinition* first = frameCount > 0 ? TableRecord(data.bitmaps, animation->frames[0]) : nullptr;
    // The animation takes its size, offsets and drawing flags from its first frame. With no
    // frames, or with -1 as the first, they stay zero.
    if (first != nullptr) {
      animation->widths[0] = first->widths[0];
      animation->heights[0] = first->heights[0];
      animation->offsetAX[0] = first->offsetAX[0];
      animation->offsetAY[0] = first->offsetAY[0];
      animation->offsetBX[0] = first->offsetBX[0];
      animation->offsetBY[0] = first->offsetBY[0];
      animation->colourKeyed = first->colourKeyed;
      animation->halfTransparent = first->halfTransparent;
      animation->shaded = first->shaded;
      animation->slotCount = first->slotCount;
    }
    // An animation has no image of its own (the record is new, so these are clear).
    animation->packedBytes = nullptr;
    animation->plainBytes = nullptr;
    animation->packedSize = 0;
    for (void*& surface : animation->surfaces) surface = nullptr;
  }
  return true;
}

// Reads two forms of record, told apart by a flag: a playlist of sound numbers, or a single sound
// with its bytes and buffer count. Playlist entries are stored unchecked at first and tested in a
// second pass, once all sounds of the block have their numbers.
bool ReadSoundBlock(VyrData& data, utilMemBlock& block, const NamedTables& open) {
  VYR_TRACE(&data, &block);
  const int32_t count = block.ReadInt();
  if (block.Failed() || !FitsTable(data.sounds, count)) return false;
  const int16_t first = data.sounds.count;
  for (int32_t i = 0; i < count; ++i) {
    int16_t uniqueId = 0;
    if (!ReadUniqueIDIndex(data, block, open, &uniqueId)) return false;
    const bool playlist = block.ReadBool();
    if (block.Failed()) return false;
    if (playlist) {
      const int16_t length = block.ReadShort();
      if (block.Failed() || length < 0 || length > PlaylistCapacity) return false;
      int16_t entries[PlaylistCapacity];
      for (int e = 0; e < length; ++e) entries[e] = block.ReadShort();
      if (block.Failed()) return false;
      SoundDefinition* sound = data.CreateNewSound(uniqueId);
      if (sound == nullptr) return false;
      sound->playlist = 1;
      sound->playlistLength = length;
      // Unused entries become -1, because the record starts zero-filled and 0 is the number of a
      // real sound.
      for (int e = 0; e < PlaylistCapacity; ++e) sound->playlistSounds[e] = e < length ? entries[e] : -1;
      sound->lastPlayed = -1;
      continue;
    }
    int32_t size = 0;
    const uint8_t* bytes = nullptr;
    if (!ReadSizedBytes(block, &size, &bytes)) return false;
    const uint8_t buffers = static_cast<uint8_t>(block.ReadByte());
    // The value is unsigned after the cast, so the upper bound is the only test needed.
    if (block.Failed() || buffers > SoundHandleCount) return false;
    SoundDefinition* sound = data.CreateNewSound(uniqueId);
    if (sound == nullptr) return false;
    data.LoadSoundFromMemory(data.converter, sound, size, bytes, buffers);
  }
  // Playlists may name sounds later in the block, but only sounds that exist.
  for (int s = first; s < data.sounds.count; ++s) {
    const SoundDefinition* sound = data.sounds.records[s];
    // Sounds that were there before this block are not checked again. A single sound passes over
    // this loop, as its record starts with a playlist length of 0. With 2 sounds held before and
    // 10 read here, entries from -1 to 11 hold.
    for (int e = 0; e < sound->playlistLength; ++e) {
      if (!InRange(sound->playlistSounds[e], Named(data.sounds, open.sounds))) return false;
    }
  }
  return true;
}

// Reads a fixed run of 609 shorts with no count in front: 128 for the sheet points, 378 for
// positions 1 to 14 and 103 for the walls. Nothing is checked here, so the caller must test the
// block for failure before it uses the view.
void ReadViewGeometry(utilMemBlock& block, ViewGeometry& view) {
  VYR_TRACE(&block);
  for (ViewGeometry::Point& point : view.sheetPoints) {
    point.x = block.ReadShort();
    point.y = block.ReadShort();
  }
  for (int position = 1; position < ViewPositionCount; ++position) {
    for (int slot = 0; slot < ViewSlotCount; ++slot) {
      view.placementX[position][slot] = block.ReadShort();
      view.placementY[position][slot] = block.ReadShort();
      view.placementDistance[position][slot] = block.ReadShort();
    }
  }
  for (int wall = 1; wall < ViewWallRecordCount; ++wall) {
    // Records 1 to 13 hold seven values and 14 and 15 only six, which makes 91 + 12 = 103. The
    // seventh value of the last two keeps what the caller's view held, which is zero.
    const int values = wall <= 13 ? ViewWallValueCount : ViewWallValueCount - 1;
    for (int v = 0; v < values; ++v) view.walls[wall].values[v] = block.ReadShort();
  }
}

// Takes the geometry read: the wall records' tile references are cleared,
// as are the values the file does not give.
void CommitViewGeometry(ViewGeometry& target, const ViewGeometry& read) {
  VYR_TRACE();
  // The references must be freed before the assignment overwrites them. The assignment then copies
  // the pointers of the view read, so from there on the target owns them and the source must not
  // free them.
  for (int wall = 1; wall < ViewWallRecordCount; ++wall) VYR_FREE(target.walls[wall].tile, VyrCategoryTilePointer);
  target = read;
}

// The flags are stored in the order of ActionFlag, each brought to exactly 0 or 1, so the order of
// that enum is part of the file format.
bool ReadActions(VyrData& data, utilMemBlock& block, const NamedTables& open) {
  VYR_TRACE(&data, &block);
  const int16_t count = block.ReadShort();
  if (block.Failed() || !FitsTable(data.actions, count)) return false;
  for (int i = 0; i < count; ++i) {
    int16_t uniqueId = 0;
    if (!ReadUniqueIDIndex(data, block, open, &uniqueId)) return false;
    uint8_t flags[ActionFlagCount];
    for (uint8_t& flag : flags) flag = block.ReadBool() ? 1 : 0;
    if (block.Failed()) return false;
    ActionDefinition* action = data.CreateNewAction(uniqueId);
    if (action == nullptr) return false;
    memcpy(action->flags, flags, sizeof flags);
  }
  return true;
}

// The action, object and sound numbers are stored unchecked, because the objects come later in the
// block; ReferencesHold tests them at the end. The name stays null until ReadMethodNames.
bool ReadMethods(VyrData& data, utilMemBlock& block, const NamedTables& open) {
  VYR_TRACE(&data, &block);
  const int16_t count = block.ReadShort();
  if (block.Failed() || !FitsTable(data.methods, count)) return false;
  for (int i = 0; i < count; ++i) {
    int16_t uniqueId = 0;
    if (!ReadUniqueIDIndex(data, block, open, &uniqueId)) return false;
    MethodDefinition m{};
    m.action = block.ReadShort();
    m.actionObject1 = block.ReadShort();
    m.actionObject2 = block.ReadShort();
    m.strength = block.ReadInt();
    m.level = static_cast<uint8_t>(block.ReadByte());
    m.type = static_cast<uint8_t>(block.ReadByte());
    m.time = block.ReadShort();
    m.energy = block.ReadShort();
    m.chargesUsed = block.ReadShort();
    m.manaUsed = block.ReadShort();
    m.successSound = block.ReadShort();
    m.failureSound = block.ReadShort();
    if (block.Failed()) return false;
    MethodDefinition* method = data.CreateNewMethod(uniqueId);
    if (method == nullptr) return false;
    // The assignment below replaces the whole record, including the ID that CreateNewMethod put
    // there, so the ID has to be in the copy as well.
    m.uniqueId = uniqueId;
    *method = m;
  }
  return true;
}

// The block holds what RFMO reads for all objects first and then, in the same order, what RFMOR
// reads for them. The two loops therefore cannot be merged into one.
bool ReadObjectDefinitions(VyrData& data, utilMemBlock& block, const NamedTables& open) {
  VYR_TRACE(&data, &block);
  const int16_t count = block.ReadShort();
  if (block.Failed() || !FitsTable(data.objects, count)) return false;
  const int16_t first = data.objects.count;
  for (int i = 0; i < count; ++i) {
    int16_t uniqueId = 0;
    if (!ReadUniqueIDIndex(data, block, open, &uniqueId)) return false;
    ObjectDefinition* object = data.CreateNewObject(uniqueId);
    if (object == nullptr || !RFMO(block, object, ObjectRecordVersion)) return false;
  }
  // Every object has its number now, so references may point forwards.
  for (int i = first; i < data.objects.count; ++i) {
    if (!RFMOR(data.converter, block, data.objects.records[i], nullptr, ObjectRecordVersion)) return false;
  }
  return true;
}

bool ReadSpells(VyrData& data, utilMemBlock& block, const NamedTables& open) {
  VYR_TRACE(&data, &block);
  const int16_t count = block.ReadShort();
  if (block.Failed() || !FitsTable(data.spells, count)) return false;
  for (int i = 0; i < count; ++i) {
    int16_t uniqueId = 0;
    if (!ReadUniqueIDIndex(data, block, open, &uniqueId)) return false;
    // The text is copied only after the remaining fields are read and a record exists, so the
    // pointer must stay valid across those reads.
    const char* name = block.ReadString();
    const int32_t runes = block.ReadInt();
    const uint8_t type = static_cast<uint8_t>(block.ReadByte());
    const int16_t action = block.ReadShort();
    const int16_t object1 = block.ReadShort();
    const int16_t object2 = block.ReadShort();
    int16_t times[SpellSoundCount];
    for (int16_t& time : times) time = block.ReadShort();
    if (block.Failed()) return false;
    SpellDefinition* spell = data.CreateNewSpell(uniqueId);
    if (spell == nullptr) return false;
    VYR_STRALLOC(spell->name, name, VyrCategorySpell);
    spell->runes = runes;
    spell->type = type;
    spell->action = action;
    spell->actionObject1 = object1;
    spell->actionObject2 = object2;
    for (int s = 0; s < SpellSoundCount; ++s) {
      // The block gives times but no sounds. Both lists are set to -1 because the zero-filled
      // record would otherwise name sound 0.
      spell->castSounds[s] = -1;
      spell->failureSounds[s] = -1;
      spell->times[s] = times[s];
    }
  }
  return true;
}

// The names stand after the spells, one for each method read from this block and without a count
// of their own. Starting at the first new method keeps names and methods paired and leaves earlier
// methods' names alone.
bool ReadMethodNames(VyrData& data, utilMemBlock& block, int16_t first) {
  VYR_TRACE(&data, &block, first);
  for (int i = first; i < data.methods.count; ++i) {
    const char* name = block.ReadString();
    if (block.Failed()) return false;
    VYR_STRALLOC(data.methods.records[i]->name, name, VyrCategoryMethod);
  }
  return true;
}

// Methods and spells name actions, objects and sounds by number; each must
// be one the catalogue holds.
bool ReferencesHold(const VyrData& data, const NamedTables& open, int16_t firstMethod, int16_t firstSpell) {
  VYR_TRACE(firstMethod, firstSpell);
  // Actions and objects are always checked against what is held: only the step that is being read
  // fills those tables, so an earlier failed file cannot have held any of them. Only the methods'
  // sounds can be taken on trust. Spells need no sound check, as their sounds were all set to -1.
  auto holds = [&data](int16_t action, int16_t object1, int16_t object2) {
    return InRange(action, data.actions.count) && InRange(object1, data.objects.count) &&
           InRange(object2, data.objects.count);
  };
  for (int i = firstMethod; i < data.methods.count; ++i) {
    const MethodDefinition& m = *data.methods.records[i];
    const int sounds = Named(data.sounds, open.sounds);
    if (!holds(m.action, m.actionObject1, m.actionObject2) || !InRange(m.successSound, sounds) ||
        !InRange(m.failureSound, sounds)) {
      return false;
    }
  }
  for (int i = firstSpell; i < data.spells.count; ++i) {
    const SpellDefinition& s = *data.spells.records[i];
    if (!holds(s.action, s.actionObject1, s.actionObject2)) return false;
  }
  return true;
}

// Reads the geometry into a local view and commits it only after everything else has passed.
// PutBack does not restore the view after an ordinary failed load, so committing earlier would
// leave the new geometry beside the old records.
bool ReadObjectBlock(VyrData& data, utilMemBlock& block, const NamedTables& open) {
  VYR_TRACE(&data, &block);
  ViewGeometry view{};
  ReadViewGeometry(block, view);
  if (block.Failed()) return false;
  // Taken before anything is added, so that the names and the reference check cover just the
  // records of this block.
  const int16_t firstMethod = data.methods.count;
  const int16_t firstSpell = data.spells.count;
  if (!ReadActions(data, block, open) || !ReadMethods(data, block, open) ||
      !ReadObjectDefinitions(data, block, open) || !ReadSpells(data, block, open) ||
      !ReadMethodNames(data, block, firstMethod) || !ReferencesHold(data, open, firstMethod, firstSpell)) {
    return false;
  }
  CommitViewGeometry(data.view, view);
  return true;
}

// Binds the kind at compile time, since a BlockReader has no parameter for it.
template <InitBitmapBlock Kind>
bool ReadBitmapsOf(VyrData& data, utilMemBlock& block, const NamedTables& open) {
  return ReadBitmapBlock(data, block, Kind, open);
}

// The blocks each step's file holds, in the order they are read.
const BlockStep initBlocks[] = {
    {"UID", true, ReadUniqueIDBlock}, {"TIL", true, ReadTileBlock}, {"ITF", true, ReadInterfaceBlock}};
// The bitmap and sound blocks are not expanded as a whole; their readers take the block as it
// stands.
const BlockStep pointerBlocks[] = {{"BMC", false, ReadBitmapsOf<InitBitmapBlock::BMC>}};
const BlockStep viewBlocks[] = {{"BMV", false, ReadBitmapsOf<InitBitmapBlock::BMV>}};
const BlockStep oneSlotBlocks[] = {{"BM1", false, ReadBitmapsOf<InitBitmapBlock::BM1>}};
const BlockStep threeSlotBlocks[] = {{"BM3", false, ReadBitmapsOf<InitBitmapBlock::BM3>}};
// The animations come after the last bitmaps, because their frames may name only bitmaps already
// in the table.
const BlockStep sixSlotBlocks[] = {{"BM6", false, ReadBitmapsOf<InitBitmapBlock::BM6>},
                                   {"ANM", true, ReadAnimationBlock}};
const BlockStep soundBlocks[] = {{"SND", false, ReadSoundBlock}};
const BlockStep objectBlocks[] = {{"RST", true, ReadObjectBlock}};

// A step's file: its blocks and the tables others name that it fills.
struct FileBlocks {
  const BlockStep* steps;
  int count;
  NamedTables fills;
};

// Takes the count from the array itself, so adding a block to a list needs no other change.
template <size_t Count>
constexpr FileBlocks Blocks(const BlockStep (&steps)[Count], NamedTables fills) {
  return {steps, static_cast<int>(Count), fills};
}

// Init.dat gives the unique IDs and, with its tiles, the first two sounds.
constexpr NamedTables fillsIDsAndSounds{true, false, true};
// The values follow the order of the fields in NamedTables: unique IDs, bitmaps, sounds.
constexpr NamedTables fillsBitmaps{false, true, false};
constexpr NamedTables fillsSounds{false, false, true};
constexpr NamedTables fillsNone{};

// In the order of InitSteps.
const FileBlocks stepBlocks[InitStepCount] = {
    Blocks(initBlocks, fillsIDsAndSounds),     Blocks(pointerBlocks, fillsBitmaps),
    Blocks(viewBlocks, fillsBitmaps),          Blocks(oneSlotBlocks, fillsBitmaps),
    Blocks(threeSlotBlocks, fillsBitmaps),     Blocks(sixSlotBlocks, fillsBitmaps),
    Blocks(soundBlocks, fillsSounds),          Blocks(objectBlocks, fillsNone)};

// What a step reads into the catalogue besides the tables: the registry's
// sorted length, the two sounds bound while the tiles are read and the view
// geometry. A trial sets the view aside, its wall masks with it, so that
// the one it may read leaves the catalogue's as it was.
class StepSnapshot {
 public:
  // Must be made before the step reads anything, because it saves the state that PutBack returns
  // to.
  StepSnapshot(VyrData& data, bool trial) : data_(data), trial_(trial) {
    sortedCount_ = data.uniqueIds.sortedCount;
    memcpy(wellKnownSounds_, data.wellKnownSounds, sizeof wellKnownSounds_);
    if (!trial_) return;
    view_ = data.view;
    // The saved view now holds the only pointers to the wall tiles. Without this, committing a
    // view during the trial would free them and the destructor would put dangling pointers back.
    for (ViewGeometry::WallRecord& wall : data.view.walls) wall.tile = nullptr;
  }
  ~StepSnapshot() {
    // Frees any wall tiles the trial left behind, then returns the saved pointers to the
    // catalogue. This runs whether the file read or not, and after PutBack.
    if (trial_) CommitViewGeometry(data_.view, view_);
  }
  StepSnapshot(const StepSnapshot&) = delete;
  StepSnapshot& operator=(const StepSnapshot&) = delete;

  // Drops what the step created since DataDefinitionFix.
  void PutBack() {
    data_.DataDefinitionRevert();
    // The sorted part can never be longer than the registry, hence the smaller of the two after
    // the revert.
    data_.uniqueIds.sortedCount = std::min(sortedCount_, data_.uniqueIds.count);
    // The revert frees the sounds this step created, so a slot bound to one of them would dangle
    // without this.
    memcpy(data_.wellKnownSounds, wellKnownSounds_, sizeof wellKnownSounds_);
  }

 private:
  VyrData& data_;
  const bool trial_;
  int16_t sortedCount_ = 0;
  SoundDefinition* wellKnownSounds_[WellKnownSoundCount] = {};
  ViewGeometry view_{};
};

// Loads the bundle and reads its blocks in order. A missing or malformed
// block makes the file damaged: everything the step created goes again, as
// it does after a trial, which only asks whether the file reads.
int ReadFile(VyrData& data, const char* path, const FileBlocks& file, const NamedTables& open, bool trial) {
  // A bundle that does not load returns its own result before the catalogue is touched. Otherwise
  // the answer is utilBLoaded or utilBCorrupt, for a trial as well.
  VYR_TRACE(path, file.count, trial);
  utilB bundle;
  const int result = bundle.Create(path);
  if (result != utilBLoaded) return result;
  StepSnapshot snapshot(data, trial);
  // Moves the revert mark to the current fill of every table, replacing any mark set before. A
  // revert after a successful load would therefore drop this file's records until the mark is set
  // again.
  data.DataDefinitionFix();
  bool read = true;
  for (int i = 0; read && i < file.count; ++i) {
    const BlockStep& step = file.steps[i];
    utilMemBlock* block = bundle.FindBlock(step.name);
    // The order matters: the block must exist before it is expanded and be expanded before it is
    // read. The first failure ends the loop, so later blocks are not read against incomplete
    // tables.
    read = block != nullptr && (!step.packed || block->Expand()) && step.read(data, *block, open);
  }
  if (!read || trial) snapshot.PutBack();
  return read ? utilBLoaded : utilBCorrupt;
}

// The ordinary load: no table is open, so each number must name a record held, and what is read
// stays.
int ReadStepFile(VyrData& data, int step, const char* path) {
  return ReadFile(data, path, stepBlocks[step], NamedTables{}, false);
}

}  // namespace

// This and the following InitRead functions run one reader on a block that must already be
// expanded. They set no revert mark, so on false the caller has to drop the records created up to
// the failure.
bool InitReadUniqueIDs(VyrData& data, utilMemBlock& block) {
  VYR_TRACE(&data, &block);
  return ReadUniqueIDBlock(data, block, NamedTables{});
}

bool InitReadTiles(VyrData& data, utilMemBlock& block) {
  VYR_TRACE(&data, &block);
  return ReadTileBlock(data, block, NamedTables{});
}

bool InitReadInterfaces(VyrData& data, utilMemBlock& block) {
  VYR_TRACE(&data, &block);
  return ReadInterfaceBlock(data, block, NamedTables{});
}

bool InitReadBitmaps(VyrData& data, utilMemBlock& block, InitBitmapBlock kind) {
  VYR_TRACE(&data, &block, static_cast<int>(kind));
  return ReadBitmapBlock(data, block, kind, NamedTables{});
}

bool InitReadAnimations(VyrData& data, utilMemBlock& block) {
  VYR_TRACE(&data, &block);
  return ReadAnimationBlock(data, block, NamedTables{});
}

bool InitReadSounds(VyrData& data, utilMemBlock& block) {
  VYR_TRACE(&data, &block);
  return ReadSoundBlock(data, block, NamedTables{});
}

bool InitReadObjects(VyrData& data, utilMemBlock& block) {
  VYR_TRACE(&data, &block);
  return ReadObjectBlock(data, block, NamedTables{});
}

// The DF functions pass the position of their file in stepBlocks; changing the order there means
// changing these numbers too.
int DF1(VyrData& data, const char* path) {
  VYR_TRACE(&data, path);
  return ReadStepFile(data, 0, path);
}

int DF2a(VyrData& data, const char* path) {
  VYR_TRACE(&data, path);
  return ReadStepFile(data, 1, path);
}

int DF2b(VyrData& data, const char* path) {
  VYR_TRACE(&data, path);
  return ReadStepFile(data, 2, path);
}

int DF2c(VyrData& data, const char* path) {
  VYR_TRACE(&data, path);
  return ReadStepFile(data, 3, path);
}

int DF2d(VyrData& data, const char* path) {
  VYR_TRACE(&data, path);
  return ReadStepFile(data, 4, path);
}

int DF2e(VyrData& data, const char* path) {
  VYR_TRACE(&data, path);
  return ReadStepFile(data, 5, path);
}

int DF3(VyrData& data, const char* path) {
  VYR_TRACE(&data, path);
  return ReadStepFile(data, 6, path);
}

int DF4(VyrData& data, const char* path) {
  VYR_TRACE(&data, path);
  return ReadStepFile(data, 7, path);
}

// Tries one file without keeping anything from it. The records are really created, host loads
// included, and then reverted. A step out of range or a file that does not load gives false.
bool InitFileReadsAlone(VyrData& data, int step, const char* path, const bool (&failed)[InitStepCount]) {
  VYR_TRACE(&data, step, path);
  if (step < 0 || step >= InitStepCount) return false;
  NamedTables open;
  for (int earlier = 0; earlier < step; ++earlier) {
    // Only failures before this step count. If step 0 failed, trying step 6 opens the unique IDs
    // and the sounds; if step 3 failed, step 5 may name bitmaps up to 9999.
    if (failed[earlier]) open.Add(stepBlocks[earlier].fills);
  }
  return ReadFile(data, path, stepBlocks[step], open, true) == utilBLoaded;
}

namespace {

int RunPart1On(VyrData& data, const char* path) {
  VYR_TRACE(&data, path);
  data.converter->OpenErrorLog(nullptr, false);
  const int result = DF1(data, path);
  // The slots are bound whether or not the file read, from what the catalogue holds after a
  // possible revert.
  data.TrackPrimary();
  return result;
}

int RunPart4On(VyrData& data, const char* path) {
  VYR_TRACE(&data, path);
  const int result = DF4(data, path);
  data.TrackSecondary();
  // Closes the log that RunPart1On opened, so the steps in between run with it open. It is closed
  // after a failed DF4 as well, and the result is kept for the caller.
  data.converter->CloseErrorLog();
  return result;
}

}  // namespace

int InitPart1(VyrData& data, const char* folder) {
  VYR_TRACE(&data, folder);
  return RunPart1On(data, InitPath(folder, InitFileInit).c_str());
}

int InitPart2a(VyrData& data, const char* folder) {
  VYR_TRACE(&data, folder);
  return DF2a(data, InitPath(folder, InitFileGraphics[0]).c_str());
}

int InitPart2b(VyrData& data, const char* folder) {
  VYR_TRACE(&data, folder);
  return DF2b(data, InitPath(folder, InitFileGraphics[1]).c_str());
}

int InitPart2c(VyrData& data, const char* folder) {
  VYR_TRACE(&data, folder);
  return DF2c(data, InitPath(folder, InitFileGraphics[2]).c_str());
}

int InitPart2d(VyrData& data, const char* folder) {
  VYR_TRACE(&data, folder);
  return DF2d(data, InitPath(folder, InitFileGraphics[3]).c_str());
}

int InitPart2e(VyrData& data, const char* folder) {
  VYR_TRACE(&data, folder);
  return DF2e(data, InitPath(folder, InitFileGraphics[4]).c_str());
}

int InitPart3(VyrData& data, const char* folder) {
  VYR_TRACE(&data, folder);
  return DF3(data, InitPath(folder, InitFileSounds).c_str());
}

int InitPart4(VyrData& data, const char* folder) {
  VYR_TRACE(&data, folder);
  return RunPart4On(data, InitPath(folder, InitFileObjects).c_str());
}

// Each row gives a step in two forms: by folder, with the standard file name, and by full path.
// The rows must stay in the order of stepBlocks, because a step's position is also its index
// there.
const InitStep InitSteps[InitStepCount] = {
    {"InitPart1", InitPart1, InitFileInit, RunPart1On},
    {"InitPart2a", InitPart2a, InitFileGraphics[0], DF2a},
    {"InitPart2b", InitPart2b, InitFileGraphics[1], DF2b},
    {"InitPart2c", InitPart2c, InitFileGraphics[2], DF2c},
    {"InitPart2d", InitPart2d, InitFileGraphics[3], DF2d},
    {"InitPart2e", InitPart2e, InitFileGraphics[4], DF2e},
    {"InitPart3", InitPart3, InitFileSounds, DF3},
    {"InitPart4", InitPart4, InitFileObjects, RunPart4On}};

// Stops at the first step that does not answer 0 and returns that answer. The steps before it keep
// what they loaded, and those after it do not run.
int InitAll(VyrData& data, const char* folder) {
  VYR_TRACE(&data, folder);
  for (const InitStep& step : InitSteps) {
    const int result = step.run(data, folder);
    if (result != 0) return result;
  }
  return 0;
}
