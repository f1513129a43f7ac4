/*
 * Gives a monster its turn: carried objects first, then its countdowns, then an attack attempt,
 * then a move. UpdateItemMonster drives this and hands the attack to two helpers. The first asks
 * FindTargetForMonster for a target but strikes only another monster; when it returns false, the
 * second may try the party straight ahead. Updates and attacks can remove or change the monster,
 * so an ItemHandle taken early is checked with StillHolds before the monster is used again. The
 * timers in its data carry the state from one tick to the next.
 */
#include "game/world/monsters/WorldMonsterTick.h"

#include <algorithm>
#include <cstdlib>

#include "data/ObjectRoles.h"
#include "data/VyrData.h"
#include "game/world/ItemTypes.h"
#include "game/world/monsters/QuarterTurn.h"
#include "game/world/monsters/WorldAttacks.h"
#include "game/world/monsters/WorldMonsterMovement.h"
#include "game/world/monsters/WorldTargeting.h"
#include "game/world/WorldTick.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilMaths.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldMonsterTick")

namespace {

constexpr int32_t IdleRange = 4;  // tiles from the party where monsters fidget
constexpr int16_t ReactionLeast = 4;
constexpr int ReactionSpread = 5;
constexpr int32_t LargestDraw = 32767;
constexpr int32_t IdleOffsets = 5;  // -2 to 2
constexpr uint8_t Unchanged = 255;

// The range is a square, so a diagonal neighbour counts as within 1.
bool Near(const PartyRecord& party, uint8_t x, uint8_t y, uint8_t level, int range) {
  return party.level == level && std::abs(x - party.x) <= range && std::abs(y - party.y) <= range;
}

// A fresh countdown of rate/2 to 3 x rate/2 from the draw; a rate that
// would leave no span (such as -1) gives a span of one.
int16_t IdleCountdown(int32_t rate, int32_t draw) {
  const int32_t low = rate / 2;
  // Rate 10 gives low 5 and span 15 - 5 + 1 = 11, so 5 to 15. Rate -1 gives low 0 and a raw span
  // of 0, which the floor of one keeps from being a division by zero.
  const int32_t span = std::max(3 * rate / 2 - low + 1, 1);
  return static_cast<int16_t>(low + draw % span);
}

// Integer division picks the step: draw 0 gives -2, draw 20000 gives 100000 / 32767 = 3, less 2,
// so 1.
int8_t IdleOffset(int32_t draw) { return static_cast<int8_t>(draw * IdleOffsets / LargestDraw - 2); }

void Fidget(const ObjectDefinition* type, MonsterItemData& data) {
  if (data.idleTimer == 0) {
    data.idleOffsetX = IdleOffset(RandNext());
    // One draw serves both the y offset and the countdown; a separate draw for each would shift
    // the random sequence for all later users.
    const int32_t draw = RandNext();
    data.idleOffsetY = IdleOffset(draw);
    data.idleTimer = IdleCountdown(type->jiggle, draw);
  }
  if (data.flipTimer == 0) {
    data.mirrored = data.mirrored != 0 ? 0 : 1;
    data.flipTimer = IdleCountdown(type->flip, RandNext());
  }
}

// The carried objects that ask for an update, while the monster stays.
void UpdateCarriedByMonster(VyrModule& module, int16_t item, uint8_t x, uint8_t y, uint8_t level) {
  ItemRecord& record = module.items[item];
  const int16_t object = record.object;
  const ItemHandle carrier(module, item);
  for (int slot = 0; slot < MonsterCarriedCount; ++slot) {
    // Updating the previous slot's object may have removed or changed the monster, so this is
    // asked again before each slot is read.
    if (!StillHolds(carrier, object)) return;
    int16_t* place = &record.Monster()->carried[slot];
    if (*place > 0 && *place < ItemTableSize && module.items[*place].requiresUpdate != 0) {
      UpdateItem(*place, x, y, level, place);
    }
  }
}

// The facing an attacker on corner `from` takes towards a target on
// corner `to` of the same tile.
uint8_t FacingOnTile(uint8_t from, uint8_t to, uint8_t facing) {
  constexpr uint8_t N = DirectionNorth, E = DirectionEast, S = DirectionSouth, W = DirectionWest;
  // Rows are the attacker's corner, columns the target's. Two monsters on the same corner have no
  // direction between them and keep the facing.
  constexpr uint8_t table[4][4] = {
      {Unchanged, E, S, S},
      {W, Unchanged, S, S},
      {W, N, Unchanged, W},
      {N, N, E, Unchanged},
  };
  // Positions from TilePositionNorth up are not corners and would index past the table.
  if (from >= TilePositionNorth || to >= TilePositionNorth) return facing;
  return table[from][to] == Unchanged ? facing : table[from][to];
}

// A monster on a back corner strikes only with a monster at the corner
// ahead of it, in the rules for a monster facing north.
bool StrikesFrom(VyrModule& module, uint8_t position, uint8_t facing, uint8_t x, uint8_t y,
                 uint8_t level) {
  const QuarterTurn turn{facing};
  // The position is turned as if the monster faced north, so one set of cases serves four facings;
  // turn.Position turns the corner to look at back again.
  switch (turn.Northward(position)) {
    case TilePositionSouth:
      return false;
    case TilePositionSoutheast:
      return module.GetTopMonster(x, y, level, turn.Position(TilePositionNortheast), false) != 0;
    case TilePositionSouthwest:
      return module.GetTopMonster(x, y, level, turn.Position(TilePositionNorthwest), false) != 0;
    default:
      return true;
  }
}

}  // namespace

