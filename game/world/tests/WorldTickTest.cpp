// The tick: the order of its steps, the party's timers and the members'
// countdowns, the upkeep and tick counters, the time limit, the wallset of
// the party's level, and the item walk with its tick stamps and the first
// tick after a load.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "data/VyrData.h"
#include "game/world/tests/WorldFixture.h"
#include "module/tests/NewTestRecord.h"
#include "support/utilFormat.h"

namespace {

class WorldTick : public WorldFixture {};

TEST_F(WorldTick, TheHostSeesOneTickInItsOrder) {
  // Start may log host calls of its own, so Clear comes after it and the expected list holds the
  // calls of one tick alone.
  Start();
  worldHost.Clear();
  worldHost.logEveryTick = true;
  UpdateDungeon();
  std::vector<std::string> calls;
  // Drops the first word of each log line and keeps the call. A line without a space stays whole,
  // because npos + 1 wraps to 0.
  for (const std::string& line : worldHost.log) calls.push_back(line.substr(line.find(' ') + 1));
  const std::vector<std::string> expected = {"UpdateMessageQueue", "EmptySoundQueue",
                                             "UpdateShadeColour", "RequestRedraw"};
  EXPECT_EQ(calls, expected);
}

// Both counters are followed over 256 ticks. TickCounter reads 255 after tick 255 and wraps to 0
// on the next. The upkeep counter goes back to 0 on ticks 90 and 180, so 256 - 180 = 76 is left at
// the end.
TEST_F(WorldTick, CountersWrapAndTheUpkeepComesEveryNinetiethTick) {
  Start();
  // Set by hand so that the ninetieth tick of the loop is the ninetieth of the count, whatever
  // Start leaves here.
  World.PartyUpkeepCounter = 0;
  for (int tick = 1; tick <= 256; ++tick) {
    UpdateDungeon();
    if (tick == 89) {
      EXPECT_EQ(World.PartyUpkeepCounter, 89);
    }
    if (tick == 90) {
      EXPECT_EQ(World.PartyUpkeepCounter, 0);
    }
    if (tick == 255) {
      EXPECT_EQ(World.TickCounter, 255);
    }
  }
  EXPECT_EQ(World.TickCounter, 0);
  EXPECT_EQ(World.PartyUpkeepCounter, 256 - 2 * 90);
}

// The attack result changes sign first, 50 to -50, and is 0 by the third tick. The waking
// countdown goes 2, 1, 0 and then stays at 0 through the third tick instead of passing below it.
TEST_F(WorldTick, AnAttackResultFadesThenGoesAndWakingCountsDown) {
  Start();
  World.AttackResult = 50;
  World.WakingCountdown = 2;
  UpdateDungeon();
  EXPECT_EQ(World.AttackResult, -50);
  EXPECT_EQ(World.WakingCountdown, 1);
  UpdateDungeon();
  UpdateDungeon();
  EXPECT_EQ(World.AttackResult, 0);
  EXPECT_EQ(World.WakingCountdown, 0);
}

TEST_F(WorldTick, PartyTimersCountDownWhileAboveZero) {
  struct Timer {
    const char* name;
    // A pointer to member, so one loop can set and check every timer of the party through
    // party.*field.
    int32_t PartyRecord::*field;
    bool perTick;  // else only the upkeep or actions change it
  };
  const Timer timers[] = {
      {"light", &PartyRecord::lightTimer, false},
      {"dark", &PartyRecord::darkTimer, false},
      {"ambient light", &PartyRecord::ambientLightTimer, false},
      {"ambient dark", &PartyRecord::ambientDarkTimer, false},
      {"invisibility", &PartyRecord::invisibilityTimer, true},
      {"levitation", &PartyRecord::levitationTimer, true},
      {"footprints", &PartyRecord::footprintsTimer, true},
      {"speed", &PartyRecord::speedTimer, true},
      {"slowness", &PartyRecord::slownessTimer, true},
      {"frozen life", &PartyRecord::freezeLifeTimer, true},
      {"window", &PartyRecord::windowTimer, true},
  };
  // Five ticks run from each start value. From 5, a per-tick timer reaches exactly 0 while the
  // light and dark ones still read 5. From -1 and 0 nothing may change: a negative timer must not
  // be counted further down, nor brought up to 0.
  for (const int32_t start : {5, -1, 0}) {
    Start();
    PartyRecord& party = module->party;
    for (const Timer& timer : timers) party.*timer.field = start;
    // The mapping timers are an array rather than single fields, so they can't stand in the table
    // above. They count down on each tick like the perTick ones.
    for (int32_t& timer : party.mappingTimers) timer = start;
    runner.Run(5);
    for (const Timer& timer : timers) {
      const int32_t expected = start > 0 && timer.perTick ? 0 : start;
      EXPECT_EQ(party.*timer.field, expected) << timer.name << " from " << start;
    }
    for (const int32_t timer : party.mappingTimers) EXPECT_EQ(timer, start > 0 ? 0 : start);
  }
}

// Two ticks take the living member's shields from 3 to 1 and the shown damage from 2 to 0. Busy
// time starts at 1, so the second tick also shows that it stops at 0. The dead member's values
// stay as they were set.
TEST_F(WorldTick, LivingMembersCountDownTheirShieldsBusyTimeAndShownDamage) {
  CharacterRecord* living = AddChampion(0);
  CharacterRecord* dead = AddChampion(1, "Bryn");
  for (CharacterRecord* member : {living, dead}) {
    member->shieldFire = member->shieldSpell = member->shieldMonster = 3;
    member->busy = 1;
    member->damageShownTicks[0] = member->damageShownTicks[2] = 2;
  }
  // Unlike the other countdowns, this one also runs below zero: -3 becomes -5 after two ticks.
  living->reloadTimer = -3;
  dead->health = 0;
  Start();
  UpdateDungeon();
  UpdateDungeon();
  EXPECT_EQ(living->shieldFire, 1);
  EXPECT_EQ(living->shieldSpell, 1);
  EXPECT_EQ(living->shieldMonster, 1);
  EXPECT_EQ(living->busy, 0);
  EXPECT_EQ(living->damageShownTicks[0], 0);
  EXPECT_EQ(living->damageShownTicks[1], 0);
  EXPECT_EQ(living->reloadTimer, -5);  // counted down while not 0
  EXPECT_EQ(dead->shieldFire, 3);
  EXPECT_EQ(dead->busy, 1);
}

TEST_F(WorldTick, APermanentMapDrainsAMemberWithoutManaAndSwitchesTheMapsOff) {
  ObjectDefinition* map = MakeStandard();
  map->flags[FlagLargePartyMap] = 1;
  struct Case {
    int slot;
    int32_t mana;
    int32_t expected;
  };
  // A map in a hand of a member with no mana switches all four off; in the
  // backpack, or with mana left (the drain itself is the damage rule's), not.
  const Case cases[] = {{SlotActionHand, 0, 0},
                        {SlotLeftHand, 0, 0},
                        {SlotBackpack, 0, -1},
                        {SlotActionHand, 100, -1}};
  CharacterRecord* member = AddChampion(0);
  for (const Case& c : cases) {
    // Slot value 0 means empty. The map of the case before has to go, or a hand would still hold
    // one when the backpack case is tried.
    for (int16_t& slot : member->slots) slot = 0;
    member->slots[c.slot] = NewItem(map);
    member->mana = c.mana;
    Start();
    PartyRecord& party = module->party;
    party.mappingTimers[0] = 40;
    // A negative timer is not counted down, so a change from -1 to 0 can come only from the maps
    // being switched off. Timer 0 tells the two outcomes apart as well: 40 becomes 39 by the
    // normal countdown, or 0 at once when switched off.
    party.mappingTimers[2] = -1;
    UpdateDungeon();
    EXPECT_EQ(party.mappingTimers[2], c.expected) << c.slot << " " << c.mana;
    EXPECT_EQ(party.mappingTimers[0], c.expected == 0 ? 0 : 39) << c.slot << " " << c.mana;
  }
}

// Six ticks make a second of play, so a limit of 2 seconds is reached in the twelfth tick. Eleven
// ticks therefore pass with no result, and the next one ends the game.
TEST_F(WorldTick, TheTimeLimitEndsTheGameInTheTickThatReachesIt) {
  module->maxTime = 2;
  Start();
  EXPECT_EQ(runner.Run(11), 11);
  EXPECT_EQ(World.EndGameResult, 0);
  // Any value but 0 would do here; it lets the check below show that ending the game resets the
  // host's state timer.
  worldHost.stateTimer = 500;
  EXPECT_TRUE(runner.Step());
  EXPECT_EQ(module->party.secondsPlayed, 2);
  EXPECT_EQ(World.EndGameResult, EndGameOutOfTime);
  EXPECT_EQ(World.EndSequenceStep, -1);
  EXPECT_EQ(worldHost.progState, EndOfGameState);
  EXPECT_EQ(worldHost.stateTimer, 0u);
  // Once the game has ended, Step refuses and runs nothing, so the step count stays at 12.
  EXPECT_FALSE(runner.Step());
  EXPECT_EQ(runner.Steps(), 12);

  // Without a limit the game goes on.
  World = WorldValues{};
  // A limit of 0 means none: even 100000 seconds played must not end the game. World is reset
  // above because it still carries the end result of the first half.
  module->maxTime = 0;
  Start();
  module->party.secondsPlayed = 100000;
  EXPECT_EQ(runner.Run(20), 20);
  EXPECT_EQ(World.EndGameResult, 0);
}

// The two wallsets made here take indices 0 and 1 of the table. Of the cases, 0 and 1 lie inside
// it; -1, 2 and 300 lie outside and must fall back to the first wallset rather than read beyond
// the table.
TEST_F(WorldTick, TheWallsetOfThePartysLevelOrTheFirstForOneTheTableDoesNotHold) {
  WallsetDefinition* first = data->CreateNewWallset(-1);
  WallsetDefinition* second = data->CreateNewWallset(-1);
  struct Case {
    int16_t wallset;
    WallsetDefinition* expected;
  };
  const Case cases[] = {{1, second}, {0, first}, {-1, first}, {2, first}, {300, first}};
  for (const Case& c : cases) {
    // Level 0 is where the party stands, so its wallset number is the one the tick looks up.
    module->levels[0]->wallset = c.wallset;
    Start();
    UpdateDungeon();
    EXPECT_EQ(World.CurrentWallset, c.expected) << c.wallset;
  }
}

TEST_F(WorldTick, HeldRunesAreWorkedOutEveryTick) {
  Start();
  module->restrictRunes = 0;
  UpdateDungeon();
  EXPECT_EQ(World.HeldRuneMask, module->CalculateRunesHeld());
  // Without this check the comparison above would also pass if both sides were 0. With the rune
  // restriction off, the mask must hold something.
  EXPECT_NE(World.HeldRuneMask, 0);
}

// --- The item walk ---------------------------------------------------------------

std::vector<std::string> walked;
// The item that moves by (walkX, walkY, walkLevel), two tiles east unless
// set, when it is updated while moves are left.
int16_t walker = 0;
// Bounds the moves. The walker would otherwise be moved on again each time it is met, and a door
// is met again wherever it lands ahead of the walk.
int walkerMoves = 0;
int walkX = 2, walkY = 0, walkLevel = 0;
// The item that, when first updated, makes clouds that ask for updates on
// as many empty cells east of it.
int16_t spawner = 0;
// Counted down to 0 as the clouds are made, so a later update of the spawner makes no more.
int spawnCount = 0;
ObjectDefinition* spawnType = nullptr;

// Shared by all the recorders below. The update is logged before anything is moved or made, so an
// entry names the cell where the walk met the item and not where it went afterwards. Changing the
// tiles from in here is the point: it happens in the middle of the walk, as a real update would do
// it.
void NoteUpdate(const char* kind, int16_t item, uint8_t x, uint8_t y, uint8_t level) {
  walked.push_back(utilFormat("%s %d %d,%d,%d", kind, item, x, y, level));
  if (item == spawner) {
    // Places the clouds from the farthest cell to the nearest. With spawnCount 30 at x = 6 they go
    // to columns 36 down to 7, so the order in which they were made differs from the order in
    // which the walk meets them.
    for (; spawnCount > 0; --spawnCount) {
      const int16_t cloud = GameModule->CreateNewItem(spawnType);
      GameModule->items[cloud].requiresUpdate = 1;
      GameModule->AddItemToTile(cloud, static_cast<uint8_t>(x + spawnCount), y, level,
                                TilePositionCentre, false);
    }
  }
  if (item != walker || walkerMoves == 0) return;
  --walkerMoves;
  GameModule->RemoveItemFromTile(item, x, y, level);
  GameModule->AddItemToTile(item, static_cast<uint8_t>(x + walkX), static_cast<uint8_t>(y + walkY),
                            static_cast<uint8_t>(level + walkLevel), TilePositionCentre, false);
}

// This and the recorders after it take the place of the real item updates. They are free functions
// without access to the fixture, which is why the log and the walker's settings live at file
// scope.
void RecordMonster(int16_t item, ObjectDefinition*, uint8_t x, uint8_t y, uint8_t level) {
  NoteUpdate("monster", item, x, y, level);
}
void RecordDoor(int16_t item, ObjectDefinition*, uint8_t x, uint8_t y, uint8_t level) {
  NoteUpdate("door", item, x, y, level);
}
void RecordFloor(int16_t item, ObjectDefinition*, uint8_t x, uint8_t y, uint8_t level) {
  NoteUpdate("floor", item, x, y, level);
}
void RecordWall(int16_t item, ObjectDefinition*, uint8_t x, uint8_t y, uint8_t level) {
  NoteUpdate("wall", item, x, y, level);
}
void RecordCloud(int16_t item, ObjectDefinition*, uint8_t x, uint8_t y, uint8_t level) {
  NoteUpdate("cloud", item, x, y, level);
}
int16_t* lastHolder = nullptr;
// A holder is the slot that carries the item, and null means the item lies on a tile. The log
// names the two cases differently, and the pointer is kept so that a test can check that the very
// slot was passed and not a copy of its value.
void RecordStandard(int16_t item, ObjectDefinition*, uint8_t x, uint8_t y, uint8_t level,
                    int16_t* holder) {
  NoteUpdate(holder != nullptr ? "carried" : "standard", item, x, y, level);
  lastHolder = holder;
}
// The weight re-checks give a result where the plain updates give none. With false, the walk goes
// on to the cells that follow.
bool RecordFloorWeight(int16_t item, uint8_t x, uint8_t y, uint8_t level) {
  NoteUpdate("floor weight", item, x, y, level);
  return false;
}
bool RecordWallWeight(int16_t item, uint8_t x, uint8_t y, uint8_t level) {
  NoteUpdate("wall weight", item, x, y, level);
  return false;
}

// Puts the recorders in place of the item updates, so that a tick leaves a readable list of what
// it updated, where and in which order. A test places items, gets the first tick after the load
// out of the way, runs one tick and compares the list.
class WorldItemWalk : public WorldFixture {
 protected:
  WorldItemWalk() {
    // The file-scope variables outlive a test, while the fixture is built anew for each one. They
    // are reset here so that no walker, spawner or log entry carries over.
    walked.clear();
    walker = 0;
    walkerMoves = 0;
    walkX = 2;
    walkY = 0;
    walkLevel = 0;
    spawner = 0;
    spawnCount = 0;
    lastHolder = nullptr;
    // The order has to follow the members of ItemUpdateCalls. Several recorders share one
    // signature, so two swapped entries would still compile and show up only as wrong kinds in the
    // log.
    ItemUpdates =
        ItemUpdateCalls{RecordMonster, RecordDoor,     RecordFloor,       RecordWall,
                        RecordCloud,   RecordStandard, RecordFloorWeight, RecordWallWeight};
  }
  // A placed item that asks for updates.
  int16_t Updated(ObjectDefinition* type, uint8_t x, uint8_t y, uint8_t level = 0) {
    const int16_t item = Place(type, x, y, level);
    module->items[item].requiresUpdate = 1;
    return item;
  }
  TriggerRecord* ConstantWeightTrigger() {
    TriggerRecord* trigger = NewTestTrigger();
    trigger->constantWeight = 1;
    return trigger;
  }
  // Plays the module, then drops what the first tick after the load did.
  void StartAfterFirstTick() {
    // The first tick after a load follows rules of its own: it re-checks constant weights and
    // leaves held items alone. Tests of the ordinary walk skip it this way, and set update flags
    // after this call where they depend on an exact value.
    Start();
    UpdateDungeon();
    walked.clear();
  }
  std::string Name(const char* kind, int16_t item, int x, int y, int level = 0) {
    // Must stay the same format as in NoteUpdate, since the entries are compared as whole strings.
    return utilFormat("%s %d %d,%d,%d", kind, item, x, y, level);
  }
};

TEST_F(WorldItemWalk, LevelByLevelColumnByColumnRowByRow) {
  AddLevel(20, 20);
  ObjectDefinition* cloud = MakeObject(ObjectKindCloud);
  // The items are made out of walk order on purpose. The tick must meet column 6 first (c), then
  // column 7 by row (b and e at 6, a at 9), and the next level last (d), although d has the lowest
  // column.
  const int16_t a = Updated(cloud, 7, 9);
  const int16_t b = Updated(cloud, 7, 6);
  const int16_t c = Updated(cloud, 6, 14);
  const int16_t d = Updated(cloud, 5, 5, 1);
  const int16_t e = Updated(cloud, 7, 6);  // after b in the chain
  // Column 4 lies outside the walk, while d in column 5 is inside. This item asks for updates and
  // still must not appear.
  const int16_t border = Updated(cloud, 4, 8);
  const int16_t quiet = Place(cloud, 8, 8);
  StartAfterFirstTick();
  module->items[quiet].requiresUpdate = 0;
  module->items[border].requiresUpdate = 1;
  UpdateDungeon();
  const std::vector<std::string> expected = {Name("cloud", c, 6, 14), Name("cloud", b, 7, 6),
                                             Name("cloud", e, 7, 6), Name("cloud", a, 7, 9),
                                             Name("cloud", d, 5, 5, 1)};
  EXPECT_EQ(walked, expected);
}

// The walker goes from (6, 6) to (8, 6), a column the walk has yet to reach. The monster gets one
// entry all the same, while the door gets a second one at (8, 6).
TEST_F(WorldItemWalk, AMonsterMovedAheadIsUpdatedOnceADoorEachTimeItIsMet) {
  for (const ObjectKind kind : {ObjectKindMonster, ObjectKindDoor}) {
    const int16_t item = Updated(MakeObject(kind), 6, 6);
    StartAfterFirstTick();
    walker = item;
    walkerMoves = 1;
    UpdateDungeon();
    const char* name = kind == ObjectKindMonster ? "monster" : "door";
    std::vector<std::string> expected = {Name(name, item, 6, 6)};
    if (kind == ObjectKindDoor) expected.push_back(Name(name, item, 8, 6));
    EXPECT_EQ(walked, expected) << name;
    uint8_t x = 8, y = 6, level = 0;
    // Both kinds run in the same world, so the item is taken off its new cell before the next kind
    // is tried.
    module->RemoveItemFromTile(item, x, y, level);
  }
}

// A door met again where it arrives when that lies ahead in the walk, on an
// empty cell of its column, of a later column or of a later level; not when
// it lies behind.
TEST_F(WorldItemWalk, ADoorMovedIsMetAgainWhereverTheWalkHasStillToGo) {
  struct Case {
    const char* name;
    int dx, dy, dlevel;
    bool metAgain;
  };
  // All moves start at (9, 9). Ahead are (9, 12), (13, 7) and (6, 10) on level 1: a later column
  // counts as ahead even on a smaller row, and a later level even in a smaller column. Behind are
  // (9, 7) and (8, 14), which the walk has already passed.
  const Case cases[] = {
      {"down its column", 0, 3, 0, true},   {"a later column", 4, -2, 0, true},
      {"a later level", -3, 1, 1, true},    {"up its column", 0, -2, 0, false},
      {"an earlier column", -1, 5, 0, false},
  };
  AddLevel(20, 20);
  ObjectDefinition* doorType = MakeObject(ObjectKindDoor);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int16_t door = Updated(doorType, 9, 9);
    StartAfterFirstTick();
    walker = door;
    walkerMoves = 1;
    walkX = c.dx;
    walkY = c.dy;
    walkLevel = c.dlevel;
    UpdateDungeon();
    const int x = 9 + c.dx, y = 9 + c.dy, level = c.dlevel;
    std::vector<std::string> expected = {Name("door", door, 9, 9)};
    if (c.metAgain) expected.push_back(Name("door", door, x, y, level));
    EXPECT_EQ(walked, expected);
    uint8_t atX = static_cast<uint8_t>(x), atY = static_cast<uint8_t>(y),
            atLevel = static_cast<uint8_t>(level);
    // The door is removed from where it ended up, met again or not, so that it can't add entries
    // to the next case.
    module->RemoveItemFromTile(door, atX, atY, atLevel);
  }
}

