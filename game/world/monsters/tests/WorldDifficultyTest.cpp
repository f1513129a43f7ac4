// The difficulty a new game is scaled to, and the extra monsters it adds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/world/monsters/WorldDifficulty.h"
#include "game/world/tests/WorldFixture.h"

namespace {

// Tests two ways of making a dungeon harder. ScaleToDifficulty weighs the party's strength and a
// chosen setting against the module's rating, stores the resulting factors and reports them in
// messages, which the first fixture reads back from the host's log. ScaleToExtraMonsters puts
// copies of placed monsters on nearby floor; the second fixture walls off known ways and reads the
// cells to see where the copies went. The tests prepare the module's data first, then call Start,
// and only then scale.
class WorldDifficulty : public WorldFixture {
 protected:
  WorldDifficulty() {
    // The messages name a difficulty by the module's own text, so the names L0 to L15 let a case
    // show which level was chosen.
    for (int level = 0; level < 16; ++level) {
      const std::string name = "L" + std::to_string(level);
      utilStralloc(&module->textStrings[TextLevel0 + level], name.c_str(), VyrCategoryModuleText,
                   "WorldDifficultyTest", __func__, __LINE__);
    }
  }
  // Keeps log order, so a case checks the sequence of the messages as well as their wording.
  std::vector<std::string> Messages() const {
    std::vector<std::string> messages;
    for (const std::string& line : worldHost.log) {
      if (line.find("AddMessage") != std::string::npos) messages.push_back(line);
    }
    return messages;
  }
};

// Strength above the rating of 800 counts as difficulty, and each step of the setting adds 80: a
// party of 1000 gives 200, and setting 2 makes that 360. The sum stops at 1200, so 2160, which is
// 1360 over, ends there. The level named is the difficulty / 80 with halves going up: 200 / 80 =
// 2.5 is L3 and 360 / 80 = 4.5 is L5.
TEST_F(WorldDifficulty, ThePartysStrengthAndTheSettingGiveTheDifficulty) {
  const std::string tooStrong = "@0 AddMessage \"YOUR PARTY IS TOO STRONG FOR THIS DUNGEON...\" 31";
  const std::string adjusted = "@0 AddMessage \"  DUNGEON DIFFICULTY ADJUSTED TO ";
  const struct {
    double party;
    int32_t setting;
    std::vector<std::string> messages;
    // The percentage drops by 3 for every 40 of difficulty, so 360 gives 100 - 27 = 73, and the
    // inverse is 10000 / 73 = 136 in whole numbers. When only the setting raises the difficulty,
    // the score factor equals the inverse; a party that is too strong gets less.
    int32_t storedSetting, difficulty, percentage, inverse, scoreFactor;
  } cases[] = {
      {1000, 0, {tooStrong, adjusted + "L3\" 31"}, 0, 200, 85, 117, 96},
      {1000.9,
       2,
       {tooStrong, adjusted + "L3\" 31", "@0 AddMessage \"...AND FURTHER INCREASED TO L5.\" 31"},
       2,
       360,
       73,
       136,
       112},
      {2160,
       0,
       {tooStrong, adjusted + "L15\" 31",
        "@0 AddMessage \"...AND YOUR SCORE WILL BE REDUCED BY A FACTOR OF 16.\" 31"},
       0,
       1200,
       10,
       1000,
       6},
      {3000,
       0,
       {tooStrong, adjusted + "L15\" 31",
        "@0 AddMessage \"...AND YOUR SCORE WILL BE REDUCED BY A FACTOR OF 104.\" 31"},
       0,
       1200,
       10,
       1000,
       0},
      {800, 5, {"@0 AddMessage \"DUNGEON DIFFICULTY SET TO L5.\" 31"}, 5, 400, 70, 142, 142},
      {0, 20, {"@0 AddMessage \"DUNGEON DIFFICULTY SET TO L15.\" 31"}, 15, 1200, 10, 1000, 1000},
      {0, 0, {}, 0, 0, 100, 100, 100},
      {5e12,
       -3,
       {tooStrong, adjusted + "L15\" 31",
        "@0 AddMessage \"...AND YOUR SCORE WILL BE REDUCED BY A FACTOR OF 2147483647.\" 31"},
       0,
       1200,
       10,
       1000,
       0},
  };
  module->rating = 800;
  Start();
  for (const auto& c : cases) {
    worldHost.Clear();
    // The setting is written back after being brought into 0 to 15: -3 is stored as 0 and 20 as
    // 15. The case itself is const, hence the local.
    int32_t setting = c.setting;
    ScaleToDifficulty(setting, c.party);
    EXPECT_EQ(Messages(), c.messages) << c.party << " " << c.setting;
    EXPECT_EQ(setting, c.storedSetting) << c.party;
    EXPECT_EQ(module->difficulty, c.difficulty) << c.party;
    EXPECT_EQ(module->damageDealtFactor, c.percentage) << c.party;
    EXPECT_EQ(module->damageTakenFactor, c.inverse) << c.party;
    // For the party of 5e12 the announced reduction stops at 2147483647, the largest int32_t,
    // instead of overflowing.
    EXPECT_EQ(module->party.scoreFactor, c.scoreFactor) << c.party;
  }
}

// Fixture for the copies: with solid cells around a single open row, the places a copy can take
// are few and known in advance.
class WorldExtraMonsters : public WorldFixture {
 protected:
  // A mobile monster type of the size (1, 2 or 4 to a cell).
  ObjectDefinition* Monster(uint8_t size) {
    ObjectDefinition* type = MakeObject(ObjectKindMonster);
    type->numberPerTile = size;
    // A type with a movement of -1 gets no copies, so the default here has to be a real speed.
    type->movement = 10;
    type->defaultStrength = 100;
    return type;
  }
  // Everything inside the level solid but row y from x0 to x1.
  void Corridor(uint8_t y, uint8_t x0, uint8_t x1, uint8_t level = 0) {
    const LevelRecord& record = *module->levels[level];
    for (uint8_t cy = LevelBorder; cy < record.height - LevelBorder; ++cy) {
      for (uint8_t cx = LevelBorder; cx < record.width - LevelBorder; ++cx) {
        SetSolid(cx, cy, level, cy == y && cx >= x0 && cx <= x1 ? 0 : 1);
      }
    }
  }
  // Keeps the order of the cell's chain, where a source placed first comes ahead of its copies.
  std::vector<int16_t> MonstersOn(uint8_t x, uint8_t y, uint8_t level = 0) const {
    std::vector<int16_t> monsters;
    for (int16_t item : Chain(x, y, level)) {
      const ObjectDefinition* type = module->ItemObject(item);
      if (type != nullptr && type->kind == ObjectKindMonster) monsters.push_back(item);
    }
    return monsters;
  }
};

TEST_F(WorldExtraMonsters, ASmallMonsterAloneGetsItsCopiesInTheFreeCornersOfItsCell) {
  Corridor(8, 5, 14);
  module->party.x = 14;
  module->party.y = 8;
  const int16_t source = Place(Monster(4), 7, 8, 0, TilePositionCentre);
  // Only the current health is set, yet the copies must show 321 as their maximum as well.
  module->items[source].Monster()->health = 321;
  Start();
  // Two copies and their source make three, which fit the four corners, so nothing needs to spill
  // into the next cell.
  ScaleToExtraMonsters(2);
  const std::vector<int16_t> monsters = MonstersOn(7, 8);
  ASSERT_EQ(monsters.size(), 3u);
  // The lone monster stepped into a corner to make room.
  EXPECT_EQ(module->items[source].position, 0);
  EXPECT_EQ(module->items[monsters[1]].position, 1);
  EXPECT_EQ(module->items[monsters[2]].position, 2);
  for (int16_t copy : {monsters[1], monsters[2]}) {
    EXPECT_EQ(module->items[copy].Monster()->health, 321);
    EXPECT_EQ(module->items[copy].Monster()->healthMax, 321);
  }
  // The copies are not copied in turn, and nothing else moved.
  for (uint8_t x = 5; x <= 14; ++x) {
    if (x != 7) {
      EXPECT_TRUE(MonstersOn(x, 8).empty()) << int(x);
    }
  }
}

TEST_F(WorldExtraMonsters, CopiesSpreadEastFirstAndNeverPastAnObstacle) {
  ObjectDefinition* door = MakeObject(ObjectKindDoor);
  door->height = 0;
  ObjectDefinition* pit = MakeObject(ObjectKindFloor, FlagPit);
  ObjectDefinition* stairs = MakeObject(ObjectKindFloor, FlagStairsDown);
  ObjectDefinition* plain = MakeObject(ObjectKindFloor);
  const struct {
    const char* what;
    ObjectDefinition* blocker;  // null: a wall
    uint8_t doorState;
    std::vector<uint8_t> cellsWithCopies;
  } cases[] = {
      {"wall", nullptr, 0, {6, 7}},
      {"shut door", door, DoorStateClosed, {6, 7}},
      {"pit", pit, 0, {6, 7}},
      {"stairs", stairs, 0, {6, 7}},
      {"open door", door, DoorStateOpen, {6, 7, 8}},
      {"plain floor", plain, 0, {6, 7, 8}},
  };
  ObjectDefinition* type = Monster(1);
  for (const auto& c : cases) {
    // Starts each case from an empty dungeon, so the new level is number 0 again and no copies
    // from the case before remain. The object types made above stay in use.
    module->FreeDungeonData();
    AddLevel(20, 20);
    Corridor(8, 5, 14);
    module->party.x = 14;
    module->party.y = 8;
    Place(type, 5, 8, 0, TilePositionCentre);
    if (c.blocker == nullptr) {
      SetSolid(8, 8, 0, 1);
    } else {
      const int16_t item = Place(c.blocker, 8, 8, 0, TilePositionCentre);
      // The state lives in the item's door data, so it can be set only once the door is placed.
      if (c.blocker == door) module->items[item].Door()->state = c.doorState;
    }
    Start();
    // A monster of size 1 fills its cell, so three copies need cells 6, 7 and 8. With cell 8
    // barred, the third is dropped: it neither jumps the obstacle nor doubles up in 6 or 7.
    ScaleToExtraMonsters(3);
    std::vector<uint8_t> cells;
    for (uint8_t x = 6; x <= 14; ++x) {
      if (!MonstersOn(x, 8).empty()) cells.push_back(x);
    }
    EXPECT_EQ(cells, c.cellsWithCopies) << c.what;
    EXPECT_EQ(MonstersOn(5, 8).size(), 1u) << c.what;
  }
}

TEST_F(WorldExtraMonsters, NeverCopiedAndImmobileMonstersHaveNoCopies) {
  ObjectDefinition* never = Monster(1);
  never->flags[32] = 1;
  ObjectDefinition* still = Monster(1);
  still->movement = -1;
  Place(never, 7, 7, 0, TilePositionCentre);
  Place(still, 12, 12, 0, TilePositionCentre);
  // One monster stands in each of the two cells, so this is 2.
  const int16_t before = static_cast<int16_t>(Chain(7, 7).size() + Chain(12, 12).size());
  Start();
  ScaleToExtraMonsters(4);
  int monsters = 0;
  for (uint8_t x = 5; x < 15; ++x) {
    for (uint8_t y = 5; y < 15; ++y) monsters += static_cast<int>(MonstersOn(x, y).size());
  }
  EXPECT_EQ(monsters, before);
}

// A winding corridor of some 18000 cells, each but the last held by a
// pillar: the one copy is placed at the far end, the search running the
// whole way without a call per cell.
TEST_F(WorldExtraMonsters, ACopyFindsRoomAtTheFarEndOfAVeryLongWindingWay) {
  module->FreeDungeonData();
  const uint8_t level = AddLevel(200, 200);
  const uint8_t first = LevelBorder, last = 200 - LevelBorder - 1;
  std::vector<std::pair<uint8_t, uint8_t>> way;
  for (uint8_t y = first; y <= last; y += 2) {
    // Rows lie two apart and alternate in direction; a single cell at the end just reached joins
    // each row to the next, which leaves one way through.
    const bool eastwards = (y - first) % 4 == 0;
    for (int step = 0; step <= last - first; ++step) {
      way.emplace_back(static_cast<uint8_t>(eastwards ? first + step : last - step), y);
    }
    if (y + 2 <= last) way.emplace_back(eastwards ? last : first, static_cast<uint8_t>(y + 1));
  }
  for (uint8_t y = first; y <= last; ++y) {
    for (uint8_t x = first; x <= last; ++x) SetSolid(x, y, level, 1);
  }
  for (const auto& cell : way) SetSolid(cell.first, cell.second, level, 0);
  ObjectDefinition* pillar = MakeObject(ObjectKindFloor, FlagPillar);
  const int16_t pillarNumber = data->GetObjectNo(pillar);
  // The first cell is left for the source and the last for its copy. The index serves directly as
  // the item number, which fits int16_t because the way has some 18000 cells.
  for (size_t i = 1; i + 1 < way.size(); ++i) {
    const int16_t item = static_cast<int16_t>(i);
    module->items[item].object = pillarNumber;
    module->CreateNewItemData(item);
    module->AddItemToTile(item, way[i].first, way[i].second, level, TilePositionCentre, false);
  }
  ASSERT_LT(way.size(), static_cast<size_t>(ItemTableSize));
  Place(Monster(1), way.front().first, way.front().second, level, TilePositionCentre);
  Start();
  ScaleToExtraMonsters(1);
  EXPECT_EQ(MonstersOn(way.back().first, way.back().second, level).size(), 1u);
  EXPECT_EQ(MonstersOn(way.front().first, way.front().second, level).size(), 1u);
}

}  // namespace
