// The records a dungeon module holds besides its items: levels, the party,
// characters (party members and the mirror characters of the pool), the hall
// of fame and the hints, with the small enumerations every part of the
// dungeon uses for directions and positions on a tile.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "data/VyrDataRecords.h"
#include "support/utilMemory.h"

struct ObjectDefinition;

// Allocation categories of the module's records.
constexpr utilMemoryCategory VyrCategoryModuleText = 1;  // texts, characters, portraits, tiles
constexpr utilMemoryCategory VyrCategoryCharacter = 1;
constexpr utilMemoryCategory VyrCategoryItemData = 2;  // per-kind data, identifiers, triggers
constexpr utilMemoryCategory VyrCategoryLevel = 16;
constexpr utilMemoryCategory VyrCategoryHint = 17;
constexpr utilMemoryCategory VyrCategoryQueue = 18;  // queue nodes and statistics nodes

// Stored coordinates carry a solid border this many cells wide.
constexpr int LevelBorder = 5;
// A coordinate byte that means none.
constexpr uint8_t CoordinateNone = 255;

enum Direction : uint8_t {
  DirectionNorth = 0,  // y - 1
  DirectionEast = 1,   // x + 1
  DirectionSouth = 2,  // y + 1
  DirectionWest = 3,   // x - 1
  DirectionAny = 5,    // triggers only
};
static_assert(DirectionAny == 5, "trigger records store 5 for any facing");

// Where an item lies on its tile. On a solid cell the four sides are the
// faces of the wall; in queries the centre stands for any position.
enum TilePosition : uint8_t {
  TilePositionNorthwest = 0,
  TilePositionNortheast = 1,
  TilePositionSoutheast = 2,
  TilePositionSouthwest = 3,
  TilePositionNorth = 4,
  TilePositionEast = 5,
  TilePositionSouth = 6,
  TilePositionWest = 7,
  TilePositionCentre = 8,
};
static_assert(TilePositionCentre == 8, "compiled modules store an item's position as this number");

struct LevelRecord {
  uint8_t width;   // border included (11 to 210)
  uint8_t height;  // border included
  int16_t offsetX;
  int16_t offsetY;
  int16_t lightAmbient;  // 0 to 1000
  int16_t lightMinimum;
  int16_t lightMaximum;
  int16_t wallset;
  uint8_t* solid;      // width x height, index y * width + x
  uint8_t* drawn;      // drawn as a wall; differs from solid under fake walls
  int16_t* firstItem;  // first item of each cell's chain, 0 none
  char* itemPrefix;
  char* description;
  uint8_t hasAttractor;
  uint8_t hasHolder;
};

// Statistics nodes, each list singly linked with new nodes at its head.
struct MonsterStat {
  int16_t object;
  int32_t killed;
  int32_t gameValue;  // kept for the game, not stored
  int32_t damageDealt;  // x10
  int32_t damageTaken;  // x10
  MonsterStat* next;
};

struct SpellStat {
  int16_t spell;
  int32_t timesCast;
  SpellStat* next;
};

constexpr int AttackStatCounts = 3;
struct AttackStat {
  int16_t object;
  int32_t counts[AttackStatCounts];
  AttackStat* next;
};

struct ItemStat {
  int16_t object;
  int32_t count;
  ItemStat* next;
};

constexpr int PartySlotCount = 4;
constexpr int SkillCount = 4;  // FIGHTER, NINJA, PRIEST, WIZARD
constexpr int CharacterSlotCount = 30;
constexpr int CharacterMethodCount = 3;
constexpr int ScoreInputCount = 8;
// A character's score tallies, in stored order.
enum ScoreTally {
  TallyFighter,
  TallyPhysicalDamage,  // health lost to every kind but magic and fire
  TallyNinja,
  TallyAirDeduction,
  TallyWizard,
  TallyMagicFireDamage,
  TallyPriest,
  TallyWaterDeduction,
};
constexpr int ScorePartCount = 4;
constexpr int DamageShownCount = 3;  // health, stamina, mana

// Inventory slots of a character.
enum CharacterSlot {
  SlotHead = 0,
  SlotBody = 1,
  SlotLegs = 2,
  SlotFeet = 3,
  SlotLeftHand = 4,
  SlotActionHand = 5,
  SlotNeck = 6,
  SlotPouch1 = 7,
  SlotPouch2 = 8,
  SlotSheath = 9,  // 9 for sheath-shaped objects, 10 to 12 for missiles
  SlotSheathLast = 12,
  SlotBackpack = 13,  // 13 to 29
};
static_assert(SlotBackpack + 17 == CharacterSlotCount, "a character stores 30 slots, the backpack's 17 last");

