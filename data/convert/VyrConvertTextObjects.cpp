// Attributes of new objects: names, texts, icons, and the bitmaps and sounds
// of each kind of object.
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "data/convert/ConvertOptionKeys.h"
#include "data/convert/ConvertOptionList.h"
#include "data/ObjectDefinition.h"
#include "data/convert/VyrConvertText.h"
#include "data/VyrDataRecords.h"
#include "support/utilMemory.h"
#include "support/utilTrace.h"

// Turns the text options of a new object into fields of its ObjectDefinition: the name, info
// texts, icons, bitmap slots and sound slots. Plain lists such as icons are split into the shared
// values array and stored from there, so they are read right after the split that filled it. Keyed
// options such as FRONT:id go through a table instead: a method builds ConvertOption entries, each
// pairing a key with a callback bound to its target slots, and ApplyOptionList matches the split
// values against the keys and runs the callbacks. A slot whose key is not given keeps what it
// held.
VYR_TRACE_MODULE("VyrConvertTextObjects")

namespace {

constexpr const char* messageNameLength =
    "Found %i characters of text in the name \"%s\". Expected 14 characters or fewer.\n";
constexpr const char* messageNameCount =
    "Found %i strings. Expecting 1 string containing the name of this new object.";
constexpr const char* messageIcons =
    "Cloned icon string \"%s\" not supported. Expecting two bitmaps identifiers for the main icon "
    "and an alternate (or NULL). e.g. ICONS=(BITMAP_ICON_MAIN,BITMAP_ICON_ALT).";
constexpr const char* messageMapIcons =
    "Magic map icons string \"%s\" not supported. Expecting 2 parameters e.g. MAP_ICONS=(bbb,bbb) "
    "where bbb is a bitmap or NULL.";
// Messages for keyed options are formatted by ApplyOptions with the one value that matched no key,
// so each must hold exactly one %s.
constexpr const char* messageMonsterBitmaps =
    "Cloned monster bitmap option \"%s\" not supported. Expecting one or more of FRONT:bbb, "
    "BACK:bbb, SIDE:bbb and ATTACK:bbb where bbb is a bitmap Unique Identifier.";
constexpr const char* messageAttackBitmaps =
    "Expecting a 3 bitmap unique identifiers. For example, %s=(xxx,xxx,xxx).";
constexpr const char* messageDoorBitmaps =
    "Cloned door bitmap option \"%s\" not supported. Expecting FRONT:bbb where bbb is a bitmap "
    "Unique Identifier.";
constexpr const char* messageCloudBitmaps =
    "Cloned cloud bitmap option \"%s\" not supported. Expecting one or more of FRONT:bbb, "
    "HAZE_1:bbb, HAZE_2:bbb and HAZE_3:bbb where bbb is a bitmap Unique Identifier.";
constexpr const char* messageSpellBitmaps =
    "Cloned spell bitmap option \"%s\" not supported. Expecting one or more of FLYING_FROM:bbb, "
    "FLYING_TO:bbb and FLYING_SIDE:bbb where bbb is a bitmap Unique Identifier.";
constexpr const char* messageStandardBitmaps =
    "Cloned standard object bitmap option \"%s\" not supported. Expecting one of either "
    "(DUNGEON:bbb and INVENTORY_VIEW:bbb) or (FRONT:bbb, FLYING_FROM:bbb, FLYING_TO:bbb, "
    "FLYING_SIDE:bbb and INVENTORY_VIEW:bbb) where bbb is a bitmap Unique Identifier.";
constexpr const char* messageWallBitmaps =
    "Cloned wall object bitmap option \"%s\" not supported. Expecting one or more of FRONT:bbb, "
    "SIDE:bbb, RIGHT:bbb, FRONTALT:bbb, SIDEALT:bbb, RIGHTALT:bbb, INVENTORY_VIEW:bbb or "
    "INVENTORY_VIEW_ALT:bbb where bbb is a bitmap Unique Identifier.";
constexpr const char* messageFloorBitmaps =
    "Cloned floor object bitmap option \"%s\" not supported. Expecting one or more of FRONT0:bbb, "
    "FRONT1:bbb, FRONT2:bbb, FRONT3:bbb, SIDE0:bbb, SIDE1:bbb, SIDE2:bbb and SIDE3:bbb where bbb "
    "is a bitmap Unique Identifier.";
constexpr const char* messageAsymmetricBitmaps =
    "Cloned floor object asymmetric bitmap option \"%s\" not supported. Expecting one or more of "
    "FRONT0:bbb, FRONT1:bbb, FRONT2:bbb, FRONT3:bbb, LEFT0:bbb, LEFT1:bbb, LEFT2:bbb, LEFT3:bbb, "
    "RIGHT0:bbb, RIGHT1:bbb, RIGHT2:bbb and RIGHT3:bbb where bbb is a bitmap Unique Identifier.";
constexpr const char* messageDoorSounds =
    "Cloned door sound option \"%s\" not supported. Expecting one or more of OPEN:sss, "
    "HIT_BY_FORCE:sss, HIT_BY_BLUNT:sss, HIT_BY_SHARP:sss, HIT_BY_SKILL:sss, HIT_BY_SMITE:sss, "
    "HIT_BY_MAGIC:sss, HIT_BY_GHOST:sss, HIT_BY_FIRE:sss, HIT_BY_LIGHT:sss, HIT_BY_POISON:sss or "
    "HIT_BY_WAMNI:sss, where sss is a sound Unique Identifier.";
constexpr const char* messageMonsterSounds =
    "Cloned monster sound option \"%s\" not supported. Expecting one or more of MOVE:sss, "
    "ATTACK:xxx, HIT_BY_FORCE:sss, HIT_BY_BLUNT:sss, HIT_BY_SHARP:sss, HIT_BY_SKILL:sss, "
    "HIT_BY_SMITE:sss, HIT_BY_MAGIC:sss, HIT_BY_GHOST:sss, HIT_BY_FIRE:sss, HIT_BY_LIGHT:sss, "
    "HIT_BY_POISON:sss or HIT_BY_WAMNI:sss, where sss is a sound Unique Identifier.";
constexpr const char* messageStandardSounds =
    "Cloned standard object sound option \"%s\" not supported. Expecting HIT:sss where sss is a "
    "sound Unique Identifier.";
constexpr const char* messageSpellSounds =
    "Cloned spell sounds option \"%s\" not supported. Not expecting any additional sounds.";

// A name of 14 characters passes and one of 15 is reported; the terminating zero is not counted.
constexpr size_t longestName = 14;

constexpr int viewRows = FloorViewRowCount;

// The index in these four tables is the view row k, the same index used for FloorViewSlots. If
// FloorViewRowCount grew without new keys here, the added entries would be null and MatchOption
// would call strlen on them.
constexpr const char* frontKeys[viewRows] = {"FRONT0:", "FRONT1:", "FRONT2:", "FRONT3:"};
constexpr const char* sideKeys[viewRows] = {"SIDE0:", "SIDE1:", "SIDE2:", "SIDE3:"};
constexpr const char* leftKeys[viewRows] = {"LEFT0:", "LEFT1:", "LEFT2:", "LEFT3:"};
constexpr const char* rightKeys[viewRows] = {"RIGHT0:", "RIGHT1:", "RIGHT2:", "RIGHT3:"};

// The sounds of being hit, in sound slots 2 .. 12.
constexpr int firstHitSound = 2;
// The order is the slot order: HIT_BY_FORCE is entry 0 and lands in slot 2, HIT_BY_WAMNI is entry
// 10 and lands in slot 12. Moving an entry changes which sound slot its key sets.
constexpr const char* hitKeys[] = {
    "HIT_BY_FORCE:", "HIT_BY_BLUNT:",  "HIT_BY_SHARP:", "HIT_BY_SKILL:",
    "HIT_BY_SMITE:", "HIT_BY_MAGIC:",  "HIT_BY_GHOST:", "HIT_BY_FIRE:",
    "HIT_BY_LIGHT:", "HIT_BY_POISON:", "HIT_BY_WAMNI:",
};
// With 11 keys from slot 2 on, the sounds array must have 13 entries. Adding a key without a slot,
// or a slot without a key, stops the build here.
static_assert(firstHitSound + std::size(hitKeys) == ObjectSoundCount);

// Close, ranged and movement attack bitmaps take three slots each, as the
// writer and the monster editor keep them.
constexpr int monsterCloseSlot = 4;
// Close attacks fill slots 4 to 6, ranged 7 to 9 and movement 10 to 12, after the four slots set
// by CTOptionCloneMonsterBitmaps. The bases must stay at least three apart or one attack would
// overwrite another.
constexpr int monsterRangedSlot = 7;
constexpr int monsterMovementSlot = 10;

}  // namespace

