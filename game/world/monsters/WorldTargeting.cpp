#include "game/world/monsters/WorldTargeting.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "data/ObjectRoles.h"
#include "data/VyrData.h"
#include "game/world/monsters/MonsterMethods.h"
#include "game/world/WorldCells.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldTargeting")

namespace {

// The largest level, border included.
constexpr int GridSide = 210;
constexpr int GridCells = GridSide * GridSide;
// A hurt monster looks this much further.
constexpr int32_t HurtExtraRange = 2;
constexpr int16_t HurtNotAfraid = -1;
constexpr int16_t AttractsEveryType = -1;

// The visited state of the current search's box, one byte per cell of the
// level, and the search's own stack of runs of open cells: one search runs
// at a time, and each cell enters at most one run, so the stack never
// outgrows the grid.
uint8_t Visited[GridCells];
struct Run {
  int32_t first;  // cells y x width + x, of one row
  int32_t last;
};
Run Stack[GridCells];

// The neighbours are tried towards the goal first.
constexpr uint8_t NeighbourOrders[4][4] = {
    {DirectionWest, DirectionSouth, DirectionNorth, DirectionEast},  // goal mainly west
    {DirectionSouth, DirectionEast, DirectionWest, DirectionNorth},  // mainly south
    {DirectionEast, DirectionSouth, DirectionNorth, DirectionWest},  // mainly east
    {DirectionNorth, DirectionEast, DirectionWest, DirectionSouth},  // mainly north
};

uint8_t OrderTowards(int x, int y, int toX, int toY) {
  const int dx = x - toX;
  const int dy = y - toY;
  if (dx > dy) return dx > -dy ? 0 : 1;
  return dx <= -dy ? 2 : 3;
}

const LevelRecord* SearchableLevel(const VyrModule* module, uint8_t level) {
  if (module == nullptr || module->levels == nullptr || level >= module->levelCount) return nullptr;
  const LevelRecord* record = module->levels[level];
  if (record == nullptr || record->solid == nullptr || record->firstItem == nullptr ||
      record->width > GridSide || record->height > GridSide) {
    return nullptr;
  }
  return record;
}

bool Visible(const ItemRecord& record) {
  return record.data == nullptr || record.Floor()->inactive == 0;
}

// What closes a tile to one search.
class PathRules {
 public:
  PathRules(VyrModule& module, const ObjectDefinition* type, bool missile)
      : module_(module), typed_(type != nullptr), missile_(missile) {
    if (type == nullptr) return;
    // A monster that makes spells from afar gets through shut doors.
    doorsStop_ = type->height != 0 &&
                 !AnyMethodRuns(type, MethodsRanged, 2 * MethodsPerGroup, SlotCreateNewSpell);
    holesStop_ = !missile && !type->flying;
    const ObjectDefinition* monsters = module.data->specialObjects[SpecialObjectMonster];
    monsterWildcard_ = monsters != nullptr ? module.data->GetObjectNo(monsters) : -1;
  }

  bool Closes(uint8_t x, uint8_t y, uint8_t level) const {
    int steps = 0;
    for (int16_t item = module_.FirstItemOnTile(x, y, level); item != 0;
         item = module_.NextOnChain(item, steps)) {
      const ObjectDefinition* object = module_.ItemObject(item);
      if (object != nullptr && ItemCloses(object, module_.items[item])) return true;
    }
    return false;
  }

 private:
  bool ItemCloses(const ObjectDefinition* object, const ItemRecord& record) const {
    if (object->kind == ObjectKindDoor) {
      const bool shut = record.data != nullptr && record.Door()->state == DoorStateClosed;
      return shut && (!typed_ || doorsStop_);
    }
    if (!typed_ || object->kind != ObjectKindFloor || record.data == nullptr) return false;
    const bool visible = Visible(record);
    if (holesStop_ && visible &&
        (HasRole(GameData, object, ObjectRole::Pit) ||
         HasRole(GameData, object, ObjectRole::SecondHole))) {
      return true;
    }
    if (!missile_ && visible && HasRole(GameData, object, ObjectRole::Teleporter)) {
      const TeleporterRecord* teleporter = record.Floor()->teleporter;
      if (teleporter != nullptr && monsterWildcard_ != -1 &&
          teleporter->operatedBy == monsterWildcard_) {
        return true;
      }
    }
    if (visible && HasRole(GameData, object, ObjectRole::Barrier)) return true;
    return HasRole(GameData, object, ObjectRole::FakeWall) && record.Floor()->subState == 0;
  }

