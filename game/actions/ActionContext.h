// The action dispatcher: every effect of a trigger, spell, attack or
// conversion is an action of the catalogue carried out with arguments.
// ActionAction records them in the process-wide ActionContext, runs the
// handler of the action's slot, charges a member who acted, and restores
// the previous context, so that actions nest.
//
// The handlers (game/actions/Action*.h) take the context's objects as item
// records; A and B are the action's primary and secondary object types.
// A handler that uses a power and is given 0 or less draws one (RandNext
// mod 100 + 1); one that acts on a member and is given none takes the
// leader.
#pragma once

#include <cstdint>

struct ActionDefinition;
struct CharacterRecord;
struct ItemRecord;
struct MonsterItemData;

struct ActionContextValues {
  CharacterRecord* member;  // by or to whom
  ItemRecord* source;       // the object it comes from
  ItemRecord* target;       // the object it is done to or with
  int16_t* handSlot;        // where a made object goes
  int32_t power;
  int32_t charges;
  int32_t mana;   // whole points
  int32_t time;   // ticks
  int32_t extra;  // monster attacks: the type's poison
  int16_t* holderSlot;  // the place that holds a carried target
  uint8_t x;
  uint8_t y;
  uint8_t level;
  uint8_t position;  // TilePosition
  uint8_t facing;    // Direction, 255 none
};
extern ActionContextValues ActionContext;

// typeA, typeB: catalogue object numbers, -1 none. The handler's result,
// 0 when nothing happened (or no slot holds the action).
int32_t ActionAction(ActionDefinition* action, CharacterRecord* member, ItemRecord* source,
                     ItemRecord* target, int16_t* handSlot, int16_t typeA, int16_t typeB,
                     int32_t power, int32_t charges, int32_t mana, int32_t time, int32_t extra,
                     int16_t* holderSlot, uint8_t x, uint8_t y, uint8_t level, uint8_t position,
                     uint8_t facing);

// The rules of the handlers: a power of 0 or less is drawn anew (1 to 100),
// no member means the party's leader (null without a module), and the
// monster acted on is the target when it is one, else the monster in front
// of the leader (0 for none).
int32_t ActionPower(int32_t power);
// A drawn power lies between 1 and this.
constexpr int RandomPowerRange = 100;
// What a handler answers when it did what it was asked.
constexpr int32_t ActionDone = 10;
CharacterRecord* ActionMember(CharacterRecord* member);

// Where a handler that acts on a monster starts: the power, drawn before
// anything can end the handler, so that one that finds no monster draws as
// one that does; then the monster acted on (0 for none or without a module)
// and its data (null then).
struct ActionMonsterTarget {
  int32_t power;
  int16_t monster;
  MonsterItemData* data;
};
ActionMonsterTarget ActionTargetMonster(const ItemRecord* target, int32_t power);
