// Champions coming out of mirrors and going back, and the scores of a
// finished game with the hall of fame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "game/world/WorldDamage.h"
#include "game/world/WorldPlacement.h"
#include "game/world/party/WorldRoster.h"
#include "game/world/tests/WorldTriggerFixture.h"

namespace {

// Takes a champion from the module's pool through a mirror into the party and back, then scores a
// finished game. Roster.MirrorSlot must be set before PrepareCharacterFromMirror, which seats the
// champion provisionally in that slot. TakeCharacterFromMirror makes the seating final and empties
// the pool entry, while CancelCharacterFromMirror undoes it. Deaths during that wait are followed
// through the party's leader, the host's state and World.EndGameResult. The score tests reuse the
// fixture with Tam as the member who is scored.
class WorldRoster : public WorldTriggerFixture {
 protected:
  // Bryn waits in pool entry 0, which the mirror names by index. The mirror hangs on the south
  // side of the solid cell north of the party, facing it. Tam holds slot 0, so a champion is
  // seated in slot 1.
  WorldRoster() {
    module->maxPartySize = PartySlotCount;
    bryn = MakeCharacter("Bryn", 4500);
    bryn->healthMax = 4500;
    bryn->stamina = bryn->staminaMax = 400;
    bryn->mana = bryn->manaMax = 100;
    bryn->strength = bryn->strengthMax = 1400;
    // Both stand at -1 in the pool; a seated champion is expected to have drawn values in their
    // place.
    bryn->food = bryn->water = -1;
    bryn->experience[1] = 900;
    utilStralloc(&bryn->title, "the Quick", VyrCategoryCharacter, "WorldRosterTest", __func__,
                 __LINE__);
    SetPool({bryn, nullptr});
    tam = AddSturdy(0, "Tam");
    SetSolid(10, 9, 0, 1);
    mirror = Place(TypeWith(ObjectKindWall, ObjectRole::Mirror), 10, 9, 0, TilePositionSouth);
    WallData(mirror).mirrorCharacter = 0;
    rock = MakeStandard();
  }
  // The score functions build a list of secrets in the global Roster, which must not carry over
  // into the next test.
  ~WorldRoster() override { FreeSecretItemList(); }

  // Seats Bryn in the first free slot and makes it final.
  CharacterRecord* Seat(bool reincarnate, bool joined, int32_t percent) {
    Roster.MirrorSlot = GetSparePartySlot();
    PrepareCharacterFromMirror(mirror);
    // Read between the two calls, while MirrorSlot names the slot being filled.
    CharacterRecord* seated = module->party.members[Roster.MirrorSlot];
    TakeCharacterFromMirror(reincarnate, joined, percent);
    return seated;
  }
  std::vector<std::string> Messages() const { return Logged("AddMessage"); }

