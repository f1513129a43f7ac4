/*
 * Writes and reads the resources a module adds to the catalogue, from sounds up to object types,
 * one list after another. A reference to another resource is stored as its ID text, so in DIOLAN
 * each record registers its ID and joins the catalogue before a later list names it. The objects
 * that methods and spells name come last in the block; those texts are kept in the records and
 * settled by FixTempObjectRefs at the end. WriteNewResources and DIOLAN must keep the same order
 * of fields. For older versions, missing lists and fields are skipped or replaced by defaults.
 */
#include <cstdint>
#include <cstring>

#include "data/convert/VyrConvertText.h"
#include "data/VyrDataObjectIO.h"
#include "module/VyrModule.h"
#include "module/save/VyrModuleFile.h"
#include "module/VyrModuleNewRecord.h"
#include "support/utilText.h"

VYR_TRACE_MODULE("VyrModuleSaveResources")

// A module's own object types are read by the catalogue's object reader,
// which refuses versions past its own: the two move together.
static_assert(ObjectRecordVersion == ModuleFileVersion);

namespace {

// The wallset record's slots as the file holds them.
constexpr int wallsetFirstView = 2;
// The alternate of a view lies wallsetAlternateOffset higher: the main bitmaps take slots 2 to 14
// and the alternates 16 to 28, right before the window at 29. Slots 1 and 15 are not stored.
constexpr int wallsetLastView = 14;
constexpr int wallsetAlternateOffset = 14;
constexpr int wallsetWindow = 29;
// Roofs and floors take four slots each, 30 to 33 and 34 to 37, which ends just before the shade
// bitmap.
constexpr int wallsetRoofs = 30;
constexpr int wallsetFloors = 34;
constexpr int wallsetShadeBitmap = 38;
constexpr int wallsetShadePercent = 39;
constexpr int wallsetFont = 40;
constexpr int wallsetMapIconWall = 41;
constexpr int wallsetMapIconFloor = 42;
// The main and alternate bitmaps of the 13 views.
constexpr int wallsetViewTexts = 26;
// Older files: animations of a fixed frame list; spells without times.
constexpr int oldAnimationFrames = 16;
// DIOLAN takes these by position for each entry of a spell's times, so there must be no fewer of
// them than the field has entries.
constexpr int16_t oldSpellTimes[] = {30, 35, 40, 45, 50, 55};

// The file bytes of an entry, or the index of the first earlier entry with
// the same bytes.
template <typename Record>
void WriteData(utilMemBlock& block, Record* const* list, int index) {
  const Record& record = *list[index];
  // Finding the first match means a reference always names an entry stored in full. With bytes A,
  // B, A the third entry stores true and 0; a further A stores 0 as well, not 2.
  for (int earlier = 0; earlier < index; ++earlier) {
    const Record* other = list[earlier];
    // Sizes are compared first, which settles most pairs without touching the bytes. Two empty
    // entries match without memcmp, as they may have no bytes to point at.
    if (other != nullptr && other->size == record.size &&
        (record.size == 0 || memcmp(other->bytes, record.bytes, record.size) == 0)) {
      block.WriteBool(true);
      block.WriteShort(static_cast<int16_t>(earlier));
      return;
    }
  }
  block.WriteBool(false);
  block.WriteInt(record.size);
  block.WriteBytes(record.bytes, static_cast<uint32_t>(record.size));
}

// Reads an entry's bytes into a buffer of its own.
template <typename Record>
bool ReadData(utilMemBlock& block, int version, Record** list, int index, Record& record,
              utilMemoryCategory category) {
  const unsigned char* bytes = nullptr;
  // Versions without shared data have no flag, so the && must keep ReadBool from being called for
  // them.
  if (StoredIn(VersionedField::ResourceSharedData, version) && block.ReadBool()) {
    const int16_t earlier = block.ReadShort();
    // An entry may refer only backwards. The callers add a record to the list after reading it, so
    // the places before index are filled while its own is still null.
    if (block.Failed() || earlier < 0 || earlier >= index || list[earlier] == nullptr) return false;
    bytes = list[earlier]->bytes;
    // Size and bytes come from the earlier record in memory, but they are copied below. Each
    // record thus owns its buffer and can be freed without regard to the others.
    record.size = list[earlier]->size;
  } else {
    record.size = block.ReadInt();
    if (block.Failed() || record.size < 0 || static_cast<uint32_t>(record.size) > block.GetLength()) {
      return false;
    }
    bytes = block.ReadBytes(static_cast<uint32_t>(record.size));
  }
  if (block.Failed()) return false;
  // An empty entry gets no buffer; record.bytes stays as the new record had it.
  if (record.size == 0) return true;
  VYR_MALLOC(record.bytes, static_cast<size_t>(record.size), category);
  if (record.bytes == nullptr) return false;
  memcpy(record.bytes, bytes, static_cast<size_t>(record.size));
  return true;
}

// A list's count and its array of null pointers.
template <typename Record>
bool ReadList(utilMemBlock& block, Record**& list, int16_t& count, int32_t& stored,
              utilMemoryCategory category) {
  VYR_TRACE(&block);
  // Two limits hold: the counters are 16 bits wide, and an entry takes at least one byte, so there
  // cannot be more entries than bytes left. With 100 bytes left, a count of 101 is refused before
  // anything is allocated.
  if (!ReadCount(block, stored, INT16_MAX) ||
      static_cast<uint32_t>(stored) > block.GetLength() - block.GetPosition()) {
    return false;
  }
  // The stored number goes to the caller's loop, while count starts at 0 and grows as records
  // join. If a load breaks off, count still tells how many pointers are filled.
  count = 0;
  // An empty list still gets room for one pointer, since an allocation of no bytes may return null
  // and would look like a failure.
  const size_t size = sizeof(Record*) * static_cast<size_t>(stored > 0 ? stored : 1);
  // The previous array is not released here. A caller that may hold one has to free it first, as
  // ReadWallsetList does.
  VYR_MALLOC(list, size, category);
  if (list == nullptr) return false;
  memset(list, 0, size);
  return true;
}

// A list the version may not store: empty then.
template <typename Record>
bool ReadVersionedList(utilMemBlock& block, int version, VersionedField field, Record**& list,
                       int16_t& count, int32_t& stored, utilMemoryCategory category) {
  if (StoredIn(field, version)) return ReadList(block, list, count, stored, category);
  // DIOLAN uses one stored variable for list after list. Without this reset, the loop that follows
  // would run for the previous list's count.
  stored = 0;
  count = 0;
  return true;
}

}  // namespace

