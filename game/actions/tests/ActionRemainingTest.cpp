// Raising members from their remains, invoking, the fuse, the coin,
// the weapon menu, joining and leaving by mirrors, saving and quitting.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/actions/ActionRemaining.h"
#include "game/world/party/WorldRoster.h"
#include "game/world/tests/WorldTriggerFixture.h"

namespace {

// Checks the party-level actions by calling them directly on a running world and reading the
// outcome from the shared module, the member records and worldHost. Tam in slot 0 and Bo in slot 1
// form the party on tile (10, 10), facing north, so (10, 9) is the tile in front. KillBo and the
// remains helpers set up a resurrection, while a derived fixture adds a walled-in monster for the
// fuse. Return values are checked beside the effects because several actions return the same
// number whether or not they changed anything.
class ActionRemaining : public WorldTriggerFixture {
 protected:
  ActionRemaining() {
    module->maxPartySize = PartySlotCount;
    tam = AddSturdy(0, "Tam");
    bo = AddSturdy(1, "Bo");
    bones = TypeWith(ObjectKindStandard, ObjectRole::Remains);
    Start();
  }
  // Bo dead with base maxima 300 health, 200 stamina, 100 mana.
  void KillBo() {
    // The loop over seeds calls this before each rise, since a rise lowers healthMax and the next
    // one must start from 300 again.
    bo->health = 0;
    bo->healthMax = 300;
    bo->staminaMax = 200;
    bo->manaMax = 100;
    // Food starts below the 7500 a rise guarantees and water above it, so one rise shows that the
    // first is lifted and the second is left alone.
    bo->food = 100;
    bo->water = 9000;
    bo->shieldFire = 5;
    bo->partyPosition = -1;
  }
  // Remains naming the party slot + 1 (0 nobody).
  int16_t Remains(int16_t names) {
    const int16_t item = NewItem(bones);
    // The number is one above the slot: 2 names Bo in slot 1, and 4 names slot 3, which nobody
    // holds.
    module->items[item].Standard()->spare = names;
    return item;
  }
  int16_t RemainsOnTile(int16_t names, uint8_t x, uint8_t y) {
    const int16_t item = Remains(names);
    module->AddItemToTile(item, x, y, 0, TilePositionNorthwest, false);
    return item;
  }

  CharacterRecord* tam = nullptr;
  CharacterRecord* bo = nullptr;
  ObjectDefinition* bones = nullptr;
};

TEST_F(ActionRemaining, AMemberRisesFromItsRemainsByThePower) {
  struct Case {
    int32_t power;
    int32_t lowest;   // percent of the lowered maximum
    int32_t highest;
  };
  // The health on rising is drawn, so each power runs over twenty seeds and is held to bounds, not
  // to one exact value.
  for (const Case c : {Case{100, 75, 100}, Case{10, 0, 35}}) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
      KillBo();
      RandSetSeed(seed);
      const int16_t remains = RemainsOnTile(2, 12, 12);
      const int16_t stranger = RemainsOnTile(4, 12, 12);  // nobody in slot 3
      EXPECT_EQ(ActionResurrectParty(c.power, 12, 12, 0), 50);
      EXPECT_EQ(module->ItemObject(remains), nullptr);
      // Remains that name an empty slot are neither used up nor moved, even when others on the
      // same tile are.
      EXPECT_EQ(Chain(12, 12), (std::vector<int16_t>{stranger}));
      // The unused remains are unlinked from the tile and then destroyed, or the next pass would
      // find them in the chain beside its own.
      module->RemoveItemFromTile(stranger, module->items[stranger].x,
                                 module->items[stranger].y, module->items[stranger].level);
      module->DestroyItem(stranger, true);
      EXPECT_GE(bo->healthMax, 250);
      // With a lowered maximum of 250 and power 100 the floor is 250 x 75 / 100 - 1 = 186. At
      // power 10 the percentage gives -1, so the floor of 10 health decides.
      EXPECT_GE(bo->health, std::max(10, bo->healthMax * c.lowest / 100 - 1)) << seed;
      EXPECT_LE(bo->health, bo->healthMax * c.highest / 100) << seed;
      // Stamina is bounded by the maximum set in KillBo: 200 x 35 / 100 = 70 at power 10.
      EXPECT_LE(bo->stamina, 200 * c.highest / 100);
      EXPECT_EQ(bo->shieldFire, 0);
      EXPECT_GE(bo->food, 7500);
      EXPECT_EQ(bo->water, 9000);
      EXPECT_EQ(bo->partyPosition, 1);
    }
  }
  // Two powers by twenty seeds make 40 rises; the remains naming nobody add nothing to the
  // counter.
  EXPECT_EQ(module->party.counters[CounterMembersRevived], 40);
}

