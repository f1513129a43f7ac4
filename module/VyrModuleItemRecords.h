// The item table's slot record and the per-kind data block of each object
// kind. Everything placed in a dungeon is an item, named by its slot number.
#pragma once

#include <cstdint>
#include <type_traits>

#include "module/VyrModuleTriggerRecords.h"

// Slots 1 to 19999 hold items; item number 0 means none.
constexpr int ItemTableSize = 20000;

constexpr int MonsterCarriedCount = 8;

struct MonsterItemData {
  uint8_t mirrored;
  int16_t fear;
  uint8_t facing;  // Direction
  int8_t idleOffsetX;
  int8_t idleOffsetY;
  int32_t health;  // x10
  int32_t healthMax;
  int16_t carried[MonsterCarriedCount];  // item numbers
  int16_t attackTimer;
  int16_t cooldownTimer;
  int16_t reactionTimer;
  int16_t invisibleTimer;
  int16_t moveTimer;
  int16_t idleTimer;
  int16_t flipTimer;
  int16_t scareTimer;
  uint8_t attackMethod;  // 0 to 8, 255 none
};

// Door states: 0 closed, 1 to 7 opening, 8 open, 9 to 15 closing.
constexpr uint8_t DoorStateClosed = 0;
constexpr uint8_t DoorStateOpen = 8;
constexpr uint8_t DoorStateHacked = 255;

struct DoorItemData {
  uint8_t state;
  uint8_t axis;
  uint8_t bashStrength;
  uint8_t fireStrength;
};

struct FloorItemData {
  uint8_t driftX;
  uint8_t driftY;
  uint8_t inactive;
  uint8_t subState;
  int32_t strength;
  TeleporterRecord* teleporter;  // owned
  TriggerRecord* trigger;        // owned
  int16_t linkedObject;
  int32_t generatorHealth;
  uint8_t generatorNumbers;
  int16_t generatorTotal;
  int16_t generatorRecharge;
  int16_t rechargeTime;
  uint8_t soundLoops;
  uint8_t soundBuffer;  // 255 none
  char* text;           // owned
  char* discoveryText;  // owned
  int16_t sound;
  int16_t wallset;
  int16_t shop;
};

constexpr int WallActionSlotCount = 8;
constexpr int WallTextStateCount = 5;
constexpr int WallScreenBitmapCount = 5;
// The strengths a shooter's line in a dungeon text carries.
constexpr int16_t ShooterStrengthLowest = 1;
constexpr int16_t ShooterStrengthHighest = 100;

struct WallItemData {
  uint8_t inactive;
  uint8_t switched;
  int16_t mirrorCharacter;  // -1 empty
  int16_t shoots;
  uint8_t shooterType;  // 0 single, 1 left, 2 right, 3 double
  int16_t shooterRecharge;
  int16_t shooterRechargeTime;
  int16_t shooterCharge;
  int16_t shooterStrength;
  int16_t actions[WallActionSlotCount];
  int16_t actionObjectsA[WallActionSlotCount];
  int16_t actionObjectsB[WallActionSlotCount];
  int32_t actionStrengths[WallActionSlotCount];
  uint8_t soundLoops;
  uint8_t soundScopeLevel;
  uint8_t soundBuffer;  // 255 none
  uint8_t speechType;   // 2 system, 3 info, other party
  int16_t sound;
  int16_t wallset;
  uint8_t textState[WallTextStateCount];
  int16_t shop;
  int16_t shopObject;
  int32_t valueBuy;
  int32_t valueSell;
  int32_t valueHaggle;
  int16_t numberInStock;
  int16_t screenBitmaps[WallScreenBitmapCount];
  int16_t buttonBitmaps[WallActionSlotCount];
  uint8_t showMouse;
  int16_t fadeIn;
  int16_t fadeOut;
  int16_t timeout;        // -1 none
  char* text;             // owned
  TriggerRecord* trigger;  // owned
};

struct StandardItemData {
  int8_t pixelX;  // -8 to 8
  int8_t pixelY;
  int16_t lifetime;  // 0 unlimited
  int16_t charge;
  int16_t spare;
  int32_t runes;
  int16_t rangeLeft;  // 0 not flying
  int16_t rangeInitial;
  int16_t throwerMember;   // -1 none
  int16_t launcherObject;  // -1 none
  uint8_t flightDirection;
  int16_t impact;
  int16_t* contents;  // owned, the object's capacity of item numbers; null when none
  char* text;         // owned
};

struct SpellItemData {
  int16_t powerLeft;
  int16_t powerInitial;
  int16_t casterMember;  // -1 none
  int16_t sourceObject;  // -1 none
  uint8_t direction;
  int16_t power;
};

struct CloudItemData {
  uint8_t driftX;
  uint8_t driftY;
  uint8_t frameToggle;
  int16_t strength;
  int16_t life;
};

// One slot of the item table; free exactly when object is -1.
struct ItemRecord {
  int16_t number;  // the slot's own index
  int16_t next;    // next item on the same cell, 0 at the end
  int16_t object;  // catalogue object number, -1 free
  uint8_t x;       // the cell last placed on (stored form)
  uint8_t y;
  uint8_t level;
  uint8_t position;  // TilePosition
  int16_t randomValue;
  char* identifier;  // owned, category 2; null for items made in play
  void* data;        // the per-kind block, owned, category 2
  uint8_t requiresUpdate;
  uint8_t lastTick;
  // 1 when its text line gave a place outside the dungeon: reported as it
  // was read, and the item lies on no tile.
  uint8_t placeRefused;

  MonsterItemData* Monster() const { return static_cast<MonsterItemData*>(data); }
  DoorItemData* Door() const { return static_cast<DoorItemData*>(data); }
  FloorItemData* Floor() const { return static_cast<FloorItemData*>(data); }
  WallItemData* Wall() const { return static_cast<WallItemData*>(data); }
  StandardItemData* Standard() const { return static_cast<StandardItemData*>(data); }
  SpellItemData* Spell() const { return static_cast<SpellItemData*>(data); }
  CloudItemData* Cloud() const { return static_cast<CloudItemData*>(data); }
};

// The file readers fill these records field by field and the game clears
// them with memset, so they stay plain.
static_assert(std::is_trivially_copyable_v<ItemRecord>);
static_assert(std::is_trivially_copyable_v<MonsterItemData>);
static_assert(std::is_trivially_copyable_v<WallItemData>);
