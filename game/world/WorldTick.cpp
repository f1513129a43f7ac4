#include "game/world/WorldTick.h"

#include <algorithm>
#include <cstdint>

#include "data/ObjectRoles.h"
#include "data/VyrData.h"
#include "game/actions/ActionEquipment.h"
#include "game/world/InputQueue.h"
#include "game/world/WorldCellIndex.h"
#include "game/world/WorldDamage.h"
#include "game/world/WorldHost.h"
#include "game/world/WorldItemUpdates.h"
#include "game/world/WorldReactionBudget.h"
#include "game/world/monsters/WorldMonsterTick.h"
#include "game/world/party/WorldDeparture.h"
#include "game/world/party/WorldPartyMovement.h"
#include "game/world/WorldState.h"
#include "game/world/triggers/WorldTriggerQueue.h"
#include "game/world/party/WorldUpkeep.h"
#include "module/parse/CellFillLog.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "game/world/WorldHeldObjects.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldTick")

const ItemUpdateCalls WorldItemUpdateCalls = {
    UpdateItemMonster, UpdateItemDoor,     UpdateItemFloor,
    UpdateItemWall,    UpdateItemCloud,    UpdateItemStdSpell,
    UpdateItemFloorCheckConstWeightTrigger, UpdateItemWallCheckConstWeightTrigger,
};
ItemUpdateCalls ItemUpdates = WorldItemUpdateCalls;