// More new cells ahead than the walk notes one by one: each is still met.
TEST_F(WorldItemWalk, ManyCellsFilledOnTheWayAreAllMet) {
  const uint8_t wide = AddLevel(60, 20);
  ObjectDefinition* cloud = MakeObject(ObjectKindCloud);
  spawner = Updated(cloud, 6, 7, wide);
  StartAfterFirstTick();
  spawnType = cloud;
  // Set after the first tick. The spawner already asks for updates then, and would have made its
  // clouds too early.
  spawnCount = 30;
  UpdateDungeon();
  ASSERT_EQ(walked.size(), 31u);
  EXPECT_EQ(walked[0], Name("cloud", spawner, 6, 7, wide));
  // Entry i must lie in column 6 + i, from 7 for the first cloud to 36 for the last. Cells are
  // compared rather than item numbers, because the clouds are made in the opposite order.
  for (size_t i = 1; i < walked.size(); ++i) {
    EXPECT_NE(walked[i].find(utilFormat(" %d,7,%d", 6 + static_cast<int>(i), wide)),
              std::string::npos)
        << walked[i];
  }
}

// Cells that come to hold items between ticks, however they come to, are
// met on the next tick, in walk order.
TEST_F(WorldItemWalk, CellsFilledBetweenTicksAreMetOnTheNextTick) {
  ObjectDefinition* cloud = MakeObject(ObjectKindCloud);
  const uint8_t wide = AddLevel(40, 40);
  struct Case {
    const char* name;
    // Fills cells after the first tick; returns the items in walk order.
    std::function<std::vector<int16_t>()> fill;
  };
  const Case cases[] = {
      {"one cell", [&] { return std::vector<int16_t>{Updated(cloud, 9, 9)}; }},
      {"more cells than the log keeps",
       [&] {
         std::vector<int16_t> filled;
         // Fills 30 columns of 10 rows, 300 cells in all. Columns are the outer loop, so the list
         // comes out in walk order as the comparison needs.
         for (uint8_t x = 5; x < 35; ++x) {
           for (uint8_t y = 5; y < 15; ++y) filled.push_back(Updated(cloud, x, y, wide));
         }
         return filled;
       }},
      {"a cell found empty by a tick, then filled",
       [&] {
         // The item is taken away again before the tick, which therefore finds its cell empty.
         // Once the item is back, the next tick must meet it: a cell seen empty may not be written
         // off for good.
         const int16_t item = Updated(cloud, 7, 8);
         uint8_t x = 7, y = 8, level = 0;
         module->RemoveItemFromTile(item, x, y, level);
         UpdateDungeon();
         module->AddItemToTile(item, 7, 8, 0, TilePositionCentre, false);
         return std::vector<int16_t>{item};
       }},
      {"a level added", [&] {
         const uint8_t added = AddLevel(20, 20);
         return std::vector<int16_t>{Updated(cloud, 6, 12, added)};
       }}};
  // Started once for all cases, so each fill happens in a game already under way, the added level
  // included.
  StartAfterFirstTick();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<int16_t> filled = c.fill();
    // Cleared after the fill and not before, since a fill may run a tick itself.
    walked.clear();
    UpdateDungeon();
    std::vector<std::string> expected;
    for (const int16_t item : filled) {
      const ItemRecord& record = module->items[item];
      expected.push_back(Name("cloud", item, record.x, record.y, record.level));
    }
    EXPECT_EQ(walked, expected);
    // The items stay on their cells; without their update flag they no longer show up in the cases
    // that follow.
    for (const int16_t item : filled) module->items[item].requiresUpdate = 0;
  }
}

