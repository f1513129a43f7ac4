/*
 * Rusts, steals and swaps carried objects through three functions that each work on one place: a
 * slot, the mouse hand or a holder's place, kept as an item number with 0 for empty. The other
 * functions call these over a slot range, the party, tiles or levels. Rust and theft roll a chance
 * for each place and stop at a member's first success, while swaps roll none and go on through the
 * range. Conversions can run actions that destroy items or send members away, so handles and
 * IsGone are asked again before old pointers are used.
 */
#include "game/actions/ActionRustStealSwap.h"

#include "data/VyrData.h"
#include "game/actions/ActionContext.h"
#include "game/actions/ActionConversion.h"
#include "game/actions/ActionEquipment.h"
#include "game/actions/ActionPlaceHandle.h"
#include "game/world/ItemTypes.h"
#include "game/world/party/PartyMembers.h"
#include "game/world/WorldCells.h"
#include "game/world/WorldNumbers.h"
#include "game/world/WorldPlacement.h"
#include "game/world/WorldTileWalk.h"
#include "module/GameGlobals.h"
#include "module/ItemHandle.h"
#include "module/VyrModule.h"
#include "support/utilMaths.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ActionRustStealSwap")

namespace {

// A thief that stole, or has no room for more, runs away.
constexpr int16_t FleeingFear = 32767;
// Whole-dungeon swaps leave a border of this many cells of every level
// alone, and levels no wider or higher than SwapGlobalLeastSize.
constexpr int SwapGlobalBorder = 5;
// With a border of 5 on both sides a level 10 wide has no inner column, since x would run from 5
// to 4. A width of 11 leaves the single column 5.
constexpr int SwapGlobalLeastSize = 10;

// Keeps the slot loops within member->slots. A reversed range such as 5 to 4, or one that reaches
// past the last slot, is refused whole and not clipped.
bool TakesPart(const CharacterRecord* member, int32_t firstSlot, int32_t lastSlot) {
  return IsLiving(member) && firstSlot >= 0 && lastSlot >= firstSlot &&
         lastSlot < CharacterSlotCount;
}

// The conversion of the event for the object in the place when it makes a
// new type; null otherwise.
const ConversionRecord* TypeChange(const VyrModule& module, int16_t item, int32_t slot) {
  // The item may be 0 or have no type; the null test must come before its conversions are read.
  const ObjectDefinition* type = module.ItemObject(item);
  if (type == nullptr || type->conversions[slot].newObject == -1) return nullptr;
  // Points into the type's own conversion table, so the caller borrows it and must not free it.
  return &type->conversions[slot];
}

// Gives 0 for a missing type, another kind or missing data. The item's record is read before the
// type is tested, so the number has to be a valid index even for an empty place. The charge is
// read only once the kind is known to be standard.
int32_t ChargeOf(const VyrModule& module, int16_t item) {
  const ObjectDefinition* type = module.ItemObject(item);
  const StandardItemData* data = module.items[item].Standard();
  return type != nullptr && type->kind == ObjectKindStandard && data != nullptr ? data->charge : 0;
}

// The power of the object that replaces an item of type A on a tile: the
// given one, or what is left of the item (a charge, a monster's health in
// percent), or a drawn one.
int32_t ReplacementPower(const VyrModule& module, int16_t item, int32_t power) {
  // Zero stands for "no power given" and asks for one to be worked out from the item.
  if (power != 0) return power;
  // The type is used without a null test: the caller must know that the item has one.
  // ActionSwapTile does, having matched it to a typeA that is not null.
  const ObjectDefinition* type = module.ItemObject(item);
  // Stays 0 for kinds that are neither standard nor monster. A monster with health 30 of 120 gives
  // 25; one with 1 of 300 rounds down to 0 and gets a drawn power. The product is taken in 64 bits
  // so that it cannot overflow before the division.
  int64_t left = 0;
  if (type->kind == ObjectKindStandard) {
    left = ChargeOf(module, item);
  } else if (const MonsterItemData* monster = MonsterOf(module, &module.items[item])) {
    // A monster made with next to no power has no health to measure.
    if (monster->healthMax != 0) left = int64_t{monster->health} * 100 / monster->healthMax;
  }
  if (left != 0) return static_cast<int32_t>(left);
  // The + 1 turns a draw of 0 into 1, so the replacement is not made with a power of 0.
  return static_cast<int32_t>(RandNext() % Percent + 1);
}

}  // namespace

