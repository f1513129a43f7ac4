// Stand-ins for equipment and backpack: each does nothing and answers none (0, false or
// null), so that their callers link and run until the real rules arrive.
#include "game/actions/ActionEquipment.h"

#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ActionEquipment")

// For now equipping only fills and empties the slot; conversions and the
// member's recomputation come with the rest of this file.
void EquipItem(CharacterRecord* member, int32_t slot, int16_t item) {
  VYR_TRACE(member, slot, item);
  if (member == nullptr || slot < 0 || slot >= CharacterSlotCount) return;
  member->slots[slot] = item;
}

int16_t UnequipItem(CharacterRecord* member, int32_t slot) {
  VYR_TRACE(member, slot);
  if (member == nullptr || slot < 0 || slot >= CharacterSlotCount) return 0;
  const int16_t item = member->slots[slot];
  member->slots[slot] = 0;
  return item;
}

ItemRecord* BackpackGetItem(CharacterRecord* member, int32_t slot) {
  VYR_TRACE(member, slot);
  if (member == nullptr || slot < 0 || slot >= CharacterSlotCount || GameModule == nullptr) {
    return nullptr;
  }
  const int16_t item = member->slots[slot];
  if (item <= 0 || item >= ItemTableSize || GameModule->ItemObject(item) == nullptr) return nullptr;
  return &GameModule->items[item];
}

void BackpackSwapWithMouse(CharacterRecord*, int32_t) { VYR_TRACE(); }

bool BackpackAddItem(CharacterRecord*, int16_t, bool) {
  VYR_TRACE();
  return false;
}

bool BackpackReload(CharacterRecord*) {
  VYR_TRACE();
  return false;
}

bool IsObjectCarriedByParty(ObjectDefinition*) {
  VYR_TRACE();
  return false;
}

bool IsObjectCarriedByPartyCheckItem(ObjectDefinition*, int16_t) {
  VYR_TRACE();
  return false;
}

CharacterRecord* GetMemberFromItemPos(int16_t*) {
  VYR_TRACE();
  return nullptr;
}

bool GetMemberFromItemPosCheckItemPos(int16_t*, int16_t*) {
  VYR_TRACE();
  return false;
}

void EquipItemInPos(int16_t*, int16_t) { VYR_TRACE(); }

int16_t UnequipItemFromPos(int16_t*) {
  VYR_TRACE();
  return 0;
}
