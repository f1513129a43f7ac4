/*
 * Checks the scattering of random standard items, wall items, floor items, doors and monsters over
 * a level. Each operation checks its list of objects, derives the weights of the location classes
 * from those passed in, and then places items one by one until the total is reached, the locations
 * run out or the item table is full. Run sends a test's request to the right operation, and the
 * message that comes back tells how it ended. What was placed before a stop stays, so tests check
 * the message and the level separately. Results depend on the random seed, which tests set where
 * they need a certain spread.
 */
#include "editor/textwriter/VyrEditRandomContent.h"

#include <gtest/gtest.h>

#include <set>

#include "editor/textwriter/VyrTextWriterHelpers.h"
#include "module/VyrModuleItemFields.h"
#include "support/utilFormat.h"

#include "editor/textwriter/tests/VyrEditRandomFixture.h"

namespace {

using Objects = std::vector<int16_t>;

// The order matters: the tests use the value as an index into lists of objects by operation, and
// one counts through the values from 0 to 4.
enum class Operation { Standards, Walls, Floors, Doors, Monsters };

// Holds a level drawn from the shared map and one object of each kind the operations take. The
// levels are drawn with the border of 5 added, so stored coordinates are 5 more than those on the
// map.
class VyrEditRandomContentTest : public VyrEditRandomFixture {
 protected:
  VyrEditRandomContentTest() {
    standard = Number(Named("MISC_COIN", ObjectKindStandard));
    wall = Number(Named("WALLITEM_SWITCH", ObjectKindWall));
    floor = Number(Named("FLOORITEM_PLATE", ObjectKindFloor));
    frame = Number(Named("FLOORITEM_DOORFRAME", ObjectKindFloor));
    button = Number(Named("FLOORITEM_DOORBUTTON", ObjectKindFloor));
    door = Number(Named("DOOR_WOODEN", ObjectKindDoor));
    ObjectDefinition* beetles = Named("MONSTER_BEETLE", ObjectKindMonster);
    beetles->numberPerTile = 4;
    beetle = Number(beetles);
    level = DrawLevel(drawnLevel);
    utilStralloc(&module->levels[level]->itemPrefix, "rnd", VyrCategoryLevel, "VyrEditRandomContentTest", __func__,
                 __LINE__);
  }

  // Calls the operation with the objects as a count and a pointer. The weights are passed by
  // reference and come back as the operation derived them. The level number 255 stands for the
  // fixture's own level, so a test cannot use it to ask for a level that does not exist.
  RandomContentMessage Run(Operation operation, int total, LocationWeights& weights, const Objects& objects,
                           int health = 100, uint8_t onLevel = 255) {
    const int count = static_cast<int>(objects.size());
    const uint8_t where = onLevel == 255 ? level : onLevel;
    switch (operation) {
      case Operation::Standards:
        return RandomStandards(*module, where, total, weights, count, objects.data());
      case Operation::Walls:
        return RandomWalls(*module, where, total, weights, count, objects.data());
      case Operation::Floors:
        return RandomFloors(*module, where, total, weights, count, objects.data());
      case Operation::Doors:
        return RandomDoors(*module, where, total, weights, count, objects.data());
      case Operation::Monsters:
        return RandomMonsters(*module, where, total, weights, count, objects.data(), health);
    }
    // Every operation returns inside the switch; this return serves a value outside the
    // enumeration.
    return RandomContentMessage();
  }

  // Whether the stored cell of the drawn level is open.
  bool IsOpen(int x, int y) const { return module->levels[level]->solid[y * 20 + x] == 0; }

