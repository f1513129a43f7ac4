// The maze dungeon's text: a new dungeon's level replaced by the maze's
// rows, the entrance on the first open cell, the champion mortal; texts and
// rows that do not fit are refused with the reason.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shell/soak/SoakDungeons.h"

namespace {

// The parts of a new dungeon's text that the maze changes, on a level of
// 4 by 3 cells.
std::string NewDungeon(const std::string& rows = "1000\n0000\n0000\n") {
  return "[Main Data]\n"
         "ENTRANCE.........=(0,0,0,SOUTH)\n"
         "IMPORT_TO........=(0,0,0,SOUTH)\n"
         "[Characters]\n"
         "CHARACTER_TEST\t\tNAME=(TEST)\tSTATS=(999,999,999)\n"
         "[Layout]\n"
         "SIZE.........=(4,3)\n" +
         rows + "\n[Items]\n; Level 0\n";
}

TEST(SoakDungeonsTest, TheMazeLiesOnTheLevelWithTheEntranceOnItsFirstOpenCell) {
  std::string text, error;
  ASSERT_TRUE(LaidOutDungeonText(NewDungeon(), {"0000", "0110", "0100"}, &text, &error)) << error;
  EXPECT_EQ(text,
            "[Main Data]\n"
            "ENTRANCE.........=(1,1,0,SOUTH)\n"
            "IMPORT_TO........=(1,1,0,SOUTH)\n"
            "[Characters]\n"
            "CHARACTER_TEST\t\tNAME=(TEST)\tSTATS=(300,200,100)\n"
            "[Layout]\n"
            "SIZE.........=(4,3)\n"
            "0000\n0110\n0100\n"
            "\n[Items]\n; Level 0\n");
}

TEST(SoakDungeonsTest, WhatDoesNotFitIsRefusedWithTheReason) {
  const struct {
    std::string dungeon;
    std::vector<std::string> rows;
    std::string error;
  } cases[] = {
      {NewDungeon(), {"000", "011", "010"}, "the 3 rows of 3 cells do not fit the level"},
      {NewDungeon(), {"0000", "0110"}, "the 2 rows of 4 cells do not fit the level"},
      {NewDungeon(), {"0000", "0000", "0000"}, "the rows have no open cell"},
      {NewDungeon(), {}, "no rows or no layout"},
      {"[Main Data]\n", {"0000", "0110", "0100"}, "no rows or no layout"},
      {"[Main Data]\nENTRANCE=(2,2,0,NORTH)\n[Layout]\n0000\n0000\n0000\n",
       {"0000", "0110", "0100"},
       "the new dungeon's entrance or champion is not the tool's"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    std::string text, error;
    EXPECT_FALSE(LaidOutDungeonText(c.dungeon, c.rows, &text, &error));
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
