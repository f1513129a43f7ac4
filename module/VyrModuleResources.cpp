/*
 * Puts the resources a module brings with it, such as bitmaps, sounds, spells and wallsets, into
 * the catalogue held by data, and takes bitmaps, sounds and spells out again. An add method
 * creates a catalogue entry or, where the record asks for a replacement, backs up the existing
 * entry and fills it anew; bitmap and sound files are read first if their bytes are not there yet.
 * The remove methods release the module's content, restore the backup or drop the entry, and then
 * free the module record. This depends on an entry and its backup not owning the same memory.
 */
#include <algorithm>
#include <cstring>
#include <limits>
#include <string>

#include "data/convert/VyrConvertText.h"
#include "data/VyrData.h"
#include "module/VyrModule.h"
#include "module/parse/VyrModuleParseCommon.h"
#include "support/utilFile.h"

VYR_TRACE_MODULE("VyrModuleResources")

namespace {

// The texts with %s go through ReportCritical with their arguments; those without go to
// WriteToErrorLogCritical as they stand. A new text has to match the call it is used with.
constexpr const char* messageBitmapFileCannotOpen = "Could not open bitmap file \"%s\".";
constexpr const char* messageBitmapFileMissing = "Could not open bitmap file";
constexpr const char* messageSoundFileCannotOpen = "Could not open sound file \"%s\".";
constexpr const char* messageSoundFileMissing = "Could not open sound file.";
constexpr const char* messageBitmapNotAdded = "Could not add new bitmap.";
constexpr const char* messageAnimationNotAdded = "Could not add new animation.";
constexpr const char* messageSoundNotAdded = "Could not add new sound file.";
constexpr const char* messageSoundNotInterpreted = "Could not interpret sound file for %s.";
constexpr const char* messagePlaylistNotAdded = "Could not add new playlist.";
constexpr const char* messageObjectNotAdded = "Could not add new object.";
constexpr const char* messageMethodNotAdded = "Could not add new method.";
constexpr const char* messageWallsetNotAdded = "Could not add new wallset.";
constexpr const char* messageSpellSameRunes =
    "New spell \"%s\" has the same runes as the existing spell \"%s\".";
constexpr const char* messageSpellReplacesNone =
    "New spell \"%s\" does not replace any existing spell.";
constexpr const char* messageSpellNotAdded = "Could not add new spell file.";

constexpr const char* noneText = "NULL";

// Frames and playlist entries are copied with std::copy, which takes its length from the module
// record's array alone. If the module's capacity grew past the catalogue's, the copy would write
// beyond the target.
static_assert(ModuleAnimationFrameCount == BitmapFrameCapacity);
static_assert(ModulePlaylistCapacity == PlaylistCapacity);

// Stands in for a null text in messages, since formatting a null pointer with %s is undefined.
const char* Named(const char* text) { return text != nullptr ? text : noneText; }

// FILE paths are written relative to the installation folder or absolute, by
// authors on any system: both separators name folders.
std::string LocalPath(const char* path) {
  std::string local(path);
  // For example, "art\walls\a.bmp" becomes "art/walls/a.bmp".
  std::replace(local.begin(), local.end(), '\\', '/');
  return local;
}

// Optional veto on resource files, set through SetResourceFileCheck. While it is null no file is
// refused; otherwise it sees the path with its separators already converted, the same text that is
// then opened.
VyrResourceFileCheck resourceFileCheck = nullptr;

// The whole file as a tracked block; false when it cannot be read, is
// empty or is no regular file (a FIFO or a device is never waited on).
bool ReadWholeFile(const char* path, uint8_t*& bytes, int32_t& size, utilMemoryCategory category) {
  VYR_TRACE(path, category);
  const std::string local = LocalPath(path);
  if (resourceFileCheck != nullptr && !resourceFileCheck(local.c_str())) return false;
  uint8_t* block = nullptr;
  uint32_t length = 0;
  // The limit keeps the length within int32_t, so the cast of the size below cannot turn negative.
  if (!FileReadAllRegular(local.c_str(), &block, &length, category,
                          static_cast<uint32_t>(std::numeric_limits<int32_t>::max())) ||
      block == nullptr) {
    return false;
  }
  // The outputs are written on success alone, so after a failure the caller still has its old
  // pointer and size. From here on the caller owns the block and must free it under the category
  // it passed in.
  bytes = block;
  size = static_cast<int32_t>(length);
  return true;
}

// Backups form a stack: each copy keeps the backup pointer the record had,
// so a record replaced twice comes back one replacement at a time.
template <typename Record>
bool PushBackup(Record* record, utilMemoryCategory category) {
  Record* backup = nullptr;
  VYR_MALLOC(backup, sizeof(Record), category);
  // The record is changed only once the memory is there, so a failed allocation leaves the entry
  // as it was.
  if (backup == nullptr) return false;
  *backup = *record;
  // The plain copy means record and backup now share every pointer. The caller must clear the
  // owned ones in the record, or giving the record back would free what the backup still needs. If
  // A is replaced by B and then C, the chain is C, B, A.
  record->backup = backup;
  return true;
}

template <typename Record>
void PopBackup(Record* record, utilMemoryCategory category) {
  // The pointer is saved first because the assignment overwrites record->backup with the next
  // older one. With the chain C, B, A the record becomes B again, still backed by A, and only the
  // block that held B is freed. Whatever C owned must be released before this call, as its
  // pointers are lost here.
  Record* backup = record->backup;
  *record = *backup;
  VYR_FREE(backup, category);
}

// The entry numbered by a lookup, backed up; null when there is none.
template <typename Record, int Capacity>
Record* BackUpEntry(VyrDataTable<Record, Capacity>& table, int16_t number,
                    utilMemoryCategory category) {
  // A negative number is a lookup that found nothing; the upper bound and the null test below
  // cover numbers without a record.
  if (number < 0 || number >= table.count) return nullptr;
  Record* record = table.records[number];
  if (record == nullptr || !PushBackup(record, category)) return nullptr;
  return record;
}

// The first entry of that unique ID that the module added or replaced, -1
// when none: an installation entry that merely shares the ID is never given
// back.
template <typename Record, int Capacity>
int16_t ModuleEntry(const VyrDataTable<Record, Capacity>& table, int16_t uniqueId) {
  if (uniqueId < 0) return -1;
  for (int i = 0; i < table.count; ++i) {
    const Record* record = table.records[i];
    if (record == nullptr || record->uniqueId != uniqueId) continue;
    // Entries from the baseline on were added by the module; those below it count only if they
    // carry a backup. With a baseline of 200, entry 201 qualifies at once, while entry 50 with the
    // same ID is passed over unless it was replaced.
    if (i >= table.baseline || record->backup != nullptr) return static_cast<int16_t>(i);
  }
  return -1;
}

// Empties the list entries that point at the record.
template <typename Record>
void ForgetRecord(Record** list, int16_t count, const Record* record) {
  if (list == nullptr) return;
  for (int i = 0; i < count; ++i) {
    // The slot is emptied rather than closed up, so the list's count and the positions of the
    // other records stay the same.
    if (list[i] == record) list[i] = nullptr;
  }
}

// What new content owns; the old values live on in the backup.
void ClearBitmapImage(BitmapDefinition* bitmap) {
  // The pointers are dropped, not freed. That is right only for a record just backed up or one
  // that owns no image yet.
  bitmap->packedBytes = nullptr;
  bitmap->packedSize = 0;
  bitmap->plainBytes = nullptr;
  bitmap->plainSize = 0;
  for (int slot = 0; slot < BitmapSlotCount; ++slot) {
    bitmap->surfaces[slot] = nullptr;
    bitmap->realised[slot] = 0;
  }
}

void ClearSoundData(SoundDefinition* sound) {
  sound->keptBytes = nullptr;
  sound->keptSize = 0;
  std::fill(std::begin(sound->handles), std::end(sound->handles), nullptr);
}

}  // namespace