// Gives modules from versions without playlists a single one, built from fixed sound names. It
// must run after the sound list is loaded, because the names are looked up at once and may belong
// to the module's own sounds.
bool VyrModule::AddOldPlaylist() {
  VYR_TRACE(this);
  VYR_MALLOC(addedPlaylists, sizeof(ModuleSoundRecord*), VyrCategorySound);
  ModuleSoundRecord* record = NewResourceRecord<ModuleSoundRecord>(VyrCategorySound);
  // Both allocations are tested together, so the record is released if only the array is missing.
  // An array that was obtained stays in addedPlaylists.
  if (addedPlaylists == nullptr || record == nullptr) {
    VYR_FREE(record, VyrCategorySound);
    return false;
  }
  addedPlaylistCount = 0;
  record->uniqueId = converter->AddUniqueID(ModuleFileText::OldPlaylist, 0);
  record->add = 1;
  record->playlist = 1;
  // Places beyond the named sounds must read as no sound; 0 would be a sound number.
  for (int16_t& member : record->playlistSounds) member = -1;
  int length = 0;
  for (const char* name : ModuleFileText::OldPlaylistSounds) {
    record->playlistSounds[length++] = converter->GetSoundFromUniqueID(name);
  }
  record->playlistLength = static_cast<int16_t>(length);
  AddModulePlaylist(record);
  addedPlaylists[addedPlaylistCount++] = record;
  return true;
}

