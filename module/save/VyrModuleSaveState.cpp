/*
 * Saves a module's levels, its pool of mirror characters and its trigger, sound and playing queues
 * to a memory block, and rebuilds them from one. Each writer has a reader that takes the fields in
 * the same order, so a field added to one must be added at the same place in the other. The
 * writers know a single layout, while the readers ask StoredIn which fields a given version holds
 * and fill in defaults for the rest. Pointers are stored as item numbers, party slots or unique
 * ids, so the items and the party must be in place before the queues are read. A reader that
 * returns false leaves what it has built so far attached to the module.
 */
#include <cstring>

#include "data/convert/VyrConvertText.h"
#include "module/parse/CellFillLog.h"
#include "module/VyrCharacterFields.h"
#include "module/VyrModule.h"
#include "module/save/VyrModuleFile.h"
#include "support/utilText.h"

VYR_TRACE_MODULE("VyrModuleSaveState")

namespace {

// Level numbers are bytes in every compiled section.
constexpr int32_t levelLimit = 255;
// The character count is kept in an int16_t, and 32767 is the largest value that fits.
constexpr int32_t poolLimit = 32767;
// The fewest bytes a level takes in any version.
constexpr uint32_t smallestLevel = 10;
// The fewest bytes a trigger node and a playing node take in any version.
constexpr uint32_t smallestTrigger = 15;
// Three bytes of place, four of position, one for repeat, two for reach and buffer, and at least
// one for each of the two sound ids make 12.
constexpr uint32_t smallestPlaying = 12;
// These two stand in for the light range in files whose version does not store one.
constexpr int16_t oldLightMinimum = 5;
constexpr int16_t oldLightMaximum = 1000;

// Returns null when the allocation fails. The zeroed memory matters to the readers: pointers not
// yet read are null, and fields that a version lacks stay 0. Record must therefore be a type for
// which all zero bytes are a usable state.
template <typename Record>
Record* NewZeroed(utilMemoryCategory category) {
  Record* record = nullptr;
  VYR_MALLOC(record, sizeof(Record), category);
  if (record != nullptr) memset(record, 0, sizeof(Record));
  return record;
}

// An array of count null pointers.
template <typename Record>
Record** NewPointerArray(int32_t count, utilMemoryCategory category) {
  Record** array = nullptr;
  // An empty list still gets one slot, so the callers can take a null result to mean that the
  // allocation failed.
  const size_t size = sizeof(Record*) * static_cast<size_t>(count > 0 ? count : 1);
  VYR_MALLOC(array, size, category);
  if (array != nullptr) memset(array, 0, size);
  return array;
}

// The count of a list whose every entry takes at least minimum bytes.
bool ReadListCount(utilMemBlock& block, int32_t& count, uint32_t minimum, int32_t limit) {
  // The bound comes from the bytes still unread, so a damaged count cannot ask for far more
  // records than the block could hold. With 100 bytes left and a minimum of 10, at most 10 entries
  // fit; limit caps the result further. minimum must not be 0, since it is a divisor.
  const uint32_t left = block.GetLength() - block.GetPosition();
  const int32_t fits = static_cast<int32_t>(left / minimum < static_cast<uint32_t>(limit)
                                                ? left / minimum
                                                : static_cast<uint32_t>(limit));
  return ReadCount(block, count, fits);
}

}  // namespace

// Writes the count and then each level in full, its cell map last. Every pointer in levels up to
// levelCount must be set, and solid and firstItem must hold width times height entries. The drawn
// map is not written, as the reader starts it from solid.
bool VyrModule::WriteLevels(utilMemBlock& block) {
  VYR_TRACE(&block);
  // More levels than this would be refused on reading, so nothing is written at all.
  if (levelCount > levelLimit) return false;
  block.WriteInt(levelCount);
  for (int32_t i = 0; i < levelCount; ++i) {
    const LevelRecord& level = *levels[i];
    block.WriteShort(level.lightAmbient);
    block.WriteShort(level.lightMinimum);
    block.WriteShort(level.lightMaximum);
    // The wallset goes out as its unique id, not its number; the reader turns the id back into a
    // number through the converter.
    WriteUid(block, *data, UidOfNumber(data->wallsets, level.wallset), ModuleFileText::None);
    block.WriteShort(level.offsetX);
    block.WriteShort(level.offsetY);
    block.WriteByte(static_cast<int8_t>(level.width));
    block.WriteByte(static_cast<int8_t>(level.height));
    block.WriteBool(level.hasAttractor != 0);
    block.WriteBool(level.hasHolder != 0);
    const int cells = level.width * level.height;
    for (int cell = 0; cell < cells; ++cell) {
      block.WriteByte(static_cast<int8_t>(level.solid[cell]));
      block.WriteShort(level.firstItem[cell]);
    }
  }
  return !block.Failed();
}