  CharacterRecord* bryn = nullptr;
  CharacterRecord* tam = nullptr;
  int16_t mirror = 0;
  ObjectDefinition* rock = nullptr;
};

TEST_F(WorldRoster, ASpareSlotIsTheFirstFreeBelowTheModulesLimit) {
  Start();
  EXPECT_EQ(GetSparePartySlot(), 1);
  // Three slots are still empty, but Tam alone fills a party limited to one, so the answer is -1.
  module->maxPartySize = 1;
  EXPECT_EQ(GetSparePartySlot(), -1);
}

TEST_F(WorldRoster, AResurrectedChampionDrawsFoodThenWaterAndTakesTheObjectsBeforeTheMirror) {
  const int16_t before = Place(rock, 10, 9, 0, TilePositionSouth);
  const int16_t aside = Place(rock, 10, 9, 0, TilePositionEast);
  Start();
  const uint32_t seed = RandGetSeed();
  // The same two draws are made in advance and the seed is then put back, so the seating must
  // repeat them in this order. A draw of 16384 gives 22500 + 1875 = 24375.
  const int32_t food = 22500 + RandNext() * 3750 / 32767;
  const int32_t water = 22500 + RandNext() * 3750 / 32767;
  RandSetSeed(seed);
  Roster.MirrorSlot = GetSparePartySlot();
  PrepareCharacterFromMirror(mirror);
  CharacterRecord* seated = module->party.members[1];
  ASSERT_NE(seated, nullptr);
  EXPECT_EQ(DrawsSince(seed), 2);
  EXPECT_EQ(seated->food, food);
  EXPECT_EQ(seated->water, water);
  // The stone on the mirror's side ends up in one of the champion's slots; the one on the east
  // side stays on the tile.
  EXPECT_NE(std::find(std::begin(seated->slots), std::end(seated->slots), before),
            std::end(seated->slots));
  // Provisional: the pool keeps Bryn, and the object lies in one place,
  // with the champion.
  EXPECT_EQ(module->characters[0], bryn);
  EXPECT_EQ(Chain(10, 9, 0), (std::vector<int16_t>{mirror, aside}));

  TakeCharacterFromMirror(false, false, 100);
  EXPECT_EQ(Messages(), std::vector<std::string>{"AddMessage \"Bryn RESURRECTED.\" 19"});
  EXPECT_EQ(module->characters[0], nullptr);
  // The mirror is emptied together with the pool entry, so it cannot offer the champion a second
  // time.
  EXPECT_EQ(WallData(mirror).mirrorCharacter, -1);
  EXPECT_EQ(Chain(10, 9, 0), (std::vector<int16_t>{mirror, aside}));
  EXPECT_EQ(seated->partyPosition, 1);
  EXPECT_EQ(seated->health, 4500);
  EXPECT_STREQ(seated->title, "the Quick");
  EXPECT_EQ(worldHost.Count("DropMirrorPortraits"), 1);
}

TEST_F(WorldRoster, AReincarnationTakesTheTypedNameAndChangesTheMaxima) {
  Start();
  struct Case {
    int32_t rule;
    int32_t health;
    int32_t healthMax;
    int32_t staminaMax;
    int32_t manaMax;
    int32_t strengthMax;
  };
  const Case cases[] = {
      {9, 6000, 9990, 800, 200, 2550},  // doubled, within the limits
      {1, 15, 10, 200, 50, 700},        // halved, never below 10
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    module->reincarnateStats = c.rule;
    module->reincarnateAttrs = c.rule;
    // The new maximum is worked out from the current value, not from the old maximum: 6000 doubled
    // is 12000, cut to 9990, and 15 halved is 7, raised to 10.
    bryn->health = c.health;
    bryn->stamina = 400;
    bryn->mana = 100;
    // Set again for each case, since the champion coming back from the first one carries doubled
    // values. From 1400, doubling gives 2800, cut to 2550, and halving gives 700.
    bryn->strength = 1400;
    strcpy(Roster.ReincarnationName, "TAM_______________________");
    CharacterRecord* seated = Seat(true, false, 100);
    EXPECT_STREQ(seated->name, "TAM");
    EXPECT_STREQ(seated->title, "");
    EXPECT_EQ(seated->experience[1], 0);
    EXPECT_EQ(seated->healthMax, c.healthMax);
    EXPECT_EQ(seated->health, c.healthMax);
    EXPECT_EQ(seated->staminaMax, c.staminaMax);
    EXPECT_EQ(seated->manaMax, c.manaMax);
    EXPECT_EQ(seated->strengthMax, c.strengthMax);
    // The log also holds the messages of the earlier case, so the last one is compared.
    EXPECT_EQ(Messages().back(), "AddMessage \"TAM REINCARNATED.\" 19");
    // Back into the mirror for the next case.
    AddCharacterToMirror(seated, mirror, true);
    // The next case edits the pool's record, so the pointer must follow the one that was just put
    // back.
    bryn = module->characters[0];
  }
}

TEST_F(WorldRoster, TypedNamesLoseTrailingBlanksAndUnderscores) {
  Start();
  // The first seven characters are the name and the rest is the title. Seven underscores leave an
  // empty name, and the title loses the two at its end.
  strcpy(Roster.ReincarnationName, "_______ANNA OF THE HILLS__");
  CharacterRecord* seated = Seat(true, false, 100);
  EXPECT_STREQ(seated->name, "");
  EXPECT_STREQ(seated->title, "ANNA OF THE HILLS");
}

TEST_F(WorldRoster, AChampionJoinedByAnActionStartsAtItsPower) {
  Start();
  // At 50 percent the current values are halved: health 4500 to 2250, stamina 400 to 200, mana 100
  // to 50 and strength 1400 to 700.
  CharacterRecord* seated = Seat(false, true, 50);
  EXPECT_EQ(seated->health, 2250);
  EXPECT_EQ(seated->stamina, 200);
  EXPECT_EQ(seated->mana, 50);
  EXPECT_EQ(seated->strength, 700);
  EXPECT_EQ(Messages(), std::vector<std::string>{"AddMessage \"Bryn HAS JOINED THE PARTY.\" 19"});
}

TEST_F(WorldRoster, ALeavingMemberGoesIntoTheFirstEmptyPoolEntry) {
  Start();
  CharacterRecord* seated = Seat(false, false, 100);
  const int16_t sword = NewItem(rock);
  seated->slots[SlotActionHand] = sword;
  worldHost.Clear();
  // With items, what the member carries goes to the mirror's tile, on the mirror's side. The pool
  // entry emptied by the seating is filled again, and the mirror points to it.
  AddCharacterToMirror(seated, mirror, true);
  EXPECT_EQ(module->party.members[1], nullptr);
  ASSERT_NE(module->characters[0], nullptr);
  EXPECT_STREQ(module->characters[0]->name, "Bryn");
  EXPECT_EQ(WallData(mirror).mirrorCharacter, 0);
  EXPECT_EQ(Chain(10, 9, 0), (std::vector<int16_t>{mirror, sword}));
  EXPECT_EQ(module->items[sword].position, TilePositionSouth);
  EXPECT_EQ(Messages(), std::vector<std::string>{"AddMessage \"Bryn HAS LEFT THE PARTY.\" 19"});

  // Without items, and the leader: what it held lies where it stood, the
  // mouse hand's object too, and the next member leads.
  seated = Seat(false, false, 100);
  const int16_t shield = NewItem(rock);
  tam->slots[SlotLeftHand] = shield;
  const int16_t held = NewItem(rock);
  module->party.mouseItem = held;
  AddCharacterToMirror(tam, mirror, false);
  // Leader and caster both pointed at Tam and must move on to a member who is still in the party.
  EXPECT_EQ(module->party.leader, seated);
  EXPECT_EQ(module->party.caster, seated);
  EXPECT_EQ(module->party.mouseItem, 0);
  EXPECT_EQ(Chain(10, 10, 0), (std::vector<int16_t>{shield, held}));
  EXPECT_EQ(module->items[shield].position, TilePositionNorthwest);
  // Bryn's second seating emptied entry 0 again, so Tam takes the place Bryn had.
  EXPECT_EQ(module->characters[0]->name, std::string("Tam"));
}

// The leader dies while Bryn waits at the mirror: Bryn, the one living,
// leads and keeps the game from ending. Cancelled, Bryn's record is freed:
// the leading goes back to the party, and the dead party ends the game.
TEST_F(WorldRoster, ACancelledSeatingLeavesNoReferenceToItsChampion) {
  Start();
  Roster.MirrorSlot = GetSparePartySlot();
  PrepareCharacterFromMirror(mirror);
  CharacterRecord* seated = module->party.members[1];
  ASSERT_NE(seated, nullptr);
  worldHost.progState = MirrorState;
  // The damage equals Tam's full health. The mirror state must be set before it, because the death
  // is judged by the state the game is in.
  DamageMemberHealth(tam, 6000, DamageInternal, nullptr);
  ASSERT_EQ(module->party.leader, seated);
  EXPECT_EQ(worldHost.progState, MirrorState);
  // The open sheet is one more pointer to the champion, and it has to be cleared with the seating.
  worldHost.sheetMember = seated;
  CancelCharacterFromMirror();
  EXPECT_EQ(module->party.members[1], nullptr);
  // Nobody living is left to lead. Tam, though dead, is still a member, so the pointers refer to a
  // record that exists.
  EXPECT_EQ(module->party.leader, tam);
  EXPECT_EQ(module->party.caster, tam);
  EXPECT_EQ(worldHost.sheetMember, nullptr);
  EXPECT_EQ(World.EndGameResult, EndGameAllDead);
  EXPECT_EQ(worldHost.progState, EndOfGameState);
}

// Bryn dies on the mirror screen, from a conversion's damage: the death is
// heard and counted, but Bryn drops nothing and leaves no remains on the
// party's tile, and the next settle cancels the seating, Tam living on.
TEST_F(WorldRoster, AChampionThatDiesAtTheMirrorIsHeardAndCountedButLeavesNothing) {
  Start();
  Roster.MirrorSlot = GetSparePartySlot();
  // This stone is taken up by the provisional champion, so it has to turn up again when the
  // seating ends.
  const int16_t before = Place(rock, 10, 9, 0, TilePositionSouth);
  PrepareCharacterFromMirror(mirror);
  CharacterRecord* seated = module->party.members[1];
  ASSERT_NE(seated, nullptr);
  worldHost.progState = MirrorState;
  worldHost.Clear();
  // More than Bryn's 4500 health, so the blow kills.
  DamageMemberHealth(seated, 6000, DamageInternal, nullptr);
  EXPECT_EQ(Logged("MakeSoundCentre"),
            std::vector<std::string>{"MakeSoundCentre SOUND_CHARACTER_DIES"});
  EXPECT_EQ(module->party.counters[CounterMembersKilled], 1);
  // The party's tile stays empty: the champion was not yet a real member, and what it held belongs
  // to the mirror's tile.
  EXPECT_EQ(Chain(10, 10, 0), std::vector<int16_t>{});
  EXPECT_EQ(worldHost.progState, MirrorState);
  // The death itself leaves the mirror screen open; this call finds the candidate dead and closes
  // it. The stone returns to the mirror's tile, and the game goes on with Tam.
  SettleMirrorSeating();
  EXPECT_EQ(module->party.members[1], nullptr);
  EXPECT_EQ(Chain(10, 9, 0), (std::vector<int16_t>{mirror, before}));
  EXPECT_EQ(worldHost.progState, InDungeonState);
  EXPECT_EQ(World.EndGameResult, 0);
}

// Tam, the one real member, dies while Bryn waits at the mirror; then the
// seating is cancelled, on its screens or after they were left for a state.
struct LeftFor {
  const char* road;
  int32_t state;  // the screens were left for
  int32_t after;  // the state after the cancel
  // Decides two checks at once: the result of the game and whether the cancel plays one sound or
  // none.
  bool deadPartyEnds;
};

// GoogleTest calls this to print a case by its name in place of its raw bytes.
void PrintTo(const LeftFor& road, std::ostream* out) { *out << road.road; }

// A fixture of its own, because GoogleTest wants one fixture class for a suite and the tests above
// use the plain one.
class WorldRosterLeftFor : public WorldRoster, public ::testing::WithParamInterface<LeftFor> {};

TEST_P(WorldRosterLeftFor, TheDeadPartyEndsUnlessTheGameEndsItsOwnWay) {
  Start();
  Roster.MirrorSlot = GetSparePartySlot();
  PrepareCharacterFromMirror(mirror);
  worldHost.progState = MirrorState;
  DamageMemberHealth(tam, 6000, DamageInternal, nullptr);
  ASSERT_EQ(worldHost.progState, MirrorState);
  // Tam has to die while the mirror state is set, with Bryn still alive to hold off the end. The
  // state under test is put in place afterwards.
  worldHost.progState = GetParam().state;
  // Drops the sound of Tam's own death, so that a sound counted below comes from the cancel.
  worldHost.Clear();
  CancelCharacterFromMirror();
  EXPECT_EQ(MirrorSeatingCandidate(), nullptr);
  EXPECT_EQ(module->party.members[1], nullptr);
  EXPECT_EQ(worldHost.progState, GetParam().after);
  EXPECT_EQ(World.EndGameResult, GetParam().deadPartyEnds ? EndGameAllDead : 0);
  EXPECT_EQ(worldHost.Count("MakeSoundCentre"), GetParam().deadPartyEnds ? 1 : 0);
}

// The first three states let the dead party end the game. The last three are already on their way
// to an end, so the cancel must leave their state alone and set no result. The names become part
// of the test names and so hold letters only.
INSTANTIATE_TEST_SUITE_P(
    WorldRoster, WorldRosterLeftFor,
    ::testing::Values(LeftFor{"MirrorScreen", MirrorState, EndOfGameState, true},
                      LeftFor{"ReincarnationScreen", ReincarnationState, EndOfGameState, true},
                      // A saving action's menu: nothing else would end the game,
                      // which could be saved with no living member.
                      LeftFor{"Menu", MenuState, EndOfGameState, true},
                      LeftFor{"FuseWon", FuseEndingState, FuseEndingState, false},
                      LeftFor{"Escaped", EscapeEndingState, EscapeEndingState, false},
                      LeftFor{"Quit", QuitCreditsState, QuitCreditsState, false}),
    [](const ::testing::TestParamInfo<LeftFor>& info) { return std::string(info.param.road); });

class WorldScores : public WorldRoster {
 protected:
  void SetUp() override {
    const int32_t tallies[ScoreInputCount] = {1000, 100, 500, 0, 800, 50, 300, 0};
    std::copy(std::begin(tallies), std::end(tallies), tam->scoreInputs);
    utilStralloc(&tam->title, "the Stout", VyrCategoryCharacter, "WorldRosterTest", __func__,
                 __LINE__);
    // No method is known, which the hall's entry shows as NULL.
    for (int16_t& method : tam->methods) method = -1;
    PartyRecord& party = module->party;
    party.steps = 120;
    party.secondsPlayed = 600;
    party.scoreFactor = 100;
    party.gameId = 77;
    for (HighScoreEntry& entry : module->highScores) {
      // An empty hall lets the first score that qualifies take place 0.
      entry = HighScoreEntry{};
      entry.score = HighScoreEmptyScore;
    }
    Start();
  }
  void Secrets(int count, int found) {
    ObjectDefinition* secret = TypeWith(ObjectKindFloor, ObjectRole::Secret);
    for (int i = 0; i < count; ++i) {
      const int16_t item = Place(secret, 6, 6);
      // Numbered downwards, 4 to 1 for four secrets, so that a list ordered by number proves it
      // was sorted and not just copied.
      FloorData(item).strength = count - i;
      FloorData(item).subState = i < found ? 1 : 0;
    }
  }
  // The tallies come first and the scores last, since the score of a won game depends on the share
  // of secrets found. The fifth value is the sum of the four parts.
  std::vector<int32_t> Scores() {
    CalculateMonstersKilled();
    CalculateSecretsFound();
    CalculateHighScores();
    return {tam->scoreParts[0], tam->scoreParts[1], tam->scoreParts[2], tam->scoreParts[3],
            tam->scoreTotal};
  }
};

TEST_F(WorldScores, ALostGameScoresWithoutEnteringTheHall) {
  World.EndGameResult = EndGameAllDead;
  Secrets(4, 2);
  // The parts add up to 2210, the same as for a won game without secrets: two secrets found out of
  // four earn nothing when the game is lost.
  EXPECT_EQ(Scores(), (std::vector<int32_t>{900, 380, 750, 180, 2210}));
  EXPECT_FALSE(Roster.HallOfFameChanged);
  EXPECT_EQ(module->highScores[0].score, HighScoreEmptyScore);
}

TEST_F(WorldScores, AWonGameCountsItsSecretsAndEntersTheHallOnce) {
  World.EndGameResult = EndGameWon;
  Secrets(4, 2);
  // Half the secrets raise the factor from 100 to 125. The first tally of 1000 counts as 1250,
  // less 100 makes 1150 instead of 900, and the total grows from 2210 to 2860.
  EXPECT_EQ(Scores(), (std::vector<int32_t>{1150, 505, 950, 255, 2860}));
  EXPECT_EQ(Roster.SecretCount, 4);
  EXPECT_EQ(Roster.SecretsFoundCount, 2);
  // By secret number, 1 to 4.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Roster.SecretItemList[i]->Floor()->strength, i + 1);
  EXPECT_TRUE(Roster.HallOfFameChanged);
  const HighScoreEntry& entry = module->highScores[0];
  EXPECT_STREQ(entry.name, "Tam the Stout");
  EXPECT_EQ(entry.score, 2860);
  EXPECT_EQ(entry.gameId, 77);
  EXPECT_EQ(entry.secretsPercent, 50);
  EXPECT_STREQ(entry.methodNames[0], "NULL");
  EXPECT_EQ(entry.steps, 120);
  // The same game again: it is known, nothing is entered.
  Scores();
  EXPECT_FALSE(Roster.HallOfFameChanged);
  EXPECT_EQ(module->highScores[1].score, HighScoreEmptyScore);
}

TEST_F(WorldScores, AHigherHallKeepsItsPlacesATieGoesAbove) {
  World.EndGameResult = EndGameWon;
  // Places run from 9000 down in steps of 1000, and the last is then set to 100. A score of 2210
  // goes in before 2000, which moves to place 8, while 1000 moves to 9 and 100 drops out.
  for (int i = 0; i < HighScoreCount; ++i) module->highScores[i].score = 9000 - i * 1000;
  module->highScores[9].score = 100;
  // No secrets: the factor stays 100.
  EXPECT_EQ(Scores(), (std::vector<int32_t>{900, 380, 750, 180, 2210}));
  EXPECT_EQ(module->highScores[7].score, 2210);
  EXPECT_EQ(module->highScores[8].score, 2000);
  EXPECT_EQ(module->highScores[9].score, 1000);

  for (int i = 0; i < HighScoreCount; ++i) module->highScores[i].score = 9000;
  // A new id, so that the refusal comes from the score, which is below all the places, and not
  // from the game being known.
  module->party.gameId = 78;
  Scores();
  EXPECT_FALSE(Roster.HallOfFameChanged);
}

}  // namespace
