/*
 * Reads and writes object records as an untagged sequence of values, in two halves: RFMO and WTMO
 * handle the plain fields, RFMOR and WTMOR the references, which are stored as text. The readers
 * take a range of versions and fill what an older layout lacks with defaults; the writers produce
 * only the newest layout. Since nothing in the data names a field, reader and writer must agree
 * exactly on order and width. RFMO has to run before RFMOR on the same definition, because the
 * kind it reads decides which conversions and sounds the second half holds.
 */
#include "data/VyrDataObjectIO.h"

#include <cstring>

#include "data/VyrDataObjectRefs.h"
#include "data/VyrDataRecords.h"
#include "support/utilMemBlock.h"
#include "support/utilMemory.h"
#include "support/utilText.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrDataObjectIO")

namespace {

// The versions at which the records changed.
constexpr int32_t ThreeSkippedIntsFrom = 27;
constexpr int32_t SecondInfoTextFrom = 29;
// Sub-type, flags 41 to 53, map icons, inventory view, sounds 0 and 1.
constexpr int32_t SubTypeFrom = 35;
// Door state and strengths, flags 54 and 55, the four facing bitmap arrays,
// whole conversions with the ceiling object ahead of them.
constexpr int32_t DoorStateFrom = 36;
// Size and container kind, further bonuses, invincible, flags 56 to 59, six
// more methods, sounds 2 to 12, conversions 14 to 18.
constexpr int32_t ContainerKindFrom = 38;
// Capacity, attacks party and monsters, flags 60 to 82, the alternate
// inventory view, conversions 19 to 26, the default wallset.
constexpr int32_t CapacityFrom = 39;
// Narrow fields, counted arrays, conversion presence bytes, evades flying items.
constexpr int32_t CompactFrom = 41;
// Stored attack range, default runes, flags 89 to 92.
constexpr int32_t AttackRangeFrom = 45;

// Bool flags stored, by the version from which each count holds.
int StoredFlagCount(int32_t version) {
  static const struct {
    int32_t from;
    int count;
  } steps[] = {{45, 93}, {42, 89}, {41, 88}, {39, 83}, {38, 60}, {36, 56}, {35, 54}};
  // The steps run from newest to oldest, so the first one the version reaches decides: version 40
  // passes over 45, 42 and 41, stops at 39 and gets 83 flags. Versions below 35 match none and get
  // 41.
  for (const auto& step : steps) {
    if (version >= step.from) return step.count;
  }
  return 41;
}

// Old files marked containers with a bool after this flag.
constexpr int ContainerBoolAfterFlag = 21;

// The conversion slots each kind stores, in record order.
struct SlotList {
  const int* slots;
  int count;
};

// Shared by ReadConversions and WTMOR. The compact format stores no slot numbers, so changing a
// list or its order changes the file layout. Each count must equal the length of its array. A
// conversion in a slot outside its kind's list is not written, and its references read back as -1.
SlotList StoredConversionSlots(int32_t kind) {
  static const int standard[] = {0, 1, 4, 5, 6, 7, 8, 10, 11, 12, 14, 15, 16, 17, 18};
  static const int door[] = {2, 3};
  static const int spell[] = {13};
  static const int monsterFloor[] = {9, 19, 20, 21, 22, 23, 24, 25, 26};
  static const int wall[] = {19, 20, 21, 22, 23, 24, 25, 26};
  switch (kind) {
    case ObjectKindStandard: return {standard, 15};
    case ObjectKindDoor: return {door, 2};
    case ObjectKindSpell: return {spell, 1};
    case ObjectKindMonster:
    case ObjectKindFloor: return {monsterFloor, 9};
    case ObjectKindWall: return {wall, 8};
    default: return {nullptr, 0};
  }
}

// Monsters and doors store all thirteen sounds, other kinds the first two
// (every kind did in the wide format).
constexpr int CommonSoundCount = 2;
bool StoresAllSounds(int32_t kind, int32_t version) {
  return version < CompactFrom || kind == ObjectKindMonster || kind == ObjectKindDoor;
}

// The text must not be the field's own old string, which is freed before the copy is made.
void ReplaceText(char*& field, const char* text) {
  if (field != nullptr) VYR_FREE(field, VyrCategoryObject);
  if (text != nullptr) VYR_STRALLOC(field, text, VyrCategoryObject);
}

const char* ReadOptionalText(utilMemBlock& block) {
  return block.ReadBool() ? block.ReadString() : nullptr;
}

// The bool ahead of the text keeps a missing text distinct from an empty one.
void WriteOptionalText(utilMemBlock& block, const char* text) {
  block.WriteBool(text != nullptr);
  if (text != nullptr) block.WriteString(text);
}

// A field stored as int32 in the wide format and narrower in the compact one.
int32_t ReadWideOrShort(utilMemBlock& block, bool wide) {
  return wide ? block.ReadInt() : block.ReadShort();
}
uint8_t ReadWideOrByte(utilMemBlock& block, bool wide) {
  // The cast keeps the low eight bits: a stored byte of -56 becomes 200, and a wide value of 300
  // becomes 44. WTMO casts the other way when it writes.
  return wide ? static_cast<uint8_t>(block.ReadInt()) : static_cast<uint8_t>(block.ReadByte());
}

void ReadInts(utilMemBlock& block, int32_t* values, int count) {
  for (int i = 0; i < count; ++i) values[i] = block.ReadInt();
}
void WriteInts(utilMemBlock& block, const int32_t* values, int count) {
  for (int i = 0; i < count; ++i) block.WriteInt(values[i]);
}
void SkipInts(utilMemBlock& block, int count) {
  for (int i = 0; i < count; ++i) block.ReadInt();
}

// --- Reference reading ---------------------------------------------------------

// Resolves one reference text; a block that has run out resolves nothing
// (and reports nothing).
int16_t ReadRef(VyrConvertText* converter, utilMemBlock& block, ObjectRefKind kind) {
  const char* text = block.ReadString();
  if (block.Failed()) return -1;
  return ResolveObjectRef(converter, kind, text);
}

// An object reference, kept as text in `slot` when there is one.
void ReadObjectRef(VyrConvertText* converter, utilMemBlock& block, int16_t& number, char** slot) {
  // Without a slot the reference is resolved at once into number. With one, number stays -1 and
  // the text itself is the result, with "-" standing for no object.
  if (slot == nullptr) {
    number = ReadRef(converter, block, ObjectRefKind::Object);
    return;
  }
  const char* text = block.ReadString();
  number = -1;
  // A block that has run out leaves the slot's earlier text in place.
  if (block.Failed()) return;
  ReplaceText(*slot, std::strcmp(text, "-") == 0 ? nullptr : text);
}

// The text has to be read even though it is dropped, since that is what moves the block past it.
void SkipRef(utilMemBlock& block) { block.ReadString(); }

// A count byte of the compact format; false when it exceeds the array.
bool ReadCount(utilMemBlock& block, int capacity, int& count) {
  // Going through uint8_t gives 0 to 255, so the count cannot be negative and only the upper bound
  // needs a test.
  count = static_cast<uint8_t>(block.ReadByte());
  return count <= capacity;
}

// 1 + the index of the last entry that is not -1; 0 when all are -1.
int UsedCount(const int16_t* entries, int capacity) {
  // Gaps before the last used entry are counted, so that later entries keep their index: 7, -1, 4,
  // -1 gives 3, and the -1 in the middle is written too.
  int count = capacity;
  while (count > 0 && entries[count - 1] == -1) --count;
  return count;
}

// Runs before the references are read, so that whatever the record does not hold ends as -1:
// entries beyond a stored count, slots its kind does not store and fields newer than its version.
// The strength of the conversions is not touched.
void ResetRefs(ObjectDefinition& d) {
  VYR_TRACE(&d);
  for (auto& array : d.bitmaps) {
    for (int16_t& entry : array) entry = -1;
  }
  d.icon = d.alternateIcon = -1;
  for (int16_t& icon : d.mapIcons) icon = -1;
  d.inventoryView = d.alternateInventoryView = -1;
  for (int16_t& method : d.methods) method = -1;
  for (int16_t& part : d.bodyParts) part = -1;
  d.ceilingObject = -1;
  for (ConversionRecord& c : d.conversions) {
    c.newObject = c.sound = c.action = c.actionObject1 = c.actionObject2 = -1;
  }
  for (int16_t& sound : d.sounds) sound = -1;
  d.defaultWallset = -1;
}

// A null texts gives a null slot, which ReadObjectRef takes as the request to resolve the object
// at once. The two functions below follow the same rule.
char** ObjectSlot(ObjectRefTexts* texts, char* ObjectRefTexts::*field) {
  return texts != nullptr ? &(texts->*field) : nullptr;
}
char** BodyPartSlot(ObjectRefTexts* texts, int i) {
  return texts != nullptr ? &texts->bodyParts[i] : nullptr;
}
ConversionRefTexts* ConversionSlotTexts(ObjectRefTexts* texts, int slot) {
  return texts != nullptr ? &texts->conversions[slot] : nullptr;
}

// A conversion of the wide format that older files carry and nothing uses.
void SkipWideConversion(utilMemBlock& block) {
  // Five references and the strength, the same sequence RFMOC reads for a wide conversion.
  for (int i = 0; i < 5; ++i) SkipRef(block);
  block.ReadInt();
}

bool ReadBitmaps(VyrConvertText* converter, utilMemBlock& block, ObjectDefinition& d,
                 int32_t version) {
  VYR_TRACE(converter, &block, &d, version);
  if (version >= CompactFrom) {
    // The counts of all arrays stand together ahead of the first entry, so they must be held until
    // the entries are read. One count that is too large fails the record before an entry is
    // stored.
    int counts[ObjectBitmapArrayCount];
    for (int& count : counts) {
      if (!ReadCount(block, ObjectBitmapCount, count)) return false;
    }
    for (int a = 0; a < ObjectBitmapArrayCount; ++a) {
      for (int i = 0; i < counts[a]; ++i) d.bitmaps[a][i] = ReadRef(converter, block, ObjectRefKind::Bitmap);
    }
    return true;
  }
  // Entry by entry across the arrays; only the main array before the facings existed.
  const int arrays = version >= DoorStateFrom ? ObjectBitmapArrayCount : 1;
  for (int i = 0; i < ObjectBitmapCount; ++i) {
    for (int a = 0; a < arrays; ++a) d.bitmaps[a][i] = ReadRef(converter, block, ObjectRefKind::Bitmap);
  }
  return true;
}

void ReadSingleBitmaps(VyrConvertText* converter, utilMemBlock& block, ObjectDefinition& d,
                       int32_t version) {
  VYR_TRACE(converter, &block, &d, version);
  d.icon = ReadRef(converter, block, ObjectRefKind::Bitmap);
  d.alternateIcon = ReadRef(converter, block, ObjectRefKind::Bitmap);
  // Older records go straight from the two icons to the methods.
  if (version < SubTypeFrom) return;
  for (int16_t& icon : d.mapIcons) icon = ReadRef(converter, block, ObjectRefKind::Bitmap);
  // Versions 35 to 38 hold two more references here; they are passed over to reach the inventory
  // view.
  if (version < CapacityFrom) {
    SkipRef(block);
    SkipRef(block);
  }
  d.inventoryView = ReadRef(converter, block, ObjectRefKind::Bitmap);
  if (version >= CapacityFrom) d.alternateInventoryView = ReadRef(converter, block, ObjectRefKind::Bitmap);
}

bool ReadObjectMethods(VyrConvertText* converter, utilMemBlock& block, ObjectDefinition& d,
                       int32_t version) {
  VYR_TRACE(converter, &block, &d, version);
  // Versions before 38 store three methods, 38 to 40 store ObjectMethodCount, and from 41 a count
  // byte says how many follow.
  int count = 3;
  if (version >= CompactFrom) {
    if (!ReadCount(block, ObjectMethodCount, count)) return false;
  } else if (version >= ContainerKindFrom) {
    count = ObjectMethodCount;
  }
  for (int i = 0; i < count; ++i) d.methods[i] = ReadRef(converter, block, ObjectRefKind::Method);
  if (version < ContainerKindFrom) {
    // Records this old have no methods 3 to 5, so these repeat 0 to 2: method 4 takes the number
    // of method 1. Any after 5 stay -1.
    for (int i = 0; i < 3; ++i) d.methods[3 + i] = d.methods[i];
  }
  return true;
}

bool ReadBodyParts(VyrConvertText* converter, utilMemBlock& block, ObjectDefinition& d,
                   ObjectRefTexts* texts, int32_t version) {
  VYR_TRACE(converter, &block, &d, texts, version);
  int count = ObjectBodyPartCount;
  // The version test must come first, because wide records have no count byte and ReadCount would
  // consume part of the first reference. They hold an entry for each of the ObjectBodyPartCount
  // places.
  if (version >= CompactFrom && !ReadCount(block, ObjectBodyPartCount, count)) return false;
  for (int i = 0; i < count; ++i) ReadObjectRef(converter, block, d.bodyParts[i], BodyPartSlot(texts, i));
  return true;
}

// The ceiling object and the conversions, whose layout changed most.
bool ReadConversions(VyrConvertText* converter, utilMemBlock& block, ObjectDefinition& d,
                     ObjectRefTexts* texts, int32_t version) {
  VYR_TRACE(converter, &block, &d, texts, version);
  char** ceilingSlot = ObjectSlot(texts, &ObjectRefTexts::ceilingObject);
  auto readSlot = [&](int slot) {
    return RFMOC(converter, block, &d.conversions[slot], ConversionSlotTexts(texts, slot), version);
  };
  if (version >= CompactFrom) {
    ReadObjectRef(converter, block, d.ceilingObject, ceilingSlot);
    // The kind must already be the one RFMO read. Another kind would read a different number of
    // conversions and shift everything after them.
    const SlotList list = StoredConversionSlots(d.kind);
    for (int i = 0; i < list.count; ++i) {
      if (!readSlot(list.slots[i])) return false;
    }
    return true;
  }
  if (version >= DoorStateFrom) {
    ReadObjectRef(converter, block, d.ceilingObject, ceilingSlot);
    // The result can be ignored in this branch: RFMOC returns false only when the block has
    // failed, which RFMOR tests at its end.
    readSlot(ConvertUse);
    readSlot(ConvertRust);
    SkipWideConversion(block);
    SkipWideConversion(block);
    // The last slot stored depends on the version: ConvertExplode in 36 and 37, ConvertSteal in
    // 38, and the last of all slots in 39 and 40.
    int last = ConvertExplode;
    if (version >= ContainerKindFrom) last = ConvertSteal;
    if (version >= CapacityFrom) last = ObjectConversionCount - 1;
    for (int slot = ConvertBash; slot <= last; ++slot) readSlot(slot);
    return true;
  }
  // Only the new objects, with the ceiling object among them.
  auto readNewObject = [&](int slot) {
    // Before version 36 a conversion is a single reference, so its sound, action and action
    // objects keep the -1 from ResetRefs.
    ConversionRefTexts* slotTexts = ConversionSlotTexts(texts, slot);
    ReadObjectRef(converter, block, d.conversions[slot].newObject,
                  slotTexts != nullptr ? &slotTexts->newObject : nullptr);
  };
  readNewObject(ConvertUse);
  readNewObject(ConvertRust);
  // These stand where versions 36 to 40 have two whole unused conversions. Passing over them keeps
  // the ceiling object in step.
  SkipRef(block);
  SkipRef(block);
  ReadObjectRef(converter, block, d.ceilingObject, ceilingSlot);
  // Version 35 stores slots up to ConvertDeath, older ones only up to ConvertBreak.
  const int last = version >= SubTypeFrom ? ConvertDeath : ConvertBreak;
  for (int slot = ConvertBash; slot <= last; ++slot) readNewObject(slot);
  return true;
}

void ReadSounds(VyrConvertText* converter, utilMemBlock& block, ObjectDefinition& d,
                int32_t version) {
  VYR_TRACE(converter, &block, &d, version);
  if (version < SubTypeFrom) return;
  for (int i = 0; i < CommonSoundCount; ++i) d.sounds[i] = ReadRef(converter, block, ObjectRefKind::Sound);
  // Version 35 alone has five further references here, which are not kept.
  if (version == SubTypeFrom) {
    for (int i = 0; i < 5; ++i) SkipRef(block);
  }
  // So versions 35 to 37 yield two sounds for every kind, 38 to 40 yield ObjectSoundCount for
  // every kind, and from 41 only monsters and doors go beyond two.
  if (version >= ContainerKindFrom && StoresAllSounds(d.kind, version)) {
    for (int i = CommonSoundCount; i < ObjectSoundCount; ++i) {
      d.sounds[i] = ReadRef(converter, block, ObjectRefKind::Sound);
    }
  }
}

// Both bounds are included. A version outside them is refused by RFMO and RFMOR before they read
// anything, since the layout to expect would be unknown.
bool KnownVersion(int32_t version) {
  return version >= ObjectRecordOldestVersion && version <= ObjectRecordVersion;
}

void WriteRef(const VyrData& data, utilMemBlock& block, ObjectRefKind kind, int16_t number) {
  // Unique IDs are written instead of numbers, so the record does not depend on the order of the
  // tables at the time of writing.
  block.WriteString(ObjectRefUniqueID(data, kind, number));
}

}  // namespace