// Stores only records whose unique ID has a text in the registry and returns false at the first
// that has none: loading registers each record under that text, and references find it by the same
// text.
bool VyrModule::WriteNewResources(utilMemBlock& block) {
  VYR_TRACE(&block);
  const VyrData& d = *data;
  auto uid = [&](int16_t uniqueId) { WriteUid(block, d, uniqueId, ModuleFileText::NoneHyphen); };
  auto registered = [&](int16_t uniqueId) { return RegistryText(d, uniqueId) != nullptr; };
  // A deferred reference is still its text.
  auto objectRef = [&](const char* text, int16_t number) {
    // The text wins over the number, because DIOLAN sets the number to -1 for as long as the text
    // is what counts.
    if (text != nullptr) {
      block.WriteString(text);
    } else {
      uid(UidOfNumber(d.objects, number));
    }
  };

  block.WriteInt(addedSoundCount);
  for (int i = 0; i < addedSoundCount; ++i) {
    const ModuleSoundRecord& sound = *addedSounds[i];
    if (!registered(sound.uniqueId)) return false;
    uid(sound.uniqueId);
    // Compares with the entries before this one in the same list, so equal bytes are shared among
    // sounds but not between sounds and bitmaps.
    WriteData(block, addedSounds, i);
    block.WriteByte(static_cast<int8_t>(sound.bufferCount));
    block.WriteBool(sound.add != 0);
  }
  block.WriteInt(addedPlaylistCount);
  for (int i = 0; i < addedPlaylistCount; ++i) {
    const ModuleSoundRecord& playlist = *addedPlaylists[i];
    if (!registered(playlist.uniqueId)) return false;
    uid(playlist.uniqueId);
    block.WriteBool(playlist.add != 0);
    // The whole array is written, unused places included, and the length comes after it. The
    // reader relies on this fixed number of texts.
    for (int16_t sound : playlist.playlistSounds) uid(UidOfNumber(d.sounds, sound));
    block.WriteShort(playlist.playlistLength);
  }
  block.WriteInt(addedBitmapCount);
  for (int i = 0; i < addedBitmapCount; ++i) {
    const ModuleBitmapRecord& bitmap = *addedBitmaps[i];
    if (!registered(bitmap.uniqueId)) return false;
    uid(bitmap.uniqueId);
    // The flag stands before the data here, whereas a sound has it at the end of its entry. DIOLAN
    // follows both orders.
    block.WriteBool(bitmap.add != 0);
    WriteData(block, addedBitmaps, i);
    block.WriteByte(static_cast<int8_t>(bitmap.scalings));
    for (int16_t value : {bitmap.width, bitmap.height, bitmap.x, bitmap.y}) block.WriteShort(value);
    block.WriteBool(bitmap.alwaysSet != 0);
    block.WriteBool(bitmap.transparent != 0);
    block.WriteBool(bitmap.shaded != 0);
  }
  block.WriteInt(addedAnimationCount);
  for (int i = 0; i < addedAnimationCount; ++i) {
    const ModuleBitmapRecord& animation = *addedAnimations[i];
    // The count steers reads from two fixed arrays below, so one outside their range ends the
    // save.
    if (!registered(animation.uniqueId) || animation.frameCount < 0 ||
        animation.frameCount > ModuleAnimationFrameCount) {
      return false;
    }
    uid(animation.uniqueId);
    block.WriteBool(animation.add != 0);
    block.WriteShort(animation.frameCount);
    for (int frame = 0; frame < animation.frameCount; ++frame) {
      // Each frame is stored as a pair of bitmap and end, and only the frames in use are written,
      // unlike a playlist's sounds.
      uid(UidOfNumber(d.bitmaps, animation.frames[frame]));
      block.WriteShort(animation.frameEnds[frame]);
    }
  }
  block.WriteInt(addedWallsetCount);
  for (int i = 0; i < addedWallsetCount; ++i) {
    // Slot 0 holds the wallset's own unique ID; the slots after it hold numbers.
    const int16_t* slots = addedWallsets[i]->slots;
    if (!registered(slots[0])) return false;
    uid(slots[0]);
    auto bitmap = [&](int slot) { uid(UidOfNumber(d.bitmaps, slots[slot])); };
    // Main and alternate bitmaps alternate in the block: slots 2, 16, 3, 17 and so on up to 14,
    // 28. Roofs and floors below are interleaved in the same way, 30, 34, 31, 35.
    for (int slot = wallsetFirstView; slot <= wallsetLastView; ++slot) {
      bitmap(slot);
      bitmap(slot + wallsetAlternateOffset);
    }
    bitmap(wallsetWindow);
    for (int k = 0; k < 4; ++k) {
      bitmap(wallsetRoofs + k);
      bitmap(wallsetFloors + k);
    }
    bitmap(wallsetShadeBitmap);
    // Stored as one byte and read back through uint8_t: 200 goes out as -56 and returns as 200.
    block.WriteByte(static_cast<int8_t>(slots[wallsetShadePercent]));
    bitmap(wallsetFont);
    bitmap(wallsetMapIconWall);
    bitmap(wallsetMapIconFloor);
  }
  block.WriteInt(addedMethodCount);
  for (int i = 0; i < addedMethodCount; ++i) {
    const ModuleMethodRecord& method = *addedMethods[i];
    if (!registered(method.uniqueId)) return false;
    uid(method.uniqueId);
    block.WriteString(utilTextOrEmpty(method.name));
    uid(UidOfNumber(d.actions, method.action));
    objectRef(method.actionObject1Id, method.actionObject1);
    objectRef(method.actionObject2Id, method.actionObject2);
    block.WriteInt(method.strength);
    block.WriteByte(static_cast<int8_t>(method.level));
    block.WriteByte(static_cast<int8_t>(method.type));
    for (int16_t value : {method.time, method.energy, method.chargesUsed, method.manaUsed}) {
      block.WriteShort(value);
    }
    uid(UidOfNumber(d.sounds, method.successSound));
    uid(UidOfNumber(d.sounds, method.failureSound));
  }
  block.WriteInt(addedSpellCount);
  for (int i = 0; i < addedSpellCount; ++i) {
    const ModuleSpellRecord& spell = *addedSpells[i];
    if (!registered(spell.uniqueId)) return false;
    uid(spell.uniqueId);
    block.WriteString(utilTextOrEmpty(spell.name));
    block.WriteBool(spell.add != 0);
    block.WriteInt(spell.runes);
    block.WriteByte(static_cast<int8_t>(spell.type));
    uid(UidOfNumber(d.actions, spell.action));
    objectRef(spell.actionObject1Id, spell.actionObject1);
    objectRef(spell.actionObject2Id, spell.actionObject2);
    for (int16_t sound : spell.castSounds) uid(UidOfNumber(d.sounds, sound));
    for (int16_t sound : spell.failureSounds) uid(UidOfNumber(d.sounds, sound));
    for (int16_t time : spell.times) block.WriteShort(time);
  }
  // The editor's delete leaves an empty place in the list.
  int32_t objects = 0;
  // The stored count leaves out the empty places, since the block has no mark for them. Of three
  // places with the middle one deleted, two are stored, and they load as 0 and 1.
  for (int i = 0; i < addedObjectCount; ++i) objects += addedObjects[i] != nullptr ? 1 : 0;
  block.WriteInt(objects);
  for (int i = 0; i < addedObjectCount; ++i) {
    if (addedObjects[i] == nullptr) continue;
    const ObjectDefinition& object = addedObjects[i]->definition;
    if (!registered(object.uniqueId)) return false;
    uid(object.uniqueId);
    WTMO(block, object);
  }
  // A second pass over the same objects in the same order, once each ID and its WTMO part are out.
  // DIOLAN reads in the same two passes, so by the time of RFMOR the IDs of later objects are
  // registered too.
  for (int i = 0; i < addedObjectCount; ++i) {
    if (addedObjects[i] != nullptr) WTMOR(d, block, addedObjects[i]->definition);
  }
  return !block.Failed();
}

