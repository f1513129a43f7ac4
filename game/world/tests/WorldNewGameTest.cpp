// The world's share of a load, and the new game's start values and arrival.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/world/WorldNewGame.h"
#include "game/world/tests/WorldFixture.h"

namespace {

// Each test first spoils the state that Start() must set, then calls Start() as the load and
// checks what it left behind.
class WorldLoad : public WorldFixture {};

// Every value gets a setting different from its expected one before Start(), so a field the load
// skipped would fail. The reset reaches three separate globals: World, Roster and InputQueue.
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
  // The countdown returns to -1, the value it settles at with an empty queue, and not to 0.
  EXPECT_EQ(World.MoveCountdown, -1);
  EXPECT_EQ(World.PartysTileLocation.x, 0);
  EXPECT_EQ(World.EndGameResult, EndGameOutOfTime);
  EXPECT_EQ(Roster.PitFallCount, 0);
  EXPECT_EQ(InputQueue.count, 0);
  // A count of 0 alone would not show that the old move is gone from its slot, so the slot's kind
  // is checked too.
  EXPECT_EQ(InputQueue.entries[0].kind, InputNone);
}

// The view drawn before the first tick after a load shows the loaded level.
TEST_F(WorldLoad, TakesTheWallsetAndFogOfThePartysLevelBeforeAnyTick) {
  data->CreateNewWallset(-1);
  WallsetDefinition* second = data->CreateNewWallset(-1);
  // Index 1 picks the second wallset, so a load that fell back to the first one would fail.
  module->levels[0]->wallset = 1;
  World.CurrentWallset = nullptr;
  Start();
  EXPECT_EQ(World.CurrentWallset, second);
  EXPECT_EQ(worldHost.Count("UpdateShadeColour"), 1);
}

TEST_F(WorldLoad, StampsEveryItemAndAsksWhichNeedUpdates) {
  const int16_t door = Place(MakeObject(ObjectKindDoor), 6, 6);
  const int16_t thing = Place(MakeStandard(), 6, 6);
  // Both flags start as the opposite of the expected result: the door must go from 0 to 1 and the
  // plain object from 1 to 0.
  module->items[door].requiresUpdate = 0;
  module->items[thing].requiresUpdate = 1;
  module->items[door].lastTick = 3;
  module->items[1].lastTick = 7;  // a free slot
  Start();
  EXPECT_EQ(module->items[door].requiresUpdate, 1);
  EXPECT_EQ(module->items[thing].requiresUpdate, 0);
  // The load sets TickCounter to 0, so a stamp of 255 differs from the current tick. Free slots
  // get the same stamp, as the walk does not skip them.
  EXPECT_EQ(module->items[door].lastTick, 255);
  EXPECT_EQ(module->items[1].lastTick, 255);
}

// Slot 0 holds a dead member and slot 1 is empty, so the search for a leader must pass over both
// to reach slot 2.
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
  // Colours are set in slot order for the dead member as well; only the empty slot is skipped. The
  // number after @ is the step, 0 because the runner has not stepped yet.
  const std::vector<std::string> colours = {"@0 InitCharacterColour 0", "@0 InitCharacterColour 2"};
  EXPECT_EQ(std::vector<std::string>(worldHost.log.begin(), worldHost.log.begin() + 2), colours);

  // A leader that is set stays.
  module->party.leader = dead;
  // Only a null leader is replaced. The second load keeps the leader although that member's health
  // is 0.
  Start();
  EXPECT_EQ(module->party.leader, dead);
}

// The tile at 12, 5 has the highest column of the three walls but loses because it is on level 0.
// On level 1, column 9 beats column 7 although its row is lower. The winner is placed first, so
// placing order cannot explain the result.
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

class WorldNewGame : public WorldFixture {
 protected:
  // The draws that follow the seed.
  static std::vector<int> Draws(uint32_t seed, int count) {
    // Seeding twice lets the test read the draws ahead and then hand the code under test the same
    // sequence. Call this after Start() and right before that code, since any draw in between
    // would shift every expected value.
    RandSetSeed(seed);
    std::vector<int> draws;
    for (int i = 0; i < count; ++i) draws.push_back(RandNext());
    RandSetSeed(seed);
    return draws;
  }
  // Multiplying before the integer division keeps the fraction: a draw of 0 gives 22500, 16383
  // gives 24374 and 32767 gives 26250.
  static int32_t StartValue(int draw) { return 22500 + draw * 3750 / 32767; }
  NewGameChoices choices;
};

TEST_F(WorldNewGame, DrawsAnUnusedGameIdThenUnsetFoodAndWaterAndArrives) {
  CharacterRecord* unset = AddChampion(0, "Arden");
  CharacterRecord* set = AddChampion(1, "Bryn");
  // A value of -1 means unset. Bryn's food of 1000 is kept and uses up no draw, so the seventh
  // draw goes to Bryn's water.
  unset->food = unset->water = -1;
  set->food = 1000;
  set->water = -1;
  module->party.x = 8;
  module->party.y = 9;
  module->party.facing = DirectionWest;
  Start();
  // Seven draws cover two for the rejected identifier, two for the accepted one and three for the
  // unset values, in that order.
  const std::vector<int> draws = Draws(7, 7);
  // The first identifier is a hall-of-fame entry's: drawn again.
  module->highScores[3].gameId = (draws[0] << 16) + draws[1];
  InitNewGame(choices);
  EXPECT_EQ(module->party.gameId, (draws[2] << 16) + draws[3]);
  EXPECT_EQ(unset->food, StartValue(draws[4]));
  EXPECT_EQ(unset->water, StartValue(draws[5]));
  EXPECT_EQ(set->food, 1000);
  EXPECT_EQ(set->water, StartValue(draws[6]));
  EXPECT_STREQ(module->saveDescription, "TYPE THE NAME OF THIS SAVE HERE");
  EXPECT_EQ(module->party.x, 8);
  EXPECT_EQ(module->party.y, 9);
  EXPECT_EQ(module->party.facing, DirectionWest);
  // Scaled at difficulty 0: full damage both ways.
  EXPECT_EQ(module->damageDealtFactor, 100);
  EXPECT_EQ(module->damageTakenFactor, 100);
  EXPECT_EQ(module->party.scoreFactor, 100);
}