// Where a party member that left play in the middle of an operation went:
// the only bytes of its record that stay readable until the world settles
// (its other bytes and blocks are retired, utilMemory.h). Stored files
// never hold it.
struct CharacterDeparture {
  uint8_t gone;  // 1 once the member left play
  uint8_t x, y, level;  // where its objects went
  uint8_t position;
  uint8_t reactions;  // laid down with the tile's reactions
  uint8_t unused[2];
};
static_assert(sizeof(CharacterDeparture) == 8, "a retired record keeps whole granules");

// A party member or a mirror character of the pool.
struct CharacterRecord {
  CharacterDeparture departure;  // first: a retired record keeps only a prefix
  int16_t uniqueId;
  int16_t poolIndex;
  char* name;
  char* title;
  int32_t female;
  int32_t health;  // x10; 0 is dead
  int32_t healthMax;
  int32_t stamina;
  int32_t staminaMax;
  int32_t mana;
  int32_t manaMax;
  int32_t strength;  // attributes x10
  int32_t dexterity;
  int32_t wisdom;
  int32_t vitality;
  int32_t antiMagic;
  int32_t antiFire;
  int32_t strengthMax;
  int32_t dexterityMax;
  int32_t wisdomMax;
  int32_t vitalityMax;
  int32_t antiMagicMax;
  int32_t antiFireMax;
  int32_t experience[SkillCount];
  int32_t food;  // -1 to FoodAndWaterMost
  int32_t water;
  int32_t shieldFire;
  int32_t shieldSpell;
  int32_t shieldMonster;
  int32_t runeCounts;     // up to four runes of 4 bits, the first in the lowest bits
  int32_t partyPosition;  // 0 front left .. 3 back right, -1 not placed
  int32_t turn;
  int32_t reloadTimer;
  int32_t poison;
  int32_t injuries;
  int32_t antiHunger;  // hidden rates in percent
  int32_t antiThirst;
  int32_t antiPoison;
  int32_t luck;
  int32_t recoveryAwake;
  int32_t recoveryAsleep;
  int16_t slots[CharacterSlotCount];  // item numbers, 0 empty
  TilePointer* mirrorPortrait;        // owned; the tile belongs to the module
  TilePointer* partyPortrait;
  int16_t bones;  // -1 none
  int16_t handWeaponBitmap;
  int16_t handMouseBitmap;
  int16_t methods[CharacterMethodCount];
  int32_t scoreInputs[ScoreInputCount];
  int32_t scoreParts[ScorePartCount];
  int32_t scoreTotal;
  int32_t load;
  int32_t levels[SkillCount];
  int32_t subLevels[SkillCount];
  uint8_t levelGained[SkillCount];
  uint8_t levelLost[SkillCount];
  int32_t busy;
  int32_t damageShownTicks[DamageShownCount];
  int32_t damageShown[DamageShownCount];
  int32_t effHealthMax;
  int32_t effStaminaMax;
  int32_t effManaMax;
  int32_t effStrength;
  int32_t effDexterity;
  int32_t effWisdom;
  int32_t effVitality;
  int32_t effAntiMagic;
  int32_t effAntiFire;
  int32_t effStrengthMax;
  int32_t effDexterityMax;
  int32_t effWisdomMax;
  int32_t effVitalityMax;
  int32_t effAntiMagicMax;
  int32_t effAntiFireMax;
  int32_t effLevels[SkillCount];
  int32_t effSubLevels[SkillCount];
  int32_t effAntiHunger;
  int32_t effAntiThirst;
  int32_t effAntiPoison;
  int32_t effLuck;
  int32_t effRecoveryAwake;
  int32_t effRecoveryAsleep;
  int32_t moveDelay;
  int32_t maxLoad;
  int16_t mirrorPortraitBitmap;  // unique-ID numbers kept for the editor, -1 none
  int16_t partyPortraitBitmap;
};
static_assert(offsetof(CharacterRecord, departure) == 0, "the departure leads the record");

// Whether the member left play; a gone record may be read only so.
inline bool IsGone(const CharacterRecord* member) {
  return member != nullptr && member->departure.gone != 0;
}