// Replaces the module's wallsets with those in the block. Each record starts with its slots at -1
// and gets its bitmaps from the file or, for versions that do not store them, from the defaults.
bool VyrModule::ReadWallsetList(utilMemBlock& block, int version) {
  VYR_TRACE(&block, version);
  // Each call takes the next text from the block, so the order of the calls below is the file's
  // order.
  auto bitmap = [&]() { return converter->GetBitmapFromUniqueID(block.ReadString()); };
  auto stored = [version](VersionedField field) { return StoredIn(field, version); };
  // Texts the oldest modules hold in place of the bitmaps.
  const int skippedTexts = wallsetViewTexts +
                           (stored(VersionedField::OptionsWallsetEightTexts) ? 8 : 4) +
                           (stored(VersionedField::OptionsWallsetLastText) ? 1 : 0);
  FreeAddedWallsets();
  int32_t count = 0;
  if (!ReadList(block, addedWallsets, addedWallsetCount, count, VyrCategoryWallset)) return false;
  for (int i = 0; i < count; ++i) {
    ModuleWallsetRecord* record = NewResourceRecord<ModuleWallsetRecord>(VyrCategoryWallset);
    if (record == nullptr) return false;
    // The record joins the list before it is filled, so a failure later in this pass leaves it
    // with the module and needs no cleanup here.
    addedWallsets[addedWallsetCount++] = record;
    int16_t* slots = record->slots;
    for (int slot = 1; slot < ModuleWallsetSlotCount; ++slot) slots[slot] = -1;
    slots[0] = converter->AddUniqueID(block.ReadString(), static_cast<int16_t>(i));
    // The oldest modules hold between 30 texts (26 and 4) and 35 (26, 8 and 1) for each wallset.
    // They are read only to reach the next entry, and the defaults take their place.
    if (!stored(VersionedField::OptionsWallsetBitmaps)) {
      for (int k = 0; k < skippedTexts; ++k) block.ReadString();
      FillDefaultWallset(slots);
    } else {
      for (int slot = wallsetFirstView; slot <= wallsetLastView; ++slot) {
        slots[slot] = bitmap();
        slots[slot + wallsetAlternateOffset] = bitmap();
      }
      slots[wallsetWindow] = bitmap();
      for (int k = 0; k < 4; ++k) {
        slots[wallsetRoofs + k] = bitmap();
        slots[wallsetFloors + k] = bitmap();
      }
      slots[wallsetShadeBitmap] = bitmap();
      slots[wallsetShadePercent] = static_cast<uint8_t>(
          ReadNarrowByte(block, VersionedField::WallsetShadeAndFont, version));
      // A version without this field has no text here, so a default is taken and nothing is read.
      // The map icons below work alike under a field of their own.
      slots[wallsetFont] = stored(VersionedField::WallsetShadeAndFont)
                               ? bitmap()
                               : DefaultWallsetBitmap(wallsetFont);
      for (int slot : {wallsetMapIconWall, wallsetMapIconFloor}) {
        slots[slot] =
            stored(VersionedField::WallsetMapIcons) ? bitmap() : DefaultWallsetBitmap(slot);
      }
    }
    if (block.Failed()) return false;
    // Done once the slots are complete and the block has proved long enough.
    AddModuleWallset(record);
  }
  return true;
}