void SetResourceFileCheck(VyrResourceFileCheck check) { resourceFileCheck = check; }

// Makes sure a record has its bytes. Bytes already present are kept and the path is not looked at;
// otherwise the file is read, and a missing path or an unreadable file is reported with the
// caller's own message. Nothing is returned, so on failure bytes stays null and the caller carries
// on.
void VyrModule::LoadResourceFile(const char* path, uint8_t*& bytes, int32_t& size,
                                 utilMemoryCategory category, const char* cannotOpen,
                                 const char* noPath) {
  VYR_TRACE(path, category);
  if (bytes != nullptr) return;
  if (path == nullptr) {
    WriteToErrorLogCritical(noPath);
    return;
  }
  if (!ReadWholeFile(path, bytes, size, category)) ReportCritical(cannotOpen, path);
}

// --- Replacing and giving back catalogue entries -----------------------------------

BitmapDefinition* VyrModule::ReplacedBitmap(int16_t uniqueId) {
  VYR_TRACE(uniqueId);
  const int16_t number = converter->GetBitmapFromUniqueID(UniqueIDText(uniqueId));
  // The record stays at the same address and number, so whatever refers to this entry by number
  // gets the new content.
  BitmapDefinition* bitmap = BackUpEntry(data->bitmaps, number, VyrCategoryBitmap);
  if (bitmap != nullptr) ClearBitmapImage(bitmap);
  return bitmap;
}