TEST_F(WorldItemWalk, AFreeSlotEndsTheTilesWalk) {
  ObjectDefinition* cloud = MakeObject(ObjectKindCloud);
  const int16_t first = Updated(cloud, 6, 6);
  const int16_t freed = Updated(cloud, 6, 6);
  Updated(cloud, 6, 6);
  StartAfterFirstTick();
  // An object of -1 marks a free slot. The walk stops there, so the third item of the chain gets
  // no update although it asks for one.
  module->items[freed].object = -1;
  UpdateDungeon();
  EXPECT_EQ(walked, (std::vector<std::string>{Name("cloud", first, 6, 6)}));
  // Gives the slot a valid type again, so that an item still linked to its tile is not left marked
  // as free.
  module->items[freed].object = module->items[first].object;
}

TEST_F(WorldItemWalk, ThenTheMouseHandThenTheSlotsOfLivingMembers) {
  ObjectDefinition* thing = MakeStandard();
  CharacterRecord* first = AddChampion(0);
  CharacterRecord* dead = AddChampion(1, "Bryn");
  CharacterRecord* last = AddChampion(2, "Calla");
  dead->health = 0;
  const int16_t inMouse = NewItem(thing);
  const int16_t inHand = NewItem(thing);
  const int16_t inPack = NewItem(thing);
  const int16_t ofDead = NewItem(thing);
  const int16_t quiet = NewItem(thing);
  module->party.mouseItem = inMouse;
  // The backpack is filled before the hand, yet the hand must be updated first: the order follows
  // the slot numbers, not the order of filling.
  first->slots[SlotBackpack + 2] = inPack;
  first->slots[SlotActionHand] = inHand;
  dead->slots[SlotActionHand] = ofDead;
  last->slots[SlotHead] = quiet;
  // The flags are set before the load so that the empty log of the first tick shows its rule, and
  // not merely that nothing asked. They are set again afterwards for the ordinary tick.
  for (int16_t item : {inMouse, inHand, inPack, ofDead}) module->items[item].requiresUpdate = 1;
  Start();
  UpdateDungeon();
  EXPECT_TRUE(walked.empty()) << "the first tick after a load walks the levels only";
  for (int16_t item : {inMouse, inHand, inPack, ofDead}) module->items[item].requiresUpdate = 1;
  module->items[quiet].requiresUpdate = 0;
  UpdateDungeon();
  const PartyRecord& party = module->party;
  // Carried items are reported at the party's own position. The dead member's item is missing
  // although it asks for updates, and so is the living member's item that doesn't ask.
  const std::vector<std::string> expected = {Name("carried", inMouse, party.x, party.y),
                                             Name("carried", inHand, party.x, party.y),
                                             Name("carried", inPack, party.x, party.y)};
  EXPECT_EQ(walked, expected);
  EXPECT_EQ(lastHolder, &first->slots[SlotBackpack + 2]);
}