// Stops with false at the first bad entry; what was loaded by then stays in the module's lists,
// whose counts match it. Sounds, playlists, bitmaps, animations and spells join their list only
// when complete, and are freed here if they fail. Wallsets, methods and objects join first and are
// left to the list.
bool VyrModule::DIOLAN(utilMemBlock& block, int version) {
  VYR_TRACE(&block, version);
  int32_t stored = 0;
  // Registers the entry's ID under its index in the list. It has to be the first read of an entry,
  // since the text opens each one.
  auto addUid = [&](int index) {
    return converter->AddUniqueID(block.ReadString(), static_cast<int16_t>(index));
  };
  auto sound = [&]() { return converter->GetSoundFromUniqueID(block.ReadString()); };
  auto bitmap = [&]() { return converter->GetBitmapFromUniqueID(block.ReadString()); };
  auto deferredObject = [&](char*& text, int16_t& number) {
    // Objects are read last, so a lookup at this point would miss the module's own. The text is
    // kept, and -1 holds the place of the number.
    number = -1;
    VYR_STRALLOC(text, block.ReadString(), VyrCategoryObject);
  };
  // Records that the catalogue takes back when freed join their list once added.
  auto soundRecordDone = [&](ModuleSoundRecord* record, bool read) {
    // Takes the verdict for a record that is in no list yet: on failure nothing else points to it,
    // so its bytes and the record are released here.
    if (!read || block.Failed()) {
      VYR_FREE(record->bytes, VyrCategorySound);
      VYR_FREE(record, VyrCategorySound);
      return false;
    }
    return true;
  };

  if (!ReadList(block, addedSounds, addedSoundCount, stored, VyrCategorySound)) return false;
  for (int i = 0; i < stored; ++i) {
    ModuleSoundRecord* record = NewResourceRecord<ModuleSoundRecord>(VyrCategorySound);
    if (record == nullptr) return false;
    record->uniqueId = addUid(i);
    // The result is kept and the remaining fields are read regardless; a single test afterwards
    // then covers both bad data and a block that ended early.
    bool read = ReadData(block, version, addedSounds, i, *record, VyrCategorySound);
    record->bufferCount =
        static_cast<uint8_t>(ReadNarrowByte(block, VersionedField::SoundBuffersNarrow, version));
    record->add = block.ReadBool() ? 1 : 0;
    if (!soundRecordDone(record, read)) return false;
    AddModuleSound(record);
    addedSounds[addedSoundCount++] = record;
  }
  if (!StoredIn(VersionedField::PlaylistList, version)) {
    if (!AddOldPlaylist()) return false;
  } else if (!ReadList(block, addedPlaylists, addedPlaylistCount, stored, VyrCategorySound)) {
    return false;
  }
  // When the version has no playlists, stored still holds the number of sounds. The version test
  // in the condition keeps the loop from reading that many playlists.
  for (int i = 0; i < stored && StoredIn(VersionedField::PlaylistList, version); ++i) {
    ModuleSoundRecord* record = NewResourceRecord<ModuleSoundRecord>(VyrCategorySound);
    if (record == nullptr) return false;
    record->uniqueId = addUid(i);
    record->add = block.ReadBool() ? 1 : 0;
    record->playlist = 1;
    for (int16_t& member : record->playlistSounds) member = sound();
    record->playlistLength = static_cast<int16_t>(
        ReadNarrowed(block, VersionedField::PlaylistLengthNarrow, version));
    // The length is used later as a bound for playlistSounds, so a value outside the array's range
    // refuses the file.
    if (!soundRecordDone(record, record->playlistLength >= 0 &&
                                     record->playlistLength <= ModulePlaylistCapacity)) {
      return false;
    }
    AddModulePlaylist(record);
    addedPlaylists[addedPlaylistCount++] = record;
  }
  auto bitmapRecordDone = [&](ModuleBitmapRecord* record, bool read) {
    if (!read || block.Failed()) {
      VYR_FREE(record->bytes, VyrCategoryBitmap);
      VYR_FREE(record, VyrCategoryBitmap);
      return false;
    }
    return true;
  };
  if (!ReadList(block, addedBitmaps, addedBitmapCount, stored, VyrCategoryBitmap)) return false;
  for (int i = 0; i < stored; ++i) {
    ModuleBitmapRecord* record = NewResourceRecord<ModuleBitmapRecord>(VyrCategoryBitmap);
    if (record == nullptr) return false;
    record->uniqueId = addUid(i);
    record->add = block.ReadBool() ? 1 : 0;
    const bool read = ReadData(block, version, addedBitmaps, i, *record, VyrCategoryBitmap);
    const bool narrow = StoredIn(VersionedField::BitmapNarrowNumbers, version);
    record->scalings =
        static_cast<uint8_t>(ReadNarrowByte(block, VersionedField::BitmapNarrowNumbers, version));
    for (int16_t* value : {&record->width, &record->height, &record->x, &record->y}) {
      *value = static_cast<int16_t>(
          ReadNarrowed(block, VersionedField::BitmapNarrowNumbers, version));
    }
    // The || is settled before the conditional: versions without narrow numbers have no such flag
    // and get 1, and for the others the stored flag decides.
    record->alwaysSet = !narrow || block.ReadBool() ? 1 : 0;
    record->transparent = block.ReadBool() ? 1 : 0;
    // Versions without this flag count as shaded, so 1 is set first and overwritten only if a flag
    // is stored.
    record->shaded = 1;
    if (StoredIn(VersionedField::BitmapShaded, version)) record->shaded = block.ReadBool() ? 1 : 0;
    if (!bitmapRecordDone(record, read)) return false;
    AddModuleBitmap(record);
    addedBitmaps[addedBitmapCount++] = record;
  }
  if (!ReadList(block, addedAnimations, addedAnimationCount, stored, VyrCategoryBitmap)) {
    return false;
  }
  for (int i = 0; i < stored; ++i) {
    ModuleBitmapRecord* record = NewResourceRecord<ModuleBitmapRecord>(VyrCategoryBitmap);
    if (record == nullptr) return false;
    record->uniqueId = addUid(i);
    record->add = block.ReadBool() ? 1 : 0;
    record->animation = 1;
    for (int16_t& frame : record->frames) frame = -1;
    // Stays false unless the frame count is in range. As the loops test it, a bad count never
    // reaches the frame arrays, and the record is then dropped below.
    bool counted = false;
    if (StoredIn(VersionedField::AnimationFramePairs, version)) {
      record->frameCount = block.ReadShort();
      counted = record->frameCount >= 0 && record->frameCount <= ModuleAnimationFrameCount;
      for (int frame = 0; counted && frame < record->frameCount; ++frame) {
        record->frames[frame] = bitmap();
        record->frameEnds[frame] = block.ReadShort();
      }
    } else {
      // Older files: a fixed frame list, then one duration for every frame.
      for (int frame = 0; frame < oldAnimationFrames; ++frame) record->frames[frame] = bitmap();
      // The values are the number of frames, the duration of one frame and an amount added to each
      // end. From 3, 5 and 2 the ends become 7, 12 and 17.
      int32_t numbers[3];
      for (int32_t& value : numbers) {
        value = ReadNarrowed(block, VersionedField::AnimationNarrowTimes, version);
      }
      record->frameCount = static_cast<int16_t>(numbers[0]);
      // Tests the value as read, not the 16-bit field it was cast to: 65537 would be 1 there and
      // pass.
      counted = numbers[0] >= 0 && numbers[0] <= oldAnimationFrames;
      for (int frame = 0; counted && frame < record->frameCount; ++frame) {
        // An end that does not fit its field makes the file corrupt, as a bad count does.
        const int64_t end = int64_t{numbers[2]} + int64_t{numbers[1]} * (frame + 1);
        counted = end >= INT16_MIN && end <= INT16_MAX;
        record->frameEnds[frame] = static_cast<int16_t>(end);
      }
    }
    if (!bitmapRecordDone(record, counted)) return false;
    AddModuleAnimation(record);
    addedAnimations[addedAnimationCount++] = record;
  }
  // Reads with a count of its own, so stored still belongs to the animations afterwards; the next
  // list sets it anew.
  if (StoredIn(VersionedField::WallsetList, version) && !ReadWallsetList(block, version)) {
    return false;
  }
  if (!ReadVersionedList(block, version, VersionedField::MethodAndSpellLists, addedMethods,
                         addedMethodCount, stored, VyrCategoryMethod)) {
    return false;
  }
  for (int i = 0; i < stored; ++i) {
    ModuleMethodRecord* record = NewResourceRecord<ModuleMethodRecord>(VyrCategoryMethod);
    if (record == nullptr) return false;
    // In the list from the start, so the early returns below need not free the record or its
    // texts.
    addedMethods[addedMethodCount++] = record;
    record->uniqueId = addUid(i);
    if (!ReadTextCopy(block, record->name, VyrCategoryMethod)) return false;
    record->action = converter->GetActionFromUniqueID(block.ReadString());
    deferredObject(record->actionObject1Id, record->actionObject1);
    deferredObject(record->actionObject2Id, record->actionObject2);
    record->strength = block.ReadInt();
    record->level =
        static_cast<uint8_t>(ReadNarrowByte(block, VersionedField::MethodNarrowNumbers, version));
    record->type =
        static_cast<uint8_t>(ReadNarrowByte(block, VersionedField::MethodNarrowNumbers, version));
    for (int16_t* value : {&record->time, &record->energy, &record->chargesUsed, &record->manaUsed}) {
      *value = static_cast<int16_t>(
          ReadNarrowed(block, VersionedField::MethodNarrowNumbers, version));
    }
    record->successSound = sound();
    // Versions without narrow numbers store one sound only, and -1 stands for the missing one.
    record->failureSound =
        StoredIn(VersionedField::MethodNarrowNumbers, version) ? sound() : int16_t{-1};
    if (block.Failed()) return false;
    AddModuleMethod(record);
  }
  if (!ReadVersionedList(block, version, VersionedField::MethodAndSpellLists, addedSpells,
                         addedSpellCount, stored, VyrCategorySpell)) {
    return false;
  }
  for (int i = 0; i < stored; ++i) {
    ModuleSpellRecord* record = NewResourceRecord<ModuleSpellRecord>(VyrCategorySpell);
    if (record == nullptr) return false;
    record->uniqueId = addUid(i);
    // The result is remembered instead of returned at once, because the spell is not in its list
    // yet and has to be freed in one place below.
    const bool named = ReadTextCopy(block, record->name, VyrCategorySpell);
    record->add = block.ReadBool() ? 1 : 0;
    record->runes = block.ReadInt();
    record->type =
        static_cast<uint8_t>(ReadNarrowByte(block, VersionedField::SpellNarrowNumbers, version));
    record->action = converter->GetActionFromUniqueID(block.ReadString());
    deferredObject(record->actionObject1Id, record->actionObject1);
    deferredObject(record->actionObject2Id, record->actionObject2);
    for (int16_t& value : record->castSounds) value = sound();
    for (int16_t& value : record->failureSounds) value = sound();
    for (size_t k = 0; k < sizeof record->times / sizeof record->times[0]; ++k) {
      record->times[k] =
          StoredIn(VersionedField::SpellTimes, version)
              ? static_cast<int16_t>(ReadNarrowed(block, VersionedField::SpellNarrowNumbers, version))
              : oldSpellTimes[k];
    }
    // Releases the name, both object texts and the record by hand, as no list holds them. A later
    // field that owns memory must be added here too.
    if (!named || block.Failed()) {
      VYR_FREE(record->name, VyrCategorySpell);
      VYR_FREE(record->actionObject1Id, VyrCategoryObject);
      VYR_FREE(record->actionObject2Id, VyrCategoryObject);
      VYR_FREE(record, VyrCategorySpell);
      return false;
    }
    AddModuleSpell(record);
    addedSpells[addedSpellCount++] = record;
  }
  if (!ReadList(block, addedObjects, addedObjectCount, stored, VyrCategoryObject)) return false;
  for (int i = 0; i < stored; ++i) {
    ModuleObjectRecord* record = NewResourceRecord<ModuleObjectRecord>(VyrCategoryObject);
    if (record == nullptr) return false;
    // Placed in the list at once, because the second pass finds the record there by index and a
    // failure must not lose it.
    addedObjects[addedObjectCount++] = record;
    record->baseObject = -1;
    record->definition.uniqueId = addUid(i);
    if (block.Failed() || !RFMO(block, &record->definition, version)) return false;
  }
  // Runs over the same entries again for the parts that refer to other objects. Each object joins
  // the catalogue only after its own second part has been read.
  for (int i = 0; i < stored; ++i) {
    ModuleObjectRecord* record = addedObjects[i];
    if (!RFMOR(converter, block, &record->definition, &record->texts, version)) return false;
    AddModuleObject(record);
  }
  // Has to come after the last AddModuleObject, when the objects named by the texts kept in
  // methods and spells are in the catalogue.
  FixTempObjectRefs();
  return !block.Failed();
}
