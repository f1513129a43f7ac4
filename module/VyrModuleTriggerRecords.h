// Triggers and teleporters that floor and wall items carry, the record of a
// firing, and the nodes of the module's three run-time queues.
#pragma once

#include <cstdint>
#include <type_traits>

struct CharacterRecord;
struct ItemRecord;
struct SoundDefinition;

constexpr int TriggerTargetCount = 8;

enum TriggerOperation : uint8_t {
  TriggerNull = 0,
  TriggerActivate = 1,
  TriggerDeactivate = 2,
  TriggerToggle = 3,
  TriggerRelease = 4,
  TriggerDestroyTargets = 5,
};

// What an operand of a trigger's condition reads.
enum ConditionOperandKind : uint8_t {
  OperandNumber = 1,
  OperandValue = 2,  // an item's value
  OperandTriggering = 3,
  OperandParty = 4,
  OperandCharacter = 5,
  OperandObject = 6,
};

struct TriggerRecord {
  int16_t operatedBy;  // object number, -1 none
  uint8_t direction;   // Direction, 5 any
  uint8_t operation;   // TriggerOperation
  uint8_t constantWeight;
  uint8_t weightState;
  uint8_t destroyItem;
  uint8_t storeItem;
  int16_t workingValue;
  uint8_t disableSelf;
  uint8_t on;
  uint8_t over;
  int32_t count;
  int16_t delay;  // ticks, 0 at once
  uint8_t probability;
  uint8_t alterLocation;
  int16_t sound;  // -1 none
  int16_t targets[TriggerTargetCount];  // item numbers, 0 empty
  uint8_t conditionKindA;
  int32_t conditionValueA;
  uint8_t conditionOperator;
  uint8_t conditionKindB;
  int32_t conditionValueB;
};

struct TeleporterRecord {
  int16_t sound;       // -1 none
  int16_t operatedBy;  // -1 none
  uint8_t rotation;    // 0 none, 1 right, 2 180, 3 left, 4 to 7 face north to west
  uint8_t probability;
  uint8_t destX;  // stored form
  uint8_t destY;
  uint8_t destLevel;
};

// What travels with a firing to its targets.
struct TriggerSource {
  ItemRecord* object;
  int32_t value;
  int16_t* holderSlot;  // not stored in files
  uint8_t x;
  uint8_t y;
  uint8_t level;
  uint8_t position;
  uint8_t facing;
};

// Target handlers of a delayed trigger effect.
enum TriggerQueueKind : uint8_t {
  TriggerQueueRelay,
  TriggerQueueCounter,
  TriggerQueueDoor,
  TriggerQueueItemVisibility,
  TriggerQueueItemState,
  TriggerQueueMonsterGenerator,
  TriggerQueueShooter,
  TriggerQueueDestroy,
  TriggerQueueAction,
  TriggerQueueSound,
  TriggerQueueMusic,
  TriggerQueueInfoScreen,
};
static_assert(TriggerQueueInfoScreen == 11, "a saved game stores each delayed effect's kind as this number");

// A delayed trigger effect; the queue keeps its order (appended at the tail).
struct TriggerQueueNode {
  uint8_t kind;  // TriggerQueueKind
  ItemRecord* target;
  uint8_t operation;
  uint8_t flag;
  int16_t delay;
  TriggerQueueNode* next;
  TriggerSource source;
  CharacterRecord* contextMember;
  ItemRecord* contextTarget;
  int32_t contextPower;
  int16_t contextCharges;
  int16_t contextMana;
  int16_t contextTime;
  int16_t contextExtra;
  uint8_t contextX;
  uint8_t contextY;
  uint8_t contextLevel;
  uint8_t contextPosition;
  uint8_t contextFacing;
};

// The file readers fill these records field by field and the game clears
// them with memset, so they stay plain.
static_assert(std::is_trivially_copyable_v<TriggerRecord>);
static_assert(std::is_trivially_copyable_v<TriggerQueueNode>);

// A delayed positional sound; new nodes are pushed at the head.
struct SoundQueueNode {
  int16_t delay;
  uint8_t x;
  uint8_t y;
  uint8_t level;
  SoundDefinition* sound;
  SoundQueueNode* next;
};

// A looping or repeating positional sound; new nodes are pushed at the head.
struct PlayingQueueNode {
  int32_t position;  // samples
  uint8_t repeat;
  uint8_t reach;    // SoundReach
  int8_t buffer;    // -1 none
  uint8_t music;
  uint8_t stop;
  uint8_t x;
  uint8_t y;
  uint8_t level;
  SoundDefinition* sound;    // as queued, may be a playlist
  SoundDefinition* playing;  // the member actually playing
  PlayingQueueNode* next;
  double volume;  // not stored in files
  double pan;
};