  int16_t standard = -1;
  int16_t wall = -1;
  int16_t floor = -1;
  int16_t frame = -1;
  int16_t button = -1;
  int16_t door = -1;
  int16_t beetle = -1;
  uint8_t level = 0;
};

TEST_F(VyrEditRandomContentTest, AFailedCheckOfTheListPlacesNothing) {
  // Object numbers run from 0 to count - 1, so this is the first that is too high.
  const int16_t missing = data->objects.count;
  struct Case {
    Operation operation;
    Objects objects;
    int health;
    const char* message;
  };
  // The cases also fix the order of the checks for monsters: an empty list is reported before a
  // health of 0, and a health of 0 before an object of the wrong kind. For doors an empty list has
  // its own message, while one, four or unsuitable objects share another.
  const Case cases[] = {
      {Operation::Standards, {}, 100, "No objects to add"},
      {Operation::Standards, {standard, wall}, 100, "Objects must be of type standard"},
      {Operation::Standards, {-1}, 100, "Objects must be of type standard"},
      {Operation::Standards, {missing}, 100, "Objects must be of type standard"},
      {Operation::Walls, {floor}, 100, "Objects must be of type wall"},
      {Operation::Walls, {}, 100, "No objects to add"},
      {Operation::Floors, {wall}, 100, "Objects must be of type floor"},
      {Operation::Floors, {floor, -1}, 100, "Objects must be of type floor"},
      {Operation::Monsters, {beetle, standard}, 100, "Objects must be of type monster"},
      {Operation::Monsters, {standard}, 0, "Health must be greater than zero"},
      {Operation::Monsters, {beetle}, -5, "Health must be greater than zero"},
      {Operation::Monsters, {}, 0, "No objects to add"},
      {Operation::Doors, {}, 100, "No objects to add"},
      {Operation::Doors, {door}, 100, "Must specify a door and a frame. An additional button is optional."},
      {Operation::Doors, {door, frame, button, button}, 100,
       "Must specify a door and a frame. An additional button is optional."},
      {Operation::Doors, {door, -1}, 100, "Must specify a door and a frame. An additional button is optional."},
      {Operation::Doors, {door, frame, missing}, 100,
       "Must specify a door and a frame. An additional button is optional."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    LocationWeights weights = LocationWeightsFrom(100, 100, 100);
    EXPECT_EQ(Text(Run(c.operation, 5, weights, c.objects, c.health)), c.message);
    // One bad object among good ones must stop the whole request, so not even the good ones are
    // placed.
    EXPECT_EQ(UsedSlots(), 0);
  }
  // A slot the editor emptied counts as no object.
  ObjectDefinition* removed = data->objects.records[frame];
  data->objects.records[frame] = nullptr;
  LocationWeights weights{};
  EXPECT_EQ(Text(Run(Operation::Doors, 5, weights, {door, frame})),
            "Must specify a door and a frame. An additional button is optional.");
  // Puts the frame back, as the calls below need it to pass the check of the list.
  data->objects.records[frame] = removed;
  // A total of 0 or less places nothing and says nothing.
  EXPECT_EQ(Text(Run(Operation::Floors, 0, weights, {floor})), "(none)");
  EXPECT_EQ(Text(Run(Operation::Doors, -3, weights, {door, frame})), "(none)");
  EXPECT_EQ(UsedSlots(), 0);
}

TEST_F(VyrEditRandomContentTest, EachOperationDerivesItsRoomWeights) {
  struct Case {
    Operation operation;
    int rooms;
    uint8_t interior;
    uint8_t edge;
    uint8_t corner;
  };
  // Standard items weigh the middle of a room at half and the corners at one and a half times the
  // rooms' weight, rounded down and held to 255. So 171 gives 85, 171 and 256, which becomes 255,
  // and 255 gives 127, 255 and 382, which also becomes 255. Wall items leave out the middle, where
  // no wall is near; floor items and monsters weigh the parts of a room alike.
  const Case cases[] = {
      {Operation::Standards, 100, 50, 100, 150}, {Operation::Standards, 255, 127, 255, 255},
      {Operation::Standards, 171, 85, 171, 255}, {Operation::Walls, 100, 0, 100, 100},
      {Operation::Floors, 100, 100, 100, 100},   {Operation::Monsters, 7, 7, 7, 7},
  };
  // Indexed by the operation, so it must keep the order of the enumeration.
  const Objects byOperation[] = {{standard}, {wall}, {floor}, {door, frame}, {beetle}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rooms);
    LocationWeights weights = LocationWeightsFrom(c.rooms, 3, 4);
    // A total of 0 places nothing but still derives the weights, so they can be checked without
    // any random draw getting in the way.
    Run(c.operation, 0, weights, byOperation[static_cast<int>(c.operation)]);
    EXPECT_EQ(weights.weights[LocationRooms], c.rooms);
    EXPECT_EQ(weights.weights[LocationCorridors], 3);
    EXPECT_EQ(weights.weights[LocationDeadEnds], 4);
    EXPECT_EQ(weights.weights[LocationRoomInterior], c.interior);
    EXPECT_EQ(weights.weights[LocationRoomEdge], c.edge);
    EXPECT_EQ(weights.weights[LocationRoomCorner], c.corner);
  }
  LocationWeights weights = LocationWeightsFrom(100, 100, 100);
  Run(Operation::Doors, 0, weights, {door, frame});
  // Doors replace the weights passed in: of the 100s given here, one class is set to 1 and those
  // after it to 0. That is why the test of doors further down can pass zeros and still find cells.
  const uint8_t doorWeights[LocationClassCount] = {100, 1, 0, 0, 0, 0};
  for (int i = 0; i < LocationClassCount; ++i) EXPECT_EQ(weights.weights[i], doorWeights[i]) << i;
}

TEST_F(VyrEditRandomContentTest, StandardAndFloorItemsLieOnCellsOfTheWeightedClasses) {
  RandSetSeed(5);
  // Rooms only: standard items in the corners of room cells.
  LocationWeights rooms = LocationWeightsFrom(100, 0, 0);
  EXPECT_EQ(Text(Run(Operation::Standards, 40, rooms, {standard})), "(none)");
  // Dead ends only: floor items at the centre.
  LocationWeights deadEnds = LocationWeightsFrom(0, 0, 9);
  EXPECT_EQ(Text(Run(Operation::Floors, 30, deadEnds, {floor})), "(none)");
  const std::vector<int16_t> items = ItemsOn(level);
  // The 40 standard items and the 30 floor items. More than one may lie on a cell, so the number
  // of fitting cells does not limit them.
  ASSERT_EQ(items.size(), 70u);
  for (const int16_t item : items) {
    const ItemRecord& record = module->items[item];
    SCOPED_TRACE(testing::Message() << "at " << record.x - 5 << "," << record.y - 5);
    ASSERT_NE(record.identifier, nullptr);
    EXPECT_EQ(std::string(record.identifier).rfind("rnd", 0), 0u);
    if (record.object == standard) {
      EXPECT_NE(std::string("IEC").find(ClassAt(record.x, record.y)), std::string::npos);
      EXPECT_LT(record.position, 4);
    } else {
      EXPECT_EQ(ClassAt(record.x, record.y), 'D');
      EXPECT_EQ(record.position, TilePositionCentre);
    }
  }
}

// An active fake wall on a cell drawn open makes it solid once compiled:
// nothing random is put inside it, and the cell stays as drawn.
TEST_F(VyrEditRandomContentTest, ACellAWallItemMakesSolidTakesNothingAndStaysAsDrawn) {
  RandSetSeed(5);
  const uint8_t x = 2 + LevelBorder;
  const uint8_t y = LevelBorder;
  // The test would pass without testing anything if the map changed and this cell were no longer a
  // dead end.
  ASSERT_EQ(ClassAt(x, y), 'D');
  const int16_t fake = Place(Named("FLOORITEM_FAKE_WALL", ObjectKindFloor, FlagFakeWall), x, y, level,
                             TilePositionCentre);
  LocationWeights deadEnds = LocationWeightsFrom(0, 0, 9);
  // The 30 items still find room, on other dead ends, so the fake wall takes out one cell and does
  // not stop the operation.
  EXPECT_EQ(Text(Run(Operation::Floors, 30, deadEnds, {floor})), "(none)");
  EXPECT_EQ(Chain(x, y, level), std::vector<int16_t>{fake});
  EXPECT_TRUE(IsOpen(x, y));
}

TEST_F(VyrEditRandomContentTest, EachPlacementDrawsInItsOrder) {
  // Per placement: the cell and the type, then for standards the corner;
  // the new item's own value, and for standards its offset on the cell.
  struct Case {
    Operation operation;
    Objects objects;
    int draws;
  };
  // A standard item takes one draw each for the cell, the type, the corner and its own value, and
  // two for its offset: 6. A floor item takes the first two and its own value: 3, the type being
  // drawn even when the list holds one. Doors draw no type: one draw for the cell and one for each
  // item placed, so 4 with a button and 3 without.
  const Case cases[] = {
      {Operation::Standards, {standard, standard}, 6},
      {Operation::Floors, {floor}, 3},
      {Operation::Doors, {door, frame, button}, 4},
      {Operation::Doors, {door, frame}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.operation));
    // Read right before the run, as DrawsSince counts the draws made from this seed on. A draw
    // added or left out would change every placement after it, and a seed would no longer give the
    // same level.
    const uint32_t seed = RandGetSeed();
    LocationWeights weights = LocationWeightsFrom(100, 100, 100);
    EXPECT_EQ(Text(Run(c.operation, 3, weights, c.objects)), "(none)");
    EXPECT_EQ(DrawsSince(seed), 3 * c.draws);
  }
}