// Finds the sound by its unique ID and hands back the same record, backed up and without data,
// ready for new content. Null means the ID is unknown or the backup could not be allocated.
SoundDefinition* VyrModule::ReplacedSound(int16_t uniqueId) {
  VYR_TRACE(uniqueId);
  const int16_t number = converter->GetSoundFromUniqueID(UniqueIDText(uniqueId));
  SoundDefinition* sound = BackUpEntry(data->sounds, number, VyrCategorySound);
  // A playlist too drops the bytes: they stay the backup's alone.
  if (sound != nullptr) ClearSoundData(sound);
  return sound;
}

SpellDefinition* VyrModule::ReplacedSpell(int16_t uniqueId) {
  VYR_TRACE(uniqueId);
  const int16_t number = converter->GetSpellFromUniqueID(UniqueIDText(uniqueId));
  SpellDefinition* spell = BackUpEntry(data->spells, number, VyrCategorySpell);
  // The name now belongs to the backup. Without this, GiveBackSpell would free a name that the
  // restored spell still uses.
  if (spell != nullptr) spell->name = nullptr;
  return spell;
}

// Undoes the latest add or replacement of this ID. An entry replaced twice needs two calls to
// return to its first content, and an ID the module never touched is left alone.
void VyrModule::GiveBackBitmap(int16_t uniqueId) {
  VYR_TRACE(uniqueId);
  const int16_t number = ModuleEntry(data->bitmaps, uniqueId);
  if (number < 0) return;
  BitmapDefinition* bitmap = data->bitmaps.records[number];
  // The module's own image has to go before PopBackup, which overwrites these pointers with the
  // older ones.
  VYR_FREE(bitmap->packedBytes, VyrCategoryBitmapBytes);
  bitmap->packedSize = 0;
  VYR_FREE(bitmap->plainBytes, VyrCategoryBitmapBytes);
  bitmap->plainSize = 0;
  for (int slot = BitmapSlotCount - 1; slot >= 0; --slot) {
    if (bitmap->surfaces[slot] != nullptr) data->DeleteTile(&bitmap->surfaces[slot]);
    bitmap->surfaces[slot] = nullptr;
  }
  if (bitmap->backup != nullptr) {
    PopBackup(bitmap, VyrCategoryBitmap);
  } else {
    // Without a backup the entry is one the module added, so there is no older content to return
    // to and the whole entry goes.
    data->DeleteBitmapNo(number);
  }
}

void VyrModule::GiveBackSound(int16_t uniqueId) {
  VYR_TRACE(uniqueId);
  const int16_t number = ModuleEntry(data->sounds, uniqueId);
  if (number < 0) return;
  SoundDefinition* sound = data->sounds.records[number];
  VYR_FREE(sound->keptBytes, VyrCategorySoundBytes);
  sound->keptSize = 0;
  // Taken by reference because DeleteSound needs the address of the handle in the record, and the
  // slot itself must end up null.
  for (void*& handle : sound->handles) {
    if (handle != nullptr) data->DeleteSound(&handle);
    handle = nullptr;
  }
  if (sound->backup != nullptr) {
    PopBackup(sound, VyrCategorySound);
  } else {
    // Freed through the table's own slot, not the local pointer. The table's count is not lowered,
    // so later sounds keep their numbers.
    VYR_FREE(data->sounds.records[number], VyrCategorySound);
  }
}