// Requires exactly one string. With any other count the name already in the definition is left as
// it was.
void VyrConvertText::CTOptionCloneName(const char* token, ObjectDefinition* definition) {
  VYR_TRACE(token, definition);
  int count = CTOptionParseStrings(OptionKey::Name, token);
  if (count != 1) {
    ReportCritical(messageNameCount, count);
    return;
  }
  // The name is stored before its length is checked, so an overlong name is both kept in full and
  // reported.
  KeepText(&definition->name, values[0]);
  size_t length = strlen(values[0]);
  // The cast is needed because the message prints the length with %i, which takes an int, while
  // strlen returns size_t.
  if (length > longestName) ReportCritical(messageNameLength, static_cast<int>(length), values[0]);
}

namespace {

// TEXT_INFO1 and TEXT_INFO2: the raw text, none when it is empty.
void CloneTextInfo(VyrConvertText* converter, const char* name, const char* token, char** held) {
  VYR_TRACE(name, token);
  const char* text = converter->CTOptionString(name, token);
  // The old text is released whether or not a new one follows, which is how an empty value removes
  // a text. It has to be freed under the same category it was allocated with.
  VYR_FREE(*held, VyrCategoryObject);
  if (text[0] != '\0') VYR_STRALLOC(*held, text, VyrCategoryObject);
}

}  // namespace