// Replaces levels without freeing an earlier array, so the module must hold none when this runs.
// levelCount is set to the full count before any level is read, so after a failure the later slots
// may still be null, and code that walks the array then has to allow for that.
bool VyrModule::DIOLL(utilMemBlock& block, int version) {
  VYR_TRACE(&block, version);
  int32_t count = 0;
  if (!ReadListCount(block, count, smallestLevel, levelLimit)) return false;
  // Versions without this field hold the solid flag the other way round, and each cell is flipped
  // as it is read.
  const bool inverted = !StoredIn(VersionedField::LevelSolidAsStored, version);
  levels = NewPointerArray<LevelRecord>(count, VyrCategoryLevel);
  if (levels == nullptr) return false;
  levelCount = count;
  for (int32_t i = 0; i < count; ++i) {
    LevelRecord* level = NewZeroed<LevelRecord>(VyrCategoryLevel);
    if (level == nullptr) return false;
    // The record is attached before it is filled, so a later return leaves it reachable from the
    // module and not leaked.
    levels[i] = level;
    // An older file's 32-bit value that a 16-bit field cannot hold would
    // wrap to another, a level offset to another alignment of the levels:
    // such a file is refused, not read as a different dungeon.
    bool fits = ReadNarrowedShort(block, VersionedField::LevelShortNumbers, version, level->lightAmbient);
    // The defaults are set first and overwritten just when the version stores a range.
    level->lightMinimum = oldLightMinimum;
    level->lightMaximum = oldLightMaximum;
    if (StoredIn(VersionedField::LevelLightRange, version)) {
      level->lightMinimum = block.ReadShort();
      level->lightMaximum = block.ReadShort();
    }
    level->wallset = converter->GetWallsetFromUniqueID(block.ReadString());
    // The call stands to the left of &&, so the offset is read even if an earlier number did not
    // fit. The result for all three numbers is tested once, after the last.
    fits = ReadNarrowedShort(block, VersionedField::LevelShortNumbers, version, level->offsetX) && fits;
    fits = ReadNarrowedShort(block, VersionedField::LevelShortNumbers, version, level->offsetY) && fits;
    if (!fits) return false;
    // Sizes are unsigned: a width of 200 is written as the signed byte -56, and the cast brings it
    // back to 200.
    level->width = static_cast<uint8_t>(block.ReadByte());
    level->height = static_cast<uint8_t>(block.ReadByte());
    // Levels from versions without the placement flags count as having both.
    level->hasAttractor = 1;
    level->hasHolder = 1;
    if (StoredIn(VersionedField::LevelPlacementFlags, version)) {
      level->hasAttractor = block.ReadBool() ? 1 : 0;
      level->hasHolder = block.ReadBool() ? 1 : 0;
    }
    // A cell takes three bytes, one for solid and two for its first item, so a level of 10 by 10
    // needs at least 300 unread bytes. Testing this before the allocations keeps their size within
    // what the block can back up. A level with no cells is refused too.
    const uint32_t cells = static_cast<uint32_t>(level->width) * level->height;
    if (block.Failed() || cells == 0 ||
        cells > (block.GetLength() - block.GetPosition()) / 3) {
      return false;
    }
    VYR_MALLOC(level->solid, cells, VyrCategoryLevel);
    VYR_MALLOC(level->drawn, cells, VyrCategoryLevel);
    VYR_MALLOC(level->firstItem, cells * sizeof(int16_t), VyrCategoryLevel);
    ++CellMapsReplaced;
    VYR_STRALLOC(level->itemPrefix, "", VyrCategoryLevel);
    VYR_STRALLOC(level->description, "", VyrCategoryLevel);
    if (level->solid == nullptr || level->drawn == nullptr || level->firstItem == nullptr) {
      return false;
    }
    for (uint32_t cell = 0; cell < cells; ++cell) {
      level->solid[cell] = static_cast<uint8_t>(block.ReadByte());
      // 1 - value turns 0 into 1 and 1 into 0. This has to come before the copy to drawn, so that
      // both maps start out alike.
      if (inverted) level->solid[cell] = static_cast<uint8_t>(1 - level->solid[cell]);
      level->drawn[cell] = level->solid[cell];
      level->firstItem[cell] = block.ReadShort();
      // An invalid item number fails the whole read, so no cell is left pointing at an item that
      // does not exist.
      if (!ValidItemNumber(level->firstItem[cell], false)) return false;
    }
  }
  return !block.Failed();
}