void VyrModule::GiveBackSpell(int16_t uniqueId) {
  VYR_TRACE(uniqueId);
  const int16_t number = ModuleEntry(data->spells, uniqueId);
  if (number < 0) return;
  SpellDefinition* spell = data->spells.records[number];
  // This name was made for the module's spell by AddModuleSpell; the replaced spell's name is
  // still held by the backup.
  VYR_FREE(spell->name, VyrCategorySpell);
  if (spell->backup != nullptr) {
    PopBackup(spell, VyrCategorySpell);
  } else {
    VYR_FREE(data->spells.records[number], VyrCategorySpell);
  }
}

// --- Bitmaps and animations ----------------------------------------------------------

void VyrModule::AddModuleBitmap(ModuleBitmapRecord* record) {
  VYR_TRACE(record);
  if (record == nullptr) return;
  // The bytes are loaded under VyrCategoryBitmap, the category RemoveModuleBitmap later frees them
  // with. The catalogue's own image bytes are freed under VyrCategoryBitmapBytes.
  LoadResourceFile(record->path, record->bytes, record->size, VyrCategoryBitmap,
                   messageBitmapFileCannotOpen, messageBitmapFileMissing);
  BitmapDefinition* bitmap = nullptr;
  if (record->add) {
    bitmap = data->CreateNewBitmap(record->uniqueId);
    // A full catalogue gives no record to load into; the load would write
    // through a null record, so this is reported and the bitmap left out.
    if (bitmap == nullptr) {
      WriteToErrorLogCritical(messageBitmapNotAdded);
      return;
    }
  } else {
    // The section reader has reported an unknown ID already.
    bitmap = ReplacedBitmap(record->uniqueId);
    if (bitmap == nullptr) return;
  }
  bitmap->animation = record->animation;
  data->LoadBitmapFromMemory(converter, bitmap, record->size, record->bytes, false, record->width,
                             record->height, record->x, record->y, record->alwaysSet != 0,
                             record->transparent != 0, record->shaded != 0, record->scalings);
}

void VyrModule::AddModuleAnimation(ModuleBitmapRecord* record) {
  VYR_TRACE(record);
  if (record == nullptr) return;
  BitmapDefinition* bitmap =
      record->add ? data->CreateNewBitmap(record->uniqueId) : ReplacedBitmap(record->uniqueId);
  // Covers both branches: no new entry could be made, or there was none to replace.
  if (bitmap == nullptr) {
    WriteToErrorLogCritical(messageAnimationNotAdded);
    return;
  }
  bitmap->animation = record->animation;
  bitmap->frameCount = record->frameCount;
  std::copy(std::begin(record->frames), std::end(record->frames), bitmap->frames);
  std::copy(std::begin(record->frameEnds), std::end(record->frameEnds), bitmap->frameEnds);
  // An animation is drawn at the size and place of its first frame.
  const int16_t first = record->frames[0];
  // A first frame outside the table, or one without a record, leaves source null. The size block
  // below is then skipped, and a replaced entry keeps the sizes it had before.
  const BitmapDefinition* source =
      first >= 0 && first < data->bitmaps.count ? data->bitmaps.records[first] : nullptr;
  if (source != nullptr) {
    bitmap->widths[0] = source->widths[0];
    bitmap->heights[0] = source->heights[0];
    bitmap->offsetAX[0] = source->offsetAX[0];
    bitmap->offsetAY[0] = source->offsetAY[0];
    bitmap->offsetBX[0] = source->offsetBX[0];
    bitmap->offsetBY[0] = source->offsetBY[0];
    bitmap->colourKeyed = source->colourKeyed;
    bitmap->halfTransparent = source->halfTransparent;
    bitmap->shaded = source->shaded;
    bitmap->slotCount = source->slotCount;
  }
  // Only measures and flags were taken from the first frame, not its pixels. Clearing here leaves
  // the animation without image data of its own, also when the entry is new and did not pass
  // through ReplacedBitmap.
  ClearBitmapImage(bitmap);
}