// Frees the strings but not the ObjectRefTexts that holds them. Each pointer must be null or a
// text allocated under VyrCategoryObject, as ReplaceText makes them, so the struct has to start
// out with null pointers.
void FreeObjectRefTexts(ObjectRefTexts* texts) {
  VYR_TRACE(texts);
  auto release = [](char*& text) {
    if (text != nullptr) VYR_FREE(text, VyrCategoryObject);
  };
  for (char*& text : texts->bodyParts) release(text);
  release(texts->ceilingObject);
  for (ConversionRefTexts& c : texts->conversions) {
    release(c.newObject);
    release(c.actionObject1);
    release(c.actionObject2);
  }
}

// The definition's three text pointers must be null or owned texts on entry, because they are
// replaced. A block that runs out is noticed only at the end, so after false the fields may be
// partly filled.
bool RFMO(utilMemBlock& block, ObjectDefinition* definition, int32_t version) {
  VYR_TRACE(&block, definition, version);
  if (!KnownVersion(version)) return false;
  ObjectDefinition& d = *definition;
  const bool wide = version < CompactFrom;

  ReplaceText(d.name, block.ReadString());
  ReplaceText(d.firstInfoText, ReadOptionalText(block));
  ReplaceText(d.secondInfoText, version >= SecondInfoTextFrom ? ReadOptionalText(block) : nullptr);
  d.kind = block.ReadInt();
  d.subType = version >= SubTypeFrom ? block.ReadInt() : 0;
  d.typeFlag = block.ReadBool();
  if (version >= DoorStateFrom) {
    d.doorDefaultState = ReadWideOrByte(block, wide);
    d.defaultStrength = block.ReadInt();
    d.bashStrength = ReadWideOrByte(block, wide);
    d.fireStrength = ReadWideOrByte(block, wide);
  } else {
    // Without stored door values the object gets state 0 and full strength against everything.
    d.doorDefaultState = 0;
    d.defaultStrength = DoorFullStrength;
    d.bashStrength = DoorFullStrength;
    d.fireStrength = DoorFullStrength;
  }
  d.defaultLifetime = static_cast<int16_t>(ReadWideOrShort(block, wide));
  d.defaultCharge = static_cast<int16_t>(ReadWideOrShort(block, wide));
  d.defaultRunes = version >= AttackRangeFrom ? block.ReadInt() : 0;
  d.weight = block.ReadInt();
  d.drag = block.ReadInt();
  d.defence = block.ReadInt();

  d.shape = block.ReadInt();
  if (version >= ContainerKindFrom) {
    d.size = block.ReadInt();
    d.containerKind = block.ReadInt();
    d.capacity = version >= CapacityFrom ? block.ReadInt() : 0;
  } else {
    // Records before version 38 say nothing of size or container, so the object counts as
    // removable, of size 3 and no container. The flag loop further down may still turn it into
    // one.
    d.shape |= ShapeRemovable;
    d.size = 3;
    d.containerKind = 0;
    d.capacity = 0;
  }
  d.style = block.ReadInt();

  ReadInts(block, d.bonuses, ObjectBonusCount);
  // Before version 38 one more int stands between the bonuses and the poison; it must be consumed
  // or every later field would be read from the wrong place.
  if (version < ContainerKindFrom) SkipInts(block, 1);
  d.poison = block.ReadInt();
  // Versions 27 to 34 hold three unused ints here and older ones two; from 35 on there are none.
  if (version < SubTypeFrom) SkipInts(block, version >= ThreeSkippedIntsFrom ? 3 : 2);
  if (version >= ContainerKindFrom) {
    ReadInts(block, d.furtherBonuses, ObjectFurtherBonusCount);
  } else {
    std::memset(d.furtherBonuses, 0, sizeof d.furtherBonuses);
  }

  d.movement = static_cast<int16_t>(ReadWideOrShort(block, wide));
  d.jiggle = static_cast<int16_t>(ReadWideOrShort(block, wide));
  d.flip = static_cast<int16_t>(ReadWideOrShort(block, wide));
  d.numberPerTile = ReadWideOrByte(block, wide);
  d.viewRange = ReadWideOrByte(block, wide);
  // Records before version 45 use the view range for attacks as well, so viewRange has to be read
  // first.
  d.attackRange = version >= AttackRangeFrom ? static_cast<uint8_t>(block.ReadByte()) : d.viewRange;
  d.bodyMinimum = ReadWideOrByte(block, wide);
  d.bodyMaximum = ReadWideOrByte(block, wide);

  d.flying = block.ReadBool();
  d.height = block.ReadInt();
  d.ghostly = block.ReadBool();
  d.poisonousness = block.ReadInt();
  d.softBody = block.ReadBool();
  d.invincible = version >= ContainerKindFrom ? block.ReadBool() : 0;
  d.evadesFlyingItems = version >= CompactFrom ? block.ReadBool() : 0;
  if (version >= CapacityFrom) {
    d.attacksParty = block.ReadBool();
    d.attacksMonsters = block.ReadBool();
  } else {
    // An object from a record without these two fields attacks the party but not monsters.
    d.attacksParty = 1;
    d.attacksMonsters = 0;
  }
  ReadInts(block, d.damageFactors, ObjectDamageFactorCount);
  d.fearfulness = block.ReadInt();

  const int flagCount = StoredFlagCount(version);
  for (int i = 0; i < ObjectFlagCount; ++i) {
    // Flags the version does not store are set to 0 without reading: version 38 reads 60 and
    // clears the rest.
    d.flags[i] = i < flagCount ? block.ReadBool() : 0;
    // ReadBool must stay last in this condition, because it moves the block on and the extra bool
    // exists only after flag 21 of records before version 38. When it is true, the object becomes
    // a container of kind 3 and capacity 8, replacing the zeros set above.
    if (i == ContainerBoolAfterFlag && version < ContainerKindFrom && block.ReadBool()) {
      d.containerKind = 3;
      d.capacity = 8;
    }
  }
  d.lightMaximum = block.ReadInt();
  d.lightMinimum = block.ReadInt();
  d.attack = block.ReadInt();
  return !block.Failed();
}