// Held, a cloud, footprints or a monster is not updated: it would be freed
// or walk off while its place still names it. A wall item, which no update
// takes away, is updated where it is held.
TEST_F(WorldItemWalk, WhatWouldRunOutOrWalkOffIsLeftAsItIsWhereItIsHeld) {
  CharacterRecord* member = AddChampion(0);
  const int16_t cloud = NewItem(MakeObject(ObjectKindCloud));
  const int16_t trail = NewItem(MakeObject(ObjectKindFloor, FlagFootprints));
  const int16_t beast = NewItem(MakeObject(ObjectKindMonster));
  const int16_t lever = NewItem(MakeObject(ObjectKindWall));
  module->party.mouseItem = cloud;
  member->slots[SlotActionHand] = trail;
  member->slots[SlotBackpack] = beast;
  member->slots[SlotBackpack + 1] = lever;
  StartAfterFirstTick();
  for (int16_t item : {cloud, trail, beast, lever}) module->items[item].requiresUpdate = 1;
  UpdateDungeon();
  const PartyRecord& party = module->party;
  EXPECT_EQ(walked, (std::vector<std::string>{Name("wall", lever, party.x, party.y)}));
  module->party.mouseItem = 0;
}

TEST_F(WorldItemWalk, StandardObjectsAreStampedOncePerTick) {
  ObjectDefinition* thing = MakeStandard();
  const int16_t item = Place(thing, 6, 6);
  StartAfterFirstTick();
  module->items[item].requiresUpdate = 1;
  // The tile comes first and stamps the item with the current tick, so the hand finds it already
  // done. The single entry reads "standard" and not "carried", and since the recorder writes no
  // stamp, the one checked below comes from the tick itself.
  module->party.mouseItem = item;  // met on the walk and again in the hand
  UpdateDungeon();
  EXPECT_EQ(walked, (std::vector<std::string>{Name("standard", item, 6, 6)}));
  EXPECT_EQ(module->items[item].lastTick, World.TickCounter);
  module->party.mouseItem = 0;
}