// The party's counters, in stored order.
enum PartyCounter {
  CounterDamageFromDoors,  // kept doubled
  CounterDamageFromPits,
  CounterDamageFromWalls,  // kept x10
  CounterHitByDoors,
  CounterWallsBumped,
  CounterGameSaves,
  CounterSleeps,
  CounterTimeAsleep,
  CounterMonstersGenerated,
  CounterMonstersFrightened,
  CounterDoorsSmashed,
  CounterDoorsBlasted,
  CounterDoorsOpened,
  CounterDoorsClosed,
  CounterMembersKilled,
  CounterMembersRevived,
  CounterPitsFallen,
  CounterPitsClimbedUp,
  CounterPitsClimbedDown,
  CounterLaddersAscended,
  CounterLaddersDescended,
  CounterStairsAscended,
  CounterStairsDescended,
  CounterTeleportersUsed,
  PartyCounterCount,
};
static_assert(CounterTeleportersUsed == 23 && PartyCounterCount == 24,
              "a saved game stores the 24 counters in this order");

constexpr int MappingTimerCount = 4;

// A remembered cell with a facing.
struct MarkedPosition {
  uint8_t x;
  uint8_t y;
  uint8_t level;
  uint8_t facing;
};

struct PartyRecord {
  uint8_t x;
  uint8_t y;
  uint8_t level;
  uint8_t facing;
  CharacterRecord* leader;
  CharacterRecord* caster;
  CharacterRecord* weaponMenuMember;
  ObjectDefinition* weaponMenuObject;
  uint8_t weaponMenuUntilMove;
  CharacterRecord* members[PartySlotCount];
  uint8_t hasLeader;
  int16_t mouseItem;
  CharacterRecord* positionChangeMember;
  int32_t lightTimer;  // ticks, -1 permanent, 0 off
  int32_t darkTimer;
  int32_t ambientLightTimer;
  int32_t ambientDarkTimer;
  int32_t invisibilityTimer;
  int32_t levitationTimer;
  int32_t footprintsTimer;
  ObjectDefinition* footprintsObject;
  int32_t speedTimer;
  int32_t slownessTimer;
  int32_t freezeLifeTimer;
  int32_t windowTimer;
  int32_t mappingTimers[MappingTimerCount];
  MarkedPosition markedPosition;
  int32_t scoreFactor;
  int32_t steps;
  int32_t secondsPlayed;
  int32_t gameId;
  MonsterStat* monsterStats;
  SpellStat* spellStats;
  AttackStat* attackStats;
  ItemStat* itemsShotStats;
  ItemStat* itemsThrownStats;
  ItemStat* itemsConsumedStats;
  int32_t counters[PartyCounterCount];
};

// The file readers fill these records field by field and the game clears
// them with memset, so they stay plain.
static_assert(std::is_trivially_copyable_v<LevelRecord>);
static_assert(std::is_trivially_copyable_v<CharacterRecord>);
static_assert(std::is_trivially_copyable_v<PartyRecord>);

constexpr int HighScoreCount = 10;
constexpr int32_t HighScoreEmptyScore = -999999999;

struct HighScoreEntry {
  char* name;  // name and title separated by one blank
  int32_t score;
  int32_t gameId;
  int32_t scoreFactor;
  int32_t secretsPercent;
  char* methodNames[CharacterMethodCount];  // unique-ID names, "NULL" for none
  int32_t scoreInputs[ScoreInputCount];
  int32_t steps;
  int32_t secondsPlayed;
};

// A hint of the oracle. A location hint uses the cell, a monster or object
// hint the object; a monster hint has one page and no title.
constexpr int LocationHintPageCount = 10;
constexpr int IntroHintPageCount = 1000;
struct HintRecord {
  uint8_t x;  // stored form
  uint8_t y;
  uint8_t level;
  int16_t object;
  uint8_t radius;
  char* title;
  int16_t pageCount;
  char** pages;
};
using MonsterHint = HintRecord;
using LocationHint = HintRecord;
using ObjectHint = HintRecord;

// The four end-game texts, one line per entry.
enum EndGameTextKind {
  EndGameWinFirstTime,
  EndGameWinRepeat,
  EndGameLoseDead,
  EndGameLoseTime,
  EndGameTextCount,
};
struct EndGameText {
  char** lines;
  int32_t count;
};
