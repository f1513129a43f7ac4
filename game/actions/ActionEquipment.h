// Equipment and backpack: the 30 item places of a member (slots of
// CharacterSlot), with the equip and unequip conversions of the places that
// apply them, stowing, reloading an empty hand, and where a carried object is.
#pragma once

#include <cstdint>

struct CharacterRecord;
struct ItemRecord;
struct ObjectDefinition;

void EquipItem(CharacterRecord* member, int32_t slot, int16_t item);
// The item that was in the slot, after the unequip conversion.
int16_t UnequipItem(CharacterRecord* member, int32_t slot);
void BackpackSwapWithMouse(CharacterRecord* member, int32_t slot);
// False when there is no place for it.
bool BackpackAddItem(CharacterRecord* member, int16_t item, bool noHands);
// The slot's item, null when the slot is empty, its item free or its type
// missing from the catalogue.
ItemRecord* BackpackGetItem(CharacterRecord* member, int32_t slot);
// Refills an empty hand from the sheath; whether an item was moved.
bool BackpackReload(CharacterRecord* member);
bool IsObjectCarriedByParty(ObjectDefinition* type);
bool IsObjectCarriedByPartyCheckItem(ObjectDefinition* type, int16_t item);
// The member whose slots hold the item place, null for none.
CharacterRecord* GetMemberFromItemPos(int16_t* place);
bool GetMemberFromItemPosCheckItemPos(int16_t* place, int16_t* target);
// The same for an item place given by reference: a member's slot, the mouse
// hand or a container's content place.
void EquipItemInPos(int16_t* place, int16_t item);
int16_t UnequipItemFromPos(int16_t* place);
