/*
 * Changes the fear of monsters around the party and moves single monsters by random steps.
 * Scaring, confusing and calming each walk the nearby cells through ForEachMonsterNearParty and
 * write the monster's fear, a 16-bit value that AddFear keeps in range; a failed scare also sets
 * scareTimer, which Scareable reads before later scares and confusions. Both teleport actions
 * share Teleport, one of them only for a monster that InDanger accepts. Each action answers 0 when
 * it affected nothing.
 */
#include "game/actions/ActionMonsterMoods.h"

#include <algorithm>
#include <cmath>

#include "data/ObjectRoles.h"
#include "data/VyrData.h"
#include "game/actions/ActionContext.h"
#include "game/world/ItemTypes.h"
#include "game/world/WorldPlacement.h"
#include "module/GameGlobals.h"
#include "module/ItemHandle.h"
#include "module/VyrModule.h"
#include "support/utilMaths.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ActionMonsterMoods")

namespace {

// Answers of the actions here, given when at least one monster was affected.
constexpr int32_t Frightened = 12;
constexpr int32_t Soothed = 15;  // confused or calmed
constexpr int32_t MonsterTeleported = 10;
// How far from the party the mood spells reach, in cells each way.
constexpr int MoodReach = 3;
// A scare roll is RandNext mod this below the type's fear factor.
constexpr uint32_t ScareDie = 11;
// The ticks a monster that shrugged off a scare is left alone.
constexpr int16_t ScareImmunity = 90;
// Below a fifth of its health a monster is in danger.
constexpr int32_t DangerFraction = 5;
// Out of the four cells beside the monster.
constexpr int32_t TrappedNeighbours = 3;

// The sum is taken in 64 bits and held to the 16-bit range: 32760 plus 100 gives 32767 instead of
// wrapping to a negative fear.
int16_t AddFear(int16_t fear, int64_t amount) {
  return static_cast<int16_t>(std::clamp<int64_t>(fear + amount, INT16_MIN, INT16_MAX));
}

// Each monster within reach of the party on its level, cell columns in
// order, each cell's chain walked taking the next item first.
template <typename Visit>
void ForEachMonsterNearParty(VyrModule& module, Visit visit) {
  VYR_TRACE();
  const PartyRecord& party = module.party;
  // Reach is a square of 7 by 7 cells, corners included, with no regard to walls. The cells are
  // counted as int so that a party in column 1 gives -2, which is skipped; as uint8_t it would
  // wrap to 254.
  for (int x = party.x - MoodReach; x <= party.x + MoodReach; ++x) {
    for (int y = party.y - MoodReach; y <= party.y + MoodReach; ++y) {
      if (x < 0 || y < 0 || x >= CoordinateNone || y >= CoordinateNone) continue;
      int steps = 0;
      int16_t next = 0;
      for (int16_t item = module.FirstItemOnTile(static_cast<uint8_t>(x), static_cast<uint8_t>(y),
                                                 party.level);
           item != 0; item = next) {
        next = module.NextOnChain(item, steps);
        const ObjectDefinition* type = module.ItemObject(item);
        MonsterItemData* monster = module.items[item].Monster();
        // Items of every kind share the chain, so the data may be read as a monster's only once
        // the kind is known.
        if (type != nullptr && type->kind == ObjectKindMonster && monster != nullptr) {
          visit(*type, *monster);
        }
      }
    }
  }
}

bool Scareable(const MonsterItemData& monster) {
  // A running timer shields only a monster without fear; one already afraid can still be
  // frightened further.
  return monster.scareTimer == 0 || monster.fear > 0;
}

// The cell of (x, y) one step the way of the draw: 0 west, 1 south, 2 east,
// 3 north.
void StepByDraw(uint32_t draw, uint8_t& x, uint8_t& y) {
  // A step off cell 0 wraps to 255; Teleport puts the new cell to IsTileFreeForMonster before
  // using it.
  switch (draw) {
    case 0: --x; break;
    case 1: ++y; break;
    case 2: ++x; break;
    default: --y; break;
  }
}

bool InDanger(VyrModule& module, int16_t monster, uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(monster, x, y, level);
  ObjectDefinition* type = module.ItemObject(monster);
  const MonsterItemData* data = module.items[monster].Monster();
  if (type == nullptr || data == nullptr) return false;
  // Whole-number division: a healthMax of 52 gives 10, so health 9 is danger and 10 is not.
  if (data->health < data->healthMax / DangerFraction) return true;
  // Being hemmed in counts only for types with this role; for others low health alone decides.
  return HasRole(GameData, type, ObjectRole::FuseTarget) &&
         BlockedNeighbourCount(type, x, y, level) >= TrappedNeighbours;
}

// n random steps of the monster from its cell; MonsterTeleported when it moved.
int32_t Teleport(ItemRecord* target, uint8_t x, uint8_t y, uint8_t level, int32_t power,
                 bool onlyInDanger) {
  VYR_TRACE(target, x, y, level, power, onlyInDanger);
  VyrModule* module = GameModule;
  const ActionMonsterTarget found = ActionTargetMonster(target, power);
  const int16_t monster = found.monster;
  power = found.power;
  if (monster == 0) return 0;
  ItemRecord& item = module->items[monster];
  const int16_t object = item.object;
  // The cell passed in is replaced by the one found for the monster, so the danger test and the
  // first step start from there.
  module->GetItemXYZ(monster, x, y, level, x, y, level, false);
  if (onlyInDanger && !InDanger(*module, monster, x, y, level)) return 0;
  int32_t result = 0;
  // A monster freed on the way (by what its leaving set off) stays freed,
  // and another that took its slot stays where it is.
  const ItemHandle teleported(*module, monster);
  // power counts tries, not moves: a blocked draw uses up its step, so power 4 with one blocked
  // draw moves the monster three times at most. The walk may also end where it began and still
  // count as teleported.
  for (int32_t step = 0; step < power && StillHolds(teleported, object); ++step) {
    uint8_t toX = x, toY = y;
    StepByDraw(RandNext() % 4, toX, toY);
    ObjectDefinition* type = module->ItemObject(monster);
    if (!module->IsTileFreeForMonster(type, toX, toY, level, item.position, type->numberPerTile)) {
      continue;
    }
    Vyr::RemoveItemFromTile(teleported, x, y, level);
    // Asked again between removing and adding, since leaving the tile can free the monster; adding
    // by the old number could then place a different item. The answer keeps what earlier steps
    // achieved.
    if (!StillHolds(teleported, object)) break;
    module->AddItemToTile(monster, toX, toY, level, item.position, true);
    // Arriving may send the monster on elsewhere, so the next step starts from where it is now,
    // not from the cell drawn.
    module->GetItemXYZ(monster, x, y, level, toX, toY, level, false);
    result = MonsterTeleported;
  }
  return result;
}

}  // namespace