// Facing north, the north-west corner is Arden's, the north-east one the
// dead Bryn's and the south-east one nobody's.
TEST_F(WorldNewGame, LivingChampionsTakeTheObjectsAtTheirFeet) {
  // Each pass frees the dungeon and builds it again, so the packed pass does not start with
  // objects taken in the first.
  for (bool packed : {false, true}) {
    module->FreeDungeonData();
    AddLevel(20, 20);
    CharacterRecord* arden = AddChampion(0, "Arden");
    CharacterRecord* dead = AddChampion(1, "Bryn");
    dead->health = 0;
    module->autoEquip = 1;
    const uint8_t x = module->party.x, y = module->party.y;
    ObjectDefinition* thing = MakeStandard();
    // A champion with every place taken has no room for more.
    if (packed) {
      for (int16_t& slot : arden->slots) slot = NewItem(thing);
    }
    const int16_t mine = Place(thing, x, y, 0, TilePositionNorthwest);
    const int16_t door = Place(MakeObject(ObjectKindDoor), x, y, 0, TilePositionCentre);
    const int16_t deads = Place(thing, x, y, 0, TilePositionNortheast);
    const int16_t nobodys = Place(thing, x, y, 0, TilePositionSoutheast);
    Start();
    InitNewGame(choices);
    // The chain lists objects in placing order. In the packed pass the champion's object was
    // placed first yet comes last, so it leaves the tile and is put back at the end.
    const std::vector<int16_t> left = packed ? std::vector<int16_t>{door, deads, nobodys, mine}
                                             : std::vector<int16_t>{door, deads, nobodys};
    EXPECT_EQ(Chain(x, y), left) << packed;
    EXPECT_EQ(std::count(std::begin(arden->slots), std::end(arden->slots), mine), packed ? 0 : 1);
    // The corner stays recorded on the item whether it was taken or put back.
    EXPECT_EQ(module->items[mine].position, TilePositionNorthwest);
  }
  EXPECT_EQ(World.HeldRuneMask, module->CalculateRunesHeld());
}

TEST_F(WorldNewGame, APartyFromSavedGamesStartsAtTheImportPlaceFreshAndEmptyHanded) {
  // The row comes before the column here: 12 ends up as the party's y and 7 as its x.
  module->importTo = ImportLocation{12, 7, 0, DirectionSouth};
  CharacterRecord* joining = MakeCharacter("Calla", 40);
  joining->healthMax = 380;
  joining->stamina = 1;
  joining->staminaMax = 380;
  joining->wisdomMax = 550;
  // Unlike in InitNewGame alone, a food value already set does not survive: 5 is replaced by a
  // fresh draw.
  joining->food = 5;
  joining->poison = 9;
  joining->injuries = 3;
  joining->poolIndex = 2;
  joining->slots[SlotHead] = 77;
  joining->scoreInputs[2] = 40;
  Start();
  // Emptying the log leaves only the calls made by InitMakeNewGame for the state change count
  // below.
  worldHost.Clear();
  const std::vector<int> draws = Draws(11, 6);
  // The array index becomes the party position, so this champion gets position 1 and slot 0 stays
  // empty.
  CharacterRecord* champions[PartySlotCount] = {nullptr, joining, nullptr, nullptr};
  InitMakeNewGame(champions, choices);
  const PartyRecord& party = module->party;
  EXPECT_EQ(party.x, 7);
  EXPECT_EQ(party.y, 12);
  EXPECT_EQ(party.facing, DirectionSouth);
  EXPECT_EQ(party.members[1], joining);
  // An empty first slot leaves the party without a leader.
  EXPECT_EQ(party.leader, nullptr);
  EXPECT_EQ(party.caster, nullptr);
  // The flag is separate from the leader pointer and is 1 even while that pointer is null.
  EXPECT_EQ(party.hasLeader, 1);
  EXPECT_EQ(joining->health, 380);
  EXPECT_EQ(joining->stamina, 380);
  EXPECT_EQ(joining->wisdom, 550);
  // Food and water first, then the new game's identifier.
  EXPECT_EQ(joining->food, StartValue(draws[0]));
  EXPECT_EQ(joining->water, StartValue(draws[1]));
  EXPECT_EQ(party.gameId, (draws[2] << 16) + draws[3]);
  EXPECT_EQ(joining->poison, 0);
  EXPECT_EQ(joining->injuries, 0);
  EXPECT_EQ(joining->poolIndex, -1);
  EXPECT_EQ(joining->partyPosition, 1);
  EXPECT_EQ(joining->slots[SlotHead], 0);
  EXPECT_EQ(joining->scoreInputs[2], 0);
  EXPECT_EQ(worldHost.progState, InDungeonState);
  EXPECT_EQ(worldHost.Count("ChangeProgState"), 1);
}

}  // namespace