// Writes one entry for each pool slot, empty ones included, because a character's slot index is
// what the reader registers with its unique id. Maxima are not written; the reader derives them
// from the current values.
bool VyrModule::WriteMirrorCharacters(utilMemBlock& block) {
  VYR_TRACE(&block);
  block.WriteInt(characterCount);
  for (int i = 0; i < characterCount; ++i) {
    const CharacterRecord* pooled = characters[i];
    // An empty slot consists of this flag alone.
    block.WriteBool(pooled != nullptr);
    if (pooled == nullptr) continue;
    const CharacterRecord& c = *pooled;
    WriteUid(block, *data, c.uniqueId, ModuleFileText::NoneHyphen);
    block.WriteShort(c.poolIndex);
    block.WriteString(utilTextOrEmpty(c.name));
    block.WriteString(utilTextOrEmpty(c.title));
    // The order of the values in these lists is the file layout. ReadPoolCharacter lists the same
    // fields in the same order, and changing one side alone would shift every value after it.
    for (int32_t value : {c.female, c.health, c.stamina, c.mana}) block.WriteInt(value);
    for (int32_t value : c.experience) block.WriteInt(value);
    for (int32_t value : {c.strength, c.dexterity, c.wisdom, c.vitality, c.antiMagic, c.antiFire,
                          c.antiHunger, c.antiThirst, c.antiPoison, c.luck, c.recoveryAwake,
                          c.recoveryAsleep, c.food, c.water, c.poison, c.injuries}) {
      block.WriteInt(value);
    }
    WriteUid(block, *data, UidOfNumber(data->bitmaps, c.handWeaponBitmap), ModuleFileText::None);
    WriteUid(block, *data, UidOfNumber(data->bitmaps, c.handMouseBitmap), ModuleFileText::None);
    for (int16_t method : c.methods) {
      WriteUid(block, *data, UidOfNumber(data->methods, method), ModuleFileText::None);
    }
    WriteUid(block, *data, UidOfNumber(data->objects, c.bones), ModuleFileText::None);
    if (!WTMP(block, c)) return false;
  }
  return !block.Failed();
}