void UpdateItemMonster(int16_t item, ObjectDefinition* type, uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(item, x, y, level);
  VyrModule* module = GameModule;
  if (module == nullptr || type == nullptr || module->ItemObject(item) != type) return;
  ItemRecord& record = module->items[item];
  const int16_t object = record.object;
  if (record.data == nullptr) return;
  const ItemHandle monster(*module, item);
  UpdateCarriedByMonster(*module, item, x, y, level);
  if (!StillHolds(monster, object)) return;
  const PartyRecord& party = module->party;
  // Carried objects have already been updated by now, but the monster's own timers stand still
  // while life is frozen.
  if (party.freezeLifeTimer != 0 && !HasRole(GameData, type, ObjectRole::ActsInFrozenLife)) return;
  MonsterItemData* data = record.Monster();
  // A running attack holds up everything below, other countdowns included, even on the tick that
  // brings it to zero.
  if (data->attackTimer > 0) {
    --data->attackTimer;
    return;
  }
  const bool besideParty = Near(party, x, y, level, 1);
  // Beside the party the wait runs twice as fast: 5 drops to 3, while 1 drops to 0 and skips the
  // second step.
  if (data->moveTimer > 0 && --data->moveTimer > 0 && besideParty) --data->moveTimer;
  CountDown(data->invisibleTimer);
  CountDown(data->cooldownTimer);
  CountDown(data->idleTimer);
  CountDown(data->flipTimer);
  // This follows the countdowns, so a timer that has just run out is redrawn in the same tick.
  if (Near(party, x, y, level, IdleRange)) Fidget(type, *data);
  CountDown(data->scareTimer);
  // Beside the party a ready monster first waits 4 to 8 ticks, this one included. Further away no
  // wait is drawn, so it can attack at once.
  if (data->cooldownTimer == 0 && data->reactionTimer == 0 && data->fear <= 0 && besideParty) {
    data->reactionTimer = static_cast<int16_t>(ReactionLeast + RandNext() % ReactionSpread);
  }
  CountDown(data->reactionTimer);
  if (data->cooldownTimer == 0 && data->reactionTimer == 0 && data->fear <= 0) {
    bool attacked = false;
    // Party attackers come here too: the search weighs monsters against the party, and a party or
    // attractor target comes back as 0, which counts as no attack.
    if (HasRole(GameData, type, ObjectRole::AttacksMonsters) ||
        HasRole(GameData, type, ObjectRole::AttacksParty)) {
      attacked = UpdateItemMonsterAttackMonster(item, type, x, y, level);
    }
    // The level is checked here because the party attack compares only x and y.
    if (!attacked && HasRole(GameData, type, ObjectRole::AttacksParty) && party.hasLeader != 0 &&
        party.level == level && StillHolds(monster, object)) {
      UpdateItemMonsterAttackParty(item, type, x, y, level);
    }
  }
  if (!StillHolds(monster, object)) return;
  // Fetched again because the attack may have altered the record.
  data = record.Monster();
  // Such a monster never reaches the move below; it only turns to face against the party's own
  // facing.
  if (type->movement == Immobile) {
    data->facing = OppositeDirection(party.facing);
    return;
  }
  if (data->attackTimer != 0 || data->moveTimer != 0) return;
  const LevelRecord* levelRecord = module->levels[level];
  if (levelRecord->hasHolder != 0 && module->GetHolder(x, y, level) != 0) return;
  MonsterMove(item, x, y, level);
}

