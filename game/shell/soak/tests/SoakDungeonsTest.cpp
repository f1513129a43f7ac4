// The dungeons the soak makes from a new dungeon's text: its level replaced
// by new rows, the entrance on the first open cell, the champion mortal;
// texts and rows that do not fit are refused with the reason. And the mirror
// hall it plays as a text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shell/soak/SoakDungeons.h"
#include "support/tests/TempFolder.h"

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

// The mirror hall is a dungeon text like any other the soak plays: the new
// dungeon laid out as a corridor, its own types before the champions and the
// items that use them, the champion made mortal.
TEST(SoakDungeonsTest, TheMirrorHallHoldsItsTypesChampionsAndItemsInTheNewDungeon) {
  const std::string text = TempFolder::Read(std::string(VYR_SOAK_DIR) + "/MirrorHall.txt");
  EXPECT_NE(text.find("ENTRANCE.........=(1,1,0,SOUTH)\n"), std::string::npos);
  EXPECT_NE(text.find("\n01111000000000000000000000000000\n"), std::string::npos);
  const size_t types = text.find("[New - Objects]\n"), characters = text.find("[Characters]\n");
  ASSERT_NE(types, std::string::npos);
  EXPECT_LT(types, characters);
  EXPECT_NE(text.find("[Characters]\nCHARACTER_ARDEN\tNAME=(ARDEN)"), std::string::npos);
  EXPECT_NE(text.find("STATS=(300,200,100)"), std::string::npos);
  EXPECT_NE(text.find("mirror_arden\tWALLITEM_MIRROR\t1\t2\t0\tNORTH\t"
                      "HOLDS=(CHARACTER_ARDEN)\n"),
            std::string::npos);
  EXPECT_NE(text.find("bryn_quiver\tCONTAINER_QUIVER\t-1\t-1\t-1\tCENTRE\t"), std::string::npos);
  EXPECT_NE(text.find("leave_plate\tFLOORITEM_TRIGGER\t2\t1\t0\tOPBY=(PARTY)\t"), std::string::npos);
}

}  // namespace