// A re-check needs a constant-weight trigger, an item that is not inactive and, among the floor
// items here, the alcove flag: the plate with only the floor trigger flag is passed over.
// Re-checks and plain updates share one walk, so the entries come in cell order: (6, 7), (6, 9),
// (7, 6).
TEST_F(WorldItemWalk, TheFirstTickAfterALoadRechecksConstantWeightTriggersOnce) {
  ObjectDefinition* plate = MakeObject(ObjectKindFloor, FlagFloorTrigger);
  ObjectDefinition* holderPlate = MakeObject(ObjectKindFloor, FlagAlcove);
  ObjectDefinition* alcove = MakeObject(ObjectKindWall, FlagAlcove);
  const int16_t withoutRole = Place(plate, 6, 6);
  const int16_t eligible = Place(holderPlate, 6, 7);
  const int16_t disabled = Place(holderPlate, 6, 8);
  const int16_t noTrigger = Place(holderPlate, 6, 9);
  const int16_t wall = Place(alcove, 7, 6, 0, TilePositionNorth);
  const int16_t disabledWall = Place(alcove, 7, 7, 0, TilePositionNorth);
  for (int16_t item : {withoutRole, eligible, disabled}) {
    module->items[item].Floor()->trigger = ConstantWeightTrigger();
  }
  module->items[disabled].Floor()->inactive = 1;
  module->items[wall].Wall()->trigger = ConstantWeightTrigger();
  module->items[disabledWall].Wall()->trigger = ConstantWeightTrigger();
  module->items[disabledWall].Wall()->inactive = 1;
  Start();
  module->items[noTrigger].requiresUpdate = 1;  // updated, and not re-checked without a trigger
  UpdateDungeon();
  const std::vector<std::string> expected = {Name("floor weight", eligible, 6, 7),
                                             Name("floor", noTrigger, 6, 9),
                                             Name("wall weight", wall, 7, 6)};
  EXPECT_EQ(walked, expected);
  // The tick clears this flag itself, which is why the second tick repeats the plain floor update
  // but neither weight check.
  EXPECT_FALSE(World.JustLoaded);
  walked.clear();
  UpdateDungeon();
  EXPECT_EQ(walked, (std::vector<std::string>{Name("floor", noTrigger, 6, 9)}));
}

}  // namespace