TEST_F(VyrEditRandomContentTest, WallItemsHangOnAnInnerWallFacingTheDrawnCell) {
  RandSetSeed(9);
  LocationWeights weights = LocationWeightsFrom(100, 100, 100);
  EXPECT_EQ(Text(Run(Operation::Walls, 60, weights, {wall})), "(none)");
  const std::vector<int16_t> items = ItemsOn(level);
  ASSERT_EQ(items.size(), 60u);
  // The cell each face looks out on.
  const int faceX[] = {0, 0, 0, 0, 0, 1, 0, -1};
  const int faceY[] = {0, 0, 0, 0, -1, 0, 1, 0};
  for (const int16_t item : items) {
    const ItemRecord& record = module->items[item];
    SCOPED_TRACE(testing::Message() << "at " << record.x - 5 << "," << record.y - 5);
    // Both bounds are asserted, not just expected, because the position is the index into the
    // tables below.
    ASSERT_GE(record.position, TilePositionNorth);
    ASSERT_LE(record.position, TilePositionWest);
    // A wall item is stored on the solid cell and faces the open one that was drawn for it.
    EXPECT_FALSE(IsOpen(record.x, record.y));
    const int x = record.x + faceX[record.position];
    const int y = record.y + faceY[record.position];
    ASSERT_TRUE(IsOpen(x, y));
    // Never from the middle of a room.
    EXPECT_NE(ClassAt(x, y), 'I');
    // The name comes from the wall's own cell and not from the open cell it faces: an item stored
    // at 7, 9 is named rnd0204- and a counter.
    EXPECT_EQ(std::string(record.identifier).rfind(utilFormat("rnd%02i%02i-", record.x - 5, record.y - 5), 0), 0u);
  }
}