void VyrModule::RemoveModuleBitmap(ModuleBitmapRecord* record) {
  VYR_TRACE(record);
  if (record == nullptr) return;
  GiveBackBitmap(record->uniqueId);
  // Bitmaps and animations share one record type and this method, so both lists are searched. It
  // happens before the record is freed, so neither list keeps a dangling pointer.
  ForgetRecord(addedBitmaps, addedBitmapCount, record);
  ForgetRecord(addedAnimations, addedAnimationCount, record);
  VYR_FREE(record->path, VyrCategoryBitmap);
  VYR_FREE(record->bytes, VyrCategoryBitmap);
  VYR_FREE(record, VyrCategoryBitmap);
}

// --- Sounds and playlists --------------------------------------------------------------

void VyrModule::AddModuleSound(ModuleSoundRecord* record) {
  VYR_TRACE(record);
  // A sound with no buffers is skipped before its file is read, so it gets no catalogue entry.
  if (record == nullptr || record->bufferCount == 0) return;
  LoadResourceFile(record->path, record->bytes, record->size, VyrCategorySound,
                   messageSoundFileCannotOpen, messageSoundFileMissing);
  SoundDefinition* sound =
      record->add ? data->CreateNewSound(record->uniqueId) : ReplacedSound(record->uniqueId);
  if (sound == nullptr) {
    WriteToErrorLogCritical(messageSoundNotAdded);
    return;
  }
  // Any result but 0 is a failure. It is reported, but the entry stays in the catalogue.
  if (data->LoadSoundFromMemory(converter, sound, record->size, record->bytes,
                                record->bufferCount) != 0) {
    ReportCritical(messageSoundNotInterpreted, Named(UniqueIDText(record->uniqueId)));
  }
  // A replaced entry begins as a copy of the old one, so a former playlist value would otherwise
  // survive.
  sound->playlist = 0;
}

void VyrModule::AddModulePlaylist(ModuleSoundRecord* record) {
  VYR_TRACE(record);
  if (record == nullptr) return;
  SoundDefinition* sound =
      record->add ? data->CreateNewSound(record->uniqueId) : ReplacedSound(record->uniqueId);
  if (sound == nullptr) {
    WriteToErrorLogCritical(messagePlaylistNotAdded);
    return;
  }
  sound->playlist = record->playlist;
  std::copy(std::begin(record->playlistSounds), std::end(record->playlistSounds),
            sound->playlistSounds);
  // The length comes from the module and is held between 0 and the array's capacity: -3 becomes 0,
  // and one above the capacity becomes the capacity.
  sound->playlistLength =
      static_cast<int16_t>(std::clamp<int>(record->playlistLength, 0, PlaylistCapacity));
  // No valid index, so an entry that replaced another playlist does not carry on from the old
  // one's position.
  sound->lastPlayed = -1;
}

void VyrModule::RemoveModuleSound(ModuleSoundRecord* record) {
  VYR_TRACE(record);
  if (record == nullptr) return;
  // Must come first, as it needs the unique ID from the record that is freed at the end.
  GiveBackSound(record->uniqueId);
  ForgetRecord(addedSounds, addedSoundCount, record);
  ForgetRecord(addedPlaylists, addedPlaylistCount, record);
  VYR_FREE(record->path, VyrCategorySound);
  VYR_FREE(record->bytes, VyrCategorySound);
  VYR_FREE(record, VyrCategorySound);
}

// --- Objects, methods and wallsets -------------------------------------------------------

void VyrModule::AddModuleObject(ModuleObjectRecord* record) {
  VYR_TRACE(record);
  if (record == nullptr) return;
  // Objects, methods and wallsets have no replacing branch and make no backup: each call asks for
  // a new entry.
  ObjectDefinition* object = data->CreateNewObject(record->definition.uniqueId);
  if (object == nullptr) {
    WriteToErrorLogCritical(messageObjectNotAdded);
    return;
  }
  *object = record->definition;
  // The assignment above also copied the record's text pointers. These three lines must follow it,
  // so that the entry gets its own texts instead of sharing the record's.
  object->name = ParseCopyText(record->definition.name, VyrCategoryObject);
  object->firstInfoText = ParseCopyText(record->definition.firstInfoText, VyrCategoryObject);
  object->secondInfoText = ParseCopyText(record->definition.secondInfoText, VyrCategoryObject);
}