// Reads the rest of a character whose presence flag and unique id DIOLM has already taken. Fields
// the version lacks get fixed values, then ApplyCharacterDefaults runs over the record, and the
// maxima are set last, once the values they are taken from are final.
bool VyrModule::ReadPoolCharacter(utilMemBlock& block, int version, CharacterRecord& c) {
  VYR_TRACE(&block, version, &c);
  c.poolIndex = ReadPoolIndex(block, version);
  if (!ReadTextCopy(block, c.name, VyrCategoryCharacter) ||
      !ReadTextCopy(block, c.title, VyrCategoryCharacter)) {
    return false;
  }
  for (int32_t* value : {&c.female, &c.health, &c.stamina, &c.mana}) *value = block.ReadInt();
  for (int32_t& value : c.experience) value = block.ReadInt();
  for (int32_t* value :
       {&c.strength, &c.dexterity, &c.wisdom, &c.vitality, &c.antiMagic, &c.antiFire}) {
    *value = block.ReadInt();
  }
  int32_t* const ratesAndNeeds[] = {&c.antiHunger,    &c.antiThirst,     &c.antiPoison,
                                    &c.luck,          &c.recoveryAwake,  &c.recoveryAsleep,
                                    &c.food,          &c.water,          &c.poison,
                                    &c.injuries};
  // Matched by index with ratesAndNeeds, so the two arrays must change together. In a version
  // without these fields antiHunger becomes 100, food and water -1, and poison and injuries 0.
  constexpr int32_t oldRatesAndNeeds[] = {100, 100, 100, 100, 100, 100, -1, -1, 0, 0};
  const bool stored = StoredIn(VersionedField::PoolRatesAndNeeds, version);
  for (size_t i = 0; i < sizeof ratesAndNeeds / sizeof ratesAndNeeds[0]; ++i) {
    *ratesAndNeeds[i] = stored ? block.ReadInt() : oldRatesAndNeeds[i];
  }
  // -1 stands for no bitmap, object or method, and remains when the version stores none of them.
  c.handWeaponBitmap = c.handMouseBitmap = c.bones = -1;
  for (int16_t& method : c.methods) method = -1;
  if (StoredIn(VersionedField::PoolHandsMethodsBones, version)) {
    c.handWeaponBitmap = converter->GetBitmapFromUniqueID(block.ReadString());
    c.handMouseBitmap = converter->GetBitmapFromUniqueID(block.ReadString());
    for (int16_t& method : c.methods) method = converter->GetMethodFromUniqueID(block.ReadString());
    c.bones = converter->GetObjectFromUniqueID(block.ReadString());
  }
  ApplyCharacterDefaults(c);
  if (block.Failed() || !RFMP(block, c, version)) return false;
  // A mirror character waits at full strength.
  SetMaximaToValues(c);
  return true;
}

// Rebuilds the pool slot by slot. The array replaces the earlier one without freeing it, so the
// pool must be empty beforehand. characterCount covers all slots, and empty ones stay null.
bool VyrModule::DIOLM(utilMemBlock& block, int version) {
  VYR_TRACE(&block, version);
  int32_t count = 0;
  // The minimum is 1 because an empty slot takes no more than its presence flag.
  if (!ReadListCount(block, count, 1, poolLimit)) return false;
  characters = NewPointerArray<CharacterRecord>(count, VyrCategoryCharacter);
  if (characters == nullptr) return false;
  characterCount = static_cast<int16_t>(count);
  const bool presenceStored = StoredIn(VersionedField::PoolPresence, version);
  for (int32_t i = 0; i < count; ++i) {
    // Files without presence flags have a character in every slot.
    const bool present = presenceStored ? block.ReadBool() : true;
    if (block.Failed()) return false;
    if (!present) continue;
    CharacterRecord* pooled = NewZeroed<CharacterRecord>(VyrCategoryCharacter);
    if (pooled == nullptr) return false;
    characters[i] = pooled;
    const char* uniqueId = block.ReadString();
    if (block.Failed()) return false;
    // The id is registered under the slot index. The cast cannot overflow, since count is at most
    // poolLimit.
    pooled->uniqueId = converter->AddUniqueID(uniqueId, static_cast<int16_t>(i));
    if (!ReadPoolCharacter(block, version, *pooled)) return false;
  }
  return true;
}