// The sections are read in stored order and cannot be rearranged. A non-null texts changes only
// the object references, whose numbers then stay -1 while the texts carry them; bitmaps, methods,
// sounds, actions and the wallset are resolved either way. False means a bad version, a count too
// large or a block that ran out, and what was read by then stays in the definition.
bool RFMOR(VyrConvertText* converter, utilMemBlock& block, ObjectDefinition* definition,
           ObjectRefTexts* texts, int32_t version) {
  VYR_TRACE(converter, &block, definition, texts, version);
  if (!KnownVersion(version)) return false;
  ObjectDefinition& d = *definition;
  ResetRefs(d);
  if (!ReadBitmaps(converter, block, d, version)) return false;
  ReadSingleBitmaps(converter, block, d, version);
  if (!ReadObjectMethods(converter, block, d, version)) return false;
  if (!ReadBodyParts(converter, block, d, texts, version)) return false;
  if (!ReadConversions(converter, block, d, texts, version)) return false;
  ReadSounds(converter, block, d, version);
  if (version >= CapacityFrom) d.defaultWallset = ReadRef(converter, block, ObjectRefKind::Wallset);
  return !block.Failed();
}

bool RFMOC(VyrConvertText* converter, utilMemBlock& block, ConversionRecord* conversion,
           ConversionRefTexts* texts, int32_t version) {
  VYR_TRACE(converter, &block, conversion, texts, version);
  ConversionRecord& c = *conversion;
  // Cleared here as well, so that a call from outside RFMOR also ends with -1 where nothing is
  // read.
  c.newObject = c.sound = c.action = c.actionObject1 = c.actionObject2 = -1;
  // In the compact format a zero byte is the whole of an empty conversion, and its strength keeps
  // the value it had. The version is tested first because wide records have no such byte.
  if (version >= CompactFrom && block.ReadByte() == 0) return !block.Failed();
  ReadObjectRef(converter, block, c.newObject, texts != nullptr ? &texts->newObject : nullptr);
  c.sound = ReadRef(converter, block, ObjectRefKind::Sound);
  c.action = ReadRef(converter, block, ObjectRefKind::Action);
  ReadObjectRef(converter, block, c.actionObject1, texts != nullptr ? &texts->actionObject1 : nullptr);
  ReadObjectRef(converter, block, c.actionObject2, texts != nullptr ? &texts->actionObject2 : nullptr);
  c.strength = block.ReadInt();
  return !block.Failed();
}