void VyrConvertText::CTOptionCloneTextInfo1(const char* token, ObjectDefinition* definition) {
  VYR_TRACE(token, definition);
  CloneTextInfo(this, OptionKey::TextInfo1, token, &definition->firstInfoText);
}

void VyrConvertText::CTOptionCloneTextInfo2(const char* token, ObjectDefinition* definition) {
  VYR_TRACE(token, definition);
  CloneTextInfo(this, OptionKey::TextInfo2, token, &definition->secondInfoText);
}

// Needs exactly two values, main icon first. On any other count SplitExactly reports the token and
// neither icon changes.
void VyrConvertText::CTOptionCloneIcons(const char* token, ObjectDefinition* definition) {
  VYR_TRACE(token, definition);
  if (!SplitExactly(OptionKey::Icons, token, 2, messageIcons)) return;
  definition->icon = GetBitmapFromUniqueID(values[0]);
  definition->alternateIcon = GetBitmapFromUniqueID(values[1]);
}

void VyrConvertText::CTMapIcons(const char* token, ObjectDefinition* definition) {
  VYR_TRACE(token, definition);
  // ObjectMapIconCount is both the count demanded and the number of entries written, so
  // BitmapValues reads no value that was not just checked.
  if (SplitExactly(OptionKey::MapIcons, token, ObjectMapIconCount, messageMapIcons)) {
    BitmapValues(0, ObjectMapIconCount, definition->mapIcons);
  }
}

