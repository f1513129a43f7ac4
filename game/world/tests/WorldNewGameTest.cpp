// The world's share of a load, and the new game's start values and arrival.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/world/WorldNewGame.h"
#include "game/world/tests/WorldFixture.h"

namespace {

class WorldLoad : public WorldFixture {};

TEST_F(WorldLoad, ResetsTheValuesOfPlay) {
  World.JustLoaded = false;
  World.LightLevel = 700;
  World.TickCounter = 9;
  World.PartyUpkeepCounter = 40;
  World.WakingCountdown = 30;
  World.AttackResult = -4;
  World.PressedRune = 3;
  World.MoveCountdown = 2;
  World.PartysTileLocation = WorldPlace{7, 7, 0};
  World.EndGameResult = EndGameOutOfTime;  // an ending is not the load's to forget
  Roster.PitFallCount = 2;
  ArrowKeyPressed(MoveForward);
  Start();
  EXPECT_TRUE(World.JustLoaded);
  EXPECT_EQ(World.LightLevel, 255);
  EXPECT_EQ(World.TickCounter, 0);
  EXPECT_EQ(World.PartyUpkeepCounter, 0);
  EXPECT_EQ(World.WakingCountdown, 0);
  EXPECT_EQ(World.AttackResult, 0);
  EXPECT_EQ(World.PressedRune, 0);
  EXPECT_EQ(World.MoveCountdown, -1);
  EXPECT_EQ(World.PartysTileLocation.x, 0);
  EXPECT_EQ(World.EndGameResult, EndGameOutOfTime);
  EXPECT_EQ(Roster.PitFallCount, 0);
  EXPECT_EQ(InputQueue.count, 0);
  EXPECT_EQ(InputQueue.entries[0].kind, InputNone);
}

TEST_F(WorldLoad, StampsEveryItemAndAsksWhichNeedUpdates) {
  const int16_t door = Place(MakeObject(ObjectKindDoor), 6, 6);
  const int16_t thing = Place(MakeStandard(), 6, 6);
  module->items[door].requiresUpdate = 0;
  module->items[thing].requiresUpdate = 1;
  module->items[door].lastTick = 3;
  module->items[1].lastTick = 7;  // a free slot
  Start();
  EXPECT_EQ(module->items[door].requiresUpdate, 1);
  EXPECT_EQ(module->items[thing].requiresUpdate, 0);
  EXPECT_EQ(module->items[door].lastTick, 255);
  EXPECT_EQ(module->items[1].lastTick, 255);
}

TEST_F(WorldLoad, RecomputesTheMembersAndLetsTheFirstLivingOneLead) {
  CharacterRecord* dead = AddChampion(0, "Arden");
  CharacterRecord* second = AddChampion(2, "Bryn");
  dead->health = 0;
  module->party.leader = nullptr;
  module->party.positionChangeMember = dead;
  second->moveDelay = 0;
  Start();
  EXPECT_EQ(module->party.leader, second);
  EXPECT_EQ(module->party.caster, second);
  EXPECT_EQ(module->party.positionChangeMember, nullptr);
  EXPECT_EQ(second->moveDelay, 2);  // recomputed
  const std::vector<std::string> colours = {"@0 InitCharacterColour 0", "@0 InitCharacterColour 2"};
  EXPECT_EQ(std::vector<std::string>(worldHost.log.begin(), worldHost.log.begin() + 2), colours);

  // A leader that is set stays.
  module->party.leader = dead;
  Start();
  EXPECT_EQ(module->party.leader, dead);
}

TEST_F(WorldLoad, FindsThePartysTileTheLastInLevelColumnRowOrder) {
  AddLevel(20, 20);
  ObjectDefinition* partysTile = MakeObject(ObjectKindWall, FlagPartysTile);
  ObjectDefinition* lookalike = MakeObject(ObjectKindFloor, FlagPartysTile);
  Place(partysTile, 9, 6, 1);
  Place(partysTile, 7, 12, 1);
  Place(partysTile, 12, 5, 0);
  Place(lookalike, 14, 14, 1);  // only a wall item marks the tile
  Start();
  EXPECT_EQ(World.PartysTileLocation.x, 9);
  EXPECT_EQ(World.PartysTileLocation.y, 6);
  EXPECT_EQ(World.PartysTileLocation.level, 1);
}

TEST_F(WorldLoad, ANewGameDrawsUnsetFoodAndWaterAndArrives) {
  CharacterRecord* unset = AddChampion(0, "Arden");
  CharacterRecord* set = AddChampion(1, "Bryn");
  unset->food = unset->water = -1;
  set->food = 1000;
  set->water = -1;
  module->party.x = 8;
  module->party.y = 9;
  module->party.facing = DirectionWest;
  RandSetSeed(7);
  std::vector<int> draws;
  for (int i = 0; i < 3; ++i) draws.push_back(RandNext());
  RandSetSeed(7);
  runner.Start(data.get(), module.get(), false);
  EXPECT_EQ(unset->food, 22500 + draws[0] * 3750 / 32767);
  EXPECT_EQ(unset->water, 22500 + draws[1] * 3750 / 32767);
  EXPECT_EQ(set->food, 1000);
  EXPECT_EQ(set->water, 22500 + draws[2] * 3750 / 32767);
  EXPECT_EQ(module->party.x, 8);
  EXPECT_EQ(module->party.y, 9);
  EXPECT_EQ(module->party.facing, DirectionWest);
}

}  // namespace