// Must match what RFMO reads for the newest version, field by field. A field added here needs the
// same place there, under a new version number, or files already written would be misread.
void WTMO(utilMemBlock& block, const ObjectDefinition& d) {
  VYR_TRACE(&block, &d);
  block.WriteString(utilTextOrEmpty(d.name));
  WriteOptionalText(block, d.firstInfoText);
  WriteOptionalText(block, d.secondInfoText);
  block.WriteInt(d.kind);
  block.WriteInt(d.subType);
  block.WriteBool(d.typeFlag);
  block.WriteByte(static_cast<int8_t>(d.doorDefaultState));
  block.WriteInt(d.defaultStrength);
  block.WriteByte(static_cast<int8_t>(d.bashStrength));
  block.WriteByte(static_cast<int8_t>(d.fireStrength));
  block.WriteShort(d.defaultLifetime);
  block.WriteShort(d.defaultCharge);
  block.WriteInt(d.defaultRunes);
  block.WriteInt(d.weight);
  block.WriteInt(d.drag);
  block.WriteInt(d.defence);
  block.WriteInt(d.shape);
  block.WriteInt(d.size);
  block.WriteInt(d.containerKind);
  block.WriteInt(d.capacity);
  block.WriteInt(d.style);
  WriteInts(block, d.bonuses, ObjectBonusCount);
  block.WriteInt(d.poison);
  WriteInts(block, d.furtherBonuses, ObjectFurtherBonusCount);
  block.WriteShort(d.movement);
  block.WriteShort(d.jiggle);
  block.WriteShort(d.flip);
  // The order of this list is file order: the attack range stands between the view range and the
  // body minimum, as RFMO reads them.
  for (uint8_t value : {d.numberPerTile, d.viewRange, d.attackRange, d.bodyMinimum, d.bodyMaximum}) {
    block.WriteByte(static_cast<int8_t>(value));
  }
  block.WriteBool(d.flying);
  block.WriteInt(d.height);
  block.WriteBool(d.ghostly);
  block.WriteInt(d.poisonousness);
  for (uint8_t value : {d.softBody, d.invincible, d.evadesFlyingItems, d.attacksParty, d.attacksMonsters}) {
    block.WriteBool(value != 0);
  }
  WriteInts(block, d.damageFactors, ObjectDamageFactorCount);
  block.WriteInt(d.fearfulness);
  // No count is stored ahead of the flags, so a larger ObjectFlagCount alters the layout and calls
  // for a new step in StoredFlagCount.
  for (uint8_t flag : d.flags) block.WriteBool(flag != 0);
  block.WriteInt(d.lightMaximum);
  block.WriteInt(d.lightMinimum);
  block.WriteInt(d.attack);
}