TEST_F(ActionRemaining, RemainsCarriedOnThePartysTileRiseToo) {
  KillBo();
  const int16_t carried = tam->slots[SlotBackpack] = Remains(2);
  // Remains in a pack count as lying on the party's tile alone, so a call for (12, 12) returns 0
  // and leaves them for the next call.
  EXPECT_EQ(ActionResurrectParty(50, 12, 12, 0), 0);
  EXPECT_EQ(ActionResurrectParty(50, 10, 10, 0), 50);
  EXPECT_EQ(tam->slots[SlotBackpack], 0);
  EXPECT_EQ(module->ItemObject(carried), nullptr);
  EXPECT_GT(bo->health, 0);
}

TEST_F(ActionRemaining, InvokingSpendsManaOnlyWhenThereIsATenthMore) {
  // At this level an invocation costs 40 of the stored mana. The mana must exceed the cost: 40
  // stays untouched, while 41 drops to 1. The action returns 10 either way.
  tam->effLevels[3] = 2;
  tam->mana = 40;
  EXPECT_EQ(ActionInvoke(tam, nullptr, 50), 10);
  EXPECT_EQ(tam->mana, 40);
  tam->mana = 41;
  EXPECT_EQ(ActionInvoke(tam, nullptr, 50), 10);
  EXPECT_EQ(tam->mana, 1);
  // Mana with no maximum adds nothing and divides by nothing.
  tam->mana = 300;
  tam->effManaMax = 0;
  EXPECT_EQ(ActionInvoke(tam, nullptr, 50), 10);
  EXPECT_EQ(tam->mana, 260);
}

// The spell of every catalogue spell that creates one, cast at the share of
// the power the wizard level and the mana give.
TEST_F(ActionRemaining, AnInvokedSpellFliesAtTheWizardsShareOfThePower) {
  ObjectDefinition* spark = MakeObject(ObjectKindSpell);
  SpellDefinition* spell = data->CreateNewSpell(Id("SPELL_SPARK"));
  spell->action = ActionNumber(Slot("ACTION_CREATE_NEW_SPELL"));
  spell->actionObject1 = ObjectNumber(spark);
  spell->actionObject2 = -1;
  tam->effLevels[3] = 2;  // wizard level 2: a share of 37, a cost of 4
  tam->effManaMax = 600;
  struct Case {
    int32_t mana;
    int16_t power;
  };
  // Too little mana: 50 x 37 / 100; enough: 4 spent, 37 + 260 x 25 / 600 = 47.
  for (const Case& c : {Case{40, 18}, Case{300, 23}}) {
    // In the second case 260 x 25 / 600 rounds down to 10, which makes the share 47, and 50 x 47 /
    // 100 gives 23. The first keeps the bare share of 37 and gives 18.
    tam->mana = c.mana;
    EXPECT_EQ(ActionInvoke(tam, nullptr, 50), 10);
    int16_t cast = 0;
    // The action returns 10 and not the new item's index, so the table is searched for it. Index 0
    // means no item, hence the start at 1.
    for (int16_t item = 1; item < ItemTableSize; ++item) {
      if (module->ItemObject(item) == spark) cast = item;
    }
    ASSERT_NE(cast, 0) << c.mana;
    EXPECT_EQ(module->items[cast].Spell()->power, c.power) << c.mana;
    uint8_t x = 10, y = 10, level = 0;
    // The spell is taken off the party's tile and destroyed, so the search in the next pass can
    // only find that pass's own spell.
    module->RemoveItemFromTile(cast, x, y, level);
    module->DestroyItem(cast, true);
  }
}