// --- Rust ---------------------------------------------------------------------------

bool ActionRust(int16_t* slot, int32_t power) {
  VYR_TRACE(slot, power);
  VyrModule* module = GameModule;
  power = ActionPower(power);
  if (module == nullptr || slot == nullptr) return false;
  // The draw lies below Percent, so a power of 30 passes on 0 to 29, a power of 0 fails and one of
  // Percent or more passes. It is made before the item is looked at, so an empty slot uses up a
  // random number too.
  if (static_cast<int64_t>(RandNext() % Percent) >= power) return false;
  const ConversionRecord* rust = TypeChange(*module, *slot, ConvertRust);
  if (rust == nullptr) return false;
  const PartyRecord& party = module->party;
  // The slot fills both place arguments, where ActionSteal names the thief's place as the second:
  // the rusted object comes back to where the old one was.
  ConvertItem(*slot, *rust, 0, 0, 0, slot, slot, party.x, party.y, party.level, TilePositionCentre,
              party.facing, PlaceOnPartysTile, nullptr);
  return true;
}

// Every slot gets its own roll, lowest first, and the first success ends the walk, so one call
// rusts at most one item. With power 50 and two items that can rust, the second is reached half
// the time. ActionRust returns false only before it changes anything, so the loop can go on
// without asking whether the member is still there.
int32_t ActionRustCharacter(CharacterRecord* member, int32_t power, int32_t firstSlot,
                            int32_t lastSlot) {
  VYR_TRACE(member, power, firstSlot, lastSlot);
  member = ActionMember(member);
  power = ActionPower(power);
  if (!TakesPart(member, firstSlot, lastSlot)) return 0;
  for (int32_t slot = firstSlot; slot <= lastSlot; ++slot) {
    if (ActionRust(&member->slots[slot], power)) return 1;
  }
  return 0;
}

// One success does not spare the next member: a call can rust one item from each. Dead members are
// turned away by TakesPart.
int32_t ActionRustPartyHands(int32_t power, int32_t firstSlot, int32_t lastSlot) {
  VYR_TRACE(power, firstSlot, lastSlot);
  if (GameModule == nullptr) return 0;
  int32_t result = 0;
  for (CharacterRecord* member : GameModule->party.members) {
    if (member != nullptr && ActionRustCharacter(member, power, firstSlot, lastSlot) != 0) {
      result = 1;
    }
  }
  return result;
}

int32_t ActionRustMouse(int32_t power) {
  VYR_TRACE(power);
  power = ActionPower(power);
  // The mouse hand has no owner of its own and counts as the leader's, so without a living leader
  // its item is left alone.
  if (GameModule == nullptr || !IsLiving(GameModule->party.leader)) return 0;
  return ActionRust(&GameModule->party.mouseItem, power) ? 1 : 0;
}

// --- Theft --------------------------------------------------------------------------

