// The actions on members: experience by fractions of a level, healing by
// power or with mana, boosting by an object's values, and runes cast or
// cleared.
#include <gtest/gtest.h>

#include "game/actions/ActionMembers.h"
#include "game/world/tests/WorldTriggerFixture.h"

namespace {

// Calls the member actions directly and checks both their return value and the fields they change.
// The constructor starts the world and puts one sturdy member in slot 0, who is also the leader
// that a null argument stands for. Where an action finds nobody to act on or nothing to do, it
// returns 0 and leaves the member as before.
class ActionMembers : public WorldTriggerFixture {
 protected:
  ActionMembers() {
    Start();
    member = AddSturdy(0, "Tam");
  }
  void SetLevel(int skill, int32_t level) {
    // Experience is put exactly on the level's threshold, so that a gain or loss is measured from
    // the start of the level. The stats are recalculated last because they depend on the levels.
    member->experience[skill] = data->experience[level].points;
    member->levels[skill] = level;
    module->CalculateAllStats(member);
  }
  CharacterRecord* member = nullptr;
};

TEST_F(ActionMembers, ExperienceMovesByFractionsOfALevel) {
  // Level 15 is the top, so a gain has no next threshold to move towards and changes nothing.
  // Level 0 below is the same case for a loss.
  SetLevel(0, 15);
  const int32_t top = member->experience[0];
  ActionGainExpFgtr(member, 50);
  EXPECT_EQ(member->experience[0], top);
  SetLevel(3, 0);
  ActionLoseExpWizd(member, 50);
  EXPECT_EQ(member->experience[3], 0);
  SetLevel(1, 2);
  ActionGainExpNinj(nullptr, 100);  // the leader
  EXPECT_EQ(member->experience[1], data->experience[3].points);
  ActionLoseExpNinj(member, 50);
  EXPECT_EQ(member->experience[1], data->experience[3].points - 500);
}

TEST_F(ActionMembers, HealingWithManaFillsTheGapAsFarAsTheManaGoes) {
  member->health = member->healthMax;
  member->mana = 4;
  EXPECT_EQ(ActionHealCharacterWithMana(member, 0), 0);
  EXPECT_EQ(member->mana, 4);
  member->health = member->healthMax - 100;
  // The gap is 100, but 4 mana restores only 80, which is 20 for each point, so the member ends 80
  // below the maximum and 0 mana is left.
  EXPECT_EQ(ActionHealCharacterWithMana(member, 0), 10);
  EXPECT_EQ(member->health, member->healthMax - 80);
  EXPECT_EQ(member->mana, 0);
  // There is still a gap to fill, but no mana to fill it with, so the party version has nothing to
  // do.
  EXPECT_EQ(ActionHealPartyWithMana(0), 0);
}

TEST_F(ActionMembers, HealingByPowerSkipsTheDead) {
  CharacterRecord* dead = AddSturdy(1, "Bo");
  dead->health = 0;
  member->health = 1000;
  EXPECT_EQ(ActionHealParty(10), 10);
  EXPECT_EQ(member->health, 1999);
  EXPECT_EQ(dead->health, 0);
  const int16_t monster = Place(MakeObject(ObjectKindMonster), 12, 12);
  MonsterItemData* data = module->items[monster].Monster();
  data->health = 100;
  data->healthMax = 400;
  // Power 50 restores half of the maximum of 400, from 100 to 300. The next call at 100 would add
  // 400 more but stops at the maximum.
  EXPECT_EQ(ActionHealMonster(&module->items[monster], 50), 10);
  EXPECT_EQ(data->health, 300);
  ActionHealMonster(&module->items[monster], 100);
  EXPECT_EQ(data->health, 400);
  EXPECT_EQ(ActionHealMonster(nullptr, 100), 0);  // nothing in front of the leader
}

// The boost itself is the consumption's; what is made for it never stays.
TEST_F(ActionMembers, BoostingLeavesNothingBehind) {
  ObjectDefinition* potion = TypeWith(ObjectKindStandard, ObjectRole::Potion);
  AddSturdy(1, "Bo");
  int before = 0;
  // An object number of -1 marks a free slot, so this counts the used ones. The same count
  // afterwards shows that no temporary item was left.
  for (int16_t item = 1; item < ItemTableSize; ++item) before += module->items[item].object != -1;
  EXPECT_EQ(ActionBoostPartyByObject(potion, 50), 10);
  EXPECT_EQ(ActionBoostCharacterByObject(member, MakeObject(ObjectKindFloor), 50), 10);
  int after = 0;
  for (int16_t item = 1; item < ItemTableSize; ++item) after += module->items[item].object != -1;
  EXPECT_EQ(after, before);
  EXPECT_TRUE(Logged("MakeSound").empty());
}

TEST_F(ActionMembers, ABoostGivesOneMemberTheObjectsEffectAtThePower) {
  ObjectDefinition* potion = TypeWith(ObjectKindStandard, ObjectRole::Potion);
  potion->defaultCharge = -1;
  potion->bonuses[2] = 3;  // health
  CharacterRecord* bo = AddSturdy(1, "Bo");
  for (CharacterRecord* each : {member, bo}) {
    each->health = 100;
    // The maximum of 600 leaves room for the boost to 550, so the limit cannot hide a wrong
    // amount.
    each->effHealthMax = 600;
  }
  // A charge of 50: d = 7 - 0.06 x 50 = 4, so 3 x 600 / 4.
  EXPECT_EQ(ActionBoostCharacterByObject(member, potion, 50), 10);
  EXPECT_EQ(member->health, 100 + 450);
  EXPECT_EQ(bo->health, 100) << "only the member is boosted";
}

TEST_F(ActionMembers, RunesAreClearedOrCastForThoseWhoHaveThem) {
  CharacterRecord* other = AddSturdy(1, "Bo");
  EXPECT_EQ(ActionRunesCastParty(), 0);
  EXPECT_EQ(ActionRunesClearParty(), 0);
  other->runeCounts = 0x61;
  other->health = 0;  // the runes are cleared whatever the health
  EXPECT_EQ(ActionRunesClearCharacter(other), 10);
  EXPECT_EQ(other->runeCounts, 0);
  // The other member's runes are gone by now, so only this one can make the party cast return 10.
  // Runes that match no spell are still used up and still keep the member busy.
  member->runeCounts = 0x61;  // no spell has these runes
  EXPECT_EQ(ActionRunesCastParty(), 10);
  EXPECT_EQ(member->runeCounts, 0);
  EXPECT_EQ(member->busy, 6);
}

}  // namespace