// Object references are written from the numbers in d. Texts that RFMOR put aside in an
// ObjectRefTexts are not looked at, so they must have been resolved into d before this call.
void WTMOR(const VyrData& data, utilMemBlock& block, const ObjectDefinition& d) {
  VYR_TRACE(&data, &block, &d);
  int counts[ObjectBitmapArrayCount];
  for (int a = 0; a < ObjectBitmapArrayCount; ++a) {
    counts[a] = UsedCount(d.bitmaps[a], ObjectBitmapCount);
    // The count is kept for the second loop and must fit in a byte, since ReadCount takes back 0
    // to 255.
    block.WriteByte(static_cast<int8_t>(counts[a]));
  }
  for (int a = 0; a < ObjectBitmapArrayCount; ++a) {
    for (int i = 0; i < counts[a]; ++i) WTMBitmapNo(data, block, d.bitmaps[a][i]);
  }
  // These have no count, so an unset one is written too and holds its place. The reader loops over
  // the whole of mapIcons, so the two named here must be all it has.
  for (int16_t bitmap : {d.icon, d.alternateIcon, d.mapIcons[0], d.mapIcons[1], d.inventoryView,
                         d.alternateInventoryView}) {
    WTMBitmapNo(data, block, bitmap);
  }
  const int methodCount = UsedCount(d.methods, ObjectMethodCount);
  block.WriteByte(static_cast<int8_t>(methodCount));
  for (int i = 0; i < methodCount; ++i) WTMMethodNo(data, block, d.methods[i]);
  const int bodyPartCount = UsedCount(d.bodyParts, ObjectBodyPartCount);
  block.WriteByte(static_cast<int8_t>(bodyPartCount));
  for (int i = 0; i < bodyPartCount; ++i) WTMObjectNo(data, block, d.bodyParts[i]);
  WTMObjectNo(data, block, d.ceilingObject);
  const SlotList list = StoredConversionSlots(d.kind);
  for (int i = 0; i < list.count; ++i) WTMOC(data, block, d.conversions[list.slots[i]]);
  // Passing the newest version rules out the wide-format answer, leaving the kind to decide: a
  // door writes ObjectSoundCount sounds, a wall two.
  const int soundCount = StoresAllSounds(d.kind, ObjectRecordVersion) ? ObjectSoundCount : CommonSoundCount;
  for (int i = 0; i < soundCount; ++i) WTMSoundNo(data, block, d.sounds[i]);
  WTMWallsetNo(data, block, d.defaultWallset);
}