bool ActionSteal(CharacterRecord* member, ItemRecord* thief, int16_t* slot, int32_t power) {
  VYR_TRACE(member, thief, slot, power);
  VyrModule* module = GameModule;
  power = ActionPower(power);
  if (module == nullptr || slot == nullptr) return false;
  // The same roll as for rust, made before the slot is known to hold anything.
  if (static_cast<int64_t>(RandNext() % Percent) >= power) return false;
  // The number is kept because the slot may be emptied before the item is dealt with.
  const int16_t item = *slot;
  if (module->ItemObject(item) == nullptr) return false;
  // A reference, not a copy: if an action moves the party, what is laid down afterwards lands on
  // the new tile. The position within the tile is fixed by the next line.
  const PartyRecord& party = module->party;
  const uint8_t position = static_cast<uint8_t>(module->GetMemberTilePosition(member));
  const ConversionRecord* steal = TypeChange(*module, item, ConvertSteal);
  if (MonsterItemData* monster = MonsterOf(*module, thief)) {
    int16_t* carried = nullptr;
    for (int16_t& place : monster->carried) {
      if (place == 0) {
        carried = &place;
        break;
      }
    }
    // A conversion's action may destroy the thief: what it took then lies
    // where the party stands.
    const ItemHandle theThief(*module, thief->number);
    const auto thiefStays = [&] { return theThief.StillThere(); };
    // With no free place neither branch runs: the member keeps the item, yet the thief flees and
    // the call returns true, which also ends the walk over the member's slots.
    if (carried != nullptr && steal != nullptr) {
      ConvertItem(item, *steal, ChargeOf(*module, item), 0, 0, slot, carried, party.x, party.y,
                  party.level, position, party.facing, PlaceOnPartysTile, member);
    } else if (carried != nullptr) {
      // The carried place lies in the thief's own data, so it is written only after the handle
      // shows that the thief outlived the unequipping. An unequip result of 0 leaves nothing to
      // lay down.
      const int16_t taken = UnequipItemFromPos(slot);
      if (thiefStays()) {
        *carried = taken;
      } else if (taken != 0) {
        module->AddItemToTile(taken, party.x, party.y, party.level, position, true);
      }
    }
    // Asked once more because the conversion above may have destroyed the thief, and monster would
    // then point to data that is gone.
    if (thiefStays()) monster->fear = FleeingFear;
    return true;
  }
  // From here on the thief is no monster and has nowhere to carry anything, so the conversion gets
  // no second place and the result goes to the party's tile.
  if (steal != nullptr) {
    ConvertItem(item, *steal, ChargeOf(*module, item), 0, 0, slot, nullptr, party.x, party.y,
                party.level, position, party.facing, PlaceOnPartysTile, member);
    return true;
  }
  // Without a steal conversion the item itself drops to the party's tile. The theft counts as done
  // even when unequipping left no item.
  const int16_t taken = UnequipItemFromPos(slot);
  if (taken != 0) module->AddItemToTile(taken, party.x, party.y, party.level, position, true);
  return true;
}

// At most one theft for each call, lowest slot first. ActionSteal returns false only before it
// touches anything, so the member needs no IsGone test between slots.
int32_t ActionStealCharacter(CharacterRecord* member, ItemRecord* thief, int32_t power,
                             int32_t firstSlot, int32_t lastSlot) {
  VYR_TRACE(member, thief, power, firstSlot, lastSlot);
  member = ActionMember(member);
  power = ActionPower(power);
  if (!TakesPart(member, firstSlot, lastSlot)) return 0;
  for (int32_t slot = firstSlot; slot <= lastSlot; ++slot) {
    if (ActionSteal(member, thief, &member->slots[slot], power)) return 1;
  }
  return 0;
}

// The same thief tries each member in turn and may take one item from each, as long as it finds a
// free place to carry it.
int32_t ActionStealPartyHands(ItemRecord* thief, int32_t power, int32_t firstSlot,
                              int32_t lastSlot) {
  VYR_TRACE(thief, power, firstSlot, lastSlot);
  if (GameModule == nullptr) return 0;
  int32_t result = 0;
  for (CharacterRecord* member : GameModule->party.members) {
    if (member != nullptr && ActionStealCharacter(member, thief, power, firstSlot, lastSlot) != 0) {
      result = 1;
    }
  }
  return result;
}

int32_t ActionStealMouse(ItemRecord* thief, int32_t power) {
  VYR_TRACE(thief, power);
  power = ActionPower(power);
  if (GameModule == nullptr) return 0;
  PartyRecord& party = GameModule->party;
  if (!IsLiving(party.leader)) return 0;
  // The leader stands in as the victim, so a dropped item takes the leader's position on the tile.
  return ActionSteal(party.leader, thief, &party.mouseItem, power) ? 1 : 0;
}

// --- Swaps --------------------------------------------------------------------------

bool ActionSwap(int16_t* slot, ObjectDefinition* typeA, ObjectDefinition* typeB, int32_t power) {
  VYR_TRACE(slot, typeA, typeB, power);
  VyrModule* module = GameModule;
  power = ActionPower(power);
  if (module == nullptr || slot == nullptr) return false;
  const ObjectDefinition* held = module->ItemObject(*slot);
  // A null typeA looks for empty places, which typeB then fills. The number is compared with 0
  // there, not the type with null, so an item without a type does not pass for an empty place.
  const bool matches = typeA != nullptr ? held == typeA : *slot == 0;
  if (!matches) return false;
  // The unequip conversion's action may free the record the place lies in.
  const PlaceHandle place(slot);
  if (*slot != 0) {
    // Unequipping runs first and may leave no item, in which case there is nothing to destroy.
    const int16_t item = UnequipItemFromPos(slot);
    if (item != 0) module->DestroyItem(item, true);
  }
  // Fetched anew through the handle, since the old pointer may lead into a freed record.
  slot = place.Place();
  // A null typeB makes the swap a plain removal. Power goes to the new object and is no chance,
  // unlike in rust and theft.
  if (typeB != nullptr) {
    const PartyRecord& party = module->party;
    const uint8_t facing = static_cast<uint8_t>(RandNext() % 4);
    const uint8_t position = static_cast<uint8_t>(RandNext() % 4);
    ConvertItemToSomething(typeB, slot, party.x, party.y, party.level, position, facing, power, 0,
                           0);
  }
  return true;
}