namespace {

// A turn never delays the next move.
constexpr int32_t NoMovePending = -1;
constexpr int32_t ShortestMoveDelay = 2;
// Speed and slowness change the move delay by 4/250 of their value.
constexpr int32_t TimerDelayFactor = 4;
constexpr int32_t TimerDelayDivisor = 250;
constexpr int32_t HandSlots[] = {SlotLeftHand, SlotActionHand};

// Monsters, standard objects and spells are updated once per tick however
// they move along the walk.
bool StampForThisTick(ItemRecord& record) {
  if (record.lastTick == World.TickCounter) return false;
  record.lastTick = World.TickCounter;
  return true;
}

void UpdateOneItem(VyrModule& module, int16_t item, uint8_t x, uint8_t y, uint8_t level,
                   int16_t* holder) {
  if (item <= 0 || item >= ItemTableSize) return;
  ItemRecord& record = module.items[item];
  if (record.requiresUpdate == 0) return;
  ObjectDefinition* type = module.ItemObject(item);
  if (type == nullptr) return;
  // Held, a cloud, haze, footprints or monster is left as it is: its update
  // would free it or walk it off while the place still names it.
  if (holder != nullptr && !UpdatedWhileHeld(GameData, type)) return;
  switch (type->kind) {
    case ObjectKindMonster:
      if (StampForThisTick(record)) ItemUpdates.monster(item, type, x, y, level);
      break;
    case ObjectKindDoor:
      ItemUpdates.door(item, type, x, y, level);
      break;
    case ObjectKindFloor:
      ItemUpdates.floor(item, type, x, y, level);
      break;
    case ObjectKindWall:
      ItemUpdates.wall(item, type, x, y, level);
      break;
    case ObjectKindCloud:
      ItemUpdates.cloud(item, type, x, y, level);
      break;
    case ObjectKindStandard:
    case ObjectKindSpell:
      if (StampForThisTick(record)) ItemUpdates.standardOrSpell(item, type, x, y, level, holder);
      break;
    default:
      break;
  }
}

// The first tick after a load re-checks the constant-weight triggers of the
// floor and wall items it meets, updated or not.
void RecheckConstantWeight(VyrModule& module, int16_t item, uint8_t x, uint8_t y,
                           uint8_t level) {
  VYR_TRACE(item, x, y, level);
  const ItemRecord& record = module.items[item];
  const ObjectDefinition* type = module.ItemObject(item);
  if (type == nullptr || record.data == nullptr) return;
  if (type->kind == ObjectKindFloor) {
    const FloorItemData* floor = record.Floor();
    if (HasRole(GameData, type, ObjectRole::ConstantWeightHolder) && floor->trigger != nullptr &&
        floor->trigger->constantWeight != 0 && floor->inactive == 0) {
      ItemUpdates.floorConstantWeight(item, x, y, level);
    }
  } else if (type->kind == ObjectKindWall) {
    const WallItemData* wall = record.Wall();
    if (wall->trigger != nullptr && wall->trigger->constantWeight != 0 && wall->inactive == 0) {
      ItemUpdates.wallConstantWeight(item, x, y, level);
    }
  }
}

// The next item is read before an item is updated, so that one leaving the
// tile does not break the walk; a free slot ends it, and so does a chain
// that loops. The walk is one operation of the reaction budget: an item
// whose update makes another at the chain's end, which the walk then
// reaches, would keep the walk going for hours; past the budget it
// converts without its action.
void WalkTile(VyrModule& module, int16_t item, uint8_t x, uint8_t y, uint8_t level,
              bool firstAfterLoad) {
  const ReactionOperation operation;
  for (int steps = 0; item > 0 && item < ItemTableSize && steps < ItemTableSize; ++steps) {
    if (module.items[item].object == -1) return;
    const int16_t next = module.items[item].next;
    UpdateOneItem(module, item, x, y, level, nullptr);
    if (firstAfterLoad) RecheckConstantWeight(module, item, x, y, level);
    item = next;
  }
}

// Column by column, row by row inside; the five-cell border is never
// visited. The level's map stays where it is while its items move. Only
// the cells the index holds are read: those that may hold items.
void WalkLevel(VyrModule& module, uint8_t level, bool firstAfterLoad, WorldCellIndex& index,
               CellFillLog& fills) {
  VYR_TRACE(level);
  const LevelRecord* record = module.levels[level];
  if (record == nullptr || record->firstItem == nullptr) return;
  const int width = record->width;
  const int height = record->height;
  const int16_t* cells = record->firstItem;
  for (int x = LevelBorder; x < width - LevelBorder; ++x) {
    for (int y = index.NextRow(level, x, LevelBorder - 1); y < height - LevelBorder;
         y = index.NextRow(level, x, y)) {
      const int16_t head = cells[y * width + x];
      if (head == 0) {
        index.Unmark(level, x, y);
        continue;
      }
      WalkTile(module, head, static_cast<uint8_t>(x), static_cast<uint8_t>(y), level,
               firstAfterLoad);
      if (fills.count != 0) index.Take(fills, module);
    }
  }
}

// A carried object is updated where the party stands, with its place as the
// holder of a standard object or spell.
void UpdateCarried(VyrModule& module, int16_t* place) {
  const int16_t item = *place;
  if (item <= 0 || item >= ItemTableSize || module.items[item].object == -1) return;
  const PartyRecord& party = module.party;
  UpdateOneItem(module, item, party.x, party.y, party.level, place);
}

// True when the move was a turn.
bool PerformMove(int32_t code) {
  VYR_TRACE(code);
  switch (code) {
    case MoveTurnLeft: RotatePartyLeft(); return true;
    case MoveForward: MovePartyForward(); return false;
    case MoveTurnRight: RotatePartyRight(); return true;
    case MoveLeft: MovePartyLeft(); return false;
    case MoveBackward: MovePartyBackward(); return false;
    case MoveRight: MovePartyRight(); return false;
    default: return false;
  }
}

// A click that waited behind moves; false for an entry that stops the step.
bool PerformClick(const InputEntry& entry) {
  VYR_TRACE(entry.kind);
  WorldHost& host = GetWorldHost();
  switch (entry.kind) {
    case InputLeftPress: host.OnLMouseButtonDownEx(entry.a, entry.b); return true;
    case InputLeftRelease: host.OnLMouseButtonUpEx(entry.a, entry.b); return true;
    case InputRightPress: host.OnRMouseButtonDownEx(entry.a, entry.b); return true;
    default: return false;
  }
}

// The slowest living member's move delay with speed and slowness; a delay
// below 2 lets the next move run at once.
int32_t NextMoveCountdown(const PartyRecord& party) {
  VYR_TRACE();
  if (party.hasLeader == 0) return NoMovePending;
  int64_t delay = NoMovePending;
  for (const CharacterRecord* member : party.members) {
    if (member != nullptr && member->health > 0) {
      delay = std::max<int64_t>(delay, member->moveDelay);
    }
  }
  delay += int64_t{party.slownessTimer} * TimerDelayFactor / TimerDelayDivisor;
  delay += -int64_t{party.speedTimer} * TimerDelayFactor / TimerDelayDivisor;
  return delay < ShortestMoveDelay ? NoMovePending : static_cast<int32_t>(delay);
}

// Each permanent mapping timer costs a member holding a mapping device one
// mana a tick; a member without mana switches the maps off.
void DrainMapping(PartyRecord& party) {
  VYR_TRACE();
  const auto anyPermanent = [&party] {
    return std::find(std::begin(party.mappingTimers), std::end(party.mappingTimers), -1) !=
           std::end(party.mappingTimers);
  };
  if (!anyPermanent()) return;
  for (CharacterRecord* member : party.members) {
    if (member == nullptr || member->health == 0) continue;
    for (const int32_t hand : HandSlots) {
      if (BackpackGetItem(member, hand) == nullptr ||
          !HasRole(GameData, GameModule->ItemObject(member->slots[hand]),
                   ObjectRole::MappingDevice)) {
        continue;
      }
      for (const int32_t timer : party.mappingTimers) {
        if (timer == -1) DamageMemberMana(member, 1, DamageInternal);
      }
      if (member->mana == 0) {
        std::fill(std::begin(party.mappingTimers), std::end(party.mappingTimers), 0);
      }
    }
  }
}

}  // namespace

WallsetDefinition* WallsetOfPartysLevel(const VyrModule& module) {
  VYR_TRACE();
  return module.LevelWallset(module.party.level);
}