  VyrModule& module_;
  bool typed_;
  bool missile_;
  bool doorsStop_ = false;
  bool holesStop_ = false;
  int16_t monsterWildcard_ = -1;
};

// A flood over the cells the visited grid leaves open, a row's run of open
// cells at a time; a prepared grid's closed ring keeps it inside its box.
// Each cell beside an open cell it reaches is entered once: the goal is
// found when entered, a cell is marked when entered, and an open cell
// spreads further. Which cells are reached does not depend on the order,
// so the answer, and the marks a search that fails leaves, are those of
// any other order.
class PathSearch {
 public:
  PathSearch(const LevelRecord& record, const PathRules& rules, uint8_t toX, uint8_t toY,
             uint8_t level)
      : record_(record),
        rules_(rules),
        goal_(toY * record.width + toX),
        level_(level) {}

  // Whether the goal is reached from the cell.
  bool From(uint8_t x, uint8_t y) {
    const int32_t start = y * record_.width + x;
    bool open = false;
    if (Enter(start, open)) return true;
    if (!open) return false;
    int top = 0;
    Stack[top++] = {start, start};
    const int32_t width = record_.width;
    while (top > 0) {
      Run run = Stack[--top];
      // The run grows along its row as far as the cells open.
      while (Visited[run.first - 1] == 0) {
        if (Enter(run.first - 1, open)) return true;
        if (!open) break;
        --run.first;
      }
      while (Visited[run.last + 1] == 0) {
        if (Enter(run.last + 1, open)) return true;
        if (!open) break;
        ++run.last;
      }
      // The cells above and below it; their open runs are stacked.
      for (const int32_t step : {-width, width}) {
        int32_t begin = -1;
        for (int32_t cell = run.first + step; cell <= run.last + step; ++cell) {
          if (Visited[cell] == 0) {
            if (Enter(cell, open)) return true;
            if (open) {
              if (begin < 0) begin = cell;
              continue;
            }
          }
          if (begin >= 0) Stack[top++] = {begin, cell - 1};
          begin = -1;
        }
        if (begin >= 0) Stack[top++] = {begin, run.last + step};
      }
    }
    return false;
  }

 private:
  // True at the goal; otherwise the cell is marked, and open tells whether
  // the way goes on through it.
  bool Enter(int32_t cell, bool& open) {
    if (cell == goal_) return true;
    Visited[cell] = 1;
    open = record_.solid[cell] != 1 &&
           !(record_.firstItem[cell] != 0 &&
             rules_.Closes(static_cast<uint8_t>(cell % record_.width),
                           static_cast<uint8_t>(cell / record_.width), level_));
    return false;
  }

