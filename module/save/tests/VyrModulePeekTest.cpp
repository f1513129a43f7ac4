/*
 * Saves a built scene to a module file and a game file, opens them again through utilB and reads
 * names, party and hint flags back through the module that wrote them. The texts and characters
 * handed out belong to the caller, who frees them, and a dump of the module before and after shows
 * whether listing the party disturbed it. The last two tests use no file: they move the party
 * about and check on the live module which cells a hint's radius reaches.
 */
#include <gtest/gtest.h>

#include "module/tests/VyrModuleFileFixture.h"
#include "support/utilB.h"

VYR_TRACE_MODULE("VyrModulePeekTest")

namespace {

class VyrModulePeekTest : public VyrModuleFileFixture {
 protected:
  // A failed ASSERT leaves just this helper, not the test that called it, so a test still runs on
  // after a Create that returned nonzero.
  void Open(utilB& bundle, const std::string& path) { ASSERT_EQ(0, bundle.Create(path.c_str())); }
};

TEST_F(VyrModulePeekTest, PeeksReadNamesAndThePartyWithoutTouchingTheGame) {
  BuildScene();
  module->saveDescription = Copy("At the door", VyrCategoryModuleText);
  const std::string modulePath = folder / "Test.VYR";
  const std::string gamePath = folder / "Game.SAV";
  ASSERT_EQ(0, module->SaveModuleFile(modulePath.c_str()));
  ASSERT_EQ(0, module->SaveGameFile(gamePath.c_str()));

  utilB moduleFile;
  Open(moduleFile, modulePath);
  char* name = nullptr;
  int32_t quest = 0, rating = 0;
  ASSERT_TRUE(module->DIOLPDD(moduleFile, name, quest, rating));
  EXPECT_STREQ("The Test Crypt", name);
  EXPECT_EQ(7, quest);
  EXPECT_EQ(300, rating);
  // Freed before DIOLPSN stores a new pointer in the same variable, or the first text would leak.
  VYR_FREE(name, VyrCategoryModuleText);

  utilB game;
  Open(game, gamePath);
  char* description = nullptr;
  ASSERT_TRUE(module->DIOLPSN(game, name, description));
  EXPECT_STREQ("The Test Crypt", name);
  EXPECT_STREQ("At the door", description);
  VYR_FREE(name, VyrCategoryModuleText);
  VYR_FREE(description, VyrCategoryModuleText);

  // Taken after the name reads, so the comparison at the end covers the two party listings alone.
  const std::string before = DumpModule(*module);
  const int16_t tiles = module->moduleTileCount;
  // The second pass reads the same open file again, so a listing may not depend on where the one
  // before it stopped.
  for (int listing = 0; listing < 2; ++listing) {
    PartyRecord listed;
    memset(&listed, 0, sizeof listed);
    ASSERT_TRUE(module->DIOLPP(game, listed));
    ASSERT_NE(nullptr, listed.members[0]);
    EXPECT_EQ(nullptr, listed.members[1]);
    EXPECT_STREQ("Rogue", listed.members[2]->name);
    EXPECT_EQ(1, listed.hasLeader);
    EXPECT_EQ(nullptr, listed.weaponMenuObject);
    // Unresolved: the hands come from the pool's first character.
    EXPECT_EQ(module->characters[0]->handWeaponBitmap, listed.members[0]->handWeaponBitmap);
    EXPECT_EQ(-1, listed.monsterStats->object);
    for (CharacterRecord*& member : listed.members) module->FreeCharacter(member);
    module->FreeStatsData(listed);
  }
  // Each listing adds 4 to the count, and freeing the listed records does not take that back; the
  // dump must match all the same.
  EXPECT_EQ(tiles + 8, module->moduleTileCount);
  EXPECT_EQ(before, DumpModule(*module));
}

TEST_F(VyrModulePeekTest, HintFlagsAreReadByTheStoredCounts) {
  BuildScene();
  // The party stands on the lever's cell row: the location hint (8,9 radius 1) misses.
  module->party.x = 8;
  module->party.y = 7;
  const std::string gamePath = folder / "Game.SAV";
  ASSERT_EQ(0, module->SaveGameFile(gamePath.c_str()));
  utilB game;
  ASSERT_EQ(0, game.Create(gamePath.c_str()));
  uint8_t creatures[4] = {}, locations[4] = {}, objects[4] = {};
  ASSERT_TRUE(module->DIOLPHF(game, creatures, locations, objects, 49));
  EXPECT_EQ(1, creatures[0]);  // the monster stands at 7,7
  EXPECT_EQ(0, locations[0]);
  EXPECT_EQ(0, objects[0]);  // radius 0: the lever's cell is 9,7

  // A module with fewer hints than the file keeps only its own.
  module->creatureHintCount = 0;
  // The file's flag for this hint was read as 1 above, so a 7 that survives shows that a count of
  // 0 kept the read off the array.
  uint8_t none[1] = {7};
  ASSERT_TRUE(module->DIOLPHF(game, none, locations, objects, 49));
  EXPECT_EQ(7, none[0]);
  module->creatureHintCount = 1;
}

TEST_F(VyrModulePeekTest, HintSquaresAreCutAtTheLevelEdges) {
  AddLevel(20, 13);
  ObjectDefinition* rock = MakeObject(ObjectKindStandard);
  const int16_t rockNumber = data->GetObjectNo(rock);
  HintRecord hint{};
  hint.object = rockNumber;
  struct Case {
    uint8_t partyX;
    uint8_t radius;
    uint8_t itemX;
    bool applies;
  };
  // With the party at 6 and radius 3 the square spans x 3 to 9, both ends included, so 2 and 10
  // miss. Party 2 with radius 5 would start at -3 and is cut to 0; party 17 with radius 3 would
  // end at 20 and is cut to 19. Radius 0 leaves the party's own cell.
  for (const Case& c : {Case{6, 3, 3, true}, Case{6, 3, 9, true}, Case{6, 3, 10, false},
                        Case{6, 3, 2, false}, Case{2, 5, 0, true}, Case{17, 3, 19, true},
                        Case{6, 0, 6, true}, Case{6, 0, 7, false}}) {
    SCOPED_TRACE(std::to_string(c.partyX) + " r" + std::to_string(c.radius) + " item " +
                 std::to_string(c.itemX));
    const int16_t item = Place(rock, c.itemX, 6);
    module->party.x = c.partyX;
    module->party.y = 6;
    hint.radius = c.radius;
    EXPECT_EQ(c.applies, module->MonsterHintApplies(hint));
    EXPECT_EQ(c.applies, module->ObjectHintApplies(hint));
    uint8_t x = c.itemX, y = 6, level = 0;
    // The rock must go before the next case: one left at x 3 would make the hint apply where the
    // item at x 10 should miss.
    module->RemoveItemFromTile(item, x, y, level);
    module->DestroyItem(item, false);
  }
  HintRecord location{};
  location.x = 8;
  location.y = 6;
  location.radius = 1;
  module->party.x = 9;
  EXPECT_TRUE(module->DungeonHintApplies(location));
  // Nothing but the level changes, so the same cell, one step from the party, now misses.
  location.level = 1;
  EXPECT_FALSE(module->DungeonHintApplies(location));
}

TEST_F(VyrModulePeekTest, WallHintsCountTheSideFacingTheSquare) {
  AddLevel(20, 20);
  ObjectDefinition* lever = MakeObject(ObjectKindWall);
  HintRecord hint{};
  hint.object = data->GetObjectNo(lever);
  hint.radius = 1;
  module->party.x = 10;
  module->party.y = 10;
  // The cell just south of the square's bottom row (y 11) is y 12.
  struct Case {
    uint8_t position;
    bool applies;
  };
  for (const Case& c : {Case{TilePositionNorth, true}, Case{TilePositionSouth, false},
                        Case{TilePositionEast, false}}) {
    // The lever lies one row outside the square, so it counts just when it hangs on the north
    // side, which faces row 11.
    const int16_t item = Place(lever, 10, 12, 0, c.position);
    EXPECT_EQ(c.applies, module->ObjectHintApplies(hint)) << int(c.position);
    uint8_t x = 10, y = 12, level = 0;
    module->RemoveItemFromTile(item, x, y, level);
    module->DestroyItem(item, false);
  }
}

}  // namespace
