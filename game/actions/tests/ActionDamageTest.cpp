// The two combat actions: a monster hitting a member, who may dodge, and a
// member striking what stands before the party.
#include <gtest/gtest.h>

#include "game/actions/ActionDamage.h"
#include "game/world/tests/ActionFixture.h"

namespace {

// Exchanges blows between a party member and a monster or door, and checks the damage, the attack
// result and what the blow leaves behind. SetUp fixes the fighter's strength, level and dexterity
// so that the sums come out exact; the party stands on (10, 10) and its target one tile ahead on
// (10, 9). SeedWhere settles chance: its predicates make the same draws in the same order as the
// action does, so a change in that order calls for new predicates here.
class ActionDamage : public ActionFixture {
 protected:
  void SetUp() override {
    Start();
    fighter = AddSturdy(0, "Tam");
    fighter->levels[0] = 2;
    // Runs before the effective values are written by hand, so that the fixed figures stand
    // whatever it works out.
    module->CalculateAllStats(fighter);
    fighter->effLevels[0] = 2;
    fighter->effStrength = 500;
    fighter->effDexterity = 0;
    // This 32 is the one in the 32 / 2 of the damage sum below.
    sword = MakeStandard(32);
  }

  // A monster type hurt fully by blunt and sharp blows, and one of it on
  // the centre of the tile ahead of the party.
  int16_t MonsterAhead() {
    ObjectDefinition* type = MakeObject(ObjectKindMonster);
    type->damageFactors[0] = type->damageFactors[1] = 100;
    type->defaultStrength = 30000;
    const int16_t monster = Place(type, 10, 9, 0, TilePositionCentre);
    module->CreateNewItemData(monster);
    module->items[monster].Monster()->healthMax = module->items[monster].Monster()->health;
    return monster;
  }

  // A party blow of the slot with the sword and power 30, R drawn as 100.
  int32_t Strike(const char* slot, bool withSword = true) {
    const int16_t weapon = withSword ? NewItem(sword) : 0;
    // The seed is picked right before the blow, so that the action's first draw is the 100 the
    // predicate saw.
    SeedWhere([] { return RandNormal(10, 100) == 100; });
    return ActionDamageParty(Action(Slot(slot)), fighter,
                             weapon != 0 ? &module->items[weapon] : nullptr, 30);
  }