  const LevelRecord& record_;
  const PathRules& rules_;
  int32_t goal_;
  uint8_t level_;
};

// The square of the reach around (x, y) inside the level's inner cells.
struct Box {
  int x0, y0, x1, y1;
  bool Holds(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
  bool Empty() const { return x0 > x1 || y0 > y1; }
};

Box BoxAround(const LevelRecord& record, int x, int y, int64_t reach) {
  const int r = static_cast<int>(std::clamp<int64_t>(reach, -1, GridSide));
  return {std::max(x - r, LevelBorder), std::max(y - r, LevelBorder),
          std::min(x + r, record.width - LevelBorder - 1),
          std::min(y + r, record.height - LevelBorder - 1)};
}

// The box the grid was last prepared for: a search may start only there.
struct PreparedBox {
  const LevelRecord* record = nullptr;
  Box box = {0, 0, -1, -1};
};
PreparedBox Prepared;

// Closes the box's ring and opens the box, so that the search stays inside.
void PrepareGrid(const LevelRecord& record, const Box& box) {
  Prepared = {&record, box};
  const int width = record.width;
  for (int y = box.y0 - 1; y <= box.y1 + 1; ++y) {
    const bool ring = y < box.y0 || y > box.y1;
    uint8_t* row = Visited + y * width;
    memset(row + box.x0 - 1, ring ? 1 : 0, static_cast<size_t>(box.x1 - box.x0 + 3));
    row[box.x0 - 1] = 1;
    row[box.x1 + 1] = 1;
  }
}

// The squared distance between two cells.
int32_t Distance(int x, int y, int i, int j) { return (x - i) * (x - i) + (y - j) * (y - j); }

// The nearest reachable candidate of a target search so far.
struct Choice {
  int32_t distance = INT32_MAX;
  uint8_t x = CoordinateNone;
  uint8_t y = CoordinateNone;
  int16_t monster = 0;
  bool Found() const { return x != CoordinateNone; }
};

class TargetSearch {
 public:
  TargetSearch(VyrModule& module, ObjectDefinition* type, uint8_t x, uint8_t y, uint8_t level,
               int32_t extra)
      : module_(module), type_(type), x_(x), y_(y), level_(level), extra_(extra) {}

  // A candidate at (i, j) is taken when strictly nearer and reachable.
  bool Offer(uint8_t i, uint8_t j, int16_t monster, bool missile = false) {
    const int32_t distance = Distance(x_, y_, i, j);
    if (distance >= choice.distance) return false;
    if (!PathExists(type_, x_, y_, i, j, level_, missile, extra_)) return false;
    choice = {distance, i, j, monster};
    return true;
  }

  // Each item of every cell of the box: x outer, y inner, chain order.
  template <typename Visit>
  void EachItemIn(const Box& box, Visit visit) {
    for (int i = box.x0; i <= box.x1; ++i) {
      for (int j = box.y0; j <= box.y1; ++j) EachItemAt(i, j, visit);
    }
  }
  template <typename Visit>
  void EachItemAt(int i, int j, Visit visit) {
    int steps = 0;
    const uint8_t cx = static_cast<uint8_t>(i);
    const uint8_t cy = static_cast<uint8_t>(j);
    for (int16_t item = module_.FirstItemOnTile(cx, cy, level_); item != 0;
         item = module_.NextOnChain(item, steps)) {
      const ObjectDefinition* object = module_.ItemObject(item);
      if (object != nullptr) visit(item, object, cx, cy);
    }
  }

  Choice choice;