TEST_F(ActionRemaining, AFuseWithNothingInFrontBurstsItsSpellThere) {
  ObjectDefinition* smoke = MakeObject(ObjectKindCloud);
  ObjectDefinition* blast = MakeObject(ObjectKindSpell);
  // Exploding turns the spell into a cloud, which leaves something on the tile in front to show
  // that the burst took place.
  blast->conversions[ConvertExplode] = ConversionRecord{ObjectNumber(smoke), -1, -1, -1, -1, 0};
  EXPECT_EQ(::ActionFuse(tam, blast, 50), 10);
  const std::vector<int16_t> front = Chain(10, 9);
  ASSERT_EQ(front.size(), 1u);
  EXPECT_EQ(module->ItemObject(front[0]), smoke);
  for (int16_t item = 1; item < ItemTableSize; ++item) {
    EXPECT_NE(module->ItemObject(item), blast) << "the spell has burst";
  }
}

// Adds a monster with the fuse target role, shut in on the tile in front of the party. Within
// these tests the class name hides the function of the same name, so the action is called as
// ::ActionFuse.
class ActionFuse : public ActionRemaining {
 protected:
  ActionFuse() {
    warden = TypeWith(ObjectKindMonster, ObjectRole::FuseTarget);
    warden->numberPerTile = 1;
    monster = Place(warden, 10, 9, 0, TilePositionCentre);
    module->items[monster].Monster()->health = module->items[monster].Monster()->healthMax = 900;
    // Walls on three sides, the party on the fourth.
    SetSolid(9, 9, 0, 1);
    SetSolid(11, 9, 0, 1);
    SetSolid(10, 8, 0, 1);
  }
  ObjectDefinition* warden = nullptr;
  int16_t monster = 0;
};

TEST_F(ActionFuse, ATrappedWardenOnlyTakesHarmWhereTheGameEndsOtherwise) {
  module->endOfGame = 2;
  EXPECT_EQ(::ActionFuse(nullptr, nullptr, 50), 10);
  EXPECT_NE(worldHost.CurrentProgState(), FuseEndingState);
  // A dead monster's entry may already be free, with object -1. That is tested first, so Monster()
  // is read only while the entry is still in use.
  EXPECT_TRUE(module->items[monster].object == -1 || module->items[monster].Monster()->health <= 0);
}

// A type A that is no spell skips the burst alone: the warden still takes
// its harm, and nothing of that type is made.
TEST_F(ActionFuse, ATypeThatIsNoSpellSkipsOnlyTheBurst) {
  module->endOfGame = 2;
  ObjectDefinition* rock = MakeStandard();
  EXPECT_EQ(::ActionFuse(tam, rock, 50), 10);
  EXPECT_TRUE(module->items[monster].object == -1 || module->items[monster].Monster()->health <= 0);
  for (int16_t item = 1; item < ItemTableSize; ++item) {
    EXPECT_NE(module->ItemObject(item), rock) << item;
  }
}

TEST_F(ActionFuse, ATrappedWardenEndsAFuseModuleAndTheHazesGo) {
  // The value 1 lets a trapped warden end the game; under 2, as in the tests above, the same fuse
  // only harms it.
  module->endOfGame = 1;
  ObjectDefinition* haze = TypeWith(ObjectKindFloor, ObjectRole::Haze);
  const int16_t hazeInFront = Place(haze, 10, 9);
  // The cloud lies on the party's own tile, so the clearing must reach beyond the tile in front.
  // The ordinary object beside it has to survive.
  const int16_t cloud = Place(MakeObject(ObjectKindCloud), 10, 10);
  const int16_t rock = Place(MakeStandard(), 10, 10);
  EXPECT_EQ(::ActionFuse(tam, nullptr, 50), 10);
  EXPECT_EQ(worldHost.CurrentProgState(), FuseEndingState);
  for (const int16_t gone : {monster, hazeInFront, cloud}) {
    EXPECT_EQ(module->items[gone].object, -1);
  }
  EXPECT_EQ(Chain(10, 10), (std::vector<int16_t>{rock}));
  EXPECT_TRUE(Chain(10, 9).empty());
}