// What each line needs to read back: relays and counters the trigger a new
// one gets by hand, operated by everything, as their lines, which carry no
// operated-by, read back; scrolls a blank text; floor fittings placed as a
// door's button the records the floor road gives them.
TEST_F(VyrEditRandomContentTest, EachItemGetsWhatItsLineNeedsToReadBack) {
  // The object must exist before the items are made, as the triggers are expected to name it as
  // what operates them.
  const int16_t all = Number(Named("ALL", ObjectKindOperatedBy));
  const int16_t relay = Number(Named("WALLITEM_RELAY", ObjectKindWall, FlagRelay));
  const int16_t counter = Number(Named("WALLITEM_COUNTER", ObjectKindWall, FlagCounter));
  const int16_t scroll = Number(Named("MISC_SCROLL", ObjectKindStandard, FlagScroll));
  const int16_t plate = Number(Named("FLOORITEM_TRIGGER", ObjectKindFloor, FlagFloorTrigger));
  LocationWeights weights = LocationWeightsFrom(100, 100, 100);
  RandSetSeed(4);
  EXPECT_EQ(Text(Run(Operation::Walls, 6, weights, {relay, counter, wall})), "(none)");
  EXPECT_EQ(Text(Run(Operation::Standards, 3, weights, {scroll})), "(none)");
  // The third object of a door needs to be a floor item of some kind, so a floor trigger can take
  // the button's place; it then has to get its trigger record as well.
  EXPECT_EQ(Text(Run(Operation::Doors, 1, weights, {door, frame, plate})), "(none)");
  std::set<int16_t> kinds;
  for (const int16_t item : ItemsOn(level)) {
    const ItemRecord& record = module->items[item];
    kinds.insert(record.object);
    SCOPED_TRACE(testing::Message() << "item " << record.identifier);
    if (record.object == relay || record.object == counter) {
      const TriggerRecord* trigger = record.Wall()->trigger;
      ASSERT_NE(trigger, nullptr);
      EXPECT_EQ(trigger->operatedBy, all);
      EXPECT_EQ(trigger->direction, DirectionAny);
      EXPECT_EQ(trigger->on, 1);
      EXPECT_EQ(trigger->over, 0);
      EXPECT_EQ(trigger->sound, -1);
      EXPECT_EQ(trigger->probability, 100);
      EXPECT_EQ(trigger->operation, TriggerNull);
      EXPECT_EQ(trigger->count, 0);
      EXPECT_TRUE(ItemFields::IsDefaultCondition(*trigger));
    } else if (record.object == wall) {
      EXPECT_EQ(record.Wall()->trigger, nullptr);  // a switch's trigger is the author's choice
    } else if (record.object == scroll) {
      ASSERT_NE(record.Standard()->text, nullptr);
      EXPECT_STREQ(record.Standard()->text, "");
    } else if (record.object == plate) {
      ASSERT_NE(record.Floor()->trigger, nullptr);
    }
  }
  // Shows that each kind was placed at least once. With a type that was not drawn, its checks
  // above would be passed over in silence.
  EXPECT_EQ(kinds, (std::set<int16_t>{relay, counter, wall, scroll, door, frame, plate}));
  int scrollLines = 0;
  for (const std::string& line : ItemLines()) {
    if (line.find("\tMISC_SCROLL\t") == std::string::npos) continue;
    ++scrollLines;
    // The eight characters are the tab and the seven of TEXT=(), so the empty text must be the
    // last option on the line.
    EXPECT_EQ(line.substr(line.size() - 8), "\tTEXT=()") << line;
  }
  EXPECT_EQ(scrollLines, 3);
}