void UpdateDungeon() {
  VYR_TRACE();
  VyrModule* module = GameModule;
  if (module == nullptr) return;
  WorldHost& host = GetWorldHost();
  ++World.TickCounter;
  host.UpdateMessageQueue();
  if (World.AttackResult > 0) {
    World.AttackResult = -World.AttackResult;
  } else if (World.AttackResult < 0) {
    World.AttackResult = 0;
  }
  CountDown(World.WakingCountdown);
  host.EmptySoundQueue();
  EmptyTriggerQueue();
  UpdateItems();
  UpdateSpells();
  if (++World.PartyUpkeepCounter >= PartyUpkeepTicks) {
    World.PartyUpkeepCounter = 0;
    UpdateParty();
  }
  UpdateLight();
  World.HeldRuneMask = module->CalculateRunesHeld();
  World.CurrentWallset = WallsetOfPartysLevel(*module);
  host.UpdateShadeColour();
  UpdateCheckTimeLimit();
  host.RequestRedraw();
}

void UpdateMovement() {
  VYR_TRACE();
  if (!InputQueueHoldsEntries()) {
    if (World.MoveCountdown >= 0) --World.MoveCountdown;
    return;
  }
  if (InputQueue.entries[0].kind == InputMove && World.MoveCountdown != 0 &&
      World.MoveCountdown != NoMovePending) {
    --World.MoveCountdown;
    return;
  }
  bool turned = false;
  while (InputQueueHoldsEntries()) {
    const InputEntry entry = InputQueueTakeFirst();
    if (entry.kind == InputMove) {
      turned = PerformMove(entry.a);
      break;
    }
    if (!PerformClick(entry)) break;
  }
  if (turned || GameModule == nullptr) {
    World.MoveCountdown = NoMovePending;
  } else {
    World.MoveCountdown = NextMoveCountdown(GameModule->party);
  }
}

void UpdateCheckTimeLimit() {
  VYR_TRACE();
  const VyrModule* module = GameModule;
  if (module == nullptr || module->maxTime == 0 || module->party.secondsPlayed < module->maxTime) {
    return;
  }
  WorldHost& host = GetWorldHost();
  World.EndGameResult = EndGameOutOfTime;
  host.SetStateTimer(0);
  World.EndSequenceStep = -1;
  host.ChangeProgState(EndOfGameState);
}

void UpdateSpells() {
  VYR_TRACE();
  if (GameModule == nullptr) return;
  PartyRecord& party = GameModule->party;
  for (int32_t* timer : {&party.footprintsTimer, &party.freezeLifeTimer, &party.invisibilityTimer,
                         &party.windowTimer, &party.speedTimer, &party.slownessTimer}) {
    CountDown(*timer);
  }
  for (int32_t& timer : party.mappingTimers) CountDown(timer);
  if (party.levitationTimer > 0 && --party.levitationTimer == 0) {
    // Landing again on its own tile lets a pit or plate under it act.
    ChangePartyLocation(party.x, party.y, party.level, party.facing, party.facing, false);
  }
  for (CharacterRecord* member : party.members) {
    if (member == nullptr || member->health == 0) continue;
    CountDown(member->shieldFire);
    CountDown(member->shieldSpell);
    CountDown(member->shieldMonster);
    CountDown(member->busy);
    for (int32_t& ticks : member->damageShownTicks) CountDown(ticks);
    if (member->reloadTimer != 0 && --member->reloadTimer == 0) BackpackReload(member);
  }
  DrainMapping(party);
}

void UpdateItem(int16_t item, uint8_t x, uint8_t y, uint8_t level, int16_t* holder) {
  VYR_TRACE(item, x, y, level, holder);
  if (GameModule != nullptr) UpdateOneItem(*GameModule, item, x, y, level, holder);
}

void UpdateItems() {
  VYR_TRACE();
  VyrModule* module = GameModule;
  if (module == nullptr) return;
  const bool firstAfterLoad = World.JustLoaded;
  // Kept from tick to tick with the cells filled between ticks, so that a
  // tick neither allocates nor reads every cell; the first tick after a load
  // builds it afresh.
  static WorldCellIndex index;
  static CellFillLog fills;
  if (firstAfterLoad || CellFills != &fills) {
    CellFills = &fills;
    index.Build(*module);
    fills.count = 0;
  } else {
    index.Refresh(fills, *module);
  }
  for (int level = 0; module->levels != nullptr && level < module->levelCount &&
                      level < CoordinateNone;
       ++level) {
    WalkLevel(*module, static_cast<uint8_t>(level), firstAfterLoad, index, fills);
  }
  if (firstAfterLoad) {
    World.JustLoaded = false;
    return;
  }
  PartyRecord& party = module->party;
  UpdateCarried(*module, &party.mouseItem);
  for (CharacterRecord* member : party.members) {
    if (member == nullptr || member->health <= 0) continue;
    // A conversion's action may send the member into a mirror.
    for (int32_t slot = 0; slot < CharacterSlotCount && !IsGone(member); ++slot) {
      UpdateCarried(*module, &member->slots[slot]);
    }
  }
}