// Writes the three lists one after another, each from head to tail with its count in front.
// Nothing is returned, so a failed write shows only in the state of the block.
void VyrModule::WriteQueues(utilMemBlock& block) {
  VYR_TRACE(&block);
  // Subtracting the start of items gives the index: a pointer to the third item becomes 2, and
  // null becomes -1. The pointer must lie inside the items array.
  auto itemNumber = [this](const ItemRecord* item) -> int16_t {
    return item != nullptr ? static_cast<int16_t>(item - items) : int16_t{-1};
  };
  auto memberIndex = [this](const CharacterRecord* member) -> int8_t {
    // A character who is not in the party is written as -1, just like null, so that reference is
    // lost on reading.
    for (int slot = 0; slot < PartySlotCount; ++slot) {
      if (member != nullptr && party.members[slot] == member) return static_cast<int8_t>(slot);
    }
    return -1;
  };
  auto soundUid = [&](const SoundDefinition* sound) {
    WriteUid(block, *data, UidOfRecord(sound), ModuleFileText::None);
  };
  auto bytes = [&](std::initializer_list<uint8_t> values) {
    for (uint8_t value : values) block.WriteByte(static_cast<int8_t>(value));
  };

  // The length of a linked list is known only after walking it. Room for the count is kept here
  // and filled in by WriteIntAt after the loop.
  uint32_t countAt = block.ReserveInt();
  int32_t count = 0;
  for (const TriggerQueueNode* node = triggerQueue; node != nullptr; node = node->next, ++count) {
    block.WriteByte(static_cast<int8_t>(node->kind));
    block.WriteShort(itemNumber(node->target));
    block.WriteByte(static_cast<int8_t>(node->operation));
    block.WriteBool(node->flag != 0);
    block.WriteShort(node->delay);
    const TriggerSource& source = node->source;
    block.WriteShort(itemNumber(source.object));
    block.WriteInt(source.value);
    bytes({source.x, source.y, source.level, source.position, source.facing});
    block.WriteByte(memberIndex(node->contextMember));
    block.WriteShort(itemNumber(node->contextTarget));
    block.WriteInt(node->contextPower);
    for (int16_t value :
         {node->contextCharges, node->contextMana, node->contextTime, node->contextExtra}) {
      block.WriteShort(value);
    }
    bytes({node->contextX, node->contextY, node->contextLevel, node->contextPosition,
           node->contextFacing});
  }
  block.WriteIntAt(countAt, count);

  countAt = block.ReserveInt();
  count = 0;
  for (const SoundQueueNode* node = soundQueue; node != nullptr; node = node->next, ++count) {
    bytes({node->x, node->y, node->level});
    block.WriteShort(node->delay);
    soundUid(node->sound);
  }
  block.WriteIntAt(countAt, count);

  countAt = block.ReserveInt();
  count = 0;
  for (const PlayingQueueNode* node = playingQueue; node != nullptr; node = node->next, ++count) {
    bytes({node->x, node->y, node->level});
    block.WriteInt(node->position);
    block.WriteBool(node->repeat != 0);
    // The casts keep the bits of a signed buffer: -1 goes out as the byte 255 and is read back as
    // -1.
    bytes({node->reach, static_cast<uint8_t>(node->buffer)});
    block.WriteBool(node->music != 0);
    block.WriteBool(node->stop != 0);
    soundUid(node->sound);
    soundUid(node->playing);
  }
  block.WriteIntAt(countAt, count);
}