// Made where no dialog asks: a shooter gets the lowest strength its line
// carries (its reader takes 1 to 100), a damager a kind of damage and a
// speech the party's voice, as their lines read back; and a monster's
// health is whole points, as its line carries it (a tenth would be lost,
// 10 to 19 read back as 1).
TEST_F(VyrEditRandomContentTest, ShootersDamagersSpeechesAndMonstersAreHeldAsTheirLinesReadBack) {
  const int16_t shooter = Number(Named("WALLITEM_SHOOTER", ObjectKindWall, FlagShooter));
  const int16_t speech = Number(Named("WALLITEM_SPEECH", ObjectKindWall, FlagSpeech));
  const int16_t damager = Number(Named("FLOORITEM_DAMAGER", ObjectKindFloor, FlagDamager));
  LocationWeights weights = LocationWeightsFrom(100, 100, 100);
  RandSetSeed(4);
  EXPECT_EQ(Text(Run(Operation::Walls, 4, weights, {shooter, speech})), "(none)");
  EXPECT_EQ(Text(Run(Operation::Floors, 2, weights, {damager})), "(none)");
  // Health is held in tenths and spread around the value asked for: the test of groups gets 150 to
  // 450 from 30. A value as low as 3 thus reaches down to about 15 tenths, where whole points
  // matter most.
  EXPECT_EQ(Text(Run(Operation::Monsters, 12, weights, {beetle}, 3)), "(none)");
  std::set<int16_t> kinds;
  for (const int16_t item : ItemsOn(level)) {
    const ItemRecord& record = module->items[item];
    kinds.insert(record.object);
    SCOPED_TRACE(testing::Message() << "item " << record.identifier);
    if (record.object == shooter) {
      EXPECT_EQ(record.Wall()->shooterStrength, 1);
    } else if (record.object == speech) {
      EXPECT_EQ(int{record.Wall()->speechType}, int{SpeechParty});
    } else if (record.object == damager) {
      EXPECT_EQ(int{record.Floor()->subState}, int{FloorDamageHealth});
    } else if (record.object == beetle) {
      const int32_t health = record.Monster()->health;
      // Either the value of 1 that a line gives back for anything from 10 to 19, or whole points
      // from 20 tenths up. A health of 10 would fail here, as it would not come back as 10.
      EXPECT_TRUE(health == 1 || (health >= 20 && health % 10 == 0)) << health;
    }
  }
  EXPECT_EQ(kinds, (std::set<int16_t>{shooter, speech, damager, beetle}));
}