namespace {

// An option that sets one or more bitmap slots from a bitmap ID.
ConvertOption BitmapSlotOption(VyrConvertText* converter, const char* key,
                               std::initializer_list<int16_t*> slots) {
  VYR_TRACE(key);
  // An initializer_list does not own its elements, and they are gone once the calling expression
  // ends. The callback runs later, from ApplyOptions, so it needs this copy of the slot pointers.
  std::vector<int16_t*> targets(slots);
  return {key, [converter, targets](const char* id) {
            // The ID is looked up only when the option is matched, and only once, so all target
            // slots get the same number.
            int16_t number = converter->GetBitmapFromUniqueID(id);
            for (int16_t* slot : targets) *slot = number;
          }};
}

// The sound counterpart of BitmapSlotOption, for a single slot. The callback keeps raw pointers to
// the converter and the slot, so both must still exist when the table is applied.
ConvertOption SoundSlotOption(VyrConvertText* converter, const char* key, int16_t* slot) {
  VYR_TRACE(key);
  return {key, [converter, slot](const char* id) { *slot = converter->GetSoundFromUniqueID(id); }};
}

// FRONTk of a floor object's set: the front slot of view row k, and for the
// nearest row also the copy in slot 0.
ConvertOption FrontOption(VyrConvertText* converter, int16_t* set, int k) {
  VYR_TRACE(set, k);
  // FloorViewSlots translates a view row and side into an index in the set, so the slot layout
  // lives in that table and not in the code here.
  int16_t* front = &set[FloorViewSlots[k][FloorViewFront]];
  // FRONT0: writes two slots from one lookup, which keeps the copy equal to the original; the
  // later rows write one slot each.
  return k == 0 ? BitmapSlotOption(converter, frontKeys[k], {front, &set[FloorNearestFrontCopy]})
                : BitmapSlotOption(converter, frontKeys[k], {front});
}

// The HIT_BY_ options of doors and monsters after their own.
std::vector<ConvertOption> HitSoundOptions(VyrConvertText* converter, ObjectDefinition* definition,
                                           std::initializer_list<ConvertOption> own) {
  VYR_TRACE(definition);
  // The caller's own options cover the slots below firstHitSound, and the loop adds the rest. For
  // i = 3 the key HIT_BY_SKILL: is bound to sound slot 5.
  std::vector<ConvertOption> options(own);
  for (size_t i = 0; i < std::size(hitKeys); ++i) {
    options.push_back(
        SoundSlotOption(converter, hitKeys[i], &definition->sounds[firstHitSound + i]));
  }
  return options;
}

}  // namespace

// Sets slots 0 to 3 of the main set. The keys may come in any order and any may be left out; the
// three-bitmap attack options have slots of their own.
void VyrConvertText::CTOptionCloneMonsterBitmaps(const char* token, ObjectDefinition* definition) {
  VYR_TRACE(token, definition);
  int16_t* set = definition->bitmaps[BitmapsMain];
  const ConvertOption options[] = {
      BitmapSlotOption(this, "FRONT:", {&set[0]}),
      BitmapSlotOption(this, "BACK:", {&set[1]}),
      BitmapSlotOption(this, "SIDE:", {&set[2]}),
      BitmapSlotOption(this, "ATTACK:", {&set[3]}),
  };
  ApplyOptionList(OptionKey::Bitmaps, token, options, std::size(options), messageMonsterBitmaps);
}

// Stores three bitmaps in a row from slot first, so first = 7 fills slots 7, 8 and 9. It is all or
// nothing: with a count other than three no slot is written.
void VyrConvertText::MonsterAttackBitmaps(const char* name, const char* token,
                                          ObjectDefinition* definition, int first) {
  VYR_TRACE(name, token, first);
  // The count is checked here and not through SplitExactly because this message prints the
  // option's name, while SplitExactly would pass the token.
  if (CTOptionParseStrings(name, token) != 3) {
    ReportCritical(messageAttackBitmaps, name);
    return;
  }
  BitmapValues(0, 3, &definition->bitmaps[BitmapsMain][first]);
}

void VyrConvertText::CTOptionCloneMonsterBitmapsAttackClose(const char* token,
                                                            ObjectDefinition* definition) {
  VYR_TRACE(token, definition);
  MonsterAttackBitmaps(OptionKey::BitmapsAttackClose, token, definition, monsterCloseSlot);
}

void VyrConvertText::CTOptionCloneMonsterBitmapsAttackRanged(const char* token,
                                                             ObjectDefinition* definition) {
  VYR_TRACE(token, definition);
  MonsterAttackBitmaps(OptionKey::BitmapsAttackRanged, token, definition, monsterRangedSlot);
}

void VyrConvertText::CTOptionCloneMonsterBitmapsAttackMovement(const char* token,
                                                               ObjectDefinition* definition) {
  VYR_TRACE(token, definition);
  MonsterAttackBitmaps(OptionKey::BitmapsAttackMovement, token, definition, monsterMovementSlot);
}

