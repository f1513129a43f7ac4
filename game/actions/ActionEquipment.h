// Equipment and backpack: the 30 item places of a member (slots of
// CharacterSlot), with the equip and unequip conversions of the places that
// apply them, stowing, reloading an empty hand, and where a carried object is.
#pragma once

#include <cstdint>

#include "module/ItemHandle.h"

struct CharacterRecord;
struct ItemRecord;
struct ObjectDefinition;

// Puts the item into the empty slot, after its equip conversion where the
// slot applies it; the member and the leader are recomputed. A slot that
// holds an object takes nothing, and the conversion's action may send the
// member into a mirror or fill the slot: the object
// the slot did not take is answered, still in the caller's hands (0 when
// the slot took it or the conversion left nothing for the caller). An item
// no longer there (ItemHandle.h) is nothing to equip: 0.
int16_t EquipItem(CharacterRecord* member, int32_t slot, ItemHandle equipped);
// Empties the slot; the item that was there, after the unequip conversion
// (0 when it left nothing for the caller). The conversion's action may send
// the member into a mirror: a caller that goes on with the member asks
// IsGone first (WorldDeparture.h).
int16_t UnequipItem(CharacterRecord* member, int32_t slot);
// Whether an object of the type may be put in the slot (0-12) by hand.
bool ObjectFitsSlot(int32_t slot, const ObjectDefinition* type);
// Exchanges the mouse hand and the slot, unless the slot wears an object
// that cannot be removed.
void BackpackSwapWithMouse(CharacterRecord* member, int32_t slot);
// Stows the item in the first place that takes it. False when there is no
// place for it, or when the equip conversion's action sent the member into
// a mirror or filled the place: item is then the object still in the
// caller's hands (what the conversion left of it), and the caller puts it
// back where it came from. With noHands set the hands are never chosen.
bool BackpackAddItem(CharacterRecord* member, int16_t& item, bool noHands);
// The slot's item, null when the slot is empty, its item free or its type
// missing from the catalogue.
ItemRecord* BackpackGetItem(CharacterRecord* member, int32_t slot);
// Refills an empty hand from the sheath and missile places; whether an
// item was moved.
bool BackpackReload(CharacterRecord* member);
// Whether a living member or the mouse hand carries an object that the
// operated-by type matches, in a container too.
bool IsObjectCarriedByParty(ObjectDefinition* type);
bool IsObjectCarriedByPartyCheckItem(ObjectDefinition* type, int16_t item);
// The member whose slots hold the item place, also inside a carried
// container; the leader for a place of the mouse hand; null for none.
CharacterRecord* GetMemberFromItemPos(int16_t* place);
// Whether the place is the slot or a content place of a container in it.
bool GetMemberFromItemPosCheckItemPos(int16_t* slot, int16_t* place);
// The member (of any health) one of whose 30 slots the place is, and the
// slot; null when the place is no member's slot.
CharacterRecord* MemberOwningSlot(const int16_t* place, int32_t& slot);
// EquipItem and UnequipItem for a place given by reference: a member's
// slot, or else the mouse hand or a content place, which are simply
// filled and emptied. What a member's slot does not take lies down where
// the member's objects went or where it stands (LayDownForMember).
void EquipItemInPos(int16_t* place, int16_t item);
int16_t UnequipItemFromPos(int16_t* place);