// Adds the stored nodes to the module's queues. Item numbers become pointers into items and party
// slots become pointers to members, so both must be loaded first, and items must not move
// afterwards.
bool VyrModule::DIOLQ(utilMemBlock& block, int version) {
  VYR_TRACE(&block, version);
  bool valid = true;
  // A bad number clears valid, which is tested before indexing, so it never reaches items. From
  // then on null is returned, the trigger loop stops before its next node, and the check after the
  // loop refuses the file. -1 is accepted and means no item.
  auto readItem = [&]() -> ItemRecord* {
    const int16_t number = block.ReadShort();
    if (!ValidItemNumber(number, true)) valid = false;
    return valid && number != -1 ? &items[number] : nullptr;
  };
  auto readBytes = [&](std::initializer_list<uint8_t*> values) {
    for (uint8_t* value : values) *value = static_cast<uint8_t>(block.ReadByte());
  };
  // Bytes and 16-bit values of a trigger node, 32-bit in older files.
  auto triggerByte = [&]() {
    return ReadNarrowByte(block, VersionedField::TriggerNarrowNumbers, version);
  };
  auto triggerShort = [&]() {
    return ReadNarrowed(block, VersionedField::TriggerNarrowNumbers, version);
  };
  auto triggerBytes = [&](std::initializer_list<uint8_t*> values) {
    for (uint8_t* value : values) *value = static_cast<uint8_t>(triggerByte());
  };
  auto readSound = [&]() -> SoundDefinition* {
    return RecordOfNumber(data->sounds, converter->GetSoundFromUniqueID(block.ReadString()));
  };

  int32_t count = 0;
  // An older node with 32-bit numbers and neither source nor context takes 4 + 2 + 4 + 1 + 4 = 15
  // bytes.
  if (!ReadListCount(block, count, smallestTrigger, INT32_MAX)) return false;
  // Trigger nodes are appended behind any already queued, so they keep the order in which they
  // were stored.
  TriggerQueueNode** tail = &triggerQueue;
  while (*tail != nullptr) tail = &(*tail)->next;
  for (int32_t i = 0; i < count && valid; ++i) {
    TriggerQueueNode* node = NewZeroed<TriggerQueueNode>(VyrCategoryQueue);
    if (node == nullptr) return false;
    *tail = node;
    tail = &node->next;
    node->kind = static_cast<uint8_t>(triggerByte());
    node->target = readItem();
    node->operation = static_cast<uint8_t>(triggerByte());
    node->flag = block.ReadBool() ? 1 : 0;
    node->delay = static_cast<int16_t>(triggerShort());
    if (StoredIn(VersionedField::TriggerSource, version)) {
      TriggerSource& source = node->source;
      source.object = readItem();
      source.value = block.ReadInt();
      triggerBytes({&source.x, &source.y, &source.level, &source.position, &source.facing});
    }
    // Without a stored context the node is complete, and its context fields stay zero from
    // NewZeroed.
    if (!StoredIn(VersionedField::TriggerContext, version)) continue;
    // Kept signed so that -1 can mean no member. The range is checked before the value is used as
    // an index into the party.
    const int32_t member = triggerByte();
    if (member < -1 || member >= PartySlotCount) return false;
    node->contextMember = member >= 0 ? party.members[member] : nullptr;
    node->contextTarget = readItem();
    node->contextPower = block.ReadInt();
    for (int16_t* value :
         {&node->contextCharges, &node->contextMana, &node->contextTime, &node->contextExtra}) {
      *value = static_cast<int16_t>(triggerShort());
    }
    triggerBytes({&node->contextX, &node->contextY, &node->contextLevel, &node->contextPosition,
                  &node->contextFacing});
  }
  // Three bytes of place, a 16-bit delay and at least one byte for the sound id make the minimum
  // of 6.
  if (!valid || !ReadListCount(block, count, 6, INT32_MAX)) return false;
  for (int32_t i = 0; i < count; ++i) {
    SoundQueueNode* node = NewZeroed<SoundQueueNode>(VyrCategoryQueue);
    if (node == nullptr) return false;
    // Each node goes in front of the list, so the last one stored ends up first, unlike in the
    // trigger queue.
    node->next = soundQueue;
    soundQueue = node;
    readBytes({&node->x, &node->y, &node->level});
    node->delay =
        static_cast<int16_t>(ReadNarrowed(block, VersionedField::SoundQueueNarrowDelay, version));
    node->sound = readSound();
  }
  // For versions without a playing queue the data read here ends with the sound queue.
  if (!StoredIn(VersionedField::PlayingQueue, version)) return !block.Failed();
  if (!ReadListCount(block, count, smallestPlaying, INT32_MAX)) return false;
  for (int32_t i = 0; i < count; ++i) {
    PlayingQueueNode* node = NewZeroed<PlayingQueueNode>(VyrCategoryQueue);
    if (node == nullptr) return false;
    node->next = playingQueue;
    playingQueue = node;
    readBytes({&node->x, &node->y, &node->level});
    node->position = block.ReadInt();
    node->repeat = block.ReadBool() ? 1 : 0;
    if (StoredIn(VersionedField::PlayingReachAndBuffer, version)) {
      node->reach = static_cast<uint8_t>(block.ReadByte());
      node->buffer = block.ReadByte();
    } else {
      // In these versions reach takes 32 bits and no buffer is stored, so buffer stays 0.
      node->reach = static_cast<uint8_t>(block.ReadInt());
    }
    if (StoredIn(VersionedField::PlayingMusicAndStop, version)) {
      node->music = block.ReadBool() ? 1 : 0;
      node->stop = block.ReadBool() ? 1 : 0;
    }
    node->sound = readSound();
    node->playing = readSound();
  }
  return !block.Failed();
}