int32_t ActionSwapCharacterHands(CharacterRecord* member, ObjectDefinition* typeA,
                                 ObjectDefinition* typeB, int32_t power, int32_t firstSlot,
                                 int32_t lastSlot) {
  VYR_TRACE(member, typeA, typeB, power, firstSlot, lastSlot);
  member = ActionMember(member);
  power = ActionPower(power);
  if (!TakesPart(member, firstSlot, lastSlot)) return 0;
  int32_t result = 0;
  // Goes on after a success, so all matching slots are swapped. IsGone is asked before each slot
  // because a conversion's action may have taken the member out of the party.
  for (int32_t slot = firstSlot; slot <= lastSlot && !IsGone(member); ++slot) {
    if (ActionSwap(&member->slots[slot], typeA, typeB, power)) result = 1;
  }
  return result;
}

int32_t ActionSwapPartyHands(ObjectDefinition* typeA, ObjectDefinition* typeB, int32_t power,
                             int32_t firstSlot, int32_t lastSlot) {
  VYR_TRACE(typeA, typeB, power, firstSlot, lastSlot);
  if (GameModule == nullptr) return 0;
  int32_t result = 0;
  for (CharacterRecord* member : GameModule->party.members) {
    if (member != nullptr &&
        ActionSwapCharacterHands(member, typeA, typeB, power, firstSlot, lastSlot) != 0) {
      result = 1;
    }
  }
  return result;
}

int32_t ActionSwapMouse(ObjectDefinition* typeA, ObjectDefinition* typeB, int32_t power) {
  VYR_TRACE(typeA, typeB, power);
  power = ActionPower(power);
  if (GameModule == nullptr || !IsLiving(GameModule->party.leader)) return 0;
  return ActionSwap(&GameModule->party.mouseItem, typeA, typeB, power) ? 1 : 0;
}

// A replacement of type B joins the chain's end; the walk over the chain
// as it stood never meets it, so B may be A.
int32_t ActionSwapTile(ObjectDefinition* typeA, ObjectDefinition* typeB, int32_t power, uint8_t x,
                       uint8_t y, uint8_t level) {
  VYR_TRACE(typeA, typeB, power, x, y, level);
  VyrModule* module = GameModule;
  if (module == nullptr) return 0;
  int32_t result = 0;
  // What an item holds is swapped before the item itself is matched: a container of type A first
  // has its contents swapped and is then replaced.
  WalkTileSnapshot(x, y, level, [&](int16_t item) {
    // A swap's conversion or the replacement's landing may destroy the
    // holder: its places and its slot then belong to nothing of this walk.
    const ItemHandle holder(*module, item);
    int count = 0;
    int16_t* places = module->ItemHoldings(item, count);
    // The places belong to the holder, so the handle is asked before each access and not just
    // once.
    for (int i = 0; places != nullptr && i < count && holder.StillThere(); ++i) {
      if (ActionSwap(&places[i], typeA, typeB, power)) result = 1;
    }
    // With a null typeA only the empty places of holders are filled; nothing is added to the tile
    // itself.
    if (typeA == nullptr || !holder.StillThere() || module->ItemObject(item) != typeA) return true;
    result = 1;
    // Power and position are read now because the item is destroyed below. The replacement keeps
    // the position and draws a new facing.
    const int32_t replacementPower = ReplacementPower(*module, item, power);
    const uint8_t position = module->items[item].position;
    Vyr::RemoveItemFromTile(holder, x, y, level);
    // Leaving the tile may run an action that destroys or retypes the item, so it is destroyed
    // here only if it is still there and still of type A.
    if (holder.StillThere() && module->ItemObject(item) == typeA) module->DestroyItem(item, true);
    if (typeB != nullptr) {
      const uint8_t facing = static_cast<uint8_t>(RandNext() % 4);
      ConvertItemToSomething(typeB, nullptr, x, y, level, position, facing, replacementPower, 0, 0);
    }
    return true;
  });
  const PartyRecord& party = module->party;
  // On the party's own tile the swap reaches the mouse hand and all the members' slots as well.
  if (x == party.x && y == party.y && level == party.level) {
    if (ActionSwapMouse(typeA, typeB, power) != 0) result = 1;
    if (ActionSwapPartyHands(typeA, typeB, power, 0, CharacterSlotCount - 1) != 0) result = 1;
  }
  return result;
}