int32_t ActionScare(int32_t power) {
  VYR_TRACE(power);
  power = ActionPower(power);
  VyrModule* module = GameModule;
  if (module == nullptr) return 0;
  const int64_t rise = power / 5 + 1;
  // The loop runs up to this root, rounded up: power 40 gives a rise of 9 and 3 rolls, power 50 a
  // rise of 11 and 4 rolls.
  const double rolls = std::sqrt(static_cast<double>(rise));
  int32_t result = 0;
  ForEachMonsterNearParty(*module, [&](const ObjectDefinition& type, MonsterItemData& monster) {
    if (!Scareable(monster)) return;
    bool scared = false;
    for (int roll = 0; roll < rolls; ++roll) {
      // Rolls run from 0 to 10, so a fearfulness of 0 never scares and 11 or more does on any
      // roll. A success does not end the loop.
      if (static_cast<int64_t>(RandNext() % ScareDie) < type.fearfulness) scared = true;
    }
    // A monster already afraid gains the rise even when every roll fails.
    if (scared || monster.fear > 0) {
      monster.fear = AddFear(monster.fear, rise);
      ++module->party.counters[CounterMonstersFrightened];
      result = Frightened;
    } else if (monster.scareTimer < ScareImmunity) {
      // Only a fearless monster whose timer stood at 0 gets here. It then resists scares and
      // confusions until the timer is 0 again.
      monster.scareTimer = ScareImmunity;
    }
  });
  return result;
}

int32_t ActionConfuse(int32_t power) {
  VYR_TRACE(power);
  power = ActionPower(power);
  VyrModule* module = GameModule;
  if (module == nullptr) return 0;
  int32_t result = 0;
  ForEachMonsterNearParty(*module, [&](const ObjectDefinition&, MonsterItemData& monster) {
    if (!Scareable(monster)) return;
    // No roll is made and the full power is added: power 40 adds 40 here, against 9 from a scare.
    monster.fear = AddFear(monster.fear, power);
    result = Soothed;
  });
  return result;
}

int32_t ActionCalm(int32_t power) {
  VYR_TRACE(power);
  power = ActionPower(power);
  VyrModule* module = GameModule;
  if (module == nullptr) return 0;
  const int32_t calming = power / 5;
  int32_t result = 0;
  ForEachMonsterNearParty(*module, [&](const ObjectDefinition&, MonsterItemData& monster) {
    // Power 40 calms by 8: fear 20 drops to 12, and fear 5 to 0 rather than below. Scareable is
    // not asked, so monsters with a running timer are calmed too, and those without fear still
    // count for the answer.
    monster.fear = calming >= monster.fear ? 0 : AddFear(monster.fear, -int64_t{calming});
    result = Soothed;
  });
  return result;
}

int32_t ActionTeleportMonster(ItemRecord* target, uint8_t x, uint8_t y, uint8_t level,
                              int32_t power) {
  VYR_TRACE(target, x, y, level, power);
  return Teleport(target, x, y, level, power, false);
}

int32_t ActionTeleportMonsterIfInDanger(ItemRecord* target, uint8_t x, uint8_t y, uint8_t level,
                                        int32_t power) {
  VYR_TRACE(target, x, y, level, power);
  return Teleport(target, x, y, level, power, true);
}

int32_t BlockedNeighbourCount(ObjectDefinition* type, uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(type, x, y, level);
  VyrModule* module = GameModule;
  if (module == nullptr || type == nullptr) return 0;
  const uint8_t cells[4][2] = {{static_cast<uint8_t>(x - 1), y},
                               {static_cast<uint8_t>(x + 1), y},
                               {x, static_cast<uint8_t>(y - 1)},
                               {x, static_cast<uint8_t>(y + 1)}};
  int32_t blocked = 0;
  for (const auto& cell : cells) {
    // Tested for the centre of each cell, whatever corner the monster itself stands in.
    if (module->IsTileBlockedToMonster(type, cell[0], cell[1], level, TilePositionCentre,
                                       type->numberPerTile, false)) {
      ++blocked;
    }
  }
  return blocked;
}