 private:
  VyrModule& module_;
  ObjectDefinition* type_;
  uint8_t x_;
  uint8_t y_;
  uint8_t level_;
  int32_t extra_;
};

bool IsMonster(const ObjectDefinition* object) { return object->kind == ObjectKindMonster; }

}  // namespace

void FindTargetForMonster(int16_t monster, ObjectDefinition* type, uint8_t x, uint8_t y,
                          uint8_t level, uint8_t& targetX, uint8_t& targetY,
                          int16_t& targetMonster) {
  VYR_TRACE(monster, type, x, y, level);
  VyrModule* module = GameModule;
  const LevelRecord* record = SearchableLevel(module, level);
  if (record == nullptr || type == nullptr || module->ItemObject(monster) == nullptr ||
      module->items[monster].data == nullptr) {
    return;
  }
  const int16_t ownType = module->items[monster].object;
  const int32_t extra = module->items[monster].Monster()->fear == HurtNotAfraid ? HurtExtraRange : 0;
  const Box box = BoxAround(*record, x, y, int64_t{type->viewRange} + extra);
  TargetSearch search(*module, type, x, y, level, extra);

  if (record->hasAttractor != 0 && !box.Empty()) {
    search.EachItemIn(box, [&](int16_t item, const ObjectDefinition* object, uint8_t i, uint8_t j) {
      const ItemRecord& r = module->items[item];
      if (!HasRole(GameData, object, ObjectRole::MonsterAttractor) || r.data == nullptr ||
          !Visible(r)) {
        return;
      }
      const int16_t attracts = r.Floor()->linkedObject;
      if (attracts == AttractsEveryType || attracts == ownType) search.Offer(i, j, 0);
    });
    if (search.choice.Found()) {
      targetX = search.choice.x;
      targetY = search.choice.y;
      targetMonster = 0;
      return;
    }
  }
  if (HasRole(GameData, type, ObjectRole::AttacksMonsters) && !box.Empty()) {
    search.EachItemIn(box, [&](int16_t item, const ObjectDefinition* object, uint8_t i, uint8_t j) {
      if (IsMonster(object) && HasRole(GameData, object, ObjectRole::AttacksParty) &&
          module->items[item].object != ownType) {
        search.Offer(i, j, item);
      }
    });
  }
  const PartyRecord& party = module->party;
  if (HasRole(GameData, type, ObjectRole::AttacksParty) && party.hasLeader != 0) {
    const int32_t distance = Distance(x, y, party.x, party.y);
    const bool seen = party.invisibilityTimer == 0 ||
                      !HasRole(GameData, type, ObjectRole::FooledByInvisibility) || distance == 1;
    if (party.level == level && distance < search.choice.distance && seen &&
        !search.Offer(party.x, party.y, 0) &&
        AnyMethodRuns(type, MethodsRanged, MethodsPerGroup, SlotCreateNewSpell)) {
      search.Offer(party.x, party.y, 0, true);
    }
    for (int i = x - 1; i <= x + 1; ++i) {
      for (int j = y - 1; j <= y + 1; ++j) {
        search.EachItemAt(i, j, [&](int16_t item, const ObjectDefinition* object, uint8_t ci,
                                    uint8_t cj) {
          if (IsMonster(object) && HasRole(GameData, object, ObjectRole::AttacksMonsters) &&
              module->items[item].object != ownType) {
            search.Offer(ci, cj, item);
          }
        });
      }
    }
  }
  if (!search.choice.Found()) return;
  targetX = search.choice.x;
  targetY = search.choice.y;
  targetMonster = search.choice.monster;
}

bool PathExists(ObjectDefinition* type, uint8_t fromX, uint8_t fromY, uint8_t toX, uint8_t toY,
                uint8_t level, bool missilePath, int32_t extraRange) {
  VYR_TRACE(type, fromX, fromY, toX, toY, level, missilePath, extraRange);
  const LevelRecord* record = SearchableLevel(GameModule, level);
  if (record == nullptr) return false;
  const int64_t reach = int64_t{type != nullptr ? type->viewRange : 0} + extraRange;
  const Box box = BoxAround(*record, fromX, fromY, reach);
  if (box.Empty() || !box.Holds(toX, toY) || !box.Holds(fromX, fromY)) return false;
  PrepareGrid(*record, box);
  if (IsTileParty(type, fromX, fromY, toX, toY, level, missilePath) ||
      (fromX == toX && fromY == toY)) {
    return true;
  }
  // The start itself never closes the way: a monster in a shut doorway
  // still goes on from it.
  const uint8_t order = OrderTowards(fromX, fromY, toX, toY);
  for (const uint8_t direction : NeighbourOrders[order]) {
    uint8_t x = fromX;
    uint8_t y = fromY;
    StepInDirection(direction, x, y);
    if (Visited[y * record->width + x] == 0 &&
        IsTileParty(type, x, y, toX, toY, level, missilePath)) {
      return true;
    }
  }
  return false;
}

bool IsTileParty(ObjectDefinition* type, uint8_t x, uint8_t y, uint8_t toX, uint8_t toY,
                 uint8_t level, bool missilePath) {
  VYR_TRACE(type, x, y, toX, toY, level, missilePath);
  VyrModule* module = GameModule;
  const LevelRecord* record = SearchableLevel(module, level);
  // Only the box of the last PathExists is closed round by its ring.
  if (record == nullptr || record != Prepared.record || !Prepared.box.Holds(x, y)) return false;
  const PathRules rules(*module, type, missilePath);
  PathSearch search(*record, rules, toX, toY, level);
  return search.From(x, y);
}