// Doors take a single keyed bitmap, so any key other than FRONT: is reported.
void VyrConvertText::CTOptionCloneDoorBitmaps(const char* token, ObjectDefinition* definition) {
  VYR_TRACE(token, definition);
  const ConvertOption options[] = {
      BitmapSlotOption(this, "FRONT:", {&definition->bitmaps[BitmapsMain][0]}),
  };
  ApplyOptionList(OptionKey::Bitmaps, token, options, std::size(options), messageDoorBitmaps);
}

void VyrConvertText::CTOptionCloneCloudBitmaps(const char* token, ObjectDefinition* definition) {
  VYR_TRACE(token, definition);
  int16_t* set = definition->bitmaps[BitmapsMain];
  // The slot number equals the haze number, with the front view in slot 0.
  const ConvertOption options[] = {
      BitmapSlotOption(this, "FRONT:", {&set[0]}),
      BitmapSlotOption(this, "HAZE_1:", {&set[1]}),
      BitmapSlotOption(this, "HAZE_2:", {&set[2]}),
      BitmapSlotOption(this, "HAZE_3:", {&set[3]}),
  };
  ApplyOptionList(OptionKey::Bitmaps, token, options, std::size(options), messageCloudBitmaps);
}

void VyrConvertText::CTOptionCloneSpellBitmaps(const char* token, ObjectDefinition* definition) {
  VYR_TRACE(token, definition);
  int16_t* set = definition->bitmaps[BitmapsMain];
  // Slot 0, which other kinds use for FRONT:, has no key here and is left alone. The flying views
  // use the same slots 1 to 3 as in CTOptionCloneStandardBitmaps.
  const ConvertOption options[] = {
      BitmapSlotOption(this, "FLYING_FROM:", {&set[1]}),
      BitmapSlotOption(this, "FLYING_TO:", {&set[2]}),
      BitmapSlotOption(this, "FLYING_SIDE:", {&set[3]}),
  };
  ApplyOptionList(OptionKey::Bitmaps, token, options, std::size(options), messageSpellBitmaps);
}

void VyrConvertText::CTOptionCloneStandardBitmaps(const char* token, ObjectDefinition* definition) {
  VYR_TRACE(token, definition);
  int16_t* set = definition->bitmaps[BitmapsMain];
  // DUNGEON: covers the slots of FRONT: and the three FLYING_ keys, and values are applied in
  // order, so a later one wins. DUNGEON:a then FRONT:b leaves b in slot 0 and a in slots 1 to 3;
  // the reverse order leaves a in all four.
  const ConvertOption options[] = {
      BitmapSlotOption(this, "FRONT:", {&set[0]}),
      BitmapSlotOption(this, "FLYING_FROM:", {&set[1]}),
      BitmapSlotOption(this, "FLYING_TO:", {&set[2]}),
      BitmapSlotOption(this, "FLYING_SIDE:", {&set[3]}),
      BitmapSlotOption(this, "DUNGEON:", {&set[0], &set[1], &set[2], &set[3]}),
      BitmapSlotOption(this, "INVENTORY_VIEW:", {&definition->inventoryView}),
  };
  ApplyOptionList(OptionKey::Bitmaps, token, options, std::size(options), messageStandardBitmaps);
}

void VyrConvertText::CTOptionCloneWallBitmaps(const char* token, ObjectDefinition* definition) {
  VYR_TRACE(token, definition);
  int16_t* set = definition->bitmaps[BitmapsMain];
  // The slots are not grouped by side: the alternates of front and side are 2 and 3, and the right
  // views follow at 4 and 5. FRONT: cannot catch FRONTALT:x, because the colon is part of the key
  // and differs from the A at that position.
  const ConvertOption options[] = {
      BitmapSlotOption(this, "FRONT:", {&set[0]}),
      BitmapSlotOption(this, "SIDE:", {&set[1]}),
      BitmapSlotOption(this, "FRONTALT:", {&set[2]}),
      BitmapSlotOption(this, "SIDEALT:", {&set[3]}),
      BitmapSlotOption(this, "RIGHT:", {&set[4]}),
      BitmapSlotOption(this, "RIGHTALT:", {&set[5]}),
      BitmapSlotOption(this, "INVENTORY_VIEW:", {&definition->inventoryView}),
      BitmapSlotOption(this, "INVENTORY_VIEW_ALT:", {&definition->alternateInventoryView}),
  };
  ApplyOptionList(OptionKey::Bitmaps, token, options, std::size(options), messageWallBitmaps);
}

