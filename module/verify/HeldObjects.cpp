/*
 * Looks for an item that lies in a slot, the mouse hand or a holder although its type cannot be
 * kept there. The search goes from the mouse hand to the party, the pool and then the holdings of
 * items in use, and stops at the first hit; it changes nothing.
 */
#include "module/verify/HeldObjects.h"

#include "data/ObjectRoles.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("HeldObjects")

bool CanBeHeld(const VyrData* catalogue, const ObjectDefinition* type) {
  VYR_TRACE(type);
  if (type == nullptr) return true;
  if (type->kind == ObjectKindCloud || type->kind == ObjectKindMonster) return false;
  return !HasRole(catalogue, type, ObjectRole::Haze) &&
         !HasRole(catalogue, type, ObjectRole::Footprints);
}

int16_t FirstItemHeldAmiss(const VyrModule& module) {
  VYR_TRACE();
  auto amiss = [&module](int16_t item) {
    // The range is tested before the table is read, and the type is looked up only for an item in
    // use. Empty places and bad numbers are therefore not reported here.
    return item > 0 && item < ItemTableSize && module.items[item].object != -1 &&
           !CanBeHeld(module.data, module.ItemObject(item));
  };
  auto slotsAmiss = [&amiss](const CharacterRecord* character) -> int16_t {
    if (character == nullptr) return 0;
    for (const int16_t item : character->slots) {
      if (amiss(item)) return item;
    }
    return 0;
  };
  const PartyRecord& party = module.party;
  if (amiss(party.mouseItem)) return party.mouseItem;
  for (const CharacterRecord* member : party.members) {
    // A result of 0 is false, so the search goes on to the next member.
    if (const int16_t found = slotsAmiss(member)) return found;
  }
  for (int i = 0; module.characters != nullptr && i < module.characterCount; ++i) {
    if (const int16_t found = slotsAmiss(module.characters[i])) return found;
  }
  // Contents and carried objects at any depth: every holder in use is asked.
  for (int16_t holder = 1; holder < ItemTableSize; ++holder) {
    if (module.items[holder].object == -1) continue;
    int count = 0;
    const int16_t* places = module.ItemHoldings(holder, count);
    for (int i = 0; places != nullptr && i < count; ++i) {
      if (amiss(places[i])) return places[i];
    }
  }
  return 0;
}