TEST_F(VyrEditRandomContentTest, WallItemsNeverHangOnTheBorder) {
  // A room against the border on every side, with one pillar of rock inside.
  const uint8_t pillared = DrawLevel({"......", "......", "..#...", "......", "......"});
  LocationWeights weights = LocationWeightsFrom(100, 100, 100);
  EXPECT_EQ(Text(Run(Operation::Walls, 30, weights, {wall}, 100, pillared)), "(none)");
  const std::vector<int16_t> items = ItemsOn(pillared);
  ASSERT_EQ(items.size(), 30u);
  std::set<int> faces;
  for (const int16_t item : items) {
    // The pillar is at column 2, row 2 of the map, stored as 7, 7 with the border added.
    EXPECT_EQ(module->items[item].x, 7);
    EXPECT_EQ(module->items[item].y, 7);
    faces.insert(module->items[item].position);
  }
  // The 30 items must use all four sides of the pillar, so no direction is left out.
  EXPECT_EQ(faces, (std::set<int>{TilePositionNorth, TilePositionEast, TilePositionSouth, TilePositionWest}));
  // With no rock inside, every cell the map offers is dropped.
  const uint8_t open = DrawLevel({"....", "....", "...."});
  EXPECT_EQ(Text(Run(Operation::Walls, 5, weights, {wall}, 100, open)), "No locations available for object");
  EXPECT_TRUE(ItemsOn(open).empty());
}