void WTMOC(const VyrData& data, utilMemBlock& block, const ConversionRecord& c) {
  VYR_TRACE(&data, &block, &c);
  // Only the five references decide whether the conversion is empty. A strength with no reference
  // beside it is not stored.
  const bool none = c.newObject == -1 && c.sound == -1 && c.action == -1 && c.actionObject1 == -1 &&
                    c.actionObject2 == -1;
  block.WriteByte(none ? 0 : 1);
  if (none) return;
  WTMObjectNo(data, block, c.newObject);
  WTMSoundNo(data, block, c.sound);
  WTMActionNo(data, block, c.action);
  WTMObjectNo(data, block, c.actionObject1);
  WTMObjectNo(data, block, c.actionObject2);
  block.WriteInt(c.strength);
}

// This writer and the five after it differ only in the kind they pass, which must be the kind the
// reader resolves at the same place in the record.
void WTMBitmapNo(const VyrData& data, utilMemBlock& block, int16_t number) {
  VYR_TRACE(&data, &block, number);
  WriteRef(data, block, ObjectRefKind::Bitmap, number);
}
void WTMObjectNo(const VyrData& data, utilMemBlock& block, int16_t number) {
  VYR_TRACE(&data, &block, number);
  WriteRef(data, block, ObjectRefKind::Object, number);
}
void WTMMethodNo(const VyrData& data, utilMemBlock& block, int16_t number) {
  VYR_TRACE(&data, &block, number);
  WriteRef(data, block, ObjectRefKind::Method, number);
}
void WTMSoundNo(const VyrData& data, utilMemBlock& block, int16_t number) {
  VYR_TRACE(&data, &block, number);
  WriteRef(data, block, ObjectRefKind::Sound, number);
}
void WTMActionNo(const VyrData& data, utilMemBlock& block, int16_t number) {
  VYR_TRACE(&data, &block, number);
  WriteRef(data, block, ObjectRefKind::Action, number);
}
void WTMWallsetNo(const VyrData& data, utilMemBlock& block, int16_t number) {
  VYR_TRACE(&data, &block, number);
  WriteRef(data, block, ObjectRefKind::Wallset, number);
}