void VyrModule::AddModuleMethod(ModuleMethodRecord* record) {
  VYR_TRACE(record);
  if (record == nullptr) return;
  MethodDefinition* method = data->CreateNewMethod(record->uniqueId);
  if (method == nullptr) {
    WriteToErrorLogCritical(messageMethodNotAdded);
    return;
  }
  method->name = ParseCopyText(record->name, VyrCategoryMethod);
  // The assignment goes through MethodValues, so it copies that part alone and leaves the rest of
  // the entry as it is.
  static_cast<MethodValues&>(*method) = *record;
}

void VyrModule::AddModuleWallset(ModuleWallsetRecord* record) {
  VYR_TRACE(record);
  if (record == nullptr) return;
  // The record holds a wallset as one flat row of numbers; the WallsetSlot constants give the
  // place where each group starts. The first number is also what the new entry is created with.
  const int16_t* slots = record->slots;
  WallsetDefinition* wallset = data->CreateNewWallset(slots[0]);
  if (wallset == nullptr) {
    WriteToErrorLogCritical(messageWallsetNotAdded);
    return;
  }
  std::copy_n(slots + WallsetSlotMain, WallsetElementCount, wallset->mainWalls);
  std::copy_n(slots + WallsetSlotAlternate, WallsetElementCount, wallset->alternateWalls);
  wallset->window = slots[WallsetSlotWindow];
  std::copy_n(slots + WallsetSlotRoofs, 4, wallset->roofs);
  std::copy_n(slots + WallsetSlotFloors, 4, wallset->floors);
  wallset->shadeBitmap = slots[WallsetSlotShadeBitmap];
  // Narrowed to one byte, so the slot must hold 0 to 255 to keep its value: 50 stays 50, but 300
  // would become 44.
  wallset->shadePercent = static_cast<uint8_t>(slots[WallsetSlotShadePercent]);
  wallset->mapIconWalls = slots[WallsetSlotMapIconWall];
  wallset->mapIconFloors = slots[WallsetSlotMapIconFloor];
  wallset->fontBitmap = slots[WallsetSlotFont];
}

// --- Spells ----------------------------------------------------------------------------------

void VyrModule::AddModuleSpell(ModuleSpellRecord* record) {
  VYR_TRACE(record);
  if (record == nullptr) return;
  const SpellDefinition* sameRunes = nullptr;
  // Searched from the end, so if several spells share the runes, the one with the highest number
  // is named in the message.
  for (int i = data->spells.count - 1; i >= 0 && sameRunes == nullptr; --i) {
    const SpellDefinition* spell = data->spells.records[i];
    if (spell != nullptr && spell->runes == record->runes) sameRunes = spell;
  }
  const char* id = Named(UniqueIDText(record->uniqueId));
  SpellDefinition* spell = nullptr;
  if (record->add) {
    if (sameRunes != nullptr) {
      // Only a report: the new spell is still added, and both then exist with the same runes.
      ReportCritical(messageSpellSameRunes, id, Named(UniqueIDText(sameRunes->uniqueId)));
    }
    spell = data->CreateNewSpell(record->uniqueId);
  } else {
    // The runes decide only whether this is reported. Which spell is replaced is decided by the
    // unique ID, so the replacement can still succeed after the message.
    if (sameRunes == nullptr) ReportCritical(messageSpellReplacesNone, id);
    spell = ReplacedSpell(record->uniqueId);
  }
  if (spell == nullptr) {
    WriteToErrorLogCritical(messageSpellNotAdded);
    return;
  }
  spell->name = ParseCopyText(record->name, VyrCategorySpell);
  // Copies the SpellValues part alone, as for methods.
  static_cast<SpellValues&>(*spell) = *record;
}

void VyrModule::RemoveModuleSpell(ModuleSpellRecord* record) {
  VYR_TRACE(record);
  if (record == nullptr) return;
  // The catalogue's spell goes first, while the record can still supply its ID. The two have
  // separate names, each freed on its own.
  GiveBackSpell(record->uniqueId);
  ForgetRecord(addedSpells, addedSpellCount, record);
  VYR_FREE(record->name, VyrCategorySpell);
  // These two IDs are freed under the object category, unlike the name and the record, which
  // belong to the spell category.
  VYR_FREE(record->actionObject1Id, VyrCategoryObject);
  VYR_FREE(record->actionObject2Id, VyrCategoryObject);
  VYR_FREE(record, VyrCategorySpell);
}
