// Cells: a step in a direction, and the cell over or under one on the next
// level, carried by the levels' offsets.
#include <gtest/gtest.h>

#include <tuple>

#include "game/world/WorldCells.h"
#include "game/world/tests/WorldFixture.h"

namespace {

// Checks the one-tile step, which changes the coordinates passed to it, and the lookup of the cell
// on the next level, which returns a place and uses x 0 for none.
class WorldCells : public WorldFixture {};

TEST_F(WorldCells, AStepGoesOneCellByCompass) {
  const std::tuple<int, int, int> steps[] = {
      {DirectionNorth, 7, 6}, {DirectionEast, 8, 7}, {DirectionSouth, 7, 8}, {DirectionWest, 6, 7}};
  for (const auto& step : steps) {
    uint8_t x = 7, y = 7;
    StepInDirection(static_cast<uint8_t>(std::get<0>(step)), x, y);
    EXPECT_EQ(std::make_tuple(int{x}, int{y}),
              std::make_tuple(std::get<1>(step), std::get<2>(step)));
  }
}

TEST_F(WorldCells, TheNextLevelsCellMovesByTheDifferenceOfTheOffsets) {
  AddLevel(16, 30);
  module->levels[0]->offsetX = 8;
  module->levels[0]->offsetY = 5;
  module->levels[1]->offsetX = 5;
  module->levels[1]->offsetY = 9;
  Start();
  struct Case {
    const char* what;
    uint8_t x, y, level;
    LevelStep step;
    std::tuple<int, int, int> cell;  // x 0: none
  };
  // A cell moves by its own level's offset minus the other's: down, 7 + 8 - 5 = 10 and 12 + 5 - 9
  // = 8, and up reverses it. The lower level is 16 wide with inner cells ending at x 10, so x 8,
  // landing on 11, finds nothing, while the corner at 10, 5 still counts.
  const Case cases[] = {
      {"down", 7, 12, 0, LevelBelow, {10, 8, 1}},
      {"up", 10, 8, 1, LevelAbove, {7, 12, 0}},
      {"nothing above the first level", 7, 7, 0, LevelAbove, {0, 0, 0}},
      {"nothing below the last level", 7, 7, 1, LevelBelow, {0, 0, 0}},
      {"outside the inner cells below", 8, 12, 0, LevelBelow, {0, 0, 0}},
      {"the corner of the inner cells below", 7, 9, 0, LevelBelow, {10, 5, 1}},
  };
  for (const Case& c : cases) {
    const WorldPlace cell = CellOnNextLevel(c.x, c.y, c.level, c.step);
    EXPECT_EQ(std::make_tuple(int{cell.x}, int{cell.y}, int{cell.level}), c.cell) << c.what;
  }
}

}  // namespace