TEST_F(ActionRemaining, TheCoinTheMenuSavingAndQuitting) {
  // The seed is chosen so that the draw out of two gives 1, which is tails.
  SeedFor({{2, 1}});
  EXPECT_EQ(ActionFlip(), 1);
  EXPECT_EQ(Logged("AddMessage"),
            (std::vector<std::string>{"AddMessage \"IT COMES UP TAILS.\" 32"}));
  ObjectDefinition* sword = MakeStandard();
  // With no member given, the menu is opened for Tam.
  EXPECT_EQ(ActionMenuWeaponOpenUntilMovement(nullptr, sword), 1);
  EXPECT_EQ(module->party.weaponMenuMember, tam);
  EXPECT_EQ(module->party.weaponMenuObject, sword);
  EXPECT_EQ(module->party.weaponMenuUntilMove, 1);
  // Closing for Bo also closes the menu that stands open for Tam.
  EXPECT_EQ(ActionMenuWeaponClose(bo), 1);
  EXPECT_EQ(module->party.weaponMenuMember, nullptr);
  bo->health = 0;
  // A dead member gets no menu, though the action still returns 1.
  EXPECT_EQ(ActionMenuWeaponOpen(bo, sword), 1);
  EXPECT_EQ(module->party.weaponMenuMember, nullptr);
  EXPECT_EQ(ActionSaveGame(), 1);
  EXPECT_EQ(worldHost.CurrentProgState(), MenuState);
  EXPECT_EQ(ActionQuitGame(), 1);
  EXPECT_EQ(worldHost.CurrentProgState(), QuitCreditsState);
}

TEST_F(ActionRemaining, MembersJoinFromAndLeaveIntoMirrorsOfTheType) {
  CharacterRecord* cal = MakeCharacter("Cal", 400);
  cal->healthMax = 400;
  SetPool({cal, nullptr});
  ObjectDefinition* mirrorType = TypeWith(ObjectKindWall, ObjectRole::Mirror);
  const int16_t empty = Place(mirrorType, 11, 9, 0, TilePositionSouth);
  WallData(empty).mirrorCharacter = -1;
  const int16_t holding = Place(mirrorType, 12, 9, 0, TilePositionSouth);
  // The mirror holds an index into the pool, where 0 is Cal; -1 marks an empty mirror.
  WallData(holding).mirrorCharacter = 0;

  EXPECT_EQ(ActionAddCharacterToParty(mirrorType, 50), 1);
  ASSERT_NE(module->party.members[2], nullptr);
  EXPECT_STREQ(module->party.members[2]->name, "Cal");
  // The 50 passed in is a percentage of the maximum: 400 x 50 / 100 = 200.
  EXPECT_EQ(module->party.members[2]->health, 200);
  EXPECT_EQ(WallData(holding).mirrorCharacter, -1);

  // Both mirrors are empty now: Bo goes into the first in item order.
  EXPECT_EQ(ActionRemoveCharacterFromParty(bo, mirrorType, false), 1);
  EXPECT_EQ(module->party.members[1], nullptr);
  // The lower index is worked out with min, so the test does not depend on which mirror received
  // which item number.
  EXPECT_NE(WallData(std::min(empty, holding)).mirrorCharacter, -1);
  EXPECT_EQ(WallData(std::max(empty, holding)).mirrorCharacter, -1);

  // No mirror of the type is empty: nothing changes.
  ObjectDefinition* fullType = TypeWith(ObjectKindWall, ObjectRole::Mirror);
  WallData(Place(fullType, 13, 9, 0, TilePositionSouth)).mirrorCharacter = 0;
  // The return value is 1 here too, so only the party itself shows that Tam stayed.
  EXPECT_EQ(ActionRemoveCharacterFromParty(tam, fullType, false), 1);
  EXPECT_EQ(module->party.members[0], tam);
}

}  // namespace