  CharacterRecord* fighter = nullptr;
  ObjectDefinition* sword = nullptr;
};

// In whole numbers the root of 12000 halved is 54, and 12 + 16 is 28, so d = 1512 / 4 = 378. An
// empty tile gets a twentieth (18), an open door a tenth (37) and a monster a fifth (75).
TEST_F(ActionDamage, ASharpBlowSharesItsDamageByWhatItMeets) {
  // d = (sqrt(4 x 500 x 30 x 2 / 10) / 2) x (500 / 40 + 32 / 2) x 100 / 400 = 54 x 28 / 4.
  EXPECT_EQ(Strike("ACTION_DAMAGE_BYPARTYALL_SHARP"), 378 / 20);
  EXPECT_EQ(World.AttackResult, 0);

  ObjectDefinition* doorType = MakeObject(ObjectKindDoor);
  const int16_t door = Place(doorType, 10, 9, 0, TilePositionCentre);
  module->CreateNewItemData(door);
  module->items[door].Door()->state = DoorStateOpen;
  EXPECT_EQ(Strike("ACTION_DAMAGE_BYPARTYALL_SHARP"), 378 / 10);
  // The door has to go before the monster comes, or the last blow would meet both on one tile.
  module->RemoveItemFromTile(door, module->items[door].x, module->items[door].y,
                             module->items[door].level);

  MonsterAhead();
  EXPECT_EQ(Strike("ACTION_DAMAGE_BYPARTYALL_SHARP"), 378 / 5);
}

TEST_F(ActionDamage, ABackRowMemberIsBlockedByALivingFrontMember) {
  CharacterRecord* front = AddSturdy(1, "Ula");
  // Place 3 is behind place 1, so Ula stands between the fighter and the monster.
  fighter->partyPosition = 3;
  front->partyPosition = 1;
  const int16_t monster = MonsterAhead();
  const int32_t before = module->items[monster].Monster()->health;
  EXPECT_EQ(Strike("ACTION_DAMAGE_BYPARTYFRONT_SHARP"), 0);
  // A result of -1 marks a blocked blow, as against 0 for one that met nothing.
  EXPECT_EQ(World.AttackResult, -1);
  EXPECT_EQ(module->items[monster].Monster()->health, before);
  // The blow that reaches from every place strikes.
  EXPECT_EQ(Strike("ACTION_DAMAGE_BYPARTYALL_SHARP"), 378 / 5);
  EXPECT_NE(World.AttackResult, -1);
}

TEST_F(ActionDamage, ABlockedPunchStillTeachesAndTires) {
  CharacterRecord* front = AddSturdy(1, "Ula");
  fighter->partyPosition = 3;
  front->partyPosition = 1;
  MonsterAhead();
  MethodDefinition* punch = data->CreateNewMethod(Id("ATTACK_METHOD_PUNCH"));
  punch->action = ActionNumber(Slot("ACTION_DAMAGE_BYPARTYFRONT_BLUNT"));
  // With -1 the method needs no objects and has no sounds, which leaves only the blow, its
  // experience and its cost.
  punch->actionObject1 = punch->actionObject2 = -1;
  punch->successSound = punch->failureSound = -1;
  punch->strength = 10;
  punch->type = 1;
  punch->energy = 2;
  const int32_t experience = fighter->experience[0];
  const int32_t stamina = fighter->stamina;
  // The script has member 0 attack on tick 1, and the single Step carries it out. Experience and
  // stamina are read beforehand to compare.
  Start("@1 attack 0 ATTACK_METHOD_PUNCH\n");
  runner.Step();
  EXPECT_EQ(World.AttackResult, 0);  // -1, aged by the tick
  EXPECT_EQ(fighter->experience[0], experience + 1);
  // The loss equals the method's energy of 2, paid in full although nothing was hit.
  EXPECT_EQ(fighter->stamina, stamina - 2);
}

TEST_F(ActionDamage, OnlyForceAndSharpBreakAShutDoorOfAWeakerBash) {
  struct Case {
    const char* slot;
    uint8_t bash;
    uint8_t state;
  };
  // The fighter's strength of 500 must exceed the bash strength times 25.5. For 19 that is 484.5
  // and the door breaks, which shows as state 252; for 20 it is 510 and the door holds. A blunt
  // blow fails even against 0.
  const Case cases[] = {
      {"ACTION_DAMAGE_BYPARTYALL_FORCE", 19, 252},  // 500 > 19 x 25.5
      {"ACTION_DAMAGE_BYPARTYFRONT_SHARP", 19, 252},
      {"ACTION_DAMAGE_BYPARTYALL_BLUNT", 0, DoorStateClosed},
      {"ACTION_DAMAGE_BYPARTYALL_FORCE", 20, DoorStateClosed},  // 500 is not above 510
  };
  ObjectDefinition* doorType = MakeObject(ObjectKindDoor);
  for (const Case& c : cases) {
    const int16_t door = Place(doorType, 10, 9, 0, TilePositionCentre);
    module->CreateNewItemData(door);
    module->items[door].Door()->state = DoorStateClosed;
    module->items[door].Door()->bashStrength = c.bash;
    Strike(c.slot);
    // The cast makes a failure print the bash strength as a number; a uint8_t would be streamed as
    // a character.
    EXPECT_EQ(module->items[door].Door()->state, c.state) << c.slot << " " << int{c.bash};
    uint8_t x = 10, y = 9, level = 0;
    module->RemoveItemFromTile(door, x, y, level);
  }
}

TEST_F(ActionDamage, AMonsterBlowOfPowerOneStillHurtsTen) {
  fighter->effDexterity = 0;
  fighter->effLuck = 1000000;  // always lucky: the blow is halved
  // The dodge roll comes first: with dexterity 0, anything above 0 is a hit. The second draw is
  // kept under 20 for a weak blow, so that the least damage is what counts.
  SeedWhere([] {
    const bool hit = RandNext() % 3001 > 0;
    return hit && RandNormal(10, 100) < 20;
  });
  const int32_t before = fighter->health;
  // The returned 1 is not the health lost, which is 10.
  EXPECT_EQ(ActionDamageMonster(Action(Slot("ACTION_DAMAGE_BYMONSTER_HEALTH")), fighter, nullptr,
                                nullptr, 10, 10, 0, 1, 0),
            1);
  EXPECT_EQ(before - fighter->health, 10);
  EXPECT_EQ(Logged("MakeSoundXYZ SOUND_HIT_BY_MONSTER").size(), 1u);
}

TEST_F(ActionDamage, PoisonStopsAt255AndAHitOrADodgeWakesTheParty) {
  fighter->poison = 250;
  // Rolls run from 0 to 3000, so dexterity 0 is hit by nearly every blow, while no roll is above
  // 3000 and every blow is dodged.
  for (int dexterity : {0, 3000}) {
    fighter->effDexterity = dexterity;
    // The party is put back to sleep on each pass, so that the dodged blows have to wake it by
    // themselves.
    worldHost.ChangeProgState(SleepState);
    SeedWhere([] {
      RandNext();  // dodge roll
      RandNormal(10, 100);
      return true;
    });
    for (int i = 0; i < 20; ++i) {
      ActionDamageMonster(Action(Slot("ACTION_DAMAGE_BYMONSTER_STAMINA")), fighter, nullptr,
                          nullptr, 10, 10, 0, 5, 200);
    }
    EXPECT_LE(fighter->poison, 255);
    EXPECT_EQ(worldHost.CurrentProgState(), InDungeonState) << dexterity;
  }
}

TEST_F(ActionDamage, AnExperienceBlowTakesTheSpanOfTheLevelBelow) {
  // Experience 2000 at level 3 falls by 1000, and the level follows it down to 2.
  fighter->experience[3] = 2000;
  fighter->levels[3] = 3;
  fighter->effDexterity = 0;
  SeedWhere([] { return RandNext() % 3001 > 0; });
  ActionDamageMonster(Action(Slot("ACTION_DAMAGE_BYMONSTER_EXPERIENCE_WIZARD")), fighter, nullptr,
                      nullptr, 10, 10, 0, 100, 0);
  EXPECT_EQ(fighter->experience[3], 1000);
  EXPECT_EQ(fighter->levels[3], 2);
}

TEST_F(ActionDamage, TheKindOfEachPartyAttack) {
  const char* const slots[] = {"ACTION_DAMAGE_BYPARTYALL_FORCE", "ACTION_DAMAGE_BYPARTYFRONT_GHOST",
                               "ACTION_DAMAGE_BYPARTYFRONT_SHARP"};
  // Each kind belongs to the slot at the same index, so the two lists and the loop's bound have to
  // change together.
  const int32_t kinds[] = {13, 19, 15};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(ActionDamageGetType(Action(Slot(slots[i]))), kinds[i]);
}

}  // namespace