// An active invisible wall on a corridor cell drawn open is solid but drawn
// open, and the compile warns of a wall item on it unless the item's type
// changes the wallset. Of the corridor's five cells, the invisible wall's
// two neighbours have it as their one wall inside the border.
TEST_F(VyrEditRandomContentTest, WallItemsHangOnlyOnWallsTheCompileTakesThemOn) {
  ObjectDefinition* invisible = Named("FLOORITEM_INVISIBLE_WALL", ObjectKindFloor, FlagInvisibleWall);
  const int16_t wallset = Number(Named("WALLITEM_WALLSET", ObjectKindWall, FlagWallsetChange));
  const struct {
    int16_t type;
    const char* message;
    size_t hung;
  } cases[] = {
      {wall, "No locations available for object", 0},
      {wallset, "(none)", 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    // Each case draws a level of its own, so items hung by one cannot be counted in the next.
    const uint8_t corridor = DrawLevel({"....."});
    const uint8_t x = 2 + LevelBorder;
    const uint8_t y = LevelBorder;
    const int16_t under = Place(invisible, x, y, corridor, TilePositionCentre);
    LocationWeights weights = LocationWeightsFrom(100, 100, 100);
    EXPECT_EQ(Text(Run(Operation::Walls, 4, weights, {c.type}, 100, corridor)), c.message);
    const std::vector<int16_t> chain = Chain(x, y, corridor);
    // The invisible wall itself and what was hung on it: 1 for the plain wall item, 5 for the one
    // that changes the wallset.
    EXPECT_EQ(chain.size(), 1 + c.hung);
    EXPECT_EQ(ItemsOn(corridor).size(), 1 + c.hung);
    for (const int16_t item : chain) {
      EXPECT_EQ(module->items[item].object, item == under ? Number(invisible) : wallset);
    }
    // The cell stays drawn open.
    EXPECT_EQ(module->levels[corridor]->solid[y * module->levels[corridor]->width + x], 0);
  }
}

TEST_F(VyrEditRandomContentTest, DoorsFillStraightCorridorCellsThatNothingBlocks) {
  // The party on one straight corridor cell, a beetle on another.
  module->party.x = 7;
  module->party.y = 8;
  module->party.level = level;
  const int16_t blocker = Place(data->objects.records[beetle], 7, 13, level, TilePositionNorthwest);
  // An ordinary floor item does not block its cell, so 1, 1 is still expected to get a door.
  const int16_t plate = Place(data->objects.records[floor], 6, 6, level, TilePositionCentre);
  LocationWeights weights = LocationWeightsFrom(0, 0, 0);
  RandSetSeed(2);
  // Ten doors are asked for and six cells can take one. The six stay in place when the message
  // reports that no location is left; nothing is undone.
  EXPECT_EQ(Text(Run(Operation::Doors, 10, weights, {door, frame, button})), "No locations available for object");
  const std::set<std::pair<int, int>> expected = {{1, 1}, {2, 2}, {2, 4}, {3, 5}, {4, 5}, {3, 8}};
  std::set<std::pair<int, int>> doored;
  for (const int16_t item : ItemsOn(level)) {
    const ItemRecord& record = module->items[item];
    if (record.object == door) doored.insert({record.x - 5, record.y - 5});
  }
  EXPECT_EQ(doored, expected);
  for (const auto& [x, y] : expected) {
    std::vector<int16_t> chain = Chain(static_cast<uint8_t>(x + 5), static_cast<uint8_t>(y + 5), level);
    if (x == 1 && y == 1) {
      ASSERT_FALSE(chain.empty());
      // Door items are added after what the cell held, in the order frame, button, door, whatever
      // their order in the list passed in.
      EXPECT_EQ(chain.front(), plate);  // what lay there stays first
      chain.erase(chain.begin());
    }
    ASSERT_EQ(chain.size(), 3u) << x << "," << y;
    EXPECT_EQ(module->items[chain[0]].object, frame);
    EXPECT_EQ(module->items[chain[1]].object, button);
    EXPECT_EQ(module->items[chain[2]].object, door);
    for (const int16_t item : chain) EXPECT_EQ(module->items[item].position, TilePositionCentre);
  }
  EXPECT_EQ(Chain(7, 13, level), std::vector<int16_t>{blocker});
  EXPECT_TRUE(Chain(7, 8, level).empty());
}

TEST_F(VyrEditRandomContentTest, MonsterGroupsStandByHowManyShareACell) {
  ObjectDefinition* pairs = Named("MONSTER_PAIR", ObjectKindMonster);
  pairs->numberPerTile = 2;
  ObjectDefinition* loner = Named("MONSTER_LONER", ObjectKindMonster);
  loner->numberPerTile = 1;
  ObjectDefinition* none = Named("MONSTER_NONE", ObjectKindMonster);
  none->numberPerTile = 0;
  ObjectDefinition* crowd = Named("MONSTER_CROWD", ObjectKindMonster);
  crowd->numberPerTile = 9;
  // For each kind and group size, the positions by group number (g mod 6).
  const std::set<std::vector<int>> allowedPairs4 = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 2}, {1, 3}};
  struct Case {
    ObjectDefinition* kind;
    int largest;
  };
  // The number per cell is held between 1 and 4: a kind with 0 still stands alone, and one with 9
  // comes in groups of up to 4.
  const Case cases[] = {{data->objects.records[beetle], 4}, {pairs, 2}, {loner, 1}, {none, 1}, {crowd, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(IdText(c.kind->uniqueId));
    // A fresh level for each kind, since the cells filled by the one before would offer no
    // location.
    const uint8_t onLevel = DrawLevel(drawnLevel);
    LocationWeights weights = LocationWeightsFrom(100, 100, 100);
    RandSetSeed(4);
    const Objects objects = {Number(c.kind)};
    // The total of 200 is more than the level can take, so the run goes on until each usable cell
    // has its group and then ends with this message.
    EXPECT_EQ(Text(Run(Operation::Monsters, 200, weights, objects, 30, onLevel)), "No locations available for object");
    std::set<std::pair<int, int>> cells;
    std::set<int> sizes;
    for (const int16_t item : ItemsOn(onLevel)) cells.insert({module->items[item].x, module->items[item].y});
    for (const auto& [x, y] : cells) {
      std::vector<int> positions;
      for (const int16_t item : Chain(static_cast<uint8_t>(x), static_cast<uint8_t>(y), onLevel)) {
        positions.push_back(module->items[item].position);
        const int32_t health = module->items[item].Monster()->health;
        // A health of 30 points is 300 tenths, spread from half of it to one and a half times: 150
        // to 450.
        EXPECT_GE(health, 150);
        EXPECT_LE(health, 450);
      }
      const int n = static_cast<int>(positions.size());
      sizes.insert(n);
      ASSERT_LE(n, c.largest);
      if (c.largest == 1) {
        EXPECT_EQ(positions, std::vector<int>{TilePositionCentre});
      } else if (c.largest == 2 && n == 1) {
        // A single monster of a kind that comes in pairs stands at a side of the cell, where
        // positions from north on are found, and not in a corner.
        EXPECT_GE(positions[0], TilePositionNorth);
      } else if (c.largest == 2) {
        // Pairs stand at opposite sides, and the first named is first in the chain.
        EXPECT_TRUE(positions == (std::vector<int>{TilePositionEast, TilePositionWest}) ||
                    positions == (std::vector<int>{TilePositionNorth, TilePositionSouth}));
      } else if (n == 2) {
        EXPECT_EQ(allowedPairs4.count(positions), 1u);
      } else if (n >= 3) {
        // Member j stands at corner j.
        std::vector<int> corners(n);
        for (int j = 0; j < n; ++j) corners[j] = j;
        EXPECT_EQ(positions, corners);
      } else {
        EXPECT_LT(positions[0], 4);
      }
    }
    // Every open cell but the walled-in one took one group.
    EXPECT_EQ(cells.size(), 32u);
    // The set is sorted, so its last element is the largest group met. The bound above allows
    // smaller groups; this one makes sure the full size does occur.
    EXPECT_EQ(*sizes.rbegin(), c.largest);
    if (c.largest == 4) {
      EXPECT_EQ(sizes.count(3), 1u);
    }
  }
}