int32_t ActionSwapTileInFront(ObjectDefinition* typeA, ObjectDefinition* typeB, int32_t power,
                              uint8_t x, uint8_t y, uint8_t level, uint8_t facing) {
  VYR_TRACE(typeA, typeB, power, x, y, level, facing);
  if (facing > DirectionWest) return 0;
  // Changes this function's own copies of x and y, so ActionSwapLocal can step from the same tile
  // for each direction.
  StepInDirection(facing, x, y);
  return ActionSwapTile(typeA, typeB, power, x, y, level);
}

int32_t ActionSwapLocal(ObjectDefinition* typeA, ObjectDefinition* typeB, int32_t power,
                        uint8_t x, uint8_t y, uint8_t level, uint8_t facing) {
  VYR_TRACE(typeA, typeB, power, x, y, level, facing);
  int32_t result = ActionSwapTile(typeA, typeB, power, x, y, level);
  for (uint8_t direction = DirectionNorth; direction <= DirectionWest; ++direction) {
    if (ActionSwapTileInFront(typeA, typeB, power, x, y, level, direction) != 0) result = 1;
  }
  return result;
}

int32_t ActionSwapGlobal(ObjectDefinition* typeA, ObjectDefinition* typeB, int32_t power) {
  VYR_TRACE(typeA, typeB, power);
  VyrModule* module = GameModule;
  if (module == nullptr || module->levels == nullptr) return 0;
  int32_t result = 0;
  // Levels travel as uint8_t, so the loop stops before CoordinateNone, which is no real level.
  for (int32_t level = 0; level < module->levelCount && level < CoordinateNone; ++level) {
    const LevelRecord* record = module->levels[level];
    if (record == nullptr || record->width <= SwapGlobalLeastSize ||
        record->height <= SwapGlobalLeastSize) {
      continue;
    }
    // Both ends are included: a level 30 wide is walked from 5 to 24. When the party stands on one
    // of these tiles, ActionSwapTile swaps its belongings too.
    for (int x = SwapGlobalBorder; x <= record->width - 1 - SwapGlobalBorder; ++x) {
      for (int y = SwapGlobalBorder; y <= record->height - 1 - SwapGlobalBorder; ++y) {
        if (ActionSwapTile(typeA, typeB, power, static_cast<uint8_t>(x), static_cast<uint8_t>(y),
                           static_cast<uint8_t>(level)) != 0) {
          result = 1;
        }
      }
    }
  }
  return result;
}

// Retyping in place keeps each item's data, which only a type of the same
// kind reads alike: with a type missing or of another kind nothing changes.
int32_t ActionSwapGlobalFast(ObjectDefinition* typeA, ObjectDefinition* typeB) {
  VYR_TRACE(typeA, typeB);
  VyrModule* module = GameModule;
  if (module == nullptr || GameData == nullptr || typeA == nullptr || typeB == nullptr ||
      typeA->kind != typeB->kind) {
    return 0;
  }
  const int16_t newObject = GameData->GetObjectNo(typeB);
  if (newObject < 0) return 0;
  int32_t result = 0;
  // Walks the item table and not the map, so carried and held items and those in the border cells
  // change as well. No conversion runs.
  for (int16_t item = 0; item < ItemTableSize; ++item) {
    if (module->ItemObject(item) != typeA) continue;
    // Only the type number changes. The item keeps its own number, so places and tile chains that
    // refer to it stay valid.
    module->items[item].object = newObject;
    result = 1;
  }
  return result;
}