bool UpdateItemMonsterAttackMonster(int16_t item, ObjectDefinition* type, uint8_t x, uint8_t y,
                                    uint8_t level) {
  VYR_TRACE(item, x, y, level);
  VyrModule* module = GameModule;
  if (module == nullptr || module->ItemObject(item) != type || type == nullptr) return false;
  uint8_t targetX = CoordinateNone;
  uint8_t targetY = 0;
  int16_t target = 0;
  FindTargetForMonster(item, type, x, y, level, targetX, targetY, target);
  // CoordinateNone survives when the search finds nothing, since it then leaves its outputs alone.
  if (targetX == CoordinateNone || target == 0) return false;
  MonsterItemData* data = module->items[item].Monster();
  const int dx = targetX - x;
  const int dy = targetY - y;
  if (dx == 0 && dy == 0) {
    data->facing = FacingOnTile(module->items[item].position, module->items[target].position,
                                data->facing);
    MonsterCloseAttack(item, target, x, y, level);
    return true;
  }
  // A diagonal target is not attacked, so the caller goes on to the party or to a move.
  if (dx != 0 && dy != 0) return false;
  if (dx == 0) {
    data->facing = targetY >= y ? DirectionSouth : DirectionNorth;
  } else {
    data->facing = targetX >= x ? DirectionEast : DirectionWest;
  }
  if (std::abs(dx) + std::abs(dy) == 1) {
    MonsterCloseAttack(item, target, x, y, level);
  } else {
    MonsterRangedAttack(item, x, y, level, targetX, targetY, level);
  }
  return true;
}

bool UpdateItemMonsterAttackParty(int16_t item, ObjectDefinition* type, uint8_t x, uint8_t y,
                                  uint8_t level) {
  VYR_TRACE(item, x, y, level);
  VyrModule* module = GameModule;
  if (module == nullptr || module->ItemObject(item) != type || type == nullptr) return false;
  const ItemRecord& record = module->items[item];
  const PartyRecord& party = module->party;
  const uint8_t facing = record.Monster()->facing & 3;
  // How far along the facing the party stands, 0 when it is not ahead.
  const int ahead[4] = {y - party.y, party.x - x, party.y - y, x - party.x};
  // The sideways offset for each facing; unless it is 0 the party is not in line. A monster at (5,
  // 8) with facing 0 and the party at (5, 6) has across 0 and ahead 2.
  const int across[4] = {x - party.x, y - party.y, x - party.x, y - party.y};
  const int distance = across[facing] == 0 ? ahead[facing] : 0;
  if (distance == 1) {
    // A blocked back-corner monster gives up here and does not turn to a ranged attack.
    if (!StrikesFrom(*module, record.position, facing, x, y, level)) return false;
    MonsterCloseAttack(item, 0, x, y, level);
    return true;
  }
  // Invisibility prevents only the ranged attack; the close one above ignores it. A party behind
  // gives a negative distance and falls through.
  if (distance >= 2 && party.invisibilityTimer == 0) {
    MonsterRangedAttack(item, x, y, level, party.x, party.y, party.level);
    return true;
  }
  return false;
}
