// What the parts of the compiled-file readers and writers share: the texts
// and numbers of the format, the rule table of which version first stores a
// field, and the helpers that write and read references by unique ID.
#pragma once

#include <cstdint>

#include "data/VyrData.h"
#include "support/utilMemBlock.h"

// The texts of the compiled files.
namespace ModuleFileText {
inline constexpr char ModulePrefix[] = "VYRMV";
inline constexpr char SavePrefix[] = "VYRSV";
inline constexpr int PrefixLength = 5;
inline constexpr char ModuleIdentifier[] = "VYRMV49";
inline constexpr char SaveIdentifier[] = "VYRSV49";
inline constexpr char BlockHeader[] = "HDR";
inline constexpr char BlockParty[] = "PTY";
inline constexpr char BlockModule[] = "MOD";
inline constexpr char BlockState[] = "SAV";
inline constexpr char None[] = "NULL";
inline constexpr char NoneHyphen[] = "-";
inline constexpr char DefaultHandBitmap[] = "BITMAP_ICON_PARTY_HAND";
inline constexpr const char* DefaultMethods[] = {"ATTACK_METHOD_PUNCH", "ATTACK_METHOD_KICK",
                                                 "ATTACK_METHOD_WAR_CRY"};
inline constexpr char DefaultBones[] = "MISC_BONES";
inline constexpr char OldPlaylist[] = "PLAYLIST_OOF";
inline constexpr const char* OldPlaylistSounds[] = {"SOUND_OTHER_OOF1", "SOUND_OTHER_OOF2",
                                                    "SOUND_OTHER_OOF3", "SOUND_OTHER_OOF4"};
inline constexpr char DefaultFootprints[] = "FLOORITEM_FOOTPRINTS";
}  // namespace ModuleFileText

constexpr int ModuleFileVersion = 49;

// Initial capacities of the blocks a module file is built in; a saved game
// starts every block at the default.
constexpr uint32_t ModuleHeaderCapacity = 1000;
constexpr uint32_t ModulePartyCapacity = 50000;
constexpr uint32_t ModuleResourcesCapacity = 100000;
constexpr uint32_t ModuleStateCapacity = 1000000;

// Fields that not every version stores. A reader asks StoredIn before it
// reads one; an older file leaves the field at the default its reader gives.
enum class VersionedField {
  HeaderRating,          // before: the rating is the difficulty
  HeaderFullDifficulty,  // before: stored halved
  OptionsReincarnation,  // before: 5 and 6
  OptionsSavesAndPartySize,    // before: 0 and 4
  OptionsAutoEquip,            // before: 0
  OptionsMaxTime,              // before: 0
  OptionsTextStrings,          // before: the texts of a new module
  OptionsAudio,                // before: the defaults of a module without audio sections
  OptionsLoopFlags,            // before: 1 and 1
  OptionsLoseTexts,            // before: no Lose Dead or Lose Time lines
  OptionsExtraTextDropped,     // before: one more text after the credit, skipped
  OptionsWallsetBitmaps,       // before: texts in their place, skipped; the default bitmaps
  OptionsWallsetEightTexts,    // before: four of those texts after the views, not eight
  OptionsWallsetLastText,      // before: no last text
  WallsetMapIcons,             // before: the default map icons
  LevelShortNumbers,     // before: ambient light and offsets as 32-bit
  LevelLightRange,       // before: 5 and 1000
  LevelPlacementFlags,   // before: attractor and holder both 1
  LevelSolidAsStored,    // before: stored inverted (0 solid, 1 open)
  HighScoreFactor,             // before: 100
  HighScoreSecretsAndMethods,  // before: 0 and no methods
  HintNarrowNumbers,           // before: radius and page count as 32-bit
  TriggerNarrowNumbers,        // before: the byte and 16-bit fields of a trigger node as 32-bit
  TriggerSource,               // before: no source
  TriggerContext,              // before: no context
  SoundQueueNarrowDelay,       // before: the delay as 32-bit
  PlayingQueue,                // before: no playing queue
  PlayingReachAndBuffer,       // before: the reach as 32-bit, no buffer
  PlayingMusicAndStop,         // before: 0 and 0
  PoolPresence,                // before: every pool slot present
  PoolIndex,                   // before: -1
  PoolIndexNarrow,             // before: 32-bit
  PoolRatesAndNeeds,           // before: rates 100; food, water -1; poison, injuries 0
  PoolHandsMethodsBones,       // before: the defaults
  PortraitNarrowValues,        // before: the six tile values as 32-bit
  PortraitPair,                // before: one portrait serves both
  ResourceSharedData,          // before: sound and bitmap data always in full
  SoundBuffersNarrow,          // before: 32-bit
  PlaylistList,                // before: one default playlist
  PlaylistLengthNarrow,        // before: 32-bit
  BitmapNarrowNumbers,         // before: scalings, size, position 32-bit; colour-keyed
  BitmapShaded,                // before: shaded
  AnimationFramePairs,         // before: 16 frames, count, duration and start
  AnimationNarrowTimes,        // before: count, duration and start as 32-bit
  WallsetList,                 // before: the wallsets sit among the options
  WallsetShadeAndFont,         // before: 32-bit shade, the default font
  MethodAndSpellLists,         // before: none stored
  MethodNarrowNumbers,         // before: 32-bit numbers, no failure sound
  SpellNarrowNumbers,          // before: 32-bit type and times
  SpellTimes,                  // before: the default times
  PartyMemberIndexBytes,       // before: 32-bit (the position-change member 16-bit)
  PartyWeaponMenuObject,       // before: none
  PartyWeaponMenuUntilMove,    // before: 0
  PartyAmbientAndLevitation,   // before: the three timers 0
  PartyFootprintsAndSpeed,     // before: the default footprints; no speed or slowness
  PartyScoreFactor,            // before: 100
  PartyFullStatistics,         // before: kills only, no other lists, no counters
  PartyMemberPresence,         // before: a member count after the counters
  MemberExtraValues,           // from here to the next: two more values, skipped
  MemberExtraValuesDropped,
  MemberRuneCounts,            // before: four decimal digits
  MemberReloadTimer,           // before: 0
  MemberHiddenRates,           // before: 100 each
  MemberHandsMethodsBones,     // before: the defaults
  ItemPlace,                   // before: x, y and level 0
  ItemRandomValue,             // before: the value drawn when the item's data is made
  ItemIdentifier,              // before: none
  ItemNarrowData,              // before: per-kind bytes and 16-bit fields as 32-bit, older orders
  MonsterHealthMaxAndTimers,   // before: healthMax as health; reaction 10, invisible 0
  MonsterAttackMethod,         // before: 255
  GeneratorTotal,              // before: 0
  GeneratorHealthWide,         // before: 16-bit (32-bit before the narrow data)
  ItemSoundBuffer,             // before: 255
  FloorAttractor,              // before: linkedObject as the generator left it, else -1
  FloorDiscovery,              // before: no discovery text, sound -1
  WallTextStateGated,          // before: seven values always; strength, charge among them
  ShooterSound,                // before: -1
  ShooterRecharge,             // before: 0 and 0
  ShooterTypeByte,             // before: a bool, set means double
  InfoScreenBitmaps,           // before: one, the others -1
  InfoScreenSlots,             // before: five
  ShopHaggle,                  // before: the buy value
  StandardLifetime,            // before: the object's default
  FlightMember,                // before: -1
  FlightSource,                // before: -1
  ItemSoundIds,                // before: a 32-bit catalogue sound number
  TriggerStoreAndAlter,        // before: 0
  TriggerCondition,            // from here on, five 32-bit values always; before: the default
  TriggerConditionFlag,        // from here on, stored only when not the default
  TriggerConditionObjectIds,   // before: object operands as 32-bit values
  Count,
};

