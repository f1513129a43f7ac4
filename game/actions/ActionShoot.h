// Throwing and shooting as actions: the object in the member's hand thrown,
// or ammunition of one kind shot from a launcher.
#pragma once

#include <cstdint>

struct CharacterRecord;
struct ItemRecord;

enum AmmunitionKind : int32_t {
  AmmunitionArrow = 1,
  AmmunitionDart = 2,
  AmmunitionRock = 3,
  AmmunitionDagger = 4,
  AmmunitionStar = 5,
};

// ThrowItem's result, 0 when nothing was thrown or shot.
int32_t ActionThrowItem(CharacterRecord* member, ItemRecord* source, ItemRecord* target, uint8_t x,
                        uint8_t y, uint8_t level, uint8_t position, uint8_t facing,
                        int32_t power);
int32_t ActionShootSomething(CharacterRecord* member, ItemRecord* source, ItemRecord* launcher,
                             int32_t power, int32_t ammunitionKind);
// The ammunition of the kind in the member's hand slot (or a container
// there); found false when there is none.
void ActionShootFindAmmoInHand(CharacterRecord* member, int32_t handSlot, int32_t ammunitionKind,
                               int16_t& item, bool& found);
int32_t ActionShoot(CharacterRecord* member, ItemRecord* source, ItemRecord* launcher,
                    int16_t ammunition, int32_t power);
