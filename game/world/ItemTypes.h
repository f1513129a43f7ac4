// What an item record holds: its catalogue type, and its monster data when
// that type is a monster.
#pragma once

#include <cstdint>

#include "module/GameGlobals.h"
#include "module/ItemHandle.h"
#include "module/VyrModule.h"

// Values of a type's fields that the rules test.
constexpr int16_t Immobile = -1;           // movement: a monster that never moves
constexpr int BluntFactor = 0;             // damageFactors: the blunt blow's factor
constexpr int MethodSlots = 3;             // the methods a hand offers
constexpr int32_t CloudKindsThatLast = 4;  // clouds of sub types 1 to 4 last a few ticks

// The type of the item in the running game; null without one.
inline ObjectDefinition* TypeOf(const ItemRecord* item) {
  return item != nullptr && GameModule != nullptr ? GameModule->ItemObject(item->number) : nullptr;
}

// The monster's data when the item is a monster; null otherwise.
inline MonsterItemData* MonsterOf(const VyrModule& module, const ItemRecord* item) {
  if (item == nullptr) return nullptr;
  const ObjectDefinition* type = module.ItemObject(item->number);
  return type != nullptr && type->kind == ObjectKindMonster ? item->Monster() : nullptr;
}

// Whether the item is still there (ItemHandle.h) and still of the object
// type it had, with its data: what the tick's updates ask after a call
// that may end or convert it, as the rules give it ("still exists with the
// same type").
inline bool StillHolds(const ItemHandle& item, int16_t object) {
  const ItemRecord* record = item.Record();
  return record != nullptr && record->object == object && record->data != nullptr;
}