TEST_F(VyrEditRandomContentTest, AFullItemTableStopsBeforeAnySlotIsTaken) {
  // Leaves slots 1 and 2 free, one too few for a door with frame and button.
  FillItemTable(standard, 2);
  LocationWeights weights = LocationWeightsFrom(100, 100, 100);
  EXPECT_EQ(Text(Run(Operation::Doors, 1, weights, {door, frame, button})), "The dungeon has no room for more items");
  // The room is checked for the whole door at once. Taking slots one by one would leave a frame
  // and a button without their door.
  EXPECT_EQ(module->items[1].object, -1);
  EXPECT_EQ(module->items[2].object, -1);
  // Two slots hold a door and its frame, and then no more.
  EXPECT_EQ(Text(Run(Operation::Doors, 2, weights, {door, frame})), "The dungeon has no room for more items");
  // The frame is made first and takes the higher slot, the door the one below. The second door
  // asked for finds no slot and ends the run, but the first stays.
  EXPECT_EQ(module->items[2].object, frame);
  EXPECT_EQ(module->items[1].object, door);
  EXPECT_EQ(Text(Run(Operation::Floors, 1, weights, {floor})), "The dungeon has no room for more items");
}

TEST_F(VyrEditRandomContentTest, ALevelWithoutInnerCellsHasNoLocations) {
  // A width of 10 is used up by the border of 5 on each side, whatever the height, so the level
  // has cells but none inside.
  const uint8_t narrow = AddLevel(10, 30);
  const Objects byOperation[] = {{standard}, {wall}, {floor}, {door, frame}, {beetle}};
  for (int operation = 0; operation < 5; ++operation) {
    LocationWeights weights = LocationWeightsFrom(100, 100, 100);
    EXPECT_EQ(Text(Run(static_cast<Operation>(operation), 1, weights, byOperation[operation], 100, narrow)),
              "No locations available for object");
  }
  // The lists pass their checks, so each operation gets as far as looking for a cell; it must do
  // so before taking a slot, or items would be left on no cell.
  EXPECT_EQ(UsedSlots(), 0);
}

}  // namespace