void VyrConvertText::CTOptionCloneFloorBitmaps(const char* token, ObjectDefinition* definition) {
  VYR_TRACE(token, definition);
  int16_t* set = definition->bitmaps[BitmapsMain];
  std::vector<ConvertOption> options;
  for (int k = 0; k < viewRows; ++k) {
    const int* row = FloorViewSlots[k];
    options.push_back(FrontOption(this, set, k));
    // The floor is symmetric here, so one SIDE bitmap fills both the left and the right slot of
    // its row.
    options.push_back(BitmapSlotOption(this, sideKeys[k],
                                       {&set[row[FloorViewLeft]], &set[row[FloorViewRight]]}));
  }
  ApplyOptionList(OptionKey::Bitmaps, token, options.data(), options.size(), messageFloorBitmaps);
}

// Works on a set chosen by the caller and takes the option's name as well, so it is not tied to
// the main bitmaps. Left and right are set separately, and a SIDE key is reported as unknown.
void VyrConvertText::CTOptionCloneFloorBitmapsAsymmetric(const char* name, const char* token,
                                                         int16_t* set) {
  VYR_TRACE(name, token, set);
  std::vector<ConvertOption> options;
  for (int k = 0; k < viewRows; ++k) {
    const int* row = FloorViewSlots[k];
    options.push_back(FrontOption(this, set, k));
    options.push_back(BitmapSlotOption(this, leftKeys[k], {&set[row[FloorViewLeft]]}));
    options.push_back(BitmapSlotOption(this, rightKeys[k], {&set[row[FloorViewRight]]}));
  }
  ApplyOptionList(name, token, options.data(), options.size(), messageAsymmetricBitmaps);
}

void VyrConvertText::CTOptionCloneDoorSound(const char* token, ObjectDefinition* definition) {
  VYR_TRACE(token, definition);
  // A door's own sounds take slots 0 and 1, just below the hit sounds in slots 2 to 12.
  std::vector<ConvertOption> options =
      HitSoundOptions(this, definition,
                      {SoundSlotOption(this, "OPEN:", &definition->sounds[0]),
                       SoundSlotOption(this, "OBSTRUCTED:", &definition->sounds[1])});
  ApplyOptionList(OptionKey::Sounds, token, options.data(), options.size(), messageDoorSounds);
}

void VyrConvertText::CTOptionCloneMonsterSounds(const char* token, ObjectDefinition* definition) {
  VYR_TRACE(token, definition);
  // Same layout as for doors, but slots 0 and 1 mean movement and attack, so the meaning of these
  // two depends on the kind of object.
  std::vector<ConvertOption> options =
      HitSoundOptions(this, definition,
                      {SoundSlotOption(this, "MOVE:", &definition->sounds[0]),
                       SoundSlotOption(this, "ATTACK:", &definition->sounds[1])});
  ApplyOptionList(OptionKey::Sounds, token, options.data(), options.size(), messageMonsterSounds);
}

void VyrConvertText::CTOptionCloneStandardSounds(const char* token, ObjectDefinition* definition) {
  VYR_TRACE(token, definition);
  // Only slot 0 is set. A value such as HIT_BY_FIRE:x does not match, since it has an underscore
  // where the key has its colon.
  const ConvertOption options[] = {SoundSlotOption(this, "HIT:", &definition->sounds[0])};
  ApplyOptionList(OptionKey::Sounds, token, options, std::size(options), messageStandardSounds);
}

void VyrConvertText::CTOptionCloneSpellSounds(const char* token, ObjectDefinition* definition) {
  VYR_TRACE(token, definition);
  // With an empty table every value given is reported as unsupported, and the null pointer is
  // never read because the option count is 0. An empty list passes without a report.
  ApplyOptionList(OptionKey::Sounds, token, nullptr, 0, messageSpellSounds);
}