bool StoredIn(VersionedField field, int version);
// A value stored as 16-bit from the field's version on, as 32-bit before.
int32_t ReadNarrowed(utilMemBlock& block, VersionedField field, int version);
// A 16-bit value stored as 16-bit from the field's version on, as 32-bit
// before; false when the older file's value does not fit in 16 bits.
bool ReadNarrowedShort(utilMemBlock& block, VersionedField field, int version, int16_t& value);
// A value stored as a byte from the field's version on, as 32-bit before.
int32_t ReadNarrowByte(utilMemBlock& block, VersionedField field, int version);
// A character's pool index as the version stores it, -1 where it does not.
int16_t ReadPoolIndex(utilMemBlock& block, int version);

// The registry's text of a unique-ID index, null for none.
const char* RegistryText(const VyrData& data, int16_t uniqueId);
// The registry's text of the index, or the text for none.
void WriteUid(utilMemBlock& block, const VyrData& data, int16_t uniqueId, const char* none);

// The unique-ID index of a catalogue record by number, -1 for none.
template <typename Record, int Capacity>
int16_t UidOfNumber(const VyrDataTable<Record, Capacity>& table, int16_t number) {
  if (number < 0 || number >= table.count || table.records[number] == nullptr) return -1;
  return table.records[number]->uniqueId;
}
template <typename Record>
int16_t UidOfRecord(const Record* record) {
  return record != nullptr ? record->uniqueId : -1;
}
// The record of a catalogue number, null for none.
template <typename Record, int Capacity>
Record* RecordOfNumber(const VyrDataTable<Record, Capacity>& table, int16_t number) {
  if (number < 0 || number >= table.count) return nullptr;
  return table.records[number];
}

// A copy of the next text in the category; false when the block ends first.
bool ReadTextCopy(utilMemBlock& block, char*& out, utilMemoryCategory category);
// A text that may be null: a presence flag, then the text.
void WriteOptionalText(utilMemBlock& block, const char* text);
bool ReadOptionalText(utilMemBlock& block, char*& out, utilMemoryCategory category);
// A 32-bit count that must lie in 0..limit.
bool ReadCount(utilMemBlock& block, int32_t& count, int32_t limit);
// An item number: 0 to 19999, or -1 where none may be stored.
bool ValidItemNumber(int32_t item, bool noneAllowed);
